// encode_statement, the machine code of a statement and its relocation items, and
// the copying and insertion of statements the pseudo-branches use.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/encoding.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/insn_table.h"

namespace qasm::be {
namespace {

using fe::OperandElement;
using fe::OperandItem;

bool inserting(const BeRun& run) { return run.be.pass == Pass::First || run.be.pass == Pass::PostDecision; }

// Every expression of the operand, nested ones included.
template <typename F>
void each_expression(OperandElement* element, F&& f) {
  for (; element; element = element->next) {
    if (element->type == fe::kElemExpression && element->expr) f(*element->expr);
    if (element->type == fe::kElemGroup) each_expression(element->inner, f);
  }
}

// Before the final pass a statement whose operands are not final yet is
// encoded dry; its operands say so before any of them is evaluated, so
// that no diagnostic of the statement is given early.
void mark_operands(BeRun& run, fe::StatementRecord* self, const fe::MachineRecord& machine, int count) {
  if (run.be.pass == Pass::Final) return;
  auto mark = [&](const fe::Expression& e) { mark_expression(run, e); };
  for (int i = 0; i < count; ++i) {
    OperandItem* operand = machine.operands[static_cast<size_t>(i)];
    if (!operand) continue;
    // A branch target becomes a difference from $, which branch sizing
    // encodes again once the sizes are decided.
    const bool relative = operand->category == fe::kCatAddress && (operand->kind == kKindRelative8 || operand->kind == kKindRelative16) &&
                          operand->depth == 0;
    if (relative && run.fe.branch_sizing && self) self->size_pending = 1;
    if (operand->expr) mark(*operand->expr);
    // Only indirect forms have elements; the walk is a call.
    if (operand->elements) each_expression(operand->elements, mark);
  }
}

void append(BackEnd& be, RelocItem& item) {
  if (be.relocs_tail) be.relocs_tail->next = &item;
  else be.relocs = &item;
  be.relocs_tail = &item;
}

// The standard items of 1- to 4-byte fields: the value's most significant
// byte goes to the field's last byte, as the target stores it. Made once:
// nearly every relocatable field asks for them.
const std::vector<std::array<uint8_t, 2>>& further_parts(int bytes) {
  static const std::array<std::vector<std::array<uint8_t, 2>>, 5> kParts = [] {
    std::array<std::vector<std::array<uint8_t, 2>>, 5> all;
    for (int b = 1; b <= 4; ++b)
      for (int i = b - 2; i >= 0; --i) all[static_cast<size_t>(b)].push_back({static_cast<uint8_t>(8 * i), 8});
    return all;
  }();
  return kParts[static_cast<size_t>(bytes)];
}

// A field the linker must complete: a value relative to a section, or one
// naming a symbol of another module.
bool linker_completes(const fe::Expression* expr) {
  return expr && (expr->flags & (fe::kExprRelocatable | fe::kExprImported));
}

// The n bytes (1-16) of the encoding buffer into their block. Two
// overlapping copies of a fixed size cover any length in their range, so
// no library call is made for the few bytes an instruction has; both
// stay within [to, to + n).
void copy_code(uint8_t* to, const uint8_t* from, size_t n) {
  if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n >= 2) {
    std::memcpy(to, from, 2);
    std::memcpy(to + n - 2, from + n - 2, 2);
  } else {
    to[0] = from[0];
  }
}

// set_code of the encoding buffer for the statement encode_statement encoded,
// once it knows the statement is the walk's current instruction record
// outside the front end: that record is the one set_machine_code would find,
// and emit kept the length within the buffer, so the clamp has nothing
// to cut. The same steps in the same order without the calls.
void store_code(BeRun& run, fe::StatementRecord& record) {
  BackEnd& be = run.be;
  const uint8_t length = be.length;
  uint8_t* block = nullptr;
  if (!be.dry) {
    block = guarded(run, "BMGset_MC", [&] { return be.code_blocks.allocate(length); });
    copy_code(block, be.code.data(), length);
  }
  if (!record.machine) report_fatal(run, Msg::kInternalError, "MMset_mcode");
  record.machine->code = block;
  record.machine->code_length = length;
}
static_assert(sizeof(BackEnd::code) == 16, "copy_code covers 1 to 16 bytes");

}  // namespace

int encode_statement(BeRun& run, fe::MachineRecord& machine) {
  BackEnd& be = run.be;
  fe::StatementRecord* self = run.fe.walk.current;
  be.statement = self;
  be.insert_origin = nullptr;
  be.relocs = be.relocs_tail = nullptr;
  machine.relocations = nullptr;
  be.code.fill(0);
  be.length = 0;
  be.position = 0;
  be.code_bank = 0;
  be.bit_operand = false;
  be.bit_number = 0;
  be.operands.fill(OperandDesc{});
  const InsnRow* row = insn_row(machine.mnemonic);
  if (!row) report_fatal(run, Msg::kInternalError, "BMGmain");

  const int count = std::min(machine.operand_count(), static_cast<int>(be.operands.size()));
  be.operand_count = count;
  mark_operands(run, self, machine, count);
  be.dry = encoded_dry(be, self);
  for (int i = 0; i < count; ++i) {
    be.operand_index = i;
    OperandItem* operand = machine.operands[static_cast<size_t>(i)];
    int rc = 0;
    if (!operand) rc = refuse(run, Msg::kInvalidOperand, i);
    // Most operands carry no qualifier, and the check then has nothing to
    // find.
    else if ((rc = operand->qualifiers ? check_operand_qualifiers(run, *operand, i) : 0) == 0)
      rc = fill_operand(run, *operand, *row, i);
    be.dry = encoded_dry(be, self);
    if (rc != 0) {
      be.operand_index = -1;
      return -1;
    }
  }
  be.operand_index = -1;
  if (dispatch_encoder(run, machine, row) != 0) return -1;

  // An expander that inserted statements and retired this one leaves its
  // code to the inserted records.
  if (be.length != 0 && run.fe.walk.current == self && self && self->kind == fe::kStmtInstruction) {
    if (run.phase != Phase::FE) store_code(run, *self);
    else set_code(run, be.code.data(), be.length);
    if (!be.dry) machine.relocations = be.relocs;
  }
  return 0;
}

