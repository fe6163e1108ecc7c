// The register table, the operand kinds and the operand patterns, with
// their set-up at the start of the front end (FMA and FOP).
#include <cstdio>

#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/fe/symbols.h"

namespace qasm::fe {
namespace {

// Each row becomes a reserved word through enter_registers, which passes on its name, number and
// group. The number only has meaning within its group: RW2 and RL1 both carry 2. Bank registers
// count from 1, the other groups from 0. The vector is filled by dynamic initialisation, so the
// initialisers of statics in other source files must not depend on it.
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

// A register kind has no width; its group goes in the field that the address and immediate kinds
// use for bits, so read the category before group_or_width.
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
// Indirect kinds have width 0 and allow a bank qualifier only. They differ from one another in
// this table just by the element template.
constexpr OperandKind indirect(uint8_t templ) { return {kCatIndirect, kQualBank, 0, kSignSigned, templ, 0}; }

// Indexed by kind number. The array starts zeroed, so a kind without a line here would read as
// category kCatNone with template 0, which is not the same as kNoTemplate.
constexpr std::array<OperandKind, kOperandKinds> kKinds = [] {
  std::array<OperandKind, kOperandKinds> k{};
  k[kKindNone] = {kCatNone, 0, 0, 0, kNoTemplate, 0};
  // The kind number is passed on as the register group, so kKindA to kKindBankRegister must keep
  // the numbering of RegisterGroup. Inserting a kind in this range would shift the group of every
  // register kind after it.
  for (uint8_t group = kKindA; group <= kKindBankRegister; ++group) k[group] = reg(group);
  // The group is fixed to kRegRW, so a register list operand is matched as a list of word
  // registers.
  k[kKindRegisterList] = {kCatRegList, kQualNone, kRegRW, kSignUnsigned, kNoTemplate, 0};
  k[kKindImm4] = imm(4, kSignEither);
  k[kKindImm8] = imm(8, kSignEither);
  k[kKindImm16] = imm(16, kSignEither);
  k[kKindImm32] = imm(32, kSignEither);
  k[kKindValue8] = imm(8, kSignEither);
  k[kKindValue16] = imm(16, kSignEither);
  k[kKindValue32] = imm(32, kSignEither);
  k[kKindAddspValue] = imm(16, kSignEither);
  // Vectors differ from immediates of the same width by sign mode alone: kKindVector8 and
  // kKindImm8 are both 8 bits wide, but the vector is unsigned and the immediate takes either
  // sign.
  k[kKindVector4] = imm(4, kSignUnsigned);
  k[kKindVector8] = imm(8, kSignUnsigned);
  k[kKindIoAddress] = addr(kQualSpace, 8);
  k[kKindDirectAddress] = addr(kQualSpace, 8);
  k[kKindAddress16] = addr(kQualAny, 16);
  k[kKindAddress24] = addr(kQualNone, 24);
  k[kKindEaAddress] = addr(kQualAny, 16);
  k[kKindAnyAddress] = addr(kQualAny, 16);
  k[kKindNotIoAddress] = addr(kQualAny, 16);
  k[kKindIoBit] = bit(kQualSpace, 8);
  k[kKindDirectBit] = bit(kQualSpace, 8);
  k[kKindAbsoluteBit] = bit(kQualAny, 16);
  k[kKindAnyBit] = bit(kQualAny, 16);
  k[kKindRelative8] = addr(kQualNone, 8, kSignSigned);
  k[kKindRelative16] = addr(kQualNone, 16, kSignSigned);
  k[kKindCodeAddress] = addr(kQualAny, 16);
  k[kKindAtA] = indirect(kAccTemplate);
  // Relies on the indirect kinds from kKindIndirectEa to kKindIndirectFar being consecutive.
  for (uint8_t i = kKindIndirectEa; i <= kKindIndirectFar; ++i) k[i] = indirect(kNoTemplate);
  return k;
}();
// Ties the end of the loop over the indirect kinds to the end of the table, so a kind appended
// after kKindIndirectFar stops the build instead of staying zeroed.
static_assert(kKindIndirectFar == kOperandKinds - 1);

// Patterns 1 to 47 accept the kind of their own number (8 takes kind 7);
// the rest list the kinds the encoders choose between.
constexpr std::array<PatternRow, kOperandPatterns> kPatterns = [] {
  std::array<PatternRow, kOperandPatterns> rows{};
  // The slots after the single kind stay zero, and that zero ends the list for build_patterns.
  for (uint8_t p = 1; p <= 47; ++p) rows[p - 1] = {static_cast<Pattern>(p), {static_cast<OpKind>(p == 8 ? 7 : p)}};
  // Order within a row matters: the first kind of a category and group is the one chosen, and the
  // last kind sets the pattern's qualifier rule. The longest row, kPatMovSource, has nine kinds,
  // which leaves one of the ten slots for the ending zero.
  const PatternRow several[] = {
      {kPatXchFirst, {kKindA, kKindR}},
      {kPatXchwFirst, {kKindA, kKindRW}},
      {kPatByteOperand, {kKindA, kKindR, kKindEaAddress, kKindIndirectEa}},
      {kPatWordOperand, {kKindA, kKindRW, kKindEaAddress, kKindIndirectEa}},
      {kPatLongOperand, {kKindA, kKindRL, kKindEaAddress, kKindIndirectEa}},
      {kPatLogicByteSource, {kKindA, kKindR, kKindValue8, kKindEaAddress, kKindIndirectEa}},
      {kPatLogicWordSource, {kKindA, kKindRW, kKindValue16, kKindEaAddress, kKindIndirectEa}},
      {kPatNrmlCount, {kKindR}},
      {kPatShiftCount, {kKindR, kKindValue8}},
      {kPatByteEa, {kKindR, kKindEaAddress, kKindIndirectEa}},
      {kPatWordEa, {kKindRW, kKindEaAddress, kKindIndirectEa}},
      {kPatLongEa, {kKindRL, kKindEaAddress, kKindIndirectEa}},
      {kPatCmpSource, {kKindR, kKindValue8, kKindEaAddress, kKindIndirectEa}},
      {kPatCmpwSource, {kKindRW, kKindValue16, kKindEaAddress, kKindIndirectEa}},
      {kPatCmplSource, {kKindRL, kKindValue32, kKindEaAddress, kKindIndirectEa}},
      {kPatMovDest, {kKindA, kKindR, kKindRP, kKindILM, kKindBankRegister, kKindAnyAddress, kKindIndirectByte}},
      {kPatMovSource, {kKindA, kKindR, kKindAH, kKindRP, kKindILM, kKindBankRegister, kKindValue8,
                       kKindAnyAddress, kKindIndirectByte}},
      {kPatMovwDest, {kKindA, kKindRW, kKindSP, kKindSPC, kKindAnyAddress, kKindIndirectWord}},
      {kPatMovwSource, {kKindA, kKindRW, kKindAH, kKindSP, kKindValue16, kKindAnyAddress, kKindIndirectWord}},
      {kPatMovlDest, {kKindA, kKindRL, kKindEaAddress, kKindIndirectLong}},
      {kPatMovlSource, {kKindA, kKindRL, kKindValue32, kKindEaAddress, kKindIndirectLong}},
      {kPatMovpDest, {kKindA, kKindAddress24, kKindAtA}},
      {kPatMovpSource, {kKindA, kKindR, kKindAddress24, kKindAtA}},
      {kPatMovpwDest, {kKindA, kKindAddress24, kKindAtA}},
      {kPatMovpwSource, {kKindA, kKindRW, kKindAddress24, kKindAtA}},
      {kPatMovplDest, {kKindA, kKindAddress24, kKindAtA}},
      {kPatMovplSource, {kKindA, kKindRL, kKindAddress24, kKindAtA}},
      {kPatMovxSource, {kKindA, kKindR, kKindValue8, kKindAnyAddress, kKindIndirectWord}},
      {kPatMovpxSource, {kKindAddress24, kKindAtA}},
      {kPatXchSecond, {kKindA, kKindR, kKindEaAddress, kKindIndirectEa}},
      {kPatXchwSecond, {kKindA, kKindRW, kKindEaAddress, kKindIndirectEa}},
      {kPatAddSource, {kKindA, kKindR, kKindValue8, kKindNotIoAddress, kKindIndirectEa}},
      {kPatAddwSource, {kKindA, kKindRW, kKindValue16, kKindEaAddress, kKindIndirectEa}},
      {kPatAddlSource, {kKindRL, kKindValue32, kKindEaAddress, kKindIndirectEa}},
      {kPatLogicByteDest, {kKindA, kKindR, kKindCCR, kKindEaAddress, kKindIndirectEa}},
      {kPatJmpTarget, {kKindCodeAddress, kKindIndirectJump}},
      {kPatJmppTarget, {kKindAddress24, kKindIndirectFar}},
      {kPatCallTarget, {kKindAddress16, kKindIndirectCall}},
      {kPatCallpTarget, {kKindAddress24, kKindIndirectFar}},
      {kPatIntVector, {kKindVector8, kKindAddress16}},
      {kPatPushwList, {kKindA, kKindAH, kKindPS, kKindRegisterList}},
      {kPatPopwList, {kKindA, kKindAH, kKindPS, kKindRegisterList}},
      {kPatMovbOperand, {kKindA, kKindAnyBit}},
      {kPatMovmOperand, {kKindEaAddress, kKindIndirectMovm}},
  };
  // Index 47 is pattern 48, so the entries of `several` must follow the numbering of Pattern. One
  // entry too many would index past the array and fail to compile; one too few leaves a row with
  // pattern 0, which the assertion below rejects.
  for (size_t i = 0; i < std::size(several); ++i) rows[47 + i] = several[i];
  return rows;
}();
static_assert([] {
  for (size_t i = 0; i < kPatterns.size(); ++i)
    if (kPatterns[i].pattern != i + 1) return false;
  return true;
}(), "the pattern list runs from pattern 1 without gaps");

// The reason goes to the console first, and is flushed, because report_fatal does not come back
// and is given only the routine's name. For "too many patterns" the number printed is the row
// count, not a pattern.
[[noreturn]] void broken_pattern_list(FeRun& run, const char* why, int pattern) {
  std::printf("FOPsetup_operand: %s (pattern %d)\n", why, pattern);
  std::fflush(stdout);
  report_fatal(run, Msg::kInternalError, "FOPsetup_operand");
}

}  // namespace

const std::vector<RegisterRow>& register_table() { return kRegisters; }

// A negative or too large number gives kind 0, whose category is kCatNone, so callers always get a
// valid reference.
const OperandKind& operand_kind(int kind) {
  return kind > 0 && kind < kOperandKinds ? kKinds[static_cast<size_t>(kind)] : kKinds[0];
}

std::span<const OperandKind, kOperandKinds> operand_kinds() { return kKinds; }

std::span<const PatternRow> pattern_list() { return kPatterns; }

// A group of 0 is tested first, so such a row never reaches enter_register, whose result 0 means
// the name was entered. A rejected row is reported and the loop goes on with the next one.
void enter_registers(FeRun& run, const std::vector<RegisterRow>& rows) {
  for (const RegisterRow& r : rows) {
    if (r.group != 0 && enter_register(run, r.name, r.number, r.group) == 0) continue;
    std::printf("register %s not entered\n", r.name ? r.name : "");
  }
  std::fflush(stdout);
}

void set_up_registers(FeRun& run) { enter_registers(run, kRegisters); }

void build_patterns(FeRun& run, std::span<const PatternRow> rows) {
  OperandState& st = run.fe.operands;
  // Stays false until the tables are complete, so a build that stops midway is not taken for a
  // finished one.
  st.patterns_ready = false;
  if (rows.empty()) broken_pattern_list(run, "no patterns", 0);
  // The state has one slot more than kOperandPatterns because slot 0 is unused. Fewer rows are
  // accepted; the patterns left over then have no kinds.
  if (rows.size() > kOperandPatterns) broken_pattern_list(run, "too many patterns", static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    // Together with the size check this keeps row.pattern within st.patterns when it is used as an
    // index below.
    if (rows[i].pattern != i + 1) broken_pattern_list(run, "patterns out of order", rows[i].pattern);
  }
  guarded(run, "FOPsetup_operand", [&] {
    // Clears what an earlier call left; otherwise push_back would add the new kinds behind the old
    // ones.
    for (OperandPattern& p : st.patterns) p = OperandPattern{};
    for (const PatternRow& row : rows) {
      OperandPattern& p = st.patterns[row.pattern];
      for (uint8_t k : row.kinds) {
        if (k == 0) break;
        p.kinds.push_back(k);
        const OperandKind& kind = operand_kind(k);
        if (kind.category < p.has_category.size()) p.has_category[kind.category] = true;
        // Overwritten by each kind, so the last one decides. For kPatIntVector, kKindVector8 sets
        // kQualNone and kKindAddress16 then replaces it with kQualAny.
        p.qualifier = kind.qualifiers;
      }
    }
    // Runs after all kinds are in, since the choice tables are derived from the finished lists.
    // Code that changes a pattern's kinds later must call settle_choices again.
    for (OperandPattern& p : st.patterns) settle_choices(p);
  });
  st.patterns_ready = true;
}

void set_up_patterns(FeRun& run) { build_patterns(run, kPatterns); }

// The element belongs to the run's arena, so callers link it by plain pointer and do not delete
// it. It starts with type 0, which is no ElementType, so the caller has to set the type.
OperandElement* new_element(FeRun& run) {
  return guarded(run, "FOPalloc_item", [&] { return &run.fe.operands.elements.emplace_back(); });
}

}  // namespace qasm::fe
