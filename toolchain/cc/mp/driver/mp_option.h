// The optimiser's option strings: the letters of -zmp= and -zmpa= (and
// their numbers), the sub-letters of m and the keywords of A, as tables.
// Every character that is not an option letter is skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "toolchain/cc/mp/driver/mp_switches.h"

namespace cc {

// What a letter reads after itself and what it does with it.
enum class MpArg : uint8_t {
  kSet,           // the switch takes the row's value
  kHex,           // a hexadecimal number replaces the switch
  kHexOr,         // a hexadecimal number is ORed into it
  kHexIgnored,    // a hexadecimal number, no effect
  kDec,           // a decimal number replaces it
  kDecAppend,     // decimal digits appended to the value it holds
  kSignedAppend,  // the same, a leading '-' negating the result
  kToggle,        // 0 <-> 1
  kAccepted,      // nothing read, no effect
  kSkipNext,      // the following character is skipped with the letter
  kKeyword,       // A: the rest of the string is one keyword
  kMessages,      // m: the sub-letters
  kFlagDigit,     // f: one hex digit, always taken
  kCharG,         // g: an optional character
  kCharJ,         // j: one character, always taken
  kCharPi,        // pi: one character, always taken
  kDecIfDigits,   // r: set only when a digit follows
  kRepeat,        // s: the repeat count and limit
  kUnroll,        // u: unrolling on, the count
  kCidLimit,      // o: the highest coordinate id
  kInline,        // p: the inline stage on, its size
  kDebugOpt,      // 1g with 0 or 1
  kSDigit,        // S with a digit 1 to 8; another character is skipped
};

struct MpLetterRow {
  const char* letters;  // one or two characters; a two-letter row stands before its one-letter row
  MpArg arg;
  int32_t MpSwitches::*word;
  int32_t value;
};

// clang-format off
inline constexpr MpLetterRow kMpLetters[] = {
    {"A", MpArg::kKeyword, nullptr, 0},
    {"a1", MpArg::kSet, &MpSwitches::mp_stop_after_cf, 1},
    {"a2", MpArg::kSet, &MpSwitches::mp_opt_a2, 1},
    {"aJ", MpArg::kSet, &MpSwitches::mp_opt_aJ, 1},
    {"ap", MpArg::kSet, &MpSwitches::mp_opt_ap, 1},
    {"as", MpArg::kDec, &MpSwitches::mp_asm_limit, 0},
    {"a", MpArg::kSkipNext, nullptr, 0},
    {"b", MpArg::kHex, &MpSwitches::mp_cse_flags, 0},
    {"B", MpArg::kHex, &MpSwitches::mp_if_flags, 0},
    {"c", MpArg::kHex, &MpSwitches::mp_unroll_flags, 0},
    {"C", MpArg::kSet, &MpSwitches::mp_unroll_analyse_only, 1},
    {"d", MpArg::kSet, &MpSwitches::mp_innermost_only, 1},
    {"D", MpArg::kHex, &MpSwitches::mp_unroll_mode, 0},
    {"e", MpArg::kSet, &MpSwitches::mp_opt_e, 1},
    {"f", MpArg::kFlagDigit, nullptr, 0},
    {"g", MpArg::kCharG, &MpSwitches::mp_opt_g, 0},
    {"h", MpArg::kDecAppend, &MpSwitches::mp_unroll_budget, 0},
    {"H", MpArg::kSignedAppend, &MpSwitches::mp_opt_H, 0},
    {"i", MpArg::kDecAppend, &MpSwitches::mp_unroll_nocount_limit, 0},
    {"I", MpArg::kSignedAppend, &MpSwitches::mp_unroll_adjust, 0},
    {"j", MpArg::kCharJ, &MpSwitches::mp_opt_j, 0},
    {"k", MpArg::kHexIgnored, nullptr, 0},
    {"K", MpArg::kHexIgnored, nullptr, 0},
    {"l", MpArg::kSet, &MpSwitches::mp_opt_l, 1},
    {"L", MpArg::kAccepted, nullptr, 0},
    {"m", MpArg::kMessages, nullptr, 0},
    {"ng", MpArg::kAccepted, nullptr, 0},
    {"oc", MpArg::kSet, &MpSwitches::mp_cid_mode, 0},
    {"o", MpArg::kCidLimit, &MpSwitches::mp_cid_limit, 0},
    {"pi", MpArg::kCharPi, &MpSwitches::mp_inline_with_asm, 0},
    {"p", MpArg::kInline, &MpSwitches::mp_inline_size, 0},
    {"q", MpArg::kSet, &MpSwitches::mp_opt_q, 1},
    {"Q", MpArg::kDec, &MpSwitches::mp_opt_Q, 0},
    {"r", MpArg::kDecIfDigits, &MpSwitches::mp_opt_r, 0},
    {"R", MpArg::kAccepted, nullptr, 0},
    {"s", MpArg::kRepeat, &MpSwitches::mp_repeat_count, 0},
    {"Sg", MpArg::kSet, &MpSwitches::mp_opt_S_g, 1},
    {"Si", MpArg::kSet, &MpSwitches::mp_opt_S_i, 1},
    {"S", MpArg::kSDigit, nullptr, 0},
    {"t", MpArg::kSet, &MpSwitches::mp_tailrec, 1},
    {"T", MpArg::kSet, &MpSwitches::mp_timer, 1},
    {"u", MpArg::kUnroll, &MpSwitches::mp_unroll_count, 0},
    {"U", MpArg::kHexOr, &MpSwitches::mp_uflags, 0},
    {"vv", MpArg::kHex, &MpSwitches::mp_vflags, 0},
    {"v", MpArg::kSet, &MpSwitches::mp_opt_v, 1},
    {"w", MpArg::kToggle, &MpSwitches::mp_opt_w, 0},
    {"x", MpArg::kHexOr, &MpSwitches::mp_xflags, 0},
    {"X", MpArg::kHexOr, &MpSwitches::mp_Xflags, 0},
    {"z", MpArg::kHexOr, &MpSwitches::mp_subdump, 0},
    {"Z", MpArg::kHex, &MpSwitches::mp_sysdbg, 0},
    {"1g", MpArg::kDebugOpt, &MpSwitches::mp_debug_opt, 0},
};
// clang-format on
inline constexpr size_t kMpLetterCount = sizeof kMpLetters / sizeof kMpLetters[0];
static_assert(kMpLetterCount == 51);

// A two-letter row must come before the one-letter row of its first
// letter, or the one-letter row would take the text first.
constexpr bool mp_letters_in_order() {
  for (size_t i = 0; i < kMpLetterCount; ++i)
    for (size_t j = 0; j < i; ++j)
      if (kMpLetters[j].letters[1] == '\0' && kMpLetters[j].letters[0] == kMpLetters[i].letters[0]) return false;
  return true;
}
static_assert(mp_letters_in_order());

// The sub-letters of m that set a message switch (c is the information
// level, with its digit); d, i, l, p, r and z are accepted.
struct MpMessageRow {
  char letter;
  int32_t MpSwitches::*word;
};
inline constexpr MpMessageRow kMpMessages[] = {
    {'e', &MpSwitches::mp_msg_e},     {'g', &MpSwitches::mp_msg_general}, {'s', &MpSwitches::mp_msg_general},
    {'t', &MpSwitches::mp_msg_tailrec}, {'u', &MpSwitches::mp_msg_unroll}, {'v', &MpSwitches::mp_msg_eval},
    {'w', &MpSwitches::mp_msg_w},     {'x', &MpSwitches::mp_msg_x},
};
static_assert(sizeof kMpMessages / sizeof kMpMessages[0] == 8);

// The keywords of A (exact, case-sensitive, the whole rest of the string).
struct MpKeywordRow {
  const char* keyword;
  int32_t MpSwitches::*word;
  int32_t value;
};
inline constexpr MpKeywordRow kMpKeywords[] = {
    {"code_hoisting", &MpSwitches::mp_code_hoisting, 1},
    {"no_code_hoisting", &MpSwitches::mp_code_hoisting, 0},
    {"force_code_hoisting", &MpSwitches::mp_force_code_hoisting, 1},
    {"code_hoisting_msg", &MpSwitches::mp_code_hoisting_msg, 1},
    {"mpa-bitfield", &MpSwitches::mp_bitfield, 1},
    {"no-mpa-bitfield", &MpSwitches::mp_bitfield, 0},
    {"msg-mpa-bitfield", &MpSwitches::mp_bitfield_msg, 1},
    {"rdconv-i4tor4", &MpSwitches::mp_rdconv_i4tor4, 1},
    {"nordconv-i4tor4", &MpSwitches::mp_rdconv_i4tor4, 0},
};
static_assert(sizeof kMpKeywords / sizeof kMpKeywords[0] == 9);

// One option string; no result, nothing reported.
void mp_option(MpSwitches& sw, std::string_view text);
// The hexadecimal number at the cursor (0 without a digit), the cursor
// past it. Numbers wrap in the switch's 32 bits.
int32_t mp_option_hex(std::string_view text, size_t& cursor);
// The sub-letters of m from the cursor; the cursor ends at the first
// character that is not a lower-case letter.
void mp_option_msg(MpSwitches& sw, std::string_view text, size_t& cursor);
// The setter of the first keyword equal to the text; none: nothing.
void mp_option_word(MpSwitches& sw, std::string_view text);

}  // namespace cc
