#include "targets/wv513f3/tests/operand_oracle.h"

namespace operand_oracle {
namespace {

// How a column forms its address.
enum class Rule : uint8_t {
  kIo,           // bank 0, the field's low byte
  kDir,          // DPR:the field's low byte
  kAddr24,       // the field's 24 bits
  kAccumulator,  // the low 16 bits of A
  kLongPlus,     // RLi + field as 32 bits, bank from bits 16-23
  kWord,         // RWi
  kWordThenStep, // RWi, the register stepped by the operation's increment
  kWordPlus,     // RWi + the field's low 16 bits
  kWordPlusRw7,  // RWi + RW7
  kField,        // the field's low 16 bits
  kWriteBack,    // RWi - the operand size, the register left as it is
};

// Default banks: D DTB, A ADB, S the stack bank, P PCB; 0 for the forms
// that carry their bank in the address.
struct Form {
  Rule rule;
  int reg;
  char bank;
};

constexpr Form kForms[36] = {
    {Rule::kIo, 0, 0},           {Rule::kDir, 0, 'D'},         {Rule::kAddr24, 0, 0},        {Rule::kAccumulator, 0, 'D'},
    {Rule::kLongPlus, 0, 0},     {Rule::kLongPlus, 1, 0},      {Rule::kLongPlus, 2, 0},      {Rule::kLongPlus, 3, 0},
    {Rule::kWord, 0, 'D'},       {Rule::kWord, 1, 'D'},        {Rule::kWord, 2, 'A'},        {Rule::kWord, 3, 'S'},
    {Rule::kWordThenStep, 0, 'D'}, {Rule::kWordThenStep, 1, 'D'}, {Rule::kWordThenStep, 2, 'A'}, {Rule::kWordThenStep, 3, 'S'},
    {Rule::kWordPlus, 0, 'D'},   {Rule::kWordPlus, 1, 'D'},    {Rule::kWordPlus, 2, 'A'},    {Rule::kWordPlus, 3, 'S'},
    {Rule::kWordPlus, 4, 'D'},   {Rule::kWordPlus, 5, 'D'},    {Rule::kWordPlus, 6, 'A'},    {Rule::kWordPlus, 7, 'S'},
    {Rule::kWordPlus, 0, 'D'},   {Rule::kWordPlus, 1, 'D'},    {Rule::kWordPlus, 2, 'A'},    {Rule::kWordPlus, 3, 'S'},
    {Rule::kWordPlusRw7, 0, 'D'}, {Rule::kWordPlusRw7, 1, 'D'}, {Rule::kField, 0, 'P'},      {Rule::kField, 0, 'D'},
    {Rule::kWriteBack, 0, 'D'},  {Rule::kWriteBack, 1, 'D'},   {Rule::kWriteBack, 2, 'A'},   {Rule::kWriteBack, 3, 'S'},
};

// A prefix replaces the default bank of every form with a bank register.
constexpr char kGroupBank[5] = {0, 'P', 'D', 'A', 'S'};

// Operations: 0-2 read 1, 2, 4 bytes, 3 reads a far pointer, 4-6 write 1,
// 2, 4 bytes, 7 forms the address.
constexpr int kSize[8] = {1, 2, 4, 2, 1, 2, 4, 0};
constexpr int kIncrement[8] = {1, 2, 4, 4, 1, 2, 4, 2};

Source source_of(char bank) {
  switch (bank) {
    case 'P': return Source::kPcb;
    case 'D': return Source::kDtb;
    case 'A': return Source::kAdb;
    case 'S': return Source::kStack;
    default: return Source::kAddress;
  }
}

uint8_t bank_register(Source source, const State& s) {
  switch (source) {
    case Source::kPcb: return s.pcb;
    case Source::kDtb: return s.dtb;
    case Source::kAdb: return s.adb;
    case Source::kStack: return s.s ? s.ssb : s.usb;
    default: return 0;
  }
}

uint16_t trace_kind(int size, bool write) { return static_cast<uint16_t>((size == 1 ? 0x10 : size == 2 ? 0x20 : 0x30) | (write ? 3 : 2)); }

}  // namespace

Answer expect(int operation, int group, int column, const State& s) {
  Answer a;
  const bool write = operation >= 4 && operation <= 6;
  if (column >= 32 && !write) {
    a.null = true;
    return a;
  }
  const Form& f = kForms[column];
  const int size = kSize[operation];

  // The bank and the offset.
  Source source = Source::kAddress;
  uint32_t bank = 0, offset = 0;
  switch (f.rule) {
    case Rule::kIo: offset = s.field & 0xFF; break;
    case Rule::kAddr24:
      bank = s.field >> 16 & 0xFF;
      offset = s.field & 0xFFFF;
      break;
    case Rule::kLongPlus: {
      const uint32_t rl = s.rw[2 * f.reg] | uint32_t{s.rw[2 * f.reg + 1]} << 16;
      const uint32_t sum = rl + s.field;
      bank = sum >> 16 & 0xFF;
      offset = sum & 0xFFFF;
      break;
    }
    case Rule::kDir: offset = uint32_t{s.dpr} * 256 + (s.field & 0xFF); break;
    case Rule::kAccumulator: offset = s.a & 0xFFFF; break;
    case Rule::kWord:
    case Rule::kWordThenStep: offset = s.rw[f.reg]; break;
    case Rule::kWordPlus: offset = (s.rw[f.reg] + s.field) & 0xFFFF; break;
    case Rule::kWordPlusRw7: offset = (s.rw[f.reg] + s.rw[7]) & 0xFFFF; break;
    case Rule::kField: offset = s.field & 0xFFFF; break;
    case Rule::kWriteBack: offset = (s.rw[f.reg] - size) & 0xFFFF; break;
  }
  if (f.bank) {
    source = source_of(group == 0 ? f.bank : kGroupBank[group]);
    bank = bank_register(source, s);
  }
  const bool bank_in_address = source == Source::kAddress;

  if (f.rule == Rule::kWordThenStep) {
    a.reg = f.reg;
    a.reg_after = static_cast<uint16_t>(s.rw[f.reg] + kIncrement[operation]);
    // A read steps after its access, a write before it.
    a.reg_after_refusal = write ? a.reg_after : s.rw[f.reg];
  }

  if (operation == 7) {
    a.address_only = true;
    // Columns 0-7 are register operands for the address instructions; the
    // entries answer the start of the register bank of their number.
    a.effective_address = column < 8 ? 0x180 + 16 * column : bank << 16 | offset;
    return a;
  }

  a.write = write;
  auto access = [&](uint32_t o, int n, int tested, int at) {
    a.accesses.push_back({source, static_cast<uint8_t>(bank), static_cast<uint16_t>(o), n, tested,
                          trace_kind(n, write), at});
  };
  if (operation == 3) {
    // The bank byte two above the word (among the io bytes for io), then
    // the word.
    const uint32_t third = f.rule == Rule::kIo ? (offset + 2) & 0xFF : (offset + 2) & 0xFFFF;
    access(third, 1, 1, 2);
    access(offset, 2, bank_in_address ? 1 : 2, 0);
  } else {
    // Reads of the forms that carry their bank test their first cell only;
    // writes test every byte.
    access(offset, size, bank_in_address && !write ? 1 : size, 0);
  }
  return a;
}

}  // namespace operand_oracle
