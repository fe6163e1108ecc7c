// The move instructions: MOV, MOVW, MOVL and MOVX from their templates,
// the bank-register and special-register moves, and MOVP/MOVPX.
#include <array>
#include <cstdint>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/encoding.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/insn_table.h"

namespace qasm::be {
namespace {

// Encodes the moves by choosing a form from the kinds of the destination and source and taking its
// opcode from a table. encode_move selects one of four templates and hands it to a short-lived
// Move, which branches on the destination first and on the source second. The chosen path emits
// opcode bytes, then address or displacement bytes, then any immediate, all into the statement's
// buffer in run. A form that does not exist ends in refuse, whose -1 is passed up to the caller.
// encode_movp and encode_movpx do without templates and test their few operand pairs directly.
constexpr uint8_t kNone = 0xFF;

// The opcodes of one move instruction by form; a form a template leaves
// out does not exist (kNone).
struct MoveTemplate {
  uint8_t size_group;                        // register group of the instruction's size
  uint8_t a_reg = kNone;                     // A,reg: + reg
  uint8_t a_imm = kNone;                     // A,#imm
  // These three go together: to_accumulator tests only a_abs and then passes all of them to
  // emit_dir_io_abs, so a template must set all or none.
  uint8_t a_io = kNone, a_dir = kNone, a_abs = kNone;
  uint8_t a_at_a = kNone;                    // A,@A: 6F, this
  uint8_t a_rw_short = kNone;                // A,@RWi+disp8: + i
  uint8_t a_rl_disp = kNone;                 // A,@RLi+disp8: 6F, + number
  uint8_t a_sp_disp = kNone;                 // A,@SP+disp8: 6F, this
  uint8_t a_ea = kNone, a_ea_base = kNone;   // A,ea
  uint8_t reg_a = kNone;                     // Ri,A: + reg
  uint8_t reg_imm = kNone;                   // Ri,#imm: + reg
  uint8_t reg_ea = kNone;                    // Ri,ea: this, reg << 5 | ea
  uint8_t io_a = kNone, io_imm = kNone, dir_a = kNone, dir_imm = kNone, abs_a = kNone;
  uint8_t al_ah = kNone;                     // @AL,AH: 6F, this
  uint8_t rw_short_a = kNone;                // @RWi+disp8,A: + i
  uint8_t rl_disp_a = kNone;                 // @RLi+disp8,A: 6F, + number
  uint8_t sp_disp_a = kNone;                 // @SP+disp8,A: 6F, this
  uint8_t ea_a = kNone, ea_a_base = kNone;   // ea,A
  uint8_t ea_reg = kNone;                    // ea,Ri: this, reg << 5 | ea
  uint8_t ea_imm = kNone, ea_imm_base = kNone;
};

// Leaving out a_rw_short and rw_short_a sends every @RWi operand through the effective-address
// forms. Register forms add the number to the base, so A,R3 is 0x83 and R2,#imm starts with 0xA2.
constexpr MoveTemplate kMov = {
    .size_group = fe::kRegR, .a_reg = 0x80, .a_imm = 0x42, .a_io = 0x50, .a_dir = 0x40, .a_abs = 0x52,
    .a_at_a = 0x05, .a_rl_disp = 0x40, .a_sp_disp = 0x60, .a_ea = 0x72, .a_ea_base = 0x80, .reg_a = 0x90,
    .reg_imm = 0xA0, .reg_ea = 0x7A, .io_a = 0x51, .io_imm = 0x54, .dir_a = 0x41, .dir_imm = 0x44,
    .abs_a = 0x53, .al_ah = 0x15, .rl_disp_a = 0x30, .sp_disp_a = 0x64, .ea_a = 0x72, .ea_a_base = 0xA0,
    .ea_reg = 0x7C, .ea_imm = 0x71, .ea_imm_base = 0xC0,
};
constexpr MoveTemplate kMovw = {
    .size_group = fe::kRegRW, .a_reg = 0x88, .a_imm = 0x4A, .a_io = 0x58, .a_dir = 0x48, .a_abs = 0x5A,
    .a_at_a = 0x0D, .a_rw_short = 0xB8, .a_rl_disp = 0x48, .a_sp_disp = 0x62, .a_ea = 0x73,
    .a_ea_base = 0x80, .reg_a = 0x98, .reg_imm = 0xA8, .reg_ea = 0x7B, .io_a = 0x59, .io_imm = 0x56,
    .dir_a = 0x49, .abs_a = 0x5B, .al_ah = 0x1D, .rw_short_a = 0xC8, .rl_disp_a = 0x38, .sp_disp_a = 0x66,
    .ea_a = 0x73, .ea_a_base = 0xA0, .ea_reg = 0x7D, .ea_imm = 0x73, .ea_imm_base = 0xC0,
};
// There are no short register or address opcodes here, so registers and 16-bit addresses are both
// written as effective addresses behind the prefix 0x71.
constexpr MoveTemplate kMovl = {
    .size_group = fe::kRegRL, .a_imm = 0x4B, .a_sp_disp = 0x63, .a_ea = 0x71, .a_ea_base = 0x80,
    .sp_disp_a = 0x67, .ea_a = 0x71, .ea_a_base = 0xA0,
};
// Only loads into A have codes in this template.
constexpr MoveTemplate kMovx = {
    .size_group = fe::kRegR, .a_reg = 0xB0, .a_imm = 0x43, .a_io = 0x55, .a_dir = 0x45, .a_abs = 0x57,
    .a_at_a = 0x16, .a_rw_short = 0xC0, .a_rl_disp = 0x20, .a_sp_disp = 0x61, .a_ea = 0x72,
    .a_ea_base = 0xC0,
};

// The second byte after 6F of a move between A and a bank register.
constexpr std::array<uint8_t, 8> kBankCode = {kNone, 0x00, 0x01, 0x02, 0x03, 0x04, 0x09, 0x06};

// Accepts the general registers of the three sizes. A, SP and the bank registers fail the test, so
// callers handle those separately.
bool is_data_reg(const OperandDesc& d) {
  return d.category == fe::kCatRegister &&
         (d.reg_group == fe::kRegR || d.reg_group == fe::kRegRW || d.reg_group == fe::kRegRL);
}

// Holds references to operands 0 and 1 of the statement, so both descriptors must be filled before
// it is built, and it must not outlive the run.
class Move {
 public:
  Move(BeRun& run, const MoveTemplate& t)
      : run_(run), t_(t), dst_(run.be.operands[0]), src_(run.be.operands[1]) {}

