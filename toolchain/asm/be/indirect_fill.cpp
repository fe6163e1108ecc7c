// The descriptor of an indirect operand: its elements are tried against
// the addressing forms its kind lists, in order; the first that fits
// fills the descriptor, and the last one names the diagnostic.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/encoding.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/insn_table.h"

namespace qasm::be {
namespace {

using fe::OperandElement;
using fe::OperandItem;

// Default banks of @RW0-@RW7 (and of the forms based on them).
constexpr std::array<uint8_t, 8> kRegisterBank = {kBankDTB, kBankDTB, kBankADB, kBankSPB,
                                                  kBankDTB, kBankDTB, kBankADB, kBankSPB};


// Several of these overlap: AtRWShort takes both a bare @RWi and @RWi with an 8-bit displacement,
// and GeneralEa takes those too. The order of the lists in forms_of() therefore decides which
// encoding wins.
enum class Try : uint8_t { AtA, AtAL, AtRWShort, AtRW, AtRL, RLDisp8, SPDisp8, GeneralEa, Absolute16 };

// How a form met the elements.
enum class Fit : uint8_t { Yes, Shape, Group, Register };

// One element of the form, with groups without @ opened up.
struct Part {
  uint8_t type = 0;
  uint8_t group = 0;
  uint8_t number = 0;
  fe::Expression* expr = nullptr;
  int value = kValueAbsolute;   // OperandValue of an expression
};

struct Shape {
  std::vector<Part> parts;
  bool post_increment = false;
  bool nested = false;   // a further @ inside: no form of this set
  uint8_t size_qualifier = 0;
  bool second_size = false;
  // The first expression and register parts and whether @PC is among
  // them, noted as the parts are collected: every form asks for them,
  // some several times. Indexes into `parts`; -1 none.
  int first_expression = -1;
  int first_register = -1;
  bool pc = false;

