// The register table, the operand kinds and the operand patterns, with
// their set-up at the start of the front end (FMA and FOP).
#include <cstdio>

#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/fe/symbols.h"
#include "toolchain/asm/run_state.h"

namespace qasm::fe {
namespace {

const std::vector<RegisterRow> kRegisters = {
    {"A", kRegA, 0},
    {"R0", kRegR, 0},     {"R1", kRegR, 1},     {"R2", kRegR, 2},     {"R3", kRegR, 3},
    {"R4", kRegR, 4},     {"R5", kRegR, 5},     {"R6", kRegR, 6},     {"R7", kRegR, 7},
    {"RW0", kRegRW, 0},   {"RW1", kRegRW, 1},   {"RW2", kRegRW, 2},   {"RW3", kRegRW, 3},
    {"RW4", kRegRW, 4},   {"RW5", kRegRW, 5},   {"RW6", kRegRW, 6},   {"RW7", kRegRW, 7},
    // The long registers are numbered by the first word register they hold.
    {"RL0", kRegRL, 0},   {"RL1", kRegRL, 2},   {"RL2", kRegRL, 4},   {"RL3", kRegRL, 6},
    {"AH", kRegAH, 0},
    {"AL", kRegAL, 0},
    {"SP", kRegSP, 0},
    {"PS", kRegPS, 0},
    {"CCR", kRegCCR, 0},
    {"RP", kRegRP, 0},
    {"ILM", kRegILM, 0},
    {"SPCU", kRegSPC, 0}, {"SPCL", kRegSPC, 1},
    {"DTB", kRegBank, 1}, {"ADB", kRegBank, 2}, {"SSB", kRegBank, 3}, {"USB", kRegBank, 4},
    {"DPR", kRegBank, 5}, {"SPB", kRegBank, 6}, {"PCB", kRegBank, 7},
};

constexpr uint8_t kNoTemplate = 255;
constexpr uint8_t kAccTemplate = 1;

constexpr OperandKind reg(uint8_t group) { return {kCatRegister, kQualNone, group, kSignUnsigned, kNoTemplate, 0}; }
constexpr OperandKind imm(uint8_t width, uint8_t sign) {
  return {kCatImmediate, kQualNone, width, sign, kNoTemplate, 0};
}
constexpr OperandKind addr(uint8_t qual, uint8_t width, uint8_t sign = kSignUnsigned) {
  return {kCatAddress, qual, width, sign, kNoTemplate, 0};
}
constexpr OperandKind bit(uint8_t qual, uint8_t width) {
  return {kCatBitAddress, qual, width, kSignUnsigned, kNoTemplate, 0};
}
constexpr OperandKind indirect(uint8_t templ) { return {kCatIndirect, kQualBank, 0, kSignSigned, templ, 0}; }

constexpr std::array<OperandKind, kOperandKinds> kKinds = {{
    {kCatNone, 0, 0, 0, kNoTemplate, 0},
    reg(1), reg(2), reg(3), reg(4), reg(5), reg(6), reg(7), reg(8), reg(9), reg(10), reg(11), reg(12),
    reg(13),
    {kCatRegList, kQualNone, kRegRW, kSignUnsigned, kNoTemplate, 0},                       // 14
    imm(4, kSignEither), imm(8, kSignEither), imm(16, kSignEither), imm(32, kSignEither),   // 15-18
    imm(8, kSignEither), imm(16, kSignEither), imm(32, kSignEither),                        // 19-21
    imm(16, kSignEither),                                                                   // 22
    imm(4, kSignUnsigned), imm(8, kSignUnsigned),                                           // 23, 24
    addr(kQualSpace, 8), addr(kQualSpace, 8),                                               // 25, 26
    addr(kQualAny, 16),                                                                     // 27
    addr(kQualNone, 24),                                                                    // 28
    addr(kQualAny, 16), addr(kQualAny, 16), addr(kQualAny, 16),                             // 29-31
    bit(kQualSpace, 8), bit(kQualSpace, 8),                                                 // 32, 33
    bit(kQualAny, 16), bit(kQualAny, 16),                                                   // 34, 35
    addr(kQualNone, 8, kSignSigned), addr(kQualNone, 16, kSignSigned),                      // 36, 37
    addr(kQualAny, 16),                                                                     // 38
    indirect(kAccTemplate),                                                                 // 39
    indirect(kNoTemplate), indirect(kNoTemplate), indirect(kNoTemplate), indirect(kNoTemplate),
    indirect(kNoTemplate), indirect(kNoTemplate), indirect(kNoTemplate), indirect(kNoTemplate),
}};

// Patterns 1 to 47 accept the kind of their own number (8 takes kind 7);
// the rest list the kinds the encoders choose between.
const std::vector<PatternRow> kPatterns = [] {
  std::vector<PatternRow> rows;
  for (uint8_t p = 1; p <= 47; ++p) rows.push_back({p, {p == 8 ? uint8_t{7} : p}});
  const std::vector<PatternRow> rest = {
      {48, {1, 2}},
      {49, {1, 3}},
      {50, {1, 2, 29, 40}},
      {51, {1, 3, 29, 40}},
      {52, {1, 4, 29, 40}},
      {53, {1, 2, 19, 29, 40}},
      {54, {1, 3, 20, 29, 40}},
      {55, {2}},
      {56, {2, 19}},
      {57, {2, 29, 40}},
      {58, {3, 29, 40}},
      {59, {4, 29, 40}},
      {60, {2, 19, 29, 40}},
      {61, {3, 20, 29, 40}},
      {62, {4, 21, 29, 40}},
      {63, {1, 2, 10, 11, 13, 30, 41}},
      {64, {1, 2, 5, 10, 11, 13, 19, 30, 41}},
      {65, {1, 3, 7, 12, 30, 42}},
      {66, {1, 3, 5, 7, 20, 30, 42}},
      {67, {1, 4, 29, 43}},
      {68, {1, 4, 21, 29, 43}},
      {69, {1, 28, 39}},
      {70, {1, 2, 28, 39}},
      {71, {1, 28, 39}},
      {72, {1, 3, 28, 39}},
      {73, {1, 28, 39}},
      {74, {1, 4, 28, 39}},
      {75, {1, 2, 19, 30, 42}},
      {76, {28, 39}},
      {77, {1, 2, 29, 40}},
      {78, {1, 3, 29, 40}},
      {79, {1, 2, 19, 31, 40}},
      {80, {1, 3, 20, 29, 40}},
      {81, {4, 21, 29, 40}},
      {82, {1, 2, 9, 29, 40}},
      {83, {38, 45}},
      {84, {28, 47}},
      {85, {27, 46}},
      {86, {28, 47}},
      {87, {24, 27}},
      {88, {1, 5, 8, 14}},
      {89, {1, 5, 8, 14}},
      {90, {1, 35}},
      {91, {29, 44}},
  };
  rows.insert(rows.end(), rest.begin(), rest.end());
  return rows;
}();

[[noreturn]] void broken_pattern_list(AsmRun& run, const char* why, int pattern) {
  std::printf("FOPsetup_operand: %s (pattern %d)\n", why, pattern);
  std::fflush(stdout);
  report_fatal(run, Msg::kInternalError, "FOPsetup_operand");
}

}  // namespace

const std::vector<RegisterRow>& register_table() { return kRegisters; }

const OperandKind& operand_kind(int kind) {
  return kind > 0 && kind < kOperandKinds ? kKinds[static_cast<size_t>(kind)] : kKinds[0];
}

const std::vector<PatternRow>& pattern_list() { return kPatterns; }

void enter_registers(AsmRun& run, const std::vector<RegisterRow>& rows) {
  for (const RegisterRow& r : rows) {
    if (r.group != 0 && enter_register(run, r.name, r.number, r.group) == 0) continue;
    std::printf("register %s not entered\n", r.name ? r.name : "");
  }
  std::fflush(stdout);
}

void FMAsetup_register(AsmRun& run) { enter_registers(run, kRegisters); }

void build_patterns(AsmRun& run, const std::vector<PatternRow>& rows) {
  OperandState& st = run.fe.operands;
  st.patterns_ready = false;
  if (rows.empty()) broken_pattern_list(run, "no patterns", 0);
  if (rows.size() > kOperandPatterns) broken_pattern_list(run, "too many patterns", static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].pattern != i + 1) broken_pattern_list(run, "patterns out of order", rows[i].pattern);
  }
  guarded(run, "FOPsetup_operand", [&] {
    for (OperandPattern& p : st.patterns) p = OperandPattern{};
    for (const PatternRow& row : rows) {
      OperandPattern& p = st.patterns[row.pattern];
      for (uint8_t k : row.kinds) {
        if (k == 0) break;
        p.kinds.push_back(k);
        const OperandKind& kind = operand_kind(k);
        if (kind.category < p.has_category.size()) p.has_category[kind.category] = true;
        p.qualifier = kind.qualifiers;
      }
    }
  });
  st.patterns_ready = true;
}

void FOPsetup_operand(AsmRun& run) { build_patterns(run, kPatterns); }

OperandElement* FOPalloc_item(AsmRun& run) {
  return guarded(run, "FOPalloc_item", [&] { return &run.fe.operands.elements.emplace_back(); });
}

}  // namespace qasm::fe
