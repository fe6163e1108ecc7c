/*
 * Splits a CSV line at its commas, reads hexadecimal fields strictly and fills one sample from
 * them. A wrong digit, length or field count makes the whole line fail; nothing is repaired. The
 * split pieces are views into the caller's line, so that text must outlive them.
 */
#include "ramview/model/log/csv_fields.h"

namespace ramview {

std::vector<std::string_view> csv_split(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const size_t comma = line.find(',');
    fields.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  return fields;
}

bool csv_hex64(std::string_view field, size_t max_digits, uint64_t& out) {
  if (field.empty() || field.size() > max_digits) return false;
  uint64_t v = 0;
  for (char c : field) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else
      return false;
    v = v << 4 | static_cast<uint64_t>(d);
  }
  // Reached only when every digit was valid, so a failed call leaves out unchanged.
  out = v;
  return true;
}

bool csv_hex(std::string_view field, size_t max_digits, uint32_t& out) {
  uint64_t v = 0;
  // Capping at 8 digits keeps the value within 32 bits, so the cast below loses nothing.
  if (!csv_hex64(field, max_digits > 8 ? 8 : max_digits, v)) return false;
  out = static_cast<uint32_t>(v);
  return true;
}

bool parse_csv_sample(std::string_view line, bool extended, bool wide, uint32_t channels, CsvSample& out) {
  if (line.size() < 2 || line.substr(line.size() - 2) != "\r\n") return false;
  line.remove_suffix(2);
  if (line.find_first_of("\r\n") != std::string_view::npos) return false;
  const std::vector<std::string_view> f = csv_split(line);
  const size_t fixed = extended ? 9 : 6;
  // The count is checked before next runs, since next indexes f unchecked. A plain line with 4
  // channels needs 6 + 4 = 10 fields.
  if (f.size() != fixed + channels) return false;
  size_t i = 0;
  auto next = [&](size_t digits, uint32_t& v) { return csv_hex(f[i++], digits, v); };
  bool ok = true;
  if (extended) ok = next(2, out.cpu_stop) && next(2, out.block_word) && next(4, out.valid_mask);
  ok = ok && next(2, out.valid) && next(4, out.word_e) && next(4, out.word_f) && next(wide ? 8 : 4, out.word_g) &&
       next(4, out.lost) && next(4, out.event);
  // channels must not exceed 16, the size of values.
  for (uint32_t c = 0; ok && c < channels; ++c) ok = next(8, out.values[c]);
  return ok;
}

}  // namespace ramview
