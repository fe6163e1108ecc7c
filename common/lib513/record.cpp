#include "common/lib513/record.h"

namespace lib513 {

namespace {

// Every part read asks: a table of the 128 kinds rather than a search.
constexpr omf::KindSet make_valid_kinds() {
  omf::KindSet valid{};
  for (uint8_t kind : kValidKinds) valid[kind] = true;
  return valid;
}
constexpr omf::KindSet kValid = make_valid_kinds();

}  // namespace

bool kind_valid(uint8_t kind_byte) { return kValid[kind_byte & kKindMask]; }

omf::Framer framer_of(std::span<const uint8_t> bytes) {
  omf::Framer framer(bytes);
  framer.set_max_part(kMaxPart);
  framer.set_known_kinds(&kValid);
  return framer;
}

void put_part(std::vector<uint8_t>& out, uint8_t kind, std::span<const uint8_t> body) {
  const size_t length = body.size() + kPartFraming;
  const size_t at = out.size();
  out.push_back(kind);
  put16(out, static_cast<uint16_t>(length));
  out.insert(out.end(), body.begin(), body.end());
  out.push_back(omf::check_byte(out.data() + at, out.size() - at));
}

void CutRecord::add(std::span<const uint8_t> entry) {
  if (bodies_.empty() || bodies_.back().size() + entry.size() + kPartFraming > kMaxPart) bodies_.emplace_back();
  bodies_.back().insert(bodies_.back().end(), entry.begin(), entry.end());
  total_ += entry.size();
}

std::vector<uint8_t> CutRecord::framed() const {
  std::vector<uint8_t> out;
  out.reserve(framed_size());
  for (size_t i = 0; i < bodies_.size(); ++i)
    put_part(out, i + 1 == bodies_.size() ? static_cast<uint8_t>(kind_ | kLastPartBit) : kind_, bodies_[i]);
  return out;
}

void put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, static_cast<uint16_t>(v >> 16));
  put16(out, static_cast<uint16_t>(v));
}

void put_text(std::vector<uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

void put_counted(std::vector<uint8_t>& out, std::string_view name) {
  out.push_back(static_cast<uint8_t>(name.size()));
  put_text(out, name);
}

}  // namespace lib513