  // All parts must enter through here, or the noted indexes and the @PC flag go stale. They are
  // indexes rather than pointers because push_back may move the list's storage.
  void add(const Part& p) {
    const int at = static_cast<int>(parts.size());
    if (p.type == fe::kElemExpression && first_expression < 0) first_expression = at;
    if (p.type == fe::kElemRegister && first_register < 0) first_register = at;
    if (p.type == fe::kElemPc) pc = true;
    parts.push_back(p);
  }
  const Part* expression() const { return first_expression < 0 ? nullptr : &parts[static_cast<size_t>(first_expression)]; }
  const Part* register_part() const { return first_register < 0 ? nullptr : &parts[static_cast<size_t>(first_register)]; }
  bool has_pc() const { return pc; }
  // A register and a displacement, in either order.
  bool register_and_displacement() const {
    // With exactly two parts, one register and one expression leave room for nothing else, so
    // callers may dereference both register_part() and expression() once this holds.
    return parts.size() == 2 && register_part() && expression() && !post_increment;
  }
};

// Flattens the element tree depth first, so parts keep source order across groups. A
// post-increment mark or size qualifier found inside a group counts for the whole operand.
void collect(BeRun& run, const OperandElement* e, Shape& shape) {
  for (; e; e = e->next) {
    if (e->post_increment) shape.post_increment = true;
    switch (e->type) {
      case fe::kElemSize:
        // The first qualifier stays in force; a further one only raises the flag that run()
        // reports.
        if (shape.size_qualifier) shape.second_size = true;
        else shape.size_qualifier = static_cast<uint8_t>(e->value);
        break;
      case fe::kElemGroup:
        // The contents are still collected after this, so their expressions are evaluated and
        // sizes noted. The refusal comes later, through one() and plain().
        if (e->depth != 0) shape.nested = true;
        collect(run, e->inner, shape);
        break;
      case fe::kElemExpression: {
        Part p{e->type, 0, 0, e->expr};
        if (e->expr) p.value = evaluate_operand(run, *e->expr);
        shape.add(p);
        break;
      }
      default:
        shape.add({e->type, e->group, static_cast<uint8_t>(e->value), nullptr});
        break;
    }
  }
}

// The forms an indirect kind tries, in order (tables: every indirect
// operand of every pass asks).
std::span<const Try> forms_of(uint8_t kind, uint8_t pattern) {
  // The lists are static because the returned span only points at them; a local array would be
  // gone when the caller reads it.
  static constexpr Try kAtA[] = {Try::AtA};
  static constexpr Try kEa[] = {Try::GeneralEa};
  static constexpr Try kByteA[] = {Try::AtA, Try::RLDisp8, Try::SPDisp8, Try::GeneralEa};
  static constexpr Try kByteAL[] = {Try::AtAL, Try::RLDisp8, Try::SPDisp8, Try::GeneralEa};
  // AtRWShort must precede GeneralEa, which accepts the same operands: @RW2+5 gets the short form
  // here, while @RW2+200 fails its 8-bit test and goes on to GeneralEa.
  static constexpr Try kWordA[] = {Try::AtA, Try::AtRWShort, Try::RLDisp8, Try::SPDisp8, Try::GeneralEa};
  static constexpr Try kWordAL[] = {Try::AtAL, Try::AtRWShort, Try::RLDisp8, Try::SPDisp8, Try::GeneralEa};
  // With neither @A nor @RL in the list, @RL1+4 meets a group mismatch in both forms and ends as
  // kWrongGroup.
  static constexpr Try kLong[] = {Try::SPDisp8, Try::GeneralEa};
  static constexpr Try kMovm[] = {Try::AtA, Try::AtRL, Try::GeneralEa};
  static constexpr Try kJump[] = {Try::AtA, Try::AtRW, Try::Absolute16};
  static constexpr Try kCall[] = {Try::AtRW, Try::Absolute16};
  static constexpr Try kFar[] = {Try::AtRL, Try::Absolute16};
  // The pattern matters only to the byte and word kinds, where these two swap @A for @AL; the
  // other kinds ignore it.
  const bool at_al = pattern == kPatMovDest || pattern == kPatMovwDest;
  switch (kind) {
    case kKindAtA: return kAtA;
    case kKindIndirectEa: return kEa;
    case kKindIndirectByte: return at_al ? std::span<const Try>(kByteAL) : std::span<const Try>(kByteA);
    case kKindIndirectWord: return at_al ? std::span<const Try>(kWordAL) : std::span<const Try>(kWordA);
    case kKindIndirectLong: return kLong;
    case kKindIndirectMovm: return kMovm;
    case kKindIndirectJump: return kJump;
    case kKindIndirectCall: return kCall;
    case kKindIndirectFar: return kFar;
    // An empty list makes run() refuse the operand with kInvalidOperand, since no form is tried.
    default: return {};
  }
}

}  // namespace

// The parts list of the last fill, kept for the next one: a fresh list
// took one or two allocations an indirect operand, 2.4% of the plain
// benchmark mix's instructions and 1.5% of the heavy one's.
struct IndirectParts {
  std::vector<Part> parts;
};

// The deletion has to stand here, where IndirectParts is a complete type.
void IndirectPartsDeleter::operator()(IndirectParts* parts) const { delete parts; }
IndirectParts* make_indirect_parts() { return new IndirectParts; }

namespace {

std::vector<Part>& spare_parts(BeRun& run) { return run.be.indirect_parts->parts; }

class IndirectFill {
 public:
  IndirectFill(BeRun& run, OperandItem& item, OperandDesc& d, int index)
      : run_(run), item_(item), d_(d), index_(index) {
    // Takes over the spare list's capacity and leaves an empty list in its place until the
    // destructor swaps back. The clear() is needed because the parts of the previous operand are
    // still in it.
    shape_.parts.swap(spare_parts(run));
    shape_.parts.clear();
  }
  ~IndirectFill() { shape_.parts.swap(spare_parts(run_)); }
  IndirectFill(const IndirectFill&) = delete;
  IndirectFill& operator=(const IndirectFill&) = delete;

