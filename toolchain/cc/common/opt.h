// The settings record `opt` that the options fill and the three phases
// read, with the front-end switches of -zfe= and the texts handed over to
// the optimiser.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cc {

// A section request of -s (and later of #pragma section).
struct SectionRequest {
  uint8_t kind = 0;          // 1-19
  uint8_t name_index = 0;    // 1-30: which of the -s names gave it
  std::string name;          // at most 255 characters
  uint8_t attribute = 0;     // 0: none
  bool has_address = false;
  uint32_t address = 0;
  uint8_t align = 0;
};

struct Opt {
  uint8_t kind = 10;
  char language = 0;         // 'A', 'C', 'T', 'S'; 0: none given
  uint8_t alignment = 1;
  uint8_t ocl = 1;
  char profiling = 0;        // 'P', 'L'
  uint8_t fconst = 0, noconst = 0, misalign = 0, dalign = 0, llchk = 0;
  std::vector<std::string> inline_names;
  int32_t inline_size = 0;
  uint8_t level = 0;
  bool level_given = false;
  bool optimise = false;     // -O
  uint8_t inf_lib = 0, inline_names_given = 0, gs = 0, loop = 0;
  uint8_t greg_system = 0, nogreg_appli = 1;
  bool greg_given = false;
  uint32_t inline_flags = 0;  // bit 1: -xstatic
  uint8_t pg_pu = 0, unroll = 0, nounroll = 1;
  uint8_t eopt = 0, empty = 0, popt = 0, nostrength = 0, loopcond = 0, nodeterprg = 0;
  char warning_level = 0;    // 'S' for -w0, 1-7
  uint8_t line = 0;
  char variant = 'G';
  uint8_t variant_number = 1;
  char system = 'E';
  uint8_t debug = 0;
  uint8_t pic = 0, pic_form = 0;
  uint8_t jmp = 0, asmnop = 0, arg = 0, larg = 0, noargtype = 0;
  char model = 'S';
  bool sysdbg = false;
  uint32_t sysdbg_first = 0, sysdbg_second = 0;
  std::vector<SectionRequest> sections;
  std::array<bool, 30> exclusions{};
  std::optional<std::string> ym;  // -YM=
  // Blocks of flag word A bits 24 and 25 kept out of the if-region tests;
  // no compile option sets it.
  uint8_t exclude_marked_blocks = 0;
};

// The letter switches run from '0' to 'z'; the target description lists
// them up to '{'.
inline constexpr char kFirstLetter = '0';
inline constexpr char kLastLetter = 'z';
inline constexpr size_t kLetters = kLastLetter - kFirstLetter + 2;

// The named switches of -zfe=F... and -zfe=L....
enum class Named : uint8_t {
  kBitUnsigned, kCharSigned, kCharUnsigned, kUnsignedPreserve, kLongLong, kLongChar, kStrictScope,
  kBinary, kComment, kPlainAsm, kRegStmt, kObsolateIconstant, kNoPromoteWithPrototype, kInt,
  kAcceptComment, kNoLoadVariable, kNoLoadIndex, kDelayLoad, kMergeString, kOldBit, kSxos, kV1,
  kWritableString, kEvalConst, kDwarfComment, kDecl1, kDecl2, kRawType, kTruncateIdent,
  kVariableOrder, kIgnoreLocale, kVolatileIo, k20hNoInline, kNoPragmaInline, kLoopConditionOnce,
  kBuiltinSignedMultiple, kBuiltinUnsignedMultiple, kTurnArgumentOrder, kQuote, kBitalignType,
  kKanjiSjis, kOptimizeAxd, kPackMember, kNoJoinAddresspass, kRestrict, kBigEndian, kOverlapVariable,
  kCaseIfBranch, kNoLoopTwice, kNoIntegerPromoting, kNoArgPromoting, kCharConstant, kChangeBoolean,
  kCount
};

struct FeSwitches {
  std::array<uint8_t, kLetters> letters{};
  std::array<uint8_t, kLetters> optimisation{};
  std::array<uint8_t, static_cast<size_t>(Named::kCount)> named{};
  int32_t g_number = 256;
  int32_t i_number = 0;
  int32_t c_number = 0;
  int32_t a_number = 0;
  std::optional<std::string> data_file;  // -zfe=Sd
  int warning_level = -1;                // the last W<c> or -w applied
  // The groups of optional warnings levels 1-7 have turned on (bit n-1
  // for group n): a level only adds groups, so -zfe=W4 -w1 keeps 1-4.
  uint8_t warning_groups = 0;
  // The default classes of data and function pointers the memory model
  // gives: 1 near, 2 far.
  uint8_t data_pointer_class = 1;
  uint8_t code_pointer_class = 1;

  uint8_t& letter(char c) { return letters[static_cast<size_t>(c - kFirstLetter)]; }
  uint8_t letter(char c) const { return letters[static_cast<size_t>(c - kFirstLetter)]; }
  uint8_t& opt_letter(char c) { return optimisation[static_cast<size_t>(c - kFirstLetter)]; }
  // An optional warning of warning level n is on.
  bool warning_group(int n) const { return n >= 1 && n <= 7 && (warning_groups >> (n - 1) & 1); }
  uint8_t& operator[](Named n) { return named[static_cast<size_t>(n)]; }
  uint8_t operator[](Named n) const { return named[static_cast<size_t>(n)]; }
};

}  // namespace cc
