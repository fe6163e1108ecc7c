// Fuzz target of the compiler's format walk (libFuzzer): the walk of the
// printf and scanf checks over any format text and argument letters. The
// first byte gives the number of letters (its low five bits) and the
// two-byte encoding (bit 7 set: EUC, else Shift_JIS); the letters follow,
// one a byte (taken modulo the letter set), and the rest of the input is
// the format, zero bytes and all. The walk must read nothing past the
// format's end, count the same with and without its reports, and report
// only argument numbers it has reached.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "toolchain/cc/parser/analysis/format_walk.h"

namespace {

constexpr char kLetters[] = {cc::kArgVoid,          cc::kArgInteger,        cc::kArgFloat,
                             cc::kArgDouble,        cc::kArgLongDouble,     cc::kArgCharPointer,
                             cc::kArgIntegerPointer, cc::kArgVoidPointer,    cc::kArgOtherPointer,
                             cc::kArgAggregate,     cc::kArgCharacterObject};

class Bounds : public cc::FormatReport {
 public:
  explicit Bounds(size_t letters, size_t text) : limit_(static_cast<int>(letters + text + 2)) {}
  void issue(cc::FormatIssue what, unsigned char, int argument) override {
    if (argument < 1 || argument > limit_ || static_cast<unsigned>(what) > 10) __builtin_trap();
    if (what == cc::FormatIssue::kTooManyConversions && ++too_many_ > 1) __builtin_trap();
  }

 private:
  const int limit_;
  int too_many_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t count = std::min<size_t>(data[0] & 0x1F, size - 1);
  std::string letters;
  for (size_t i = 0; i < count; ++i) letters += kLetters[data[1 + i] % sizeof kLetters];
  const cc::FormatText format{
      std::string_view(reinterpret_cast<const char*>(data + 1 + count), size - 1 - count), (data[0] & 0x80) == 0};
  Bounds bounds(letters.size(), format.text.size());
  const int counted = cc::format_walk(format, letters, nullptr);
  const int reported = cc::format_walk(format, letters, &bounds);
  if (counted != reported || counted < 0 || static_cast<size_t>(counted) > format.text.size()) __builtin_trap();
  return 0;
}