  // Returns 0 once a form has filled the descriptor, otherwise what refuse() returns. Errors
  // reported along the way, such as a second size, do not stop the fill.
  int run(std::span<const Try> forms) {
    collect(run_, item_.elements, shape_);
    // A size chosen before the value was final holds in every later pass.
    if (const Part* disp = shape_.expression(); disp && disp->value == kValueForward) item_.sized_long = 1;
    d_.size_qualifier = shape_.size_qualifier;
    if (shape_.second_size) be_report(run_, Msg::kSizeNotAllowed, msg::kError, index_);
    // Only the last form's answer survives the loop. For the far list, @A fails AtRL with Group
    // but Absolute16 with Shape, so the message is kInvalidOperand.
    Fit last = Fit::Shape;
    for (size_t i = 0; i < forms.size(); ++i) {
      last = fits(forms[i]);
      if (last == Fit::Yes) {
        fill(forms[i]);
        return 0;
      }
    }
    switch (last) {
      case Fit::Group: return refuse(run_, Msg::kWrongGroup, index_);
      case Fit::Register: return refuse(run_, Msg::kRegisterNotAllowed, index_);
      default: return refuse(run_, Msg::kInvalidOperand, index_);
    }
  }

 private:
  // Must be tested before parts[0] is read, as the list may be empty.
  bool one() const { return shape_.parts.size() == 1 && !shape_.nested && item_.depth <= 1; }
  bool plain() const { return !shape_.nested && item_.depth <= 1; }

  // A single register of `group`, or why not.
  Fit single(uint8_t group) const {
    // The test of one() comes first so that parts[0] exists. A mismatch of the group alone is told
    // apart from a wrong shape to give the more exact message.
    if (!one() || shape_.post_increment || shape_.parts[0].type != fe::kElemRegister) return Fit::Shape;
    return shape_.parts[0].group == group ? Fit::Yes : Fit::Group;
  }
  Fit with_displacement(uint8_t group) const {
    if (!plain() || !shape_.register_and_displacement()) return Fit::Shape;
    return shape_.register_part()->group == group ? Fit::Yes : Fit::Group;
  }

  // Whether @RWi+disp takes the 8-bit form: always for RW4-RW7, which
  // have no other; else as the size qualifier says; the 16-bit form for a
  // displacement that is not final, or was not when first encoded; the
  // 8-bit form for one in -128..127.
  bool short_displacement() const {
    // Needs both a register and an expression part; callers establish that through
    // register_and_displacement().
    const Part& disp = *shape_.expression();
    if (shape_.register_part()->number > 3) return true;
    if (shape_.size_qualifier) return shape_.size_qualifier == fe::kSize8;
    // Tested after the qualifier, so an explicit size overrides a value that is not yet final.
    if (disp.value != kValueAbsolute || item_.sized_long) return false;
    return fits_bits(evaluated_value(*disp.expr), fe::kSignSigned, 8);
  }

  Fit fits(Try form) {
    switch (form) {
      case Try::AtA: return single(fe::kRegA);
      case Try::AtAL: return single(fe::kRegAL);
      case Try::AtRW: return single(fe::kRegRW);
      case Try::AtRL: return single(fe::kRegRL);
      case Try::AtRWShort: {
        if (single(fe::kRegRW) == Fit::Yes) return Fit::Yes;
        const Fit f = with_displacement(fe::kRegRW);
        if (f != Fit::Yes) return f;
        // A displacement too wide for 8 bits is a Shape miss, not an error, so that the search
        // moves on to GeneralEa. RW4-RW7 never miss here; their range is checked while filling.
        return short_displacement() ? Fit::Yes : Fit::Shape;
      }
      case Try::RLDisp8: return with_displacement(fe::kRegRL);
      case Try::SPDisp8: return with_displacement(fe::kRegSP);
      case Try::GeneralEa: return general_fit();
      case Try::Absolute16:
        return one() && !shape_.post_increment && shape_.parts[0].type == fe::kElemExpression ? Fit::Yes
                                                                                                 : Fit::Shape;
    }
    return Fit::Shape;
  }