  int encode() {
    switch (dst_.category) {
      case fe::kCatRegister: return to_register();
      case fe::kCatAddress: return to_address();
      case fe::kCatIndirect: return to_indirect();
      default: return refuse(run_, Msg::kOperandKindNotAllowed, 0);
    }
  }

 private:
  void op(uint8_t byte) { emit(run_, byte); }
  void op(uint8_t a, uint8_t b) {
    emit(run_, a);
    emit(run_, b);
  }
  // The index names the operand the message blames, 0 for the destination and 1 for the source.
  // Both helpers return the -1 of refuse, so callers can return their result directly.
  int no_form(int index) { return refuse(run_, Msg::kOperandKindNotAllowed, index); }
  int bad_register(int index) { return refuse(run_, Msg::kRegisterNotAllowed, index); }
  // A source the form does not take: 802 for a register, else 639.
  int refuse_source() { return src_.category == fe::kCatRegister ? bad_register(1) : no_form(1); }
  // The ea form "prefix, base + ea" of `d`, when the template has it.
  int ea_form(uint8_t prefix, uint8_t base, const OperandDesc& d, int index) {
    // Callers may pass a prefix that is kNone: emit_opcode_ea refuses 0xFF, so a form missing from
    // the template needs no test of its own here.
    return emit_opcode_ea(run_, prefix, base, d, index);
  }
  // "prefix, reg << 5 | ea" with the register of `reg` and the ea of `d`.
  int reg_ea_form(uint8_t prefix, const OperandDesc& reg, const OperandDesc& d, int index) {
    // The register number fills the top three bits and the effective-address code the low five.
    // Register 3 with code 0x08 gives 0x60 | 0x08 = 0x68.
    return emit_opcode_ea(run_, prefix, static_cast<uint8_t>(reg.reg << 5), d, index);
  }

