// Check sums over address ranges of the linked image: byte sums of 16 or
// 32 bits (plain, one's or two's complement) and CRCs of 16 or 32 bits in
// the common parametrised model (polynomial, initial value, reflection of
// input and output together, final XOR). Pure functions: the image feeds
// the bytes in address order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lnk {

enum class ByteOrder : uint8_t { kLittle, kBig };

// 24-bit addresses, both ends inclusive.
struct AddressRange {
  uint32_t start = 0;
  uint32_t end = 0;
  bool contains(uint32_t address) const { return address >= start && address <= end; }
};

enum class CheckSumAlgorithm : uint8_t { kSum16 = 0, kSum32 = 1, kCrc16 = 2, kCrc32 = 3 };

// The modes of the sums.
enum class SumMode : uint8_t { kPlain = 0, kOnesComplement = 1, kTwosComplement = 2 };

// The defaults are the common CRC-16 (MODBUS parameters) and CRC-32.
inline constexpr uint32_t kCrc16Polynomial = 0x8005;
inline constexpr uint32_t kCrc16Initial = 0xFFFF;
inline constexpr uint32_t kCrc16FinalXor = 0;
inline constexpr uint32_t kCrc32Polynomial = 0x04C11DB7;
inline constexpr uint32_t kCrc32Initial = 0xFFFFFFFF;
inline constexpr uint32_t kCrc32FinalXor = 0xFFFFFFFF;

// One -cs option.
struct CheckSumRequest {
  std::string_view text;       // the whole option text
  std::string algorithm_text;  // the algorithm field as written
  std::vector<AddressRange> ranges;  // in the order given
  CheckSumAlgorithm algorithm = CheckSumAlgorithm::kSum16;
  uint32_t parameter = 0;      // a sum's mode, a CRC's polynomial
  uint32_t initial = 0;
  bool reflect = false;
  uint32_t final_xor = 0;
  uint8_t fill = 0xFF;
  bool store = false;
  uint32_t store_address = 0;
  ByteOrder order = ByteOrder::kLittle;
  uint32_t result = 0;
};

constexpr bool is_crc(CheckSumAlgorithm a) { return a == CheckSumAlgorithm::kCrc16 || a == CheckSumAlgorithm::kCrc32; }
constexpr int width_of(CheckSumAlgorithm a) {
  return a == CheckSumAlgorithm::kSum16 || a == CheckSumAlgorithm::kCrc16 ? 16 : 32;
}
// The bytes the value takes in the image: 2 or 4.
constexpr uint32_t stored_length(CheckSumAlgorithm a) { return static_cast<uint32_t>(width_of(a) / 8); }

// The running value of one -cs entry: fed range by range, in address order.
class CheckSum {
 public:
  explicit CheckSum(const CheckSumRequest& request);
  void feed(std::span<const uint8_t> bytes);
  uint32_t result() const;

 private:
  CheckSumAlgorithm algorithm_;
  uint32_t parameter_;
  bool reflect_;
  uint32_t final_xor_;
  uint32_t mask_;
  uint32_t value_;  // the total of a sum, the register of a CRC
  std::array<uint32_t, 256> table_{};
};

// The CRC table of width 16 or 32.
std::array<uint32_t, 256> crc_table(int width, uint32_t polynomial, bool reflect);

// The value as the image stores it: `stored_length` bytes in the order.
std::array<uint8_t, 4> stored_bytes(uint32_t value, uint32_t length, ByteOrder order);

}  // namespace lnk