  // Accepts @RWi, @RWi+, @PC, an address, @RW0+RW7, @RW1+RW7, @PC with a displacement and @RWi
  // with a displacement. general() splits the cases in the same way and relies on these checks, so
  // change the two together.
  Fit general_fit() const {
    if (!plain()) return Fit::Shape;
    const std::vector<Part>& p = shape_.parts;
    if (p.size() == 1) {
      if (p[0].type == fe::kElemPc || p[0].type == fe::kElemExpression) return shape_.post_increment ? Fit::Shape : Fit::Yes;
      if (p[0].type != fe::kElemRegister) return Fit::Shape;
      if (p[0].group != fe::kRegRW) return Fit::Group;
      // Post-increment exists for RW0-RW3 only; @RW5+ is thus a register error rather than a wrong
      // group.
      return shape_.post_increment && p[0].number > 3 ? Fit::Register : Fit::Yes;
    }
    if (p.size() != 2 || shape_.post_increment) return Fit::Shape;
    if (p[0].type == fe::kElemRegister && p[1].type == fe::kElemRegister) {
      // The order is fixed: RW0 or RW1 first, RW7 second. Any other two registers, @RW7+RW0
      // included, give Fit::Register.
      const bool pair = p[0].group == fe::kRegRW && p[1].group == fe::kRegRW && p[1].number == 7 && p[0].number <= 1;
      return pair ? Fit::Yes : Fit::Register;
    }
    if (shape_.has_pc()) return shape_.expression() ? Fit::Yes : Fit::Shape;
    if (!shape_.register_and_displacement()) return Fit::Shape;
    return shape_.register_part()->group == fe::kRegRW ? Fit::Yes : Fit::Group;
  }

  void base(uint8_t group, uint8_t number) {
    d_.reg = number;
    d_.reg_group = group;
    // Only RW registers imply a bank through the table, RW3 for instance the SPB one. Other groups
    // get kBankNone, which a caller may replace afterwards.
    d_.default_bank = group == fe::kRegRW ? kRegisterBank[number & 7] : uint8_t{kBankNone};
  }
  void displacement(const Part& p, uint8_t bytes) {
    d_.expr = p.expr;
    d_.field_bytes = bytes;
    d_.symbol_section = first_symbol_section(d_.expr);
    // The flag is set on the expression node itself, not on a copy, so whoever reads that node
    // later sees it as signed.
    if (d_.expr) d_.expr->flags |= fe::kExprSigned;
  }
  // A value that is not final is left unchecked here; only an absolute one can be measured now.
  void check_displacement(const Part& p, int bits) {
    if (p.value == kValueAbsolute && p.expr) check_range(run_, index_, fe::kSignSigned, bits, *p.expr);
  }
  // Reports a qualifier that contradicts the fixed field width of the form. It does not refuse the
  // operand, and the fill goes on.
  void refuse_size(uint8_t size) {
    if (shape_.size_qualifier == size) be_report(run_, Msg::kSizeNotAllowed, msg::kError, index_);
  }
  // A 16-bit absolute address or @PC displacement: checked as an address.
  void check_word(const Part& p) {
    if (p.value == kValueAbsolute && p.expr) check_by_overflow_mode(run_, index_, fe::kSignEither, 16, *p.expr);
  }

  // Expects that fits() has just answered Yes for the same form; the parts are read without
  // further tests.
  void fill(Try form) {
    d_.form = kFormEa;
    switch (form) {
      case Try::AtA:
      case Try::AtAL:
        d_.form = form == Try::AtA ? kFormAtA : kFormAtAL;
        d_.reg = 0;
        d_.reg_group = shape_.parts[0].group;
        // The same @A addresses code in a jump and data elsewhere, hence the program bank for the
        // jump kind.
        d_.default_bank = item_.kind == kKindIndirectJump ? kBankPCB : kBankDTB;
        return;
      case Try::AtRW:
        d_.form = kFormAtRW;
        base(fe::kRegRW, shape_.parts[0].number);
        return;
      case Try::AtRL:
        d_.form = kFormAtRL;
        base(fe::kRegRL, shape_.parts[0].number);
        return;
      case Try::AtRWShort:
        if (one()) {
          d_.form = kFormAtRW;
          base(fe::kRegRW, shape_.parts[0].number);
          return;
        }
        d_.form = kFormShortDisp8;
        base(fe::kRegRW, shape_.register_part()->number);
        register_displacement();
        return;
      case Try::RLDisp8:
      case Try::SPDisp8:
        d_.form = form == Try::RLDisp8 ? kFormRLDisp8 : kFormSPDisp8;
        base(shape_.register_part()->group, shape_.register_part()->number);
        // Has to follow base(), which has set kBankNone for a group other than RW.
        if (form == Try::SPDisp8) d_.default_bank = kBankSPB;
        refuse_size(fe::kSize16);
        displacement(*shape_.expression(), 1);
        check_displacement(*shape_.expression(), 8);
        return;
      case Try::Absolute16:
        absolute16();
        return;
      case Try::GeneralEa:
        general();
        return;
    }
  }

