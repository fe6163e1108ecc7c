/*
 * Finds a family index or a chip macro by scanning the constant tables in order, so the first
 * match wins.
 */
#include "checker/cverify/model/compile_options/families.h"

#include "platform/nocase.h"

namespace cverify::compopt {

int family_of(std::string_view name) {
  for (int f = 0; f < kFamilies; ++f)
    if (plat::equal_nocase(name, kFamilyInfo[f].name) || (name.size() == 1 && name[0] == '0' + f)) return f;
  return -1;
}

const char* chip_macro(std::span<const ChipMacro> chips, std::string_view chip) {
  for (const ChipMacro& c : chips)
    if (chip == c.chip) return c.macro;
  // Needs a non-empty list, since front() on an empty span is undefined.
  return chips.front().macro;
}

}  // namespace cverify::compopt
