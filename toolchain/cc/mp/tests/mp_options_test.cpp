// The optimiser's option strings: letters, numbers, sub-letters and
// keywords, one string or several in order.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "toolchain/cc/mp/driver/mp_option.h"

namespace cc {
namespace {

// All texts go into one MpSwitches that starts from its defaults, so a later string acts on what
// earlier ones left. The table relies on this: "x800" then "x20" are joined to 0x820, "s3" then
// "s4" append digits to give 34, and "Z1" then "Z4" leave only the 4.
MpSwitches parsed(const std::vector<std::string>& texts) {
  MpSwitches sw;
  for (const std::string& t : texts) mp_option(sw, t);
  return sw;
}

struct Case {
  std::vector<std::string> texts;
  // A pointer to member, so one table can check any int32_t switch. A text that sets several
  // switches gets one row for each, as "u3" does for the count 3 and for mp_unroll 1.
  int32_t MpSwitches::*word;
  // The word as a signed 32-bit value. Longer numbers lose their upper bits: "x123456789" leaves
  // 0x23456789, and "as99999999999" leaves 1215752191.
  int32_t want;
};

// A case by its texts: gtest would print the record's bytes, padding
// and all.
void PrintTo(const Case& c, std::ostream* os) {
  // Quotes keep the strings apart, so a two-string case prints as "s3" "s4" -> 34 and can't be
  // mistaken for the single text "s3s4".
  for (const std::string& t : c.texts) *os << '"' << t << "\" ";
  *os << "-> " << c.want;
}

class LetterCases : public ::testing::TestWithParam<Case> {};

TEST_P(LetterCases, SetTheirSwitch) {
  const Case& c = GetParam();
  // The member named by the row is read from a temporary MpSwitches, which lives until the
  // comparison is done. Only that one word is checked; side effects on other switches need their
  // own row.
  EXPECT_EQ(parsed(c.texts).*c.word, c.want);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Options, LetterCases, ::testing::Values(
    Case{{"as300"}, &MpSwitches::mp_asm_limit, 300},
    Case{{"as"}, &MpSwitches::mp_asm_limit, 0},
    Case{{"x800", "x800"}, &MpSwitches::mp_xflags, 0x800},
    Case{{"x800", "x20"}, &MpSwitches::mp_xflags, 0x820},
    Case{{"Z1", "Z4"}, &MpSwitches::mp_sysdbg, 4},
    Case{{"Z1f-x20"}, &MpSwitches::mp_sysdbg, 0x1f},
    Case{{"Z1f-x20"}, &MpSwitches::mp_xflags, 0x20},
    Case{{"u"}, &MpSwitches::mp_unroll_count, 5},
    Case{{"u0"}, &MpSwitches::mp_unroll_count, 5},
    Case{{"u3"}, &MpSwitches::mp_unroll_count, 3},
    Case{{"u3"}, &MpSwitches::mp_unroll, 1},
    Case{{"o"}, &MpSwitches::mp_cid_limit, 2047},
    Case{{"o100"}, &MpSwitches::mp_cid_limit, 100},
    Case{{"oc"}, &MpSwitches::mp_cid_mode, 0},
    Case{{"oc"}, &MpSwitches::mp_cid_limit, 0},
    Case{{"s3", "s4"}, &MpSwitches::mp_repeat_count, 34},
    Case{{"s3", "s4"}, &MpSwitches::mp_repeat_limit, 34},
    Case{{"s0"}, &MpSwitches::mp_repeat_limit, -1},
    Case{{"mcZ1"}, &MpSwitches::mp_info_level, 1},
    Case{{"mcZ1"}, &MpSwitches::mp_sysdbg, 1},
    Case{{"mc1"}, &MpSwitches::mp_info_level, 2},
    Case{{"mc9"}, &MpSwitches::mp_info_level, 10},
    Case{{"mx"}, &MpSwitches::mp_msg_x, 1},
    Case{{"H12", "H-3"}, &MpSwitches::mp_opt_H, -123},
    Case{{"h1", "h2"}, &MpSwitches::mp_unroll_budget, 12},
    Case{{"r"}, &MpSwitches::mp_opt_r, 25},
    Case{{"r7"}, &MpSwitches::mp_opt_r, 7},
    Case{{"g0"}, &MpSwitches::mp_opt_g, 0},
    Case{{"gk"}, &MpSwitches::mp_opt_g, 'k'},
    Case{{"g-"}, &MpSwitches::mp_opt_g, 1},
    Case{{"j2"}, &MpSwitches::mp_opt_j, 2},
    Case{{"jx"}, &MpSwitches::mp_opt_j, 1},
    Case{{"pi0"}, &MpSwitches::mp_inline_with_asm, 0},
    Case{{"p40"}, &MpSwitches::mp_inline_size, 40},
    Case{{"p40"}, &MpSwitches::mp_inline, 1},
    Case{{"w", "w", "w"}, &MpSwitches::mp_opt_w, 1},
    Case{{"1g1"}, &MpSwitches::mp_debug_opt, 1},
    Case{{"1gx"}, &MpSwitches::mp_debug_opt, 0},
    Case{{"vv10"}, &MpSwitches::mp_vflags, 0x10},
    Case{{"vv10"}, &MpSwitches::mp_opt_v, 0},
    Case{{"v"}, &MpSwitches::mp_opt_v, 1},
    Case{{"a1"}, &MpSwitches::mp_stop_after_cf, 1},
    Case{{"axT"}, &MpSwitches::mp_timer, 1},
    Case{{"Si"}, &MpSwitches::mp_opt_S_i, 1},
    Case{{"T"}, &MpSwitches::mp_timer, 1},
    // A keyword is the whole rest of the string.
    Case{{"Ano_code_hoisting"}, &MpSwitches::mp_code_hoisting, 0},
    Case{{"Ano-mpa-bitfield"}, &MpSwitches::mp_bitfield, 0},
    Case{{"Ano_code_hoistingT"}, &MpSwitches::mp_code_hoisting, 1},
    Case{{"Ano_code_hoistingT"}, &MpSwitches::mp_timer, 0},
    // Numbers keep the word's 32 bits.
    Case{{"x123456789"}, &MpSwitches::mp_xflags, 0x23456789},
    Case{{"Z80000002"}, &MpSwitches::mp_sysdbg, INT32_MIN + 2},
    Case{{"as99999999999"}, &MpSwitches::mp_asm_limit, static_cast<int32_t>(99999999999ull & 0xffffffffu)}));
// clang-format on

TEST(Options, FlagDigitAndSDigitTakeTheirCharacter) {
  // One string holds four options, which checks that each letter uses up just its own character: f
  // takes the 3, the first S takes the 2, and the T is reached only if nothing before it swallowed
  // too much.
  const MpSwitches sw = parsed({"f3S2S9T"});
  EXPECT_EQ(sw.mp_opt_f[3], 1);
  EXPECT_EQ(sw.mp_opt_S[2], 1);
  // S9 skips the 9 and T is read as a letter again.
  EXPECT_EQ(sw.mp_timer, 1);
}

TEST(Options, UnknownCharactersAreSkipped) {
  // Five characters that select nothing come before x4. The 4 arrives only if the parser steps
  // over them one at a time instead of giving up on the string.
  const MpSwitches sw = parsed({"#%n-,x4"});
  EXPECT_EQ(sw.mp_xflags, 4);
}

}  // namespace
}  // namespace cc
