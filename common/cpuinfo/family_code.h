// The CPU family code of a chip, from the family column of its CPU
// information, and what each code gives the preprocessor, the compiler
// and the run-time library's name (the compiler driver links that
// library; the stack-usage tool reads its stack files).
#pragma once

#include <optional>
#include <string_view>

namespace cpui {

// A family column and the code it gives; the two columns whose code
// depends on the chip name say so.
enum class CodeRule { kFixed, kLowByChipA, kLxByChip };
struct FamilyColumn {
  const char* column;
  int code;
  CodeRule rule;
};
inline constexpr FamilyColumn kFamilyColumns[] = {
    {"RQN16L", 1, CodeRule::kLowByChipA},  // 2 for a chip whose name ends in A
    {"RQN16", 3, CodeRule::kFixed},
    {"RQN16H", 4, CodeRule::kFixed},
    {"RQN16F", 5, CodeRule::kFixed},
    {"RQN16LX", 6, CodeRule::kLxByChip},  // 9 by the chip's first digit, but for the chips of kLxSixChips
    {"RQN16FX", 11, CodeRule::kFixed},
};

// The 16LX chips of code 6 whatever their digits say.
inline constexpr const char* kLxSixChips[] = {"KQ51337L", "KQ51337LS", "KQ51338L", "KQ51338LS", "KQ51339",
                                              "KQ51339S", "KQ5F338L",  "KQ5F338LS", "KQ5F339",   "KQ5F339S"};

// What a family code gives: the preprocessor's family macro, the
// compiler's series option (with -div486 for code 6 its own), whether the
// chip-bug words come first and the built-in signed multiply is on, and
// the series in the run-time library's name.
struct FamilyRow {
  int code;
  const char* macro;
  const char* series;
  const char* series_div486;  // nullptr: as without -div486
  bool chip_bug;
  bool signed_multiply;  // for code 6 with -div486 only
  const char* library_series;
};
inline constexpr FamilyRow kFamilyRows[] = {
    {1, "-D__CPU_16L__", "-zbe=513series=kq51200", nullptr, true, false, "513"},
    {2, "-D__CPU_16L__", "-zbe=513series=kq51200", nullptr, false, false, "513"},
    {3, "-D__CPU_16L__", "-zbe=513series=kq51300", nullptr, false, false, "513"},
    {4, "-D__CPU_16L__", "-zbe=513series=kq51300", nullptr, false, false, "513"},
    {5, "-D__CPU_16F__", "-zbe=513series=kq51050", nullptr, false, true, "482"},
    {6, "-D__CPU_16LX__", "-zbe=513series=kq51300", "-zbe=513series=kq51100", false, false, "486"},
    {9, "-D__CPU_16LX__", "-zbe=513series=kq51100", nullptr, false, true, "487"},
    {11, "-D__CPU_16FX__", "-zbe=513series=kq51100", nullptr, false, true, "487"},
};

// The code of a chip (its name upper-cased) with that family column;
// nullopt for a column the driver does not know.
std::optional<int> family_code(std::string_view chip, std::string_view column);

// The row of a code, or nullptr.
const FamilyRow* family_row(int code);

}  // namespace cpui
