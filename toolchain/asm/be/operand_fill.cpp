// The operand descriptors of registers, register lists, addresses,
// immediates and bit addresses: qualifiers, field sizes, default banks
// and the range checks by overflow mode.
#include <cstdint>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/encoding.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/fe/symbols.h"
#include "toolchain/asm/insn_table.h"

namespace qasm::be {
namespace {

using fe::OperandItem;
using fe::OperandKind;


enum SpaceRule : uint8_t { kSpaceRuleNone, kSpaceIoOnly, kSpaceDirectOnly, kSpaceAbsoluteOnly, kSpaceNotIo, kSpaceAll };

// Which space qualifiers an address or bit kind takes.
SpaceRule space_rule(uint8_t kind) {
  switch (kind) {
    case kKindIoAddress: case kKindIoBit: return kSpaceIoOnly;
    case kKindDirectAddress: case kKindDirectBit: return kSpaceDirectOnly;
    case kKindAddress16: case kKindEaAddress: case kKindAbsoluteBit: case kKindCodeAddress: return kSpaceAbsoluteOnly;
    case kKindNotIoAddress: return kSpaceNotIo;
    case kKindAnyAddress: case kKindAnyBit: return kSpaceAll;
    default: return kSpaceRuleNone;
  }
}

bool space_agrees(SpaceRule rule, uint32_t space) {
  switch (rule) {
    case kSpaceIoOnly: return space == kSpaceIo;
    case kSpaceDirectOnly: return space == kSpaceDirect;
    case kSpaceAbsoluteOnly: return space == kSpaceAbsolute;
    case kSpaceNotIo: return space != kSpaceIo;
    default: return true;
  }
}

bool takes_bank_qualifier(const OperandItem& item) {
  if (item.category == fe::kCatIndirect) return true;
  if (item.category != fe::kCatAddress && item.category != fe::kCatBitAddress) return false;
  switch (item.kind) {
    case kKindAddress16: case kKindEaAddress: case kKindAnyAddress: case kKindNotIoAddress: case kKindAbsoluteBit: case kKindAnyBit: case kKindCodeAddress: return true;
    default: return false;
  }
}


void mark_signed(OperandDesc& d) {
  if (d.expr && d.sign_mode == fe::kSignSigned) d.expr->flags |= fe::kExprSigned;
}

// The range check of an address by the overflow mode: exact with the
// field's width, or loosely against 24 bits. A direct address is a full
// address in the direct page whose low byte the field keeps, so it is
// checked as the 16-bit address it is.
void check_address_range(BeRun& run, int index, const OperandDesc& d) {
  check_by_overflow_mode(run, index, d.sign_mode, d.space == kSpaceDirect ? 16 : d.width, *d.expr);
}

// The address steps shared by address and bit operands, after the
// expression was evaluated (`absolute`: its value is final).
void settle_address(BeRun& run, OperandItem& item, OperandDesc& d, int index, bool absolute) {
  switch (d.kind) {
    case kKindAddress24:
      d.field_bytes = 3;
      if (absolute) check_range(run, index, d.sign_mode, 24, *d.expr);
      break;
    case kKindAnyAddress: case kKindNotIoAddress: case kKindAnyBit:
      d.field_bytes = 2;
      if (d.space == kSpaceIo || d.space == kSpaceDirect) {
        d.field_bytes = 1;
        d.width = 8;
        d.sign_mode = fe::kSignUnsigned;
      }
      if (absolute) check_address_range(run, index, d);
      break;
    case kKindAddress16: case kKindEaAddress: case kKindAbsoluteBit: case kKindCodeAddress:
      if (d.kind == kKindCodeAddress) d.default_bank = kBankPCB;
      d.field_bytes = 2;
      if (absolute && (d.kind == kKindAddress16 || d.kind == kKindCodeAddress)) {
        // A code address in the bank of the instruction is its offset
        // there, as the linker takes it; the full target a jump the back
        // end inserts names drops its bank part in any case.
        const uint32_t bank = run.fe.sections.current ? run.fe.sections.current->location & 0xFFFF0000u : 0;
        const uint32_t value = evaluated_value(*d.expr);
        if (item.depth != 0 || (value & 0xFFFF0000u) == bank) set_absolute(run, *d.expr, value - bank);
      }
      if (absolute) check_address_range(run, index, d);
      break;
    default:
      // The 8-bit io and direct kinds.
      d.field_bytes = 1;
      if (absolute) check_address_range(run, index, d);
      break;
  }
  if (d.space == kSpaceDirect) {
    if (absolute) set_absolute(run, *d.expr, evaluated_value(*d.expr) & 0xFF, bit_offset_of(*d.expr));
    else d.expr->flags |= fe::kExprLowByte;
  }
  if (d.space != kSpaceIo && d.space != kSpaceDirect && (d.kind == kKindEaAddress || d.kind == kKindAnyAddress || d.kind == kKindNotIoAddress)) {
    d.form = kFormEa;
    d.ea = 0x1F;
    d.field_bytes = 2;
  }
}

// The start of an address or bit descriptor: kind, value, qualifiers and
// the bank of the section the value names.
void start_address(BeRun& run, const OperandItem& item, OperandDesc& d, int index) {
  const OperandKind& kind = fe::operand_kind(item.kind);
  d.kind = item.kind;
  d.sign_mode = kind.sign_mode;
  d.width = kind.group_or_width;
  d.expr = item.expr;
  d.symbol_section = first_symbol_section(item.expr);
  d.default_bank = kBankDTB;
  d.direct = item.depth != 0;
  collect_qualifiers(run, item, d, index);
  if (d.bank == kBankNone && d.symbol_section) d.bank = d.symbol_section->bank;
  mark_signed(d);
}

}  // namespace

fe::SectionRecord* first_symbol_section(const fe::Expression* e) {
  if (!e) return nullptr;
  for (const fe::PostfixItem& item : e->items)
    if (item.type == fe::kItemSymbol && item.symbol) return item.symbol->section;
  return nullptr;
}

void check_by_overflow_mode(BeRun& run, int index, int sign_mode, int bits, fe::Expression& expr,
                            bool always_exact) {
  if (always_exact || run.is_set(kOpt_OVFM1) || run.is_set(kOpt_OVFM2)) check_range(run, index, sign_mode, bits, expr);
  else check_range(run, index, fe::kSignEither, 24, expr);
}

namespace {

// The out-of-range half of check_range, out of line: nearly every value
// fits, and the check then returns without the diagnostic's set-up.
[[gnu::noinline]] int report_range(BeRun& run, int index, fe::Expression& expr) {
  const bool warning = run.is_set(kOpt_OVFW);
  if (!run.be.dry && !(expr.flags & fe::kExprRangeReported)) {
    if (warning) be_warning(run, Msg::kOutOfRange, 1, index);
    else be_report(run, Msg::kOutOfRange, msg::kError, index);
    expr.flags |= fe::kExprRangeReported;
  }
  return warning ? 1 : 2;
}

}  // namespace

int check_range(BeRun& run, int index, int sign_mode, int bits, fe::Expression& expr) {
  if (sign_mode < 0) sign_mode = signed_value(expr) ? fe::kSignSigned : fe::kSignUnsigned;
  if (fits_bits(evaluated_value(expr), sign_mode, bits)) return 0;
  return report_range(run, index, expr);
}

int check_operand_qualifiers(BeRun& run, const OperandItem& item, int index) {
  const bool address = item.category == fe::kCatAddress || item.category == fe::kCatBitAddress;
  bool contradicted = false;   // 756 once for the operand
  for (const fe::OperandElement* q = item.qualifiers; q; q = q->next) {
    if (q->type != fe::kElemQualifier) continue;
    if (q->group == fe::kQualClassBank) {
      if (!takes_bank_qualifier(item)) return refuse(run, Msg::kBadKeyword, index);
      continue;
    }
    const SpaceRule rule = address ? space_rule(item.kind) : kSpaceRuleNone;
    if (rule == kSpaceRuleNone) return refuse(run, Msg::kBadKeyword, index);
    if (!space_agrees(rule, q->value) && !contradicted) {
      be_report(run, Msg::kSpaceConflict, msg::kError, index);
      contradicted = true;
    }
  }
  return 0;
}

void collect_qualifiers(BeRun& run, const OperandItem& item, OperandDesc& d, int index) {
  for (const fe::OperandElement* q = item.qualifiers; q; q = q->next) {
    if (q->type != fe::kElemQualifier) continue;
    uint8_t& slot = q->group == fe::kQualClassBank ? d.bank : d.space;
    if (slot != 0) {
      be_report(run, Msg::kSpecifiedTwice, msg::kError, index);
      continue;
    }
    slot = static_cast<uint8_t>(q->value);
  }
}

int fill_register_operand(BeRun& run, const OperandItem& item, const InsnRow& row, int index) {
  OperandDesc& d = operand(run, index);
  d.category = fe::kCatRegister;
  d.kind = item.kind;
  d.reg = static_cast<uint8_t>(item.value);
  d.reg_group = item.group;
  const uint8_t pattern = row.pattern[static_cast<size_t>(index)];
  if ((pattern == kPatNrmlCount || pattern == kPatShiftCount) && !(d.reg_group == fe::kRegR && d.reg == 0))
    return refuse(run, Msg::kRegisterNotAllowed, index);
  if (d.reg_group == fe::kRegR || d.reg_group == fe::kRegRW || d.reg_group == fe::kRegRL) {
    d.form = kFormEa;
    d.ea = d.reg;
  }
  return 0;
}

int fill_reglist_operand(BeRun& run, const OperandItem& item, int index) {
  OperandDesc& d = operand(run, index);
  d.category = fe::kCatRegList;
  d.kind = item.kind;
  d.reg = static_cast<uint8_t>(item.value);
  d.reg_group = item.group;
  return 0;
}

namespace {

// The rows of the two branch-target kinds, looked up once: the table is a
// constant, so its rows never change.
const OperandKind* const kRelativeKinds[2] = {&fe::operand_kind(kKindRelative8), &fe::operand_kind(kKindRelative16)};

bool is_relative(uint8_t kind) { return kind == kKindRelative8 || kind == kKindRelative16; }

// The general fill, out of line: most address operands are branch
// targets, and their fill below then returns without its register saves.
[[gnu::noinline]] int fill_address(BeRun& run, OperandItem& item, int index) {
  OperandDesc& d = operand(run, index);
  d.category = fe::kCatAddress;
  start_address(run, item, d, index);
  if (!d.expr) return refuse(run, Msg::kInvalidOperand, index);
  if (d.kind == kKindRelative8 || d.kind == kKindRelative16) {
    // The encoder knows the instruction's length, which the displacement
    // counts from; it evaluates the target then.
    d.field_bytes = 1;
    d.default_bank = kBankPCB;
    return 0;
  }
  const bool absolute = evaluate_operand(run, *d.expr) == kValueAbsolute;
  settle_address(run, item, d, index, absolute);
  return 0;
}

}  // namespace

int fill_address_operand(BeRun& run, OperandItem& item, int index) {
  // A branch target without qualifiers and with its expression: the
  // general fill's steps for it, in the same order. Without qualifiers
  // collect_qualifiers leaves the descriptor as it was, and the
  // default bank it sets first is then set to PCB; the target is not
  // evaluated here in either.
  if (is_relative(item.kind) && !item.qualifiers && item.expr) {
    OperandDesc& d = operand(run, index);
    const OperandKind& kind = *kRelativeKinds[item.kind - kKindRelative8];
    d.category = fe::kCatAddress;
    d.kind = item.kind;
    d.sign_mode = kind.sign_mode;
    d.width = kind.group_or_width;
    d.expr = item.expr;
    d.symbol_section = first_symbol_section(item.expr);
    d.direct = item.depth != 0;
    if (d.bank == kBankNone && d.symbol_section) d.bank = d.symbol_section->bank;
    mark_signed(d);
    d.field_bytes = 1;
    d.default_bank = kBankPCB;
    return 0;
  }
  return fill_address(run, item, index);
}

int fill_immediate_operand(BeRun& run, OperandItem& item, int index) {
  OperandDesc& d = operand(run, index);
  const OperandKind& kind = fe::operand_kind(item.kind);
  d.category = fe::kCatImmediate;
  d.kind = item.kind;
  d.sign_mode = kind.sign_mode;
  d.width = kind.group_or_width;
  d.expr = item.expr;
  if (!d.expr) return refuse(run, Msg::kInvalidOperand, index);
  mark_signed(d);
  const int value = evaluate_operand(run, *d.expr);
  const bool absolute = value == kValueAbsolute;
  if (d.kind == kKindAddspValue) {
    if (value == kValueForward) item.sized_long = 1;
    if (absolute && !item.sized_long && fits_bits(evaluated_value(*d.expr), fe::kSignSigned, 8)) d.width = 8;
  }
  d.field_bytes = d.width / 8;
  if (!absolute) return 0;
  const bool always_exact = d.kind == kKindImm32 || d.kind == kKindValue32 || d.kind == kKindVector4 || d.kind == kKindVector8;
  check_by_overflow_mode(run, index, d.sign_mode, d.width, *d.expr, always_exact);
  return 0;
}

int fill_bit_operand(BeRun& run, OperandItem& item, int index) {
  OperandDesc& d = operand(run, index);
  d.category = fe::kCatBitAddress;
  start_address(run, item, d, index);
  if (!d.expr) return refuse(run, Msg::kInvalidOperand, index);
  run.be.bit_operand = true;
  const bool absolute = evaluate_operand(run, *d.expr) == kValueAbsolute;
  run.be.bit_operand = false;
  run.be.bit_number = absolute ? static_cast<uint8_t>(bit_offset_of(*d.expr) & 7) : 0;
  // The linker takes the byte address of a bit address it completes.
  if (!absolute) d.expr->outer = fe::kOpBitadrW;
  if (d.space == kSpaceNone) {
    if (d.kind == kKindIoBit) d.space = kSpaceIo;
    else if (d.kind == kKindDirectBit) d.space = kSpaceDirect;
    else if (d.kind == kKindAbsoluteBit) d.space = kSpaceAbsolute;
  }
  settle_address(run, item, d, index, absolute);
  return 0;
}

int fill_operand(BeRun& run, OperandItem& item, const InsnRow& row, int index) {
  switch (item.category) {
    case fe::kCatRegister: return fill_register_operand(run, item, row, index);
    case fe::kCatRegList: return fill_reglist_operand(run, item, index);
    case fe::kCatAddress: return fill_address_operand(run, item, index);
    case fe::kCatImmediate: return fill_immediate_operand(run, item, index);
    case fe::kCatIndirect: return fill_indirect_operand(run, item, row, index);
    case fe::kCatBitAddress: return fill_bit_operand(run, item, index);
    case fe::kCatReserved5:
    case fe::kCatReserved6:
    case fe::kCatReserved7: return refuse(run, Msg::kInvalidOperand, index);   // forms no instruction accepts
    default: report_fatal(run, Msg::kInternalError, "BMGmain");
  }
}

}  // namespace qasm::be
