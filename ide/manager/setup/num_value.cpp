/*
 * Turns the text of set-up numbers into 32-bit values and back, singly or as a comma-separated
 * list. A list hands each part to a temporary NumValue that takes the list's radix, so both read
 * and print one notation. Those temporaries leave address mode off, so the address mask is not
 * applied to list entries. Parsing does not look at the bounds: RangeTest is a separate call, made
 * after it.
 */
#include "ide/manager/setup/num_value.h"

#include "ide/manager/options/number_text.h"
#include "ide/manager/series/cpu_series_info.h"

namespace {
inline constexpr size_t kListTextLimit = 2048;
}  // namespace

uint32_t ManSeriesAddressMask() {
  const int32_t width = ManGetCpuSeries().GetAddressWidth();
  // Width 24 gives 0xFFFFFF. Width 32 has to leave here, as shifting a 32-bit value by 32 is
  // undefined.
  if (width <= 0 || width >= 32) return 0xFFFFFFFF;
  return (uint32_t{1} << width) - 1;
}

int NumValue::Parse(const std::string& text) {
  // A sign is never part of a set-up number.
  size_t first = text.find_first_not_of(" \t");
  if (first != std::string::npos && text[first] == '-') return -1;
  uint32_t v = 0;
  // A number beyond 32 bits is refused: wrapped, it would pass as another
  // value (an address past the series' mask as one inside it).
  if (!ManCheckOptionValueWhole(v, text, radix_ < 0 ? 16 : radix_)) return -1;
  if (address_mode_ && v > ManSeriesAddressMask()) return -1;
  value_ = v;
  return 0;
}

std::string NumValue::Format() const {
  std::string out;
  if (address_mode_) ManNumberToCpuRadixText(value_, out, radix_);
  else ManNumberToRadixText(value_, out, radix_);
  return out;
}

int NumValue::RangeTest() const {
  if (!range_test) return 0;
  return value_ >= lower && value_ <= upper ? 0 : -1;
}

int NumValueList::Parse(const std::string& text) {
  values_.clear();
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // Only the last part may be blank: "1,2," gives two numbers and blank text an empty list,
    // while the middle of "1,,2" still goes to NumValue::Parse.
    if (comma == std::string::npos && part.find_first_not_of(" \t") == std::string::npos) break;
    NumValue n;
    n.SetRadix(radix_);
    if (n.Parse(part) != 0) return -1;
    values_.push_back(n.GetValue());
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return 0;
}

std::string NumValueList::Format() const {
  std::string out;
  for (uint32_t v : values_) {
    NumValue n(v);
    n.SetRadix(radix_);
    if (!out.empty()) out += ", ";
    out += n.Format();
  }
  if (out.size() > kListTextLimit) out.resize(kListTextLimit);
  return out;
}