  void absolute16() {
    d_.form = kFormEa;
    d_.ea = 0x1F;
    d_.default_bank = kBankDTB;
    refuse_size(fe::kSize8);
    displacement(shape_.parts[0], 2);
    check_word(shape_.parts[0]);
  }

  // @RWi+disp in its 8-bit or 16-bit form.
  void register_displacement() {
    const Part& disp = *shape_.expression();
    const uint8_t i = shape_.register_part()->number;
    base(fe::kRegRW, i);
    const bool absolute = disp.value == kValueAbsolute && disp.expr;
    const bool short_form = short_displacement();
    if (i > 3 && shape_.size_qualifier == fe::kSize16) be_report(run_, Msg::kSizeNotAllowed, msg::kError, index_);
    // A value beyond 16 bits is checked against 16 even in the 8-bit form. With RW5, 70000 is
    // measured against 16 bits and 300 against 8; with an unqualified RW1, 300 takes the 16-bit
    // form and needs no check.
    if (absolute && !fits_bits(evaluated_value(*disp.expr), fe::kSignSigned, 16)) check_displacement(disp, 16);
    else if (absolute && short_form) check_displacement(disp, 8);
    // kFormShortDisp8, set by fill() before the call, has no EA code. For the general form @RW2+5
    // gives 0x12 and @RW2+200 gives 0x1A. RW4-RW7 are always short, so the long codes end at 0x1B,
    // below the special ones from 0x1C.
    if (d_.form == kFormEa) d_.ea = static_cast<uint8_t>((short_form ? 0x10 : 0x18) + i);
    displacement(disp, short_form ? 1 : 2);
  }

  void general() {
    const std::vector<Part>& p = shape_.parts;
    d_.form = kFormEa;
    if (p.size() == 1 && p[0].type == fe::kElemRegister) {
      const uint8_t i = p[0].number;
      base(fe::kRegRW, i);
      // general_fit() has limited i to 3 here, so the codes stay within 0x0C-0x0F.
      if (shape_.post_increment) d_.ea = static_cast<uint8_t>(0x0C + i);
      else if (i <= 3) d_.ea = static_cast<uint8_t>(0x08 + i);
      else {
        // RW4-RW7 have no code without displacement, so @RW5 becomes 0x15 with a one-byte field
        // and no expression.
        d_.ea = static_cast<uint8_t>(0x10 + i);
        d_.field_bytes = 1;   // displacement 0
      }
      return;
    }
    if (p.size() == 1 && p[0].type == fe::kElemPc) {
      d_.ea = 0x1E;
      // A bare @PC still occupies a two-byte displacement field, though no expression is attached
      // to it.
      d_.field_bytes = 2;
      d_.default_bank = kBankPCB;
      refuse_size(fe::kSize8);
      return;
    }
    if (p.size() == 1) return absolute16();
    if (p[0].type == fe::kElemRegister && p[1].type == fe::kElemRegister) {
      base(fe::kRegRW, p[0].number);
      // The second register needs no encoding of its own: it is RW7 in both codes.
      d_.ea = p[0].number == 0 ? 0x1C : 0x1D;
      return;
    }
    if (shape_.has_pc()) {
      d_.ea = 0x1E;
      d_.default_bank = kBankPCB;
      refuse_size(fe::kSize8);
      displacement(*shape_.expression(), 2);
      check_word(*shape_.expression());
      return;
    }
    register_displacement();
  }

  BeRun& run_;
  OperandItem& item_;
  OperandDesc& d_;
  int index_;
  Shape shape_;
};

}  // namespace

// Sets the common fields first, then lets the matching form complete them. On refusal the
// descriptor keeps the values set here and by collect_qualifiers().
int fill_indirect_operand(BeRun& run, OperandItem& item, const InsnRow& row, int index) {
  OperandDesc& d = operand(run, index);
  d.category = fe::kCatIndirect;
  d.kind = item.kind;
  d.sign_mode = fe::kSignSigned;
  // A starting value only: each form that fits sets its own bank over it.
  d.default_bank = kBankDTB;
  collect_qualifiers(run, item, d, index);
  IndirectFill fill(run, item, d, index);
  return fill.run(forms_of(item.kind, row.pattern[static_cast<size_t>(index)]));
}

}  // namespace qasm::be
