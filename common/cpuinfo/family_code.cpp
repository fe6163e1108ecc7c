/*
 * Family columns and codes are resolved by linear scans of two constant tables, and the chip name
 * is consulted for just the two columns whose rule depends on it.
 */
#include "common/cpuinfo/family_code.h"

namespace cpui {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The exception list must be tried first: KQ51339 has '3' at index 4 and would give 9, but is
// listed and gives 6. KQ51242 has '2' there and gives 6.
int lx_code(std::string_view chip) {
  for (std::string_view six : kLxSixChips)
    if (chip == six) return 6;
  // The first digit after the first four characters.
  for (size_t i = 4; i < chip.size(); ++i) {
    if (!is_digit(chip[i])) continue;
    const char d = chip[i];
    return d == '3' || d == '4' || d == '8' || d == '9' || d == '0' ? 9 : 6;
  }
  return 6;
}

}  // namespace

std::optional<int> family_code(std::string_view chip, std::string_view column) {
  for (const FamilyColumn& f : kFamilyColumns) {
    if (column != f.column) continue;
    switch (f.rule) {
      case CodeRule::kFixed: return f.code;
      // The empty test guards back(), which is undefined on an empty view.
      case CodeRule::kLowByChipA: return !chip.empty() && (chip.back() == 'A' || chip.back() == 'a') ? 2 : 1;
      case CodeRule::kLxByChip: return lx_code(chip);
    }
  }
  return std::nullopt;
}

const FamilyRow* family_row(int code) {
  for (const FamilyRow& r : kFamilyRows)
    if (r.code == code) return &r;
  return nullptr;
}

}  // namespace cpui
