#include "ide/manager/options/number_text.h"

#include <algorithm>

#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"

namespace {

constexpr size_t kMaxNumberText = 255;

struct Prefix {
  const char* text;
  int radix;
};
// Tried in this order; "0N" and "D'" both name decimal.
constexpr Prefix kInputPrefixes[] = {{"0X", 16}, {"H'", 16}, {"0N", 10}, {"D'", 10}, {"O'", 8}, {"B'", 2}};

const char* output_prefix(int radix_code) {
  switch (radix_code) {
    case kManRadixBin: return "B'";
    case kManRadixOct: return "O'";
    case kManRadixDec: return "D'";
    case kManRadixHex: return "H'";
    case kManRadixHexC: return "0x";
    default: return nullptr;
  }
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The value of c as a digit, or 36 for a character that is none.
int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char u = upper(c);
  if (u >= 'A' && u <= 'Z') return u - 'A' + 10;
  return 36;
}

// The digits of value in the radix for an address width of bits (whole
// bytes where bytes count).
std::string digits(uint32_t value, int radix, int bits) {
  const int bytes = bits / 8;
  std::string out;
  switch (radix) {
    case 2: {
      const int width = std::min(bits, 32);
      for (int bit = width - 1; bit >= 0; --bit) {
        out += (value >> bit) & 1 ? '1' : '0';
        if (bit % 8 == 0 && bit != 0) out += ' ';
      }
      return out;
    }
    case 8: {
      // The lowest digits of the value as it stands: an octal digit spans
      // byte boundaries, so no mask is applied.
      const int count = (8 * bytes + 2) / 3;
      for (int i = count - 1; i >= 0; --i) out += static_cast<char>('0' + ((value >> (3 * i)) & 7));
      return out;
    }
    case 10: {
      if (bits <= 0 || bits > 32) return std::to_string(value);
      const uint32_t mask = bits == 32 ? 0xFFFFFFFFu : (uint32_t{1} << bits) - 1;
      if (value & (uint32_t{1} << (bits - 1))) {
        out = "-";
        out += std::to_string((~value + 1) & mask);
        return out;
      }
      return std::to_string(value & mask);
    }
    default: {
      const int count = std::min(2 * bytes, 8);
      const uint32_t mask = bytes >= 4 ? 0xFFFFFFFFu : (uint32_t{1} << (8 * bytes)) - 1;
      const uint32_t v = value & mask;
      static constexpr char kHex[] = "0123456789ABCDEF";
      for (int i = count - 1; i >= 0; --i) out += kHex[(v >> (4 * i)) & 0xF];
      return out;
    }
  }
}

int radix_of_code(int radix_code) { return radix_code == kManRadixHexC ? 16 : radix_code; }

int cpu_width() {
  int32_t width = 32;
  ManCpuSeriesQuery(3, width);
  return width;
}

}  // namespace

namespace {

int check_option_value(uint32_t& value, std::string_view text, int default_radix, bool& wrapped) {
  wrapped = false;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Longer texts than a field holds are refused rather than read in part.
  if (text.size() > kMaxNumberText || text.empty() || text.front() == '-') return 0;
  int radix = default_radix;
  if (text.size() >= 2) {
    for (const Prefix& p : kInputPrefixes) {
      if (upper(text[0]) == p.text[0] && upper(text[1]) == p.text[1]) {
        radix = p.radix;
        text.remove_prefix(2);
        break;
      }
    }
  }
  if (text.empty() || text.front() == '-') return 0;
  uint64_t v = 0;
  for (const char c : text) {
    const int d = digit_value(c);
    if (d >= radix) return 0;
    v = v * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
    if (v > 0xFFFFFFFFu) wrapped = true;
    v &= 0xFFFFFFFFu;
  }
  value = static_cast<uint32_t>(v);
  return 1;
}

}  // namespace

int ManCheckOptionValue(uint32_t& value, std::string_view text, int default_radix) {
  bool wrapped = false;
  return check_option_value(value, text, default_radix, wrapped);
}

int ManCheckOptionValueWhole(uint32_t& value, std::string_view text, int default_radix) {
  bool wrapped = false;
  uint32_t v = 0;
  if (!check_option_value(v, text, default_radix, wrapped) || wrapped) return 0;
  value = v;
  return 1;
}

int ManRadixTextToPrefixedText(std::string_view text, std::string& out, int radix_code, int default_radix) {
  const char* prefix = output_prefix(radix_code);
  uint32_t value = 0;
  if (prefix == nullptr || !ManCheckOptionValue(value, text, default_radix)) return 0;
  out = prefix + digits(value, radix_of_code(radix_code), 32);
  return 1;
}

int ManRadixTextToText(std::string_view text, std::string& out, int radix_code, int default_radix) {
  uint32_t value = 0;
  if (output_prefix(radix_code) == nullptr || !ManCheckOptionValue(value, text, default_radix)) return 0;
  out = digits(value, radix_of_code(radix_code), 32);
  return 1;
}

int ManNumberToRadixText(uint32_t value, std::string& out, int radix_code) {
  const char* prefix = output_prefix(radix_code);
  if (prefix == nullptr) return 0;
  out = prefix + digits(value, radix_of_code(radix_code), 32);
  return 1;
}

int ManNumberToPlainRadixText(uint32_t value, std::string& out, int radix) {
  if (radix < 0) radix = 16;
  if (radix != 2 && radix != 8 && radix != 10 && radix != 16) return 0;
  out = digits(value, radix, 32);
  return 1;
}

int ManNumberToCpuRadixText(uint32_t value, std::string& out, int radix_code) {
  const char* prefix = output_prefix(radix_code);
  if (prefix == nullptr) return 0;
  out = prefix + digits(value, radix_of_code(radix_code), cpu_width());
  return 1;
}

int ManFormatAddress(std::string_view text, std::string& out, int radix_code, int default_radix) {
  out.clear();
  if (radix_code != kManRadixHex && radix_code != kManRadixHexC) return 0;
  std::string full;
  if (!ManRadixTextToPrefixedText(text, full, radix_code, default_radix)) return 0;
  const size_t keep = std::min(static_cast<size_t>(std::max(cpu_width() + 3, 0) / 4), full.size() - 2);
  out = full.substr(0, 2) + full.substr(full.size() - keep);
  return 1;
}

int ManBrowseForFolder(std::string& folder) {
  std::string chosen;
  if (!ManGetHost().browse_for_folder(ManLoadString(kManStrSelectFolder), chosen)) return 0;
  folder = std::move(chosen);
  return 1;
}

int ManListBoxFitExtent(ManListBoxView& list_box) {
  size_t longest = 0;
  for (const std::string& item : list_box.items()) longest = std::max(longest, item.size());
  const int extent = static_cast<int>(std::min<size_t>(longest, 1u << 20)) * 8;
  list_box.set_horizontal_extent(extent);
  return extent;
}
