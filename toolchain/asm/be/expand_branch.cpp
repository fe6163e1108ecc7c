// The 16-bit-range pseudo-branches: each assembles to the hardware's short
// branch when its target is near, and otherwise to a sequence that skips
// an absolute jump. The expansions are statements of their own, inserted
// after the pseudo-branch, whose record is then cancelled; the back end
// goes on with the first inserted statement in the same pass.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/encoding.h"
#include "toolchain/asm/be/osy.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/insn_table.h"

namespace qasm::be {
namespace {

// {short, extra} by size index; the rows not listed are not used.
constexpr std::array<PseudoSize, 36> kSizes = [] {
  std::array<PseudoSize, 36> t{};
  t[1] = {2, 1};                                  // BRA16
  t[2] = {2, 3};                                  // Bcc16
  t[5] = {4, 3}; t[6] = {5, 3};                   // BBC16/BBS16, 8- and 16-bit bit address
  t[7] = {5, 5};                                  // SBBS16
  t[8] = {3, 4}; t[9] = {4, 4}; t[10] = {6, 4};   // CBNE16 A, register, addr16
  t[11] = {4, 5}; t[12] = {5, 5}; t[13] = {6, 5}; // CBNE16 indirect, 0-2 displacement bytes
  t[14] = {4, 4}; t[15] = {5, 4}; t[16] = {7, 4}; // CWBNE16 A, register, addr16
  t[17] = {5, 5}; t[18] = {6, 4}; t[19] = {7, 5}; // CWBNE16 indirect
  t[32] = {3, 4}; t[33] = {4, 4}; t[34] = {5, 4}; // DBNZ16/DWBNZ16
  return t;
}();

constexpr uint8_t kKindRel8 = 36;
constexpr uint8_t kKindRel16 = 37;
constexpr uint8_t kKindJumpTarget = 38;
constexpr uint8_t kDirectFlag = 255;
constexpr uint32_t kJmpLength = 3;   // JMP addr16

bool inserting(const BeRun& run) { return run.be.pass == Pass::First || run.be.pass == Pass::PostDecision; }

// The pseudo-branch's own record: current until the first insertion.
fe::StatementRecord* pseudo_record(BeRun& run) {
  return run.be.insert_origin ? run.be.insert_origin : run.fe.walk.current;
}

fe::Expression* constant_expression(BeRun& run, uint32_t value) {
  fe::Expression& e = guarded(run, "CPUmk_Bcc", [&]() -> fe::Expression& { return run.be.expressions.emplace_back(); });
  fe::PostfixItem item;
  item.type = fe::kItemConstant;
  item.value = value;
  item.last = 1;
  e.items.push_back(item);
  e.item_count = 1;
  return &e;
}

// The pseudo-branch's target as the user wrote it. The marks its 16-bit
// relative operand gave it are not the new operand's: a jump's address is
// unsigned, and a short branch marks its displacement itself.
fe::Expression* plain_target(BeRun& run, const fe::Expression& target) {
  fe::Expression* copy = duplicate_expression(run, target);
  strip_items(*copy, 4);
  // The copy is the pool's last piece and gets no subtractions again: its
  // room for them goes back. A short form made from the statement itself
  // keeps the room, for the subtractions of its own 8-bit operand.
  copy->items.shrink_to_fit();
  copy->flags = static_cast<uint16_t>(copy->flags & ~(fe::kExprSigned | fe::kExprRangeReported));
  return copy;
}

// A `$` the user wrote stands for the pseudo-branch's own address; in a
// statement `offset` bytes into the long form it becomes `$` - offset.
void rebase_location(fe::Expression& e, uint32_t offset) {
  if (offset == 0) return;
  const auto locations = std::count_if(e.items.begin(), e.items.end(),
                                       [](const fe::PostfixItem& i) { return i.type == fe::kItemLocation; });
  if (locations == 0) return;
  fe::ItemList items;
  items.reserve(e.items.size() + 2 * static_cast<size_t>(locations));
  for (const fe::PostfixItem& item : e.items) {
    items.push_back(item);
    items.back().last = 0;
    if (item.type != fe::kItemLocation) continue;
    fe::PostfixItem constant;
    constant.type = fe::kItemConstant;
    constant.value = offset;
    items.push_back(constant);
    fe::PostfixItem minus;
    minus.type = fe::kItemOperator;
    minus.value = fe::kOpSub;
    items.push_back(minus);
  }
  items.back().last = 1;
  e.items = std::move(items);
  e.item_count = static_cast<uint8_t>(std::min<size_t>(e.items.size(), 255));
  e.evaluated.clear();
  e.evaluated_count = 0;
}

fe::OperandItem& new_operand(BeRun& run, const char* routine) {
  return guarded(run, routine, [&]() -> fe::OperandItem& { return run.be.operand_items.emplace_back(); });
}

fe::OperandItem& register_a(BeRun& run, const char* routine) {
  fe::OperandItem& a = new_operand(run, routine);
  a.category = fe::kCatRegister;
  a.kind = fe::kRegA;
  a.group = fe::kRegA;
  a.value = 0;
  return a;
}

uint8_t counts_for(int operands) { return static_cast<uint8_t>(operands << 3); }

fe::OperandItem* relative_operand(const fe::MachineRecord& m) {
  for (fe::OperandItem* op : m.operands)
    if (op && op->category == fe::kCatAddress && (op->kind == kKindRel16 || op->kind == kKindRel8)) return op;
  return nullptr;
}

// The displacement bytes after an effective-address code.
int displacement_bytes(uint8_t ea) {
  if (ea >= 0x10 && ea <= 0x17) return 1;
  if ((ea >= 0x18 && ea <= 0x1B) || ea == 0x1E || ea == 0x1F) return 2;
  return 0;
}

// What the first operand of a compare-and-branch or decrement-and-branch
// is as an effective address.
struct FirstOperand {
  bool accumulator = false;
  bool reg = false;
  uint8_t ea = 0;
  int disp = 0;
};

FirstOperand first_operand(const OperandDesc& d) {
  FirstOperand f;
  if (is_register(d, fe::kRegA)) {
    f.accumulator = true;
    return f;
  }
  if (d.category == fe::kCatRegister) {
    f.reg = true;
    f.ea = d.ea;
    return f;
  }
  f.ea = has_ea(d) ? ea_code(d) : 0x1F;
  f.disp = displacement_bytes(f.ea);
  return f;
}

// In the pass after the decisions a pseudo-branch met again reserved its
// long form in the first pass, whose evaluation of the target is still
// there. That pass's evaluation would leave the same result flags where
// the target is a label the source defined (no .EQU, which binding may
// change between the passes, no bit label, which only the first pass
// refuses) with the distance appended: the label's kind and place in the
// statement order, which decide them, are the same in both passes. The
// values it would give are read by no one: the short form strips the
// distance and with it the evaluated copy, the long form copies only the
// items and flags, and the size comes from the decisions. Being pending,
// the statement takes no marks there and is already encoded dry.
bool target_evaluated_alike(BeRun& run, const fe::Expression& target) {
  if (run.be.pass != Pass::PostDecision || !run.be.dry || !fe::operand_marks_settled(run)) return false;
  if ((target.flags & fe::kExprReported) || !(target.flags & fe::kExprDollarSub) || target.evaluated.empty())
    return false;
  const fe::SymbolEntry* sym = distance_target_label(target.items);
  return sym && !(sym->flags & fe::kSymFlagDirective);
}

enum class Shape { Bra, Bcc, Bbx, Sbbs, Cbne, Dbnz };

int expand(BeRun& run, const InsnRow& row, Shape shape) {
  BackEnd& be = run.be;
  const uint8_t* p = row.opcode.data();
  fe::StatementRecord* self = run.fe.walk.current;
  if (!self || !self->machine) return refuse(run, Msg::kOperandKindNotAllowed, -1);

  int rel = 0;
  int k = 0;
  uint16_t short_code = p[0];
  FirstOperand first;
  switch (shape) {
    case Shape::Bra: k = 1; break;
    case Shape::Bcc: k = 2; break;
    case Shape::Bbx:
      rel = 1;
      k = 4 + operand(run, 0).field_bytes;
      break;
    case Shape::Sbbs:
      rel = 1;
      k = 7;
      break;
    case Shape::Cbne:
      rel = 2;
      first = first_operand(operand(run, 0));
      k = p[1] + (first.accumulator ? 0 : first.reg ? 1 : first.ea == 0x1F ? 2 : 3 + first.disp);
      break;
    case Shape::Dbnz:
      rel = 1;
      first = first_operand(operand(run, 0));
      k = p[1] + first.disp;
      break;
  }
  if (k < 0 || k >= static_cast<int>(kSizes.size()) || kSizes[static_cast<size_t>(k)].short_length == 0)
    return refuse(run, Msg::kOperandKindNotAllowed, -1);
  OperandDesc& d = operand(run, rel);
  if (!d.expr) return refuse(run, Msg::kInvalidOperand, rel);
  fe::Expression& target = *d.expr;

  // A bank prefix the short form takes stands before its opcode, and before
  // the first instruction of the long form, which addresses the same operand.
  const uint8_t prefix = statement_bank_prefix(run, short_code);
  const int before = prefix ? 1 : 0;
  const PseudoSize size = kSizes[static_cast<size_t>(k)];
  const int short_length = before + size.short_length;
  const int long_length = short_length + size.extra;
  if (!target_evaluated_alike(run, target)) relative_offset(run, target, static_cast<uint32_t>(short_length));

  const int answer = branch_size_query(run, k, long_length, target);
  be.length = 0;
  if (answer < 0) {
    fe::set_machine_code(run, nullptr, static_cast<uint8_t>(long_length));
    return 0;
  }
  if (!inserting(run)) return refuse(run, Msg::kOperandKindNotAllowed, -1);

  if (answer == kOsyShort) {
    // Its own records make the short form; nothing is left to give back.
    if (take_self(run, short_code, prefix)) {
      retire_origin(run);
      return 0;
    }
    insert_self(run, short_code, 0, true, prefix);
  } else {
    switch (shape) {
      case Shape::Bra: break;
      case Shape::Bcc: insert_branch(run, p[1], 3, nullptr); break;
      case Shape::Bbx: insert_self(run, p[1], 3, false, prefix); break;
      case Shape::Sbbs:
        insert_self(run, short_code, 2, false, prefix);
        insert_branch(run, kInsnBra, 3, nullptr);
        break;
      case Shape::Cbne: {
        if (!first.accumulator) insert_mov(run, p[2], first.ea, prefix);
        const OperandDesc& imm = operand(run, 1);
        // The compare stands before the BEQ and JMP (2 + 3 bytes).
        const uint32_t compare_length = p[3] == kInsnCmp ? 2 : 3;
        if (imm.expr) insert_cmp(run, p[3], *imm.expr, static_cast<uint32_t>(long_length) - 5 - compare_length);
        insert_branch(run, kInsnBeq, 3, nullptr);
        break;
      }
      case Shape::Dbnz:
        insert_dec(run, p[2], prefix);
        insert_branch(run, kInsnBeq, 3, nullptr);
        break;
    }
    insert_jmp(run, target, static_cast<uint32_t>(long_length) - kJmpLength);
  }
  fe::MachineRecord& replaced = *self->machine;
  retire_origin(run);
  // Cancelled, the pseudo-branch's record no longer reaches its body.
  if (self->kind != fe::kStmtInstruction) recycle_replaced(run, replaced);
  return 0;
}

// Inserts a statement of `code` made here, with `operands` in order.
void insert_made(BeRun& run, uint16_t code, std::initializer_list<fe::OperandItem*> operands) {
  fe::MachineRecord m;
  m.mnemonic = code;
  m.counts = counts_for(static_cast<int>(operands.size()));
  std::copy(operands.begin(), operands.end(), m.operands.begin());
  insert_instruction(run, m);
}

}  // namespace

PseudoSize pseudo_size(int index) {
  if (index < 0 || index >= static_cast<int>(kSizes.size())) return {};
  return kSizes[static_cast<size_t>(index)];
}

int relative_offset(BeRun& run, fe::Expression& target, uint32_t length) {
  append_distance(run, target, length);
  return evaluate_operand(run, target);
}


namespace {

// A label the source defined: no .EQU, which binding may change between
// the passes, no bit label, which only the first pass refuses.
bool source_label(const fe::PostfixItem& item) {
  return placed_label(item) && !(item.symbol->flags & fe::kSymFlagDirective);
}

// The one operand, an address of `kind` without elements or qualifiers,
// whose expression is not encoded yet (a short form stripped its distance
// and evaluated copy; a copy is made without them).
const fe::OperandItem* lone_address(const fe::MachineRecord& m, uint8_t kind) {
  const fe::OperandItem* op = m.operands[0];
  if (!op || op->category != fe::kCatAddress || op->kind != kind || op->elements || op->qualifiers || !op->expr)
    return nullptr;
  const fe::Expression& e = *op->expr;
  if (!e.evaluated.empty() || (e.flags & (fe::kExprDollarSub | fe::kExprReported))) return nullptr;
  if (e.items.empty() || !e.items[0].last) return nullptr;
  return op;
}

// Such a statement's dry encoding only gives it its length: the fill step
// of a relative operand evaluates nothing, the encoder of a short branch
// cannot refuse one, a dry range check reports and marks nothing, and a
// pending statement takes no marks there. Of what it leaves on the
// target, the final pass sets the sign flag again before reading it and
// evaluates afresh (a label's target is never the known import the final
// pass would take without evaluating it).
bool settle_target_branch(BeRun& run, fe::MachineRecord& m) {
  const fe::OperandItem* op = lone_address(m, kKindRel8);
  if (!op || op->depth != 0) return false;
  const fe::PostfixItem& label = op->expr->items[0];
  if (!source_label(label)) return false;
  // The prefix, the opcode and the displacement byte; the distance from
  // its end appended as the encoder would, in the room the short form kept.
  m.code_length = m.bank_prefix != 0 ? 3 : 2;
  fe::Expression& expr = *op->expr;
  append_distance(run, expr, m.code_length);
  // The room that evaluation would have taken, which the final pass's
  // then reuses: the whole sum for a label ahead, else one number. So the
  // pool's spare rooms of those sizes (the short form gave back its first
  // evaluated copy) are taken as before, and no more memory is used.
  const bool ahead = label.symbol->position > fe::statement_position(run);
  guarded(run, "BEXevaluate", [&] { expr.evaluated.reserve(ahead ? expr.items.size() : 1); });
  return true;
}

// The branch over the jump of a long form (`BEQ` or `BRA` by 3 bytes):
// its displacement is given directly, so no distance is appended, and a
// dry encoding only flags it signed (the final pass flags it again before
// reading it) and takes as its evaluated copy the one number it is,
// which shares the number's own item and so takes no room; the final
// pass's evaluation makes the same copy afresh. It fits a byte, and no
// encoder step can refuse it.
bool settle_direct_branch(fe::MachineRecord& m) {
  const fe::OperandItem* op = lone_address(m, kKindRel8);
  if (!op || op->depth != kDirectFlag) return false;
  const fe::Expression& e = *op->expr;
  if (e.items.size() != 1 || e.items[0].type != fe::kItemConstant || e.items[0].symbol || e.items[0].bit_offset != 0 ||
      e.items[0].is_signed > 1 || (e.flags & fe::kExprForward) || !fits_bits(e.items[0].value, fe::kSignSigned, 8))
    return false;
  m.code_length = m.bank_prefix != 0 ? 3 : 2;
  return true;
}

// The jump of a long form to a label the source defined, not ahead of it
// (so its evaluation takes the short way of a lone symbol in any pass):
// the opcode and a two-byte code address, whatever the value, with no
// prefix (an inserted statement takes none), and no fill or encoder step
// can refuse it. A dry encoding leaves nothing the final pass reads
// before its own evaluation (result and sign flags are set again, and a
// label is never a known import). What it would take: a label of a
// relocatable section shares its own item as the evaluated copy (no
// room); one of an absolute section becomes a number (one item), which
// the final pass's evaluation then reuses, so that room is taken here.
bool settle_jump(BeRun& run, fe::MachineRecord& m) {
  const fe::OperandItem* op = lone_address(m, kKindJumpTarget);
  if (!op || op->depth != kDirectFlag || op->expr->items.size() != 1) return false;
  const fe::PostfixItem& label = op->expr->items[0];
  if (!source_label(label) || label.symbol->position > fe::statement_position(run)) return false;
  m.code_length = kJmpLength;
  if (label.symbol->kind == fe::kSymAbsLabel)
    guarded(run, "BEXevaluate", [&] { op->expr->evaluated.reserve(1); });
  return true;
}

// The compare of a long form, `CMP A,#n` or `CMPW A,#n` (an accumulator
// form, whose immediate takes its own opcode byte), where n is one
// number: the opcode and the immediate's field, its width fixed by the
// kind the expander gave it, with no prefix (an inserted statement takes
// none). A dry encoding checks the range without reporting or marking,
// flags the immediate signed (the final pass flags it again before
// reading it), and takes as its evaluated copy the number's own item,
// shared, so no room: the final pass's evaluation makes it afresh.
bool settle_compare(fe::MachineRecord& m) {
  if (m.operand_count() != 2 || m.bank_prefix != 0) return false;
  const fe::OperandItem* a = m.operands[0];
  const fe::OperandItem* imm = m.operands[1];
  if (!a || a->category != fe::kCatRegister || a->kind != fe::kRegA || a->group != fe::kRegA || a->elements ||
      a->qualifiers)
    return false;
  if (!imm || imm->category != fe::kCatImmediate || imm->elements || imm->qualifiers || !imm->expr) return false;
  if (imm->kind != kKindValue8 && imm->kind != kKindValue16) return false;
  const fe::Expression& e = *imm->expr;
  if (!e.evaluated.empty() || (e.flags & (fe::kExprReported | fe::kExprForward)) || e.items.size() != 1) return false;
  const fe::PostfixItem& n = e.items[0];
  if (n.type != fe::kItemConstant || n.symbol || n.bit_offset != 0 || n.is_signed > 1 || !n.last) return false;
  m.code_length = imm->kind == kKindValue8 ? 2 : 3;
  return true;
}

// The count-down of a long decrement-and-branch, `DEC`/`DECW` of a
// register: its descriptor comes from the register alone (no expression
// to evaluate or mark), and the encoder writes the opcode and the
// register's effective-address code, after the prefix the expander
// gave it, with nothing that can refuse it.
bool settle_count_down(fe::MachineRecord& m, const InsnRow& row) {
  const fe::OperandItem* reg = m.operands[0];
  if (!reg || reg->category != fe::kCatRegister || reg->elements || reg->qualifiers || reg->value > 7) return false;
  if (reg->group != fe::kRegR && reg->group != fe::kRegRW && reg->group != fe::kRegRL) return false;
  if (row.opcode[2] == 0xFF || row.pattern[0] == kPatNrmlCount || row.pattern[0] == kPatShiftCount) return false;
  m.code_length = m.bank_prefix != 0 ? 3 : 2;
  return true;
}

// Out of line: most statements the pass meets are none of these, and
// leave at the first test without the register saves of the rest.
[[gnu::noinline]] bool settle_inserted(BeRun& run, fe::StatementRecord& record) {
  fe::MachineRecord* m = record.machine;
  if (record.kind != fe::kStmtInstruction || !m || m->code_length != 0 || m->code || m->relocations) return false;
  // Of one operand, or the compare's two; the short forms of compare and
  // bit branches have more.
  const int count = m->operand_count();
  if (m->mnemonic > kInsnLastReal || count < 1 || count > 2) return false;
  const InsnRow* row = insn_row(m->mnemonic);
  if (!row || row->pseudo) return false;
  if (row->encoder == Encoder::kAccEa) return settle_compare(*m);
  if (count != 1) return false;
  if (row->encoder == Encoder::kRel8)
    return m->operands[0] && m->operands[0]->depth == kDirectFlag ? settle_direct_branch(*m) : settle_target_branch(run, *m);
  if (m->mnemonic == kInsnJmp && m->bank_prefix == 0) return settle_jump(run, *m);
  if (row->encoder == Encoder::kIncDec) return settle_count_down(*m, *row);
  return false;
}

}  // namespace

bool settle_length(BeRun& run, fe::StatementRecord& record) {
  if (run.be.pass != Pass::PostDecision || !(record.marks & fe::kListMarkO) || !record.size_pending) return false;
  return settle_inserted(run, record);
}

void insert_branch(BeRun& run, uint16_t code, uint32_t constant, const fe::Expression* target) {
  if (!inserting(run)) return;
  fe::OperandItem& op = new_operand(run, "CPUmk_Bcc");
  op.category = fe::kCatAddress;
  op.kind = kKindRel8;
  if (target) {
    op.expr = plain_target(run, *target);
  } else {
    op.expr = constant_expression(run, constant);
    op.depth = kDirectFlag;
  }
  insert_made(run, code, {&op});
}

namespace {

// The short form's changes to its body: the relative operand made 8-bit,
// carrying the target or the direct displacement `constant`.
void make_short(BeRun& run, fe::MachineRecord& body, uint16_t code, uint32_t constant, bool use_target,
                uint16_t bank_prefix) {
  body.mnemonic = code;
  body.bank_prefix = bank_prefix;
  if (fe::OperandItem* op = relative_operand(body)) {
    op->kind = kKindRel8;
    if (use_target && op->expr) {
      strip_items(*op->expr, 4);
      op->expr->flags = static_cast<uint16_t>(op->expr->flags & ~fe::kExprRangeReported);
      op->depth = 0;
    } else {
      op->expr = constant_expression(run, constant);
      op->depth = kDirectFlag;
    }
  }
}

}  // namespace

bool take_self(BeRun& run, uint16_t code, uint16_t bank_prefix) {
  fe::StatementRecord* self = run.fe.walk.current;
  if (!inserting(run) || run.be.insert_origin || !self || !self->machine) return false;
  fe::MachineRecord& body = *self->machine;
  if (!renew_machine(run, body)) return false;
  make_short(run, body, code, 0, true, bank_prefix);
  insert_instruction(run, body);
  return true;
}

void insert_self(BeRun& run, uint16_t code, uint32_t constant, bool use_target, uint16_t bank_prefix) {
  fe::StatementRecord* origin = pseudo_record(run);
  if (!origin || !origin->machine) return;
  // A constant displacement replaces the target, so the target is not copied.
  int fresh = -1;
  if (!use_target) {
    const fe::OperandItem* rel = relative_operand(*origin->machine);
    for (int i = 0; rel && i < fe::kMaxOperands; ++i)
      if (origin->machine->operands[static_cast<size_t>(i)] == rel) fresh = i;
  }
  fe::MachineRecord* copy = duplicate_machine(run, *origin->machine, fe::kMaxOperands, fresh);
  if (!copy) return;
  make_short(run, *copy, code, constant, use_target, bank_prefix);
  insert_instruction(run, *copy);
}

void insert_mov(BeRun& run, uint16_t code, uint8_t ea, uint16_t bank_prefix) {
  fe::StatementRecord* origin = pseudo_record(run);
  if (!origin || !origin->machine) return;
  fe::MachineRecord* copy = duplicate_machine(run, *origin->machine, 1);
  if (!copy) return;
  const bool byte = code == kInsnMov;
  fe::OperandItem* source = copy->operands[0];
  if (!source) return;
  if (ea <= 7) source->kind = byte ? kKindR : kKindRW;
  else if (ea == 0x1F) source->kind = kKindAnyAddress;
  else source->kind = byte ? kKindIndirectByte : kKindIndirectWord;
  copy->mnemonic = code;
  copy->counts = counts_for(2);
  copy->bank_prefix = bank_prefix;
  copy->operands = {&register_a(run, "CPUins_MOV"), source, nullptr};
  insert_instruction(run, *copy);
}

void insert_cmp(BeRun& run, uint16_t code, const fe::Expression& immediate, uint32_t offset) {
  if (!inserting(run)) return;
  fe::OperandItem& imm = new_operand(run, "CPUins_CMP");
  imm.category = fe::kCatImmediate;
  imm.kind = code == kInsnCmp ? kKindValue8 : kKindValue16;
  imm.expr = duplicate_expression(run, immediate);
  rebase_location(*imm.expr, offset);
  insert_made(run, code, {&register_a(run, "CPUins_CMP"), &imm});
}

uint32_t insert_jmp(BeRun& run, const fe::Expression& target, uint32_t offset) {
  if (!inserting(run)) return 0;
  fe::OperandItem& op = new_operand(run, "CPUins_JMP");
  op.category = fe::kCatAddress;
  op.kind = kKindJumpTarget;
  op.depth = kDirectFlag;   // a full target: its bank part is dropped
  op.expr = plain_target(run, target);
  rebase_location(*op.expr, offset);
  insert_made(run, kInsnJmp, {&op});
  return evaluated_value(*op.expr);
}

void insert_dec(BeRun& run, uint16_t code, uint16_t bank_prefix) {
  fe::StatementRecord* origin = pseudo_record(run);
  if (!origin || !origin->machine) return;
  fe::MachineRecord* copy = duplicate_machine(run, *origin->machine, 1);
  if (!copy) return;
  copy->mnemonic = code;
  copy->counts = counts_for(1);
  copy->bank_prefix = bank_prefix;
  for (size_t i = 1; i < copy->operands.size(); ++i) copy->operands[i] = nullptr;
  insert_instruction(run, *copy);
}

int expand_bra16(BeRun& run, const InsnRow& row) { return expand(run, row, Shape::Bra); }
int expand_bcc16(BeRun& run, const InsnRow& row) { return expand(run, row, Shape::Bcc); }
int expand_bbx16(BeRun& run, const InsnRow& row) { return expand(run, row, Shape::Bbx); }
int expand_sbbs16(BeRun& run, const InsnRow& row) { return expand(run, row, Shape::Sbbs); }
int expand_cbne16(BeRun& run, const InsnRow& row) { return expand(run, row, Shape::Cbne); }
int expand_dbnz16(BeRun& run, const InsnRow& row) { return expand(run, row, Shape::Dbnz); }

}  // namespace qasm::be