  int to_register() {
    switch (dst_.reg_group) {
      case fe::kRegA: return to_accumulator();
      case fe::kRegR:
      case fe::kRegRW: return to_data_register();
      case fe::kRegRL:
        if (src_.category != fe::kCatRegister) return no_form(1);
        if (!is_register(src_, fe::kRegA) || t_.ea_a == kNone) return bad_register(1);
        // A long register as destination is written as an effective address whose code is the
        // register number. Under kMovl, number 2 gives 0x71 0xA2.
        op(t_.ea_a, static_cast<uint8_t>(t_.ea_a_base + dst_.reg));
        return 0;
      // From here down, the opcodes of the special registers are fixed values that do not depend
      // on the template.
      case fe::kRegSP:
        if (is_register(src_, fe::kRegA)) {
          op(0x47);
          return 0;
        }
        if (src_.category == fe::kCatImmediate) {
          op(0x6F, 0x65);
          finish_operand(run_, src_);
          return 0;
        }
        return refuse_source();
      case fe::kRegRP:
      case fe::kRegILM:
        if (src_.category != fe::kCatImmediate) return no_form(1);
        op(dst_.reg_group == fe::kRegRP ? 0x0A : 0x1A);
        finish_operand(run_, src_);
        return 0;
      case fe::kRegSPC:
        if (src_.category != fe::kCatImmediate) return no_form(1);
        // The register number selects the second byte: number 0 gives 0x56 and number 1 gives
        // 0x57.
        op(0x6F, static_cast<uint8_t>(0x56 + dst_.reg));
        finish_operand(run_, src_);
        return 0;
      case fe::kRegBank: return to_bank_register();
      default: return bad_register(0);
    }
  }

  int to_accumulator() {
    switch (src_.category) {
      case fe::kCatRegister:
        // Only a register of the template's own size has a direct load. Without a one-byte opcode
        // the register is written as an effective address, so kMovl with number 2 gives 0x71 0x82.
        if (src_.reg_group == t_.size_group) {
          if (t_.a_reg != kNone) op(static_cast<uint8_t>(t_.a_reg + src_.reg));
          else op(t_.a_ea, static_cast<uint8_t>(t_.a_ea_base + src_.reg));
          return 0;
        }
        if (src_.reg_group == fe::kRegSP) {
          op(0x46);
          return 0;
        }
        if (src_.reg_group == fe::kRegBank) {
          // The mask keeps the index inside the eight entries. Register number 5, for example,
          // reads as 0x6F 0x04.
          op(0x6F, kBankCode[src_.reg & 7]);
          return 0;
        }
        return bad_register(1);
      case fe::kCatAddress:
        if (t_.a_abs != kNone) {
          emit_dir_io_abs(run_, t_.a_io, t_.a_dir, t_.a_abs, src_);
          return 0;
        }
        // 0x1F is the effective-address code of a 16-bit absolute address. Under kMovl this gives
        // 0x71 0x9F and then the two address bytes.
        op(t_.a_ea, static_cast<uint8_t>(t_.a_ea_base | 0x1F));
        emit_field(run_, src_.expr, 2);
        return 0;
      case fe::kCatImmediate:
        // No kNone test is needed, because all four templates set a_imm. The same holds for
        // a_sp_disp in from_indirect.
        op(t_.a_imm);
        finish_operand(run_, src_);
        return 0;
      case fe::kCatIndirect: return from_indirect();
      default: return no_form(1);
    }
  }

  int from_indirect() {
    switch (src_.form) {
      case kFormAtA:
        if (t_.a_at_a == kNone) return no_form(1);
        op(0x6F, t_.a_at_a);
        return 0;
      case kFormAtRW:
        // RW0 to RW3 have plain indirect effective-address codes. Higher registers use the short
        // displacement form when the template has one, with a displacement byte that no expression
        // supplies: @RW5 under kMovw starts with 0xB8 + 5 = 0xBD.
        if (src_.reg <= 3 || t_.a_rw_short == kNone) return ea_form(t_.a_ea, t_.a_ea_base, src_, 1);
        op(static_cast<uint8_t>(t_.a_rw_short + src_.reg));
        emit_field(run_, nullptr, 1);
        return 0;
      case kFormShortDisp8:
        if (t_.a_rw_short == kNone) return no_form(1);
        op(static_cast<uint8_t>(t_.a_rw_short + src_.reg));
        finish_operand(run_, src_);
        return 0;
      case kFormRLDisp8:
        if (t_.a_rl_disp == kNone) return no_form(1);
        op(0x6F, static_cast<uint8_t>(t_.a_rl_disp + src_.reg));
        finish_operand(run_, src_);
        return 0;
      case kFormSPDisp8:
        op(0x6F, t_.a_sp_disp);
        finish_operand(run_, src_);
        return 0;
      default: return ea_form(t_.a_ea, t_.a_ea_base, src_, 1);
    }
  }

