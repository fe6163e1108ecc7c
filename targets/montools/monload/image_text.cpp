#include "targets/montools/monload/image_text.h"

#include "platform/input_file.h"
#include "targets/montools/monload/loader.h"

namespace monload {

std::FILE* open_image(const std::string& path) {
  plat::InputFileOptions options;
  options.note = false;
  plat::InputFault fault = plat::InputFault::kNone;
  return plat::open_input_stream(path, options, fault);
}

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool touches(uint32_t address, int count, uint32_t base) {
  return (address & 0xFFFFF0) <= base + 0x0F && ((address + static_cast<uint32_t>(count)) & 0xFFFFF0) >= base;
}

int touched_base(const SRecord& r) {
  for (size_t i = 0; i < kHeaderBases.size(); ++i)
    if (touches(r.address, r.count, kHeaderBases[i])) return static_cast<int>(i);
  return -1;
}

}  // namespace

LineRead read_line(std::FILE* f, std::string& line, size_t limit, long* consumed) {
  line.clear();
  long n = 0;
  bool any = false, leading = true, too_long = false;
  int c;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    ++n;
    if (c == '\n') break;
    if (leading && (c == ' ' || c == '\t')) continue;
    leading = false;
    if (line.size() >= limit) too_long = true;
    else line.push_back(static_cast<char>(c));
  }
  if (consumed) *consumed = n;
  if (!any) return LineRead::kEnd;
  if (too_long) return LineRead::kTooLong;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return LineRead::kLine;
}

bool hex_value(std::string_view text, size_t at, int digits, uint32_t* out) {
  uint32_t v = 0;
  for (int i = 0; i < digits; ++i) {
    if (at + static_cast<size_t>(i) >= text.size()) return false;
    int d = hex_digit(text[at + static_cast<size_t>(i)]);
    if (d < 0) return false;
    v = v << 4 | static_cast<uint32_t>(d);
  }
  *out = v;
  return true;
}

bool parse_srecord(std::string_view line, SRecord& out) {
  out = SRecord{};
  if (line.size() < 4 || line[0] != 'S') return false;
  out.type = line[1];
  uint32_t count;
  if (!hex_value(line, 2, 2, &count)) return false;
  out.count = static_cast<int>(count);
  int address_digits = out.type == '1' ? 4 : out.type == '2' ? 6 : out.type == '3' ? 8 : 0;
  if (address_digits == 0) return true;
  out.data = true;
  int n = out.count - address_digits / 2 - 1;
  if (n < 0 || line.size() < 4 + 2 * count) return false;
  if (!hex_value(line, 4, address_digits, &out.address)) return false;
  out.bytes.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    uint32_t b;
    if (!hex_value(line, 4 + static_cast<size_t>(address_digits) + 2 * static_cast<size_t>(i), 2, &b)) return false;
    out.bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(b);
  }
  return true;
}

namespace {

// The top of the targets' address space, past which no record loads.
constexpr uint64_t kAddressSpace = 0x1000000;

bool srecord_sound(const std::string& line) {
  SRecord r;
  if (line.empty() || line[0] != 'S' || !parse_srecord(line, r)) return false;
  return !r.data || uint64_t{r.address} + r.bytes.size() <= kAddressSpace;
}

// A HEX record whole: its count, offset and type, and every data digit.
// *end is set for the end record, after which the download reads nothing.
bool hex_record_sound(const std::string& line, bool* end) {
  uint32_t count, offset, type, b;
  if (!hex_value(line, 1, 2, &count) || !hex_value(line, 3, 4, &offset) || !hex_value(line, 7, 2, &type) ||
      line.size() < 9 + 2 * count)
    return false;
  for (uint32_t i = 0; i < count; ++i)
    if (!hex_value(line, 9 + 2 * i, 2, &b)) return false;
  if (type == 0x02 && count < 2) return false;
  *end = type == 0x01;
  return true;
}

template <class Sound>
bool every_line(std::FILE* f, Sound sound) {
  std::rewind(f);
  std::string line;
  bool ok = true;
  for (;;) {
    LineRead got = read_line(f, line, kLineLimit, nullptr);
    if (got == LineRead::kEnd) break;
    bool stop = false;
    if (got == LineRead::kTooLong || !sound(line, &stop)) {
      ok = false;
      break;
    }
    if (stop) break;
  }
  if (std::ferror(f)) ok = false;
  std::rewind(f);
  return ok;
}

}  // namespace

bool srecord_image_sound(std::FILE* f) {
  return every_line(f, [](const std::string& line, bool*) { return srecord_sound(line); });
}

bool hex_image_sound(std::FILE* f) {
  return every_line(f, [](const std::string& line, bool* end) {
    if (!line.empty() && line[0] == ':') return hex_record_sound(line, end);
    return srecord_sound(line);
  });
}

bool find_image_header(std::FILE* f, MonImageInfo* info) {
  *info = MonImageInfo{};
  std::string line;
  SRecord r;
  int base = -1;
  uint32_t start = 0;
  std::vector<uint8_t> text;
  for (;;) {
    LineRead got = read_line(f, line, kLineLimit, nullptr);
    if (got == LineRead::kEnd) break;
    if (got == LineRead::kTooLong || !parse_srecord(line, r)) return false;
    if (!r.data) continue;
    int touched = touched_base(r);
    if (touched < 0) {
      if (base >= 0) break;
      continue;
    }
    if (base < 0) {
      base = touched;
      start = r.address;
    }
    if (r.address < start + text.size()) return false;
    // The collected text is hex in the line buffer: a gap beyond it is no header.
    if ((r.address - start) * 2 > kLineLimit) return false;
    text.resize(r.address - start, 0);
    text.insert(text.end(), r.bytes.begin(), r.bytes.end());
  }
  if (base < 0) return true;
  uint32_t at = kHeaderBases[static_cast<size_t>(base)];
  if (at < start || at - start + 8 > text.size()) return true;
  const uint8_t* h = text.data() + (at - start);
  info->type.assign(reinterpret_cast<const char*>(h), 3);
  info->id = static_cast<uint16_t>(h[3] << 8 | h[4]);
  info->major = h[5];
  info->minor = h[6];
  info->patch = h[7];
  return true;
}

}  // namespace monload
