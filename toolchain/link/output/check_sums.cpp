#include "toolchain/link/output/check_sums.h"

namespace lnk {

namespace {

uint32_t reflected(uint32_t v, int bits) {
  uint32_t r = 0;
  for (int i = 0; i < bits; ++i) r |= ((v >> i) & 1u) << (bits - 1 - i);
  return r;
}

constexpr uint32_t mask_of(int width) { return width == 32 ? 0xFFFFFFFFu : (1u << width) - 1; }

}  // namespace

std::array<uint32_t, 256> crc_table(int width, uint32_t polynomial, bool reflect) {
  std::array<uint32_t, 256> table{};
  const uint32_t top = 1u << (width - 1);
  const uint32_t mask = mask_of(width);
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t r = (reflect ? reflected(i, 8) : i) << (width - 8);
    for (int bit = 0; bit < 8; ++bit) r = (r & top) ? (r << 1) ^ polynomial : r << 1;
    if (reflect) r = reflected(r & mask, width);
    table[i] = r & mask;
  }
  return table;
}

CheckSum::CheckSum(const CheckSumRequest& request)
    : algorithm_(request.algorithm),
      parameter_(request.parameter),
      reflect_(request.reflect),
      final_xor_(request.final_xor),
      mask_(mask_of(width_of(request.algorithm))),
      value_(0) {
  if (!is_crc(algorithm_)) return;
  const int width = width_of(algorithm_);
  table_ = crc_table(width, parameter_, reflect_);
  value_ = (reflect_ ? reflected(request.initial & mask_, width) : request.initial) & mask_;
}

void CheckSum::feed(std::span<const uint8_t> bytes) {
  uint32_t v = value_;
  switch (algorithm_) {
    case CheckSumAlgorithm::kSum16:
    case CheckSumAlgorithm::kSum32:
      for (uint8_t b : bytes) v += b;
      break;
    case CheckSumAlgorithm::kCrc16:
      if (reflect_)
        for (uint8_t b : bytes) v = table_[(b ^ v) & 0xFF] ^ (v >> 8);
      else
        for (uint8_t b : bytes) v = (table_[(b ^ (v >> 8)) & 0xFF] ^ (v << 8)) & 0xFFFF;
      break;
    case CheckSumAlgorithm::kCrc32:
      if (reflect_)
        for (uint8_t b : bytes) v = (v >> 8) ^ table_[(b ^ v) & 0xFF];
      else
        for (uint8_t b : bytes) v = (v << 8) ^ table_[(b ^ (v >> 24)) & 0xFF];
      break;
  }
  value_ = v;
}

uint32_t CheckSum::result() const {
  if (is_crc(algorithm_)) return (value_ ^ final_xor_) & mask_;
  const uint32_t total = value_ & mask_;
  switch (static_cast<SumMode>(parameter_)) {
    case SumMode::kOnesComplement: return ~total & mask_;
    case SumMode::kTwosComplement: return (~total + 1) & mask_;
    case SumMode::kPlain: break;
  }
  return total;
}

std::array<uint8_t, 4> stored_bytes(uint32_t value, uint32_t length, ByteOrder order) {
  std::array<uint8_t, 4> out{};
  for (uint32_t i = 0; i < length && i < out.size(); ++i) {
    const uint32_t shift = 8 * (order == ByteOrder::kLittle ? i : length - 1 - i);
    out[i] = static_cast<uint8_t>(value >> shift);
  }
  return out;
}

}  // namespace lnk