  int to_data_register() {
    if (src_.category == fe::kCatImmediate) {
      // kMovx has no register-immediate code and stops here. Without the test, kNone plus the
      // register number would wrap round to an unrelated opcode.
      if (t_.reg_imm == kNone) return no_form(1);
      op(static_cast<uint8_t>(t_.reg_imm + dst_.reg));
      finish_operand(run_, src_);
      return 0;
    }
    // A has to be recognised before the data-register test below, which would refuse it.
    if (is_register(src_, fe::kRegA)) {
      if (t_.reg_a == kNone) return bad_register(1);
      op(static_cast<uint8_t>(t_.reg_a + dst_.reg));
      return 0;
    }
    if (src_.category == fe::kCatRegister && !is_data_reg(src_)) return bad_register(1);
    // Data registers, addresses and indirect operands all meet here as effective addresses, and
    // emit_opcode_ea refuses those that have none.
    return reg_ea_form(t_.reg_ea, dst_, src_, 1);
  }

  int to_bank_register() {
    // PCB can be read into A but not written by a move.
    if (dst_.reg == kBankPCB) return bad_register(0);
    const uint8_t code = kBankCode[dst_.reg & 7];
    if (is_register(src_, fe::kRegA)) {
      // Writing reuses the read code with 0x10 set for A or 0x50 set for an immediate, so code
      // 0x01 becomes 0x11 or 0x51.
      op(0x6F, static_cast<uint8_t>(code | 0x10));
      return 0;
    }
    if (src_.category != fe::kCatImmediate) return no_form(1);
    // SPB is the exception for immediates: 0x55 would need the code 0x05, which no entry of
    // kBankCode holds.
    op(0x6F, dst_.reg == kBankSPB ? uint8_t{0x55} : static_cast<uint8_t>(code | 0x50));
    finish_operand(run_, src_);
    return 0;
  }

  int to_address() {
    // Io and direct addresses are one byte long and have no effective-address form, so each path
    // below that needs one must turn them away first.
    const bool short_space = dst_.space == kSpaceIo || dst_.space == kSpaceDirect;
    if (is_register(src_, fe::kRegA)) {
      if (t_.abs_a != kNone) {
        emit_dir_io_abs(run_, t_.io_a, t_.dir_a, t_.abs_a, dst_);
        return 0;
      }
      // Reached by templates without direct store opcodes. kMovl then stores through the effective
      // address and takes no io or direct destination.
      if (short_space) return no_form(0);
      return ea_form(t_.ea_a, t_.ea_a_base, dst_, 0);
    }
    if (src_.category == fe::kCatImmediate) {
      if (short_space) {
        // The two spaces are looked up separately because a template may have only one of them:
        // kMovw stores an immediate to io with 0x56 but has no direct counterpart.
        const uint8_t opcode = dst_.space == kSpaceIo ? t_.io_imm : t_.dir_imm;
        if (opcode == kNone) return no_form(1);
        op(opcode);
        emit_field(run_, dst_.expr, 1);
      } else if (ea_form(t_.ea_imm, t_.ea_imm_base, dst_, 1) != 0) {
        return -1;
      }
      // The immediate follows the destination's address bytes in both branches. Under kMov, a
      // direct store is 0x44, the address byte, then the value.
      finish_operand(run_, src_);
      return 0;
    }
    if (is_data_reg(src_)) {
      if (short_space) return no_form(0);
      // The top three bits hold the source register here, and the effective address is the
      // destination's.
      return reg_ea_form(t_.ea_reg, src_, dst_, 1);
    }
    return refuse_source();
  }

