#include "common/omf/string_table_writer.h"

#include "common/omf/omf.h"

namespace omf {

bool omf_frame_record(std::vector<uint8_t>& out, std::span<const uint8_t> body, int kind, int format) {
  const bool short_length = format != 2 || kind == 0x80 || kind == 0x81 || kind == 0xE0;
  const size_t width = short_length ? 2 : 4;
  const uint64_t total = 1 + width + body.size() + 1;
  if (total > (short_length ? 0xFFFFu : 0xFFFFFFFFu)) return false;
  const size_t start = out.size();
  out.push_back(static_cast<uint8_t>(kind));
  for (size_t i = width; i-- > 0;) out.push_back(static_cast<uint8_t>(total >> (8 * i)));
  out.insert(out.end(), body.begin(), body.end());
  out.push_back(omf::check_byte(out.data() + start, out.size() - start));
  return true;
}

int omf_write_record(std::FILE* f, std::span<const uint8_t> body, int kind, int format) {
  std::vector<uint8_t> part;
  if (!omf_frame_record(part, body, kind, format)) return 12;
  return std::fwrite(part.data(), 1, part.size(), f) == part.size() ? 0 : 12;
}

StringTableBuilder::StringTableBuilder() { intern(""); }

uint32_t StringTableBuilder::intern(std::string_view s) {
  auto [it, added] = offsets_.try_emplace(std::string(s), static_cast<uint32_t>(body_.size()));
  if (added) {
    body_.insert(body_.end(), s.begin(), s.end());
    body_.push_back(0);
  }
  return it->second;
}

}  // namespace omf