void set_code(BeRun& run, const uint8_t* bytes, int count) {
  BackEnd& be = run.be;
  const uint8_t length = static_cast<uint8_t>(std::clamp(count, 0, static_cast<int>(be.code.size())));
  if (length == 0) return;
  if (be.dry) {
    fe::set_machine_code(run, nullptr, length);
    return;
  }
  uint8_t* block = guarded(run, "BMGset_MC", [&] { return be.code_blocks.allocate(length); });
  std::copy(bytes, bytes + length, block);
  fe::set_machine_code(run, block, length);
}

void add_relocation(BeRun& run, fe::Expression* expr, uint8_t bit_offset, uint8_t bit_width,
                    const std::vector<std::array<uint8_t, 2>>& extra_parts) {
  BackEnd& be = run.be;
  if (be.dry) return;
  RelocItem& item = guarded(run, "BMGmk_relocate", [&]() -> RelocItem& { return be.reloc_items.emplace_back(); });
  item.expr = expr;
  item.position = be.position;
  item.bit_offset = bit_offset;
  item.bit_width = bit_width;
  item.flags = be.code_bank;
  const size_t n = std::min(extra_parts.size(), item.parts.size());
  item.extra_parts = static_cast<uint8_t>(n);
  std::copy_n(extra_parts.begin(), n, item.parts.begin());
  append(be, item);
}

namespace {

// The item itself, out of line: most fields hold a number, and the test
// before it then returns without this call's set-up.
[[gnu::noinline]] void field_relocation(BeRun& run, fe::Expression* expr, int bytes) {
  if (bytes < 1 || bytes > 4) report_fatal(run, Msg::kInternalError, "BMGmk_relocate");
  add_relocation(run, expr, static_cast<uint8_t>(8 * (bytes - 1)), 8, further_parts(bytes));
}

}  // namespace

void make_field_relocation(BeRun& run, fe::Expression* expr, int bytes) {
  if (linker_completes(expr)) field_relocation(run, expr, bytes);
}

void make_part_relocation(BeRun& run, fe::Expression* expr, uint8_t bit_offset, uint8_t bit_width) {
  if (!linker_completes(expr)) return;
  add_relocation(run, expr, bit_offset, bit_width, {});
}

fe::MachineRecord* duplicate_machine(BeRun& run, const fe::MachineRecord& machine, int keep, int fresh) {
  if (!inserting(run)) return nullptr;
  BackEnd& be = run.be;
  fe::MachineRecord& copy = guarded(run, "BMGcpy_MCODE", [&]() -> fe::MachineRecord& {
    return be.machines.emplace_back();
  });
  copy.mnemonic = machine.mnemonic;
  copy.counts = machine.counts;
  copy.bank_prefix = machine.bank_prefix;
  const int count = std::min({machine.operand_count(), fe::kMaxOperands, keep});
  for (int i = 0; i < count; ++i) {
    const OperandItem* from = machine.operands[static_cast<size_t>(i)];
    if (!from) continue;
    OperandItem& to = guarded(run, "BMGcpy_MCODE", [&]() -> OperandItem& {
      return be.operand_items.emplace_back(*from);
    });
    if (i == fresh) to.expr = nullptr;
    else if (from->expr) to.expr = duplicate_expression(run, *from->expr);
    to.elements = duplicate_elements(run, from->elements);
    to.qualifiers = duplicate_elements(run, from->qualifiers);
    copy.operands[static_cast<size_t>(i)] = &to;
  }
  be.fresh_copy = &copy;
  return &copy;
}

fe::StatementRecord* insert_instruction(BeRun& run, const fe::MachineRecord& machine) {
  BackEnd& be = run.be;
  fe::StatementRecord* current = run.fe.walk.current;
  if (!inserting(run) || !current) return nullptr;
  if (!be.insert_origin) be.insert_origin = current;
  fe::MachineRecord* body = be.fresh_copy == &machine ? be.fresh_copy : nullptr;
  be.fresh_copy = nullptr;
  if (!body)
    body = guarded(run, "BMGcpy_MCODE", [&]() { return &be.machines.emplace_back(machine); });
  fe::StatementRecord* made = fe::insert_generated_instruction(run, *current);
  made->machine = body;
  if (be.pass == Pass::PostDecision) made->size_pending = 1;
  run.fe.walk.current = made;
  return made;
}

void retire_origin(BeRun& run) {
  BackEnd& be = run.be;
  if (!inserting(run) || !be.insert_origin) return;
  fe::cancel_record(*be.insert_origin);
  run.fe.walk.current = be.insert_origin;
  be.insert_origin = nullptr;
}

}  // namespace qasm::be