  int to_indirect() {
    switch (dst_.form) {
      case kFormAtAL:
        // The store through AL takes its data from AH alone, so even A is refused as a source.
        if (!is_register(src_, fe::kRegAH)) return refuse_source();
        if (t_.al_ah == kNone) return no_form(0);
        op(0x6F, t_.al_ah);
        return 0;
      case kFormRLDisp8:
      case kFormSPDisp8: {
        if (!is_register(src_, fe::kRegA)) return refuse_source();
        const uint8_t second = dst_.form == kFormRLDisp8 ? t_.rl_disp_a : t_.sp_disp_a;
        if (second == kNone) return no_form(0);
        // The RL form adds the register number to its second byte, while the SP form has no
        // register to add. The displacement that follows belongs to the destination.
        op(0x6F, dst_.form == kFormRLDisp8 ? static_cast<uint8_t>(second + dst_.reg) : second);
        finish_operand(run_, dst_);
        return 0;
      }
      case kFormAtRW:
      case kFormShortDisp8:
      case kFormEa: break;
      default: return no_form(0);
    }
    // The short store covers every written 8-bit displacement and plain @RWi above RW3, given a
    // template code. Under kMovw, @RW5,A starts with 0xC8 + 5 = 0xCD, while @RW2,A takes the
    // effective-address form.
    const bool short_store = dst_.form != kFormEa && t_.rw_short_a != kNone &&
                             (dst_.form == kFormShortDisp8 || dst_.reg > 3);
    if (is_register(src_, fe::kRegA)) {
      if (!short_store) return ea_form(t_.ea_a, t_.ea_a_base, dst_, 0);
      op(static_cast<uint8_t>(t_.rw_short_a + dst_.reg));
      emit_field(run_, dst_.form == kFormAtRW ? nullptr : dst_.expr, 1);
      return 0;
    }
    if (is_data_reg(src_)) return reg_ea_form(t_.ea_reg, src_, dst_, 1);
    if (src_.category == fe::kCatImmediate) {
      // A refusal must return at once, or the immediate would be emitted without an instruction in
      // front of it.
      if (ea_form(t_.ea_imm, t_.ea_imm_base, dst_, 1) != 0) return -1;
      finish_operand(run_, src_);
      return 0;
    }
    return refuse_source();
  }

  BeRun& run_;
  const MoveTemplate& t_;
  OperandDesc& dst_;
  OperandDesc& src_;
};

// The plain byte move is the default, so a row with any encoder other than the three named gets
// kMov.
const MoveTemplate& template_of(const InsnRow& row) {
  switch (row.encoder) {
    case Encoder::kMoveWord: return kMovw;
    case Encoder::kMoveLong: return kMovl;
    case Encoder::kMoveExtend: return kMovx;
    default: return kMov;
  }
}

}  // namespace

int encode_move(BeRun& run, const InsnRow& row) { return Move(run, template_of(row)).encode(); }

// The row's four bytes are the second bytes after 0x6F: A from an address, A from @A, an address
// from A, and @A from a register. Addresses take three bytes.
int encode_movp(BeRun& run, const InsnRow& row) {
  const uint8_t* p = row.opcode.data();
  const OperandDesc& dst = run.be.operands[0];
  const OperandDesc& src = run.be.operands[1];
  if (is_register(dst, fe::kRegA)) {
    if (src.category == fe::kCatAddress) {
      emit(run, 0x6F);
      emit(run, p[0]);
      emit_field(run, src.expr, 3);
      return 0;
    }
    if (src.form != kFormAtA) return refuse(run, Msg::kOperandKindNotAllowed, 1);
    emit(run, 0x6F);
    emit(run, p[1]);
    return 0;
  }
  if (dst.category == fe::kCatAddress) {
    if (src.category != fe::kCatRegister) return refuse(run, Msg::kOperandKindNotAllowed, 1);
    if (!is_register(src, fe::kRegA)) return refuse(run, Msg::kRegisterNotAllowed, 1);
    emit(run, 0x6F);
    emit(run, p[2]);
    emit_field(run, dst.expr, 3);
    return 0;
  }
  if (dst.form == kFormAtA) {
    if (src.category != fe::kCatRegister) return refuse(run, Msg::kOperandKindNotAllowed, 1);
    // A cannot be the data here because it already holds the destination address. For other
    // registers the number is added to p[3].
    if (is_register(src, fe::kRegA)) return refuse(run, Msg::kRegisterNotAllowed, 1);
    emit(run, 0x6F);
    emit(run, static_cast<uint8_t>(p[3] + src.reg));
    return 0;
  }
  return refuse(run, Msg::kOperandKindNotAllowed, 0);
}

// The row is not consulted: the second byte is fixed at 0x69 for a 24-bit address and 0x59 for @A.
int encode_movpx(BeRun& run, const InsnRow&) {
  const OperandDesc& src = run.be.operands[1];
  emit(run, 0x6F);
  if (src.category == fe::kCatAddress) {
    emit(run, 0x69);
    emit_field(run, src.expr, 3);
    return 0;
  }
  if (src.form != kFormAtA) return refuse(run, Msg::kOperandKindNotAllowed, 1);
  emit(run, 0x59);
  return 0;
}

}  // namespace qasm::be
