// The texts of the check diagnostics the check layer raises, by number:
// the catalogue's check rows and the built-in texts when no message file
// is loaded.
#pragma once

#include <cstdint>
#include <iterator>

namespace chk {

struct CheckText {
  uint16_t number;
  char severity;  // 'W' or 'E'
  const char* text;
};

inline constexpr CheckText kCheckTexts[] = {
    {8013, 'W', "numeric octal constant contains `8' or `9'"},
    {8043, 'W', "pointer variable is specified escape sequence `\\x'"},
    {8058, 'W', "`*/' exists outside of comment"},
    {8302, 'W', "character constant too long"},
    {9200, 'W', "direct addressing is used"},
    {9201, 'W', "16bits addressing is used"},
    {9202, 'W', "24bits addressing is used"},
    {9506, 'W', "direct addressing is used"},
    {9507, 'W', "direct addressing is used"},
    {9522, 'W', "bank operator is used"},
    {9957, 'W', "suffix is not specified with floating-point number"},
};
static_assert(std::size(kCheckTexts) == 11);

constexpr bool check_texts_sorted() {
  for (size_t i = 1; i < std::size(kCheckTexts); ++i)
    if (kCheckTexts[i - 1].number >= kCheckTexts[i].number) return false;
  return true;
}
static_assert(check_texts_sorted());

// The built-in text of a check number; nullptr when it has none.
constexpr const char* check_text(uint16_t number) {
  for (const CheckText& t : kCheckTexts)
    if (t.number == number) return t.text;
  return nullptr;
}

}  // namespace chk
