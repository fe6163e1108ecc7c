/*
 * Turns the bytes of one instruction into an Insn: mnemonic, operands in text order and length.
 * decode looks the first byte up in kMap, and the route found there either lists the operands
 * directly or hands the second byte to the decoder of one of the prefixed maps. These decoders
 * share a Reader, which takes bytes in order and counts them, and a Builder, which appends
 * operands to the Insn. The order of calls therefore matters twice, for the operand order and for
 * the byte each operand gets. A decoder that finds no entry leaves the mnemonic null, which decode
 * turns into the unassigned text.
 */
#include "targets/iface/dasm_decode.h"

#include "targets/iface/dasm_maps.h"

namespace dasm {
namespace {

// The bytes of one instruction, taken in order; the count taken is the
// length, so that a branch target can be formed from it.
class Reader {
 public:
  Reader(const uint8_t* bytes, uint32_t address) : bytes_(bytes), address_(address) {}
  // No count of available bytes is held here. decode_disasm compares the instruction's length with
  // what it has before it decodes, so a format must not take more bytes than that length.
  uint8_t byte() { return bytes_[taken_++]; }
  uint32_t word() {
    // The low byte is taken in a statement of its own because C++ does not fix the order in which
    // the two operands of | are evaluated. Bytes 34 12 give 0x1234.
    uint32_t lo = byte();
    return lo | uint32_t{byte()} << 8;
  }
  uint32_t three() {
    // Low word first, then the bank byte: 56 34 12 gives 0x123456. The separate statement again
    // fixes the order of reading.
    uint32_t lo = word();
    return lo | uint32_t{byte()} << 16;
  }
  uint32_t four() {
    uint32_t lo = word();
    return lo | word() << 16;
  }
  uint8_t taken() const { return taken_; }
  uint32_t address() const { return address_; }
  // The target of an 8-bit displacement in the last byte: the next
  // instruction plus the displacement, within the instruction's bank.
  uint32_t branch_target() {
    // This must be the last byte taken, since taken_ then equals the instruction's length and
    // address_ + taken_ is the next instruction.
    const int8_t d = static_cast<int8_t>(byte());
    const uint32_t next = address_ + taken_ + static_cast<uint32_t>(static_cast<int32_t>(d));
    // The sum is cut to 16 bits so that it wraps inside the bank. A two-byte branch at 0x01FFFE
    // with displacement 5 sums to 0x020005 and gives 0x010005; at 0xFF0010 with displacement byte
    // 0xFE (-2) it gives 0xFF0010, itself.
    return (address_ & 0xFF0000) | (next & 0xFFFF);
  }

 private:
  const uint8_t* bytes_;
  uint32_t address_;
  uint8_t taken_ = 0;
};

// Appends operands to the Insn it refers to, which must outlive it. Methods given a Reader also
// take the operand's bytes from it; the others leave the length alone.
class Builder {
 public:
  explicit Builder(Insn& insn) : insn_(insn) {}
  Operand& add(OperandKind kind) {
    Operand& o = insn_.operands[insn_.operand_count++];
    // Resetting the slot lets each method set just the fields its kind uses and leave the rest at
    // their defaults.
    o = Operand{};
    o.kind = kind;
    return o;
  }
  void fixed(const char* text) { add(OperandKind::kFixed).text = text; }
  void reg(RegClass c, uint8_t n) {
    Operand& o = add(OperandKind::kRegister);
    o.reg_class = c;
    o.number = n;
  }
  void immediate(uint32_t v, uint8_t digits) {
    Operand& o = add(OperandKind::kImmediate);
    o.value = v;
    o.digits = digits;
  }
  // digits is the width of the written number. For kCode it also matters to asm_syntax, which
  // writes only the low 16 bits of the value when digits is 4.
  void address(OperandKind kind, uint32_t v, uint8_t digits = 0) {
    Operand& o = add(kind);
    o.value = v;
    o.digits = digits;
  }
  // Takes one signed byte: 0xFE is stored as -2. The register class stays at its default, which
  // does no harm for kEa codes 16 to 23, as their text is written with RW whatever the class.
  void disp8(OperandKind kind, uint8_t n, Reader& r) {
    Operand& o = add(kind);
    o.number = n;
    o.disp_bytes = 1;
    o.disp = static_cast<int8_t>(r.byte());
  }
  // An ea form whose code is c; its displacement or address bytes are
  // taken from r.
  void ea(RegClass cls, uint8_t c, Reader& r) {
    Operand& o = add(OperandKind::kEa);
    // Callers pass the whole second byte. Its top three bits hold a register number or help choose
    // the table entry, so they are dropped here.
    c &= 0x1F;
    o.reg_class = cls;
    o.number = c;
    // Codes outside these three branches, the plain registers among them, take no further bytes.
    // Code 18 followed by 0xFE is @RW2 with displacement -2.
    if (c >= 16 && c <= 23) {
      o.disp_bytes = 1;
      o.disp = static_cast<int8_t>(r.byte());
    } else if ((c >= 24 && c <= 27) || c == kEaPcDisp) {
      o.disp_bytes = 2;
      o.disp = static_cast<int16_t>(r.word());
    } else if (c == kEaAbsolute) {
      // The 16 bits are an address and go to value, not disp, though disp_bytes still records that
      // two bytes were taken.
      o.disp_bytes = 2;
      o.value = r.word();
    }
  }
  void bit(BitSpace space, uint8_t number, Reader& r) {
    // Indexed by the numeric value of BitSpace, so the order here must follow that enum.
    static constexpr OperandKind kKinds[] = {OperandKind::kBitIo, OperandKind::kBitDirect, OperandKind::kBitData};
    Operand& o = add(kKinds[static_cast<int>(space)]);
    o.number = number;
    // A data address takes two bytes, an I/O or direct address one; a wrong choice would shift
    // every byte read after it.
    o.value = space == BitSpace::kData ? r.word() : r.byte();
  }
  void bank(uint8_t code) {
    Operand& o = add(OperandKind::kBank);
    // The mask is needed because decode_string_map passes the second byte, shifted or not, with
    // its other bits still set.
    o.number = code & 3;
  }

 private:
  Insn& insn_;
};

// Within a case the calls stand in text order, and those that take bytes also stand in byte order,
// so swapping two of them can change the values read as well as the text.
void one_byte_operands(Format f, uint8_t b0, Reader& r, Builder& out) {
  // Computed for every opcode but meaningful only to the formats that keep a register number in
  // the low three bits.
  const uint8_t reg = b0 & 7;
  using F = Format;
  switch (f) {
    case F::kNone: break;
    case F::kA: out.fixed("A"); break;
    case F::kImm8: out.immediate(r.byte(), 2); break;
    case F::kRpImm8: out.fixed("RP"); out.immediate(r.byte(), 2); break;
    case F::kAtA: out.fixed("@A"); break;
    case F::kAImm32: out.fixed("A"); out.immediate(r.four(), 8); break;
    case F::kIlmImm8: out.fixed("ILM"); out.immediate(r.byte(), 2); break;
    case F::kImm16: out.immediate(r.word(), 4); break;
    case F::kADirect: out.fixed("A"); out.address(OperandKind::kDirect, r.byte()); break;
    case F::kCcrImm8: out.fixed("CCR"); out.immediate(r.byte(), 2); break;
    case F::kAImm8Branch:
      out.fixed("A");
      out.immediate(r.byte(), 2);
      // The immediate has to be taken before this, or the target would be formed from the wrong
      // byte and too small a count.
      out.address(OperandKind::kBranch, r.branch_target());
      break;
    case F::kAImm8: out.fixed("A"); out.immediate(r.byte(), 2); break;
    case F::kAImm16: out.fixed("A"); out.immediate(r.word(), 4); break;
    case F::kAImm16Branch:
      out.fixed("A");
      out.immediate(r.word(), 4);
      out.address(OperandKind::kBranch, r.branch_target());
      break;
    case F::kDirectA: out.address(OperandKind::kDirect, r.byte()); out.fixed("A"); break;
    case F::kDirectImm8:
      out.address(OperandKind::kDirect, r.byte());
      out.immediate(r.byte(), 2);
      break;
    case F::kASp: out.fixed("A"); out.fixed("SP"); break;
    case F::kSpA: out.fixed("SP"); out.fixed("A"); break;
    case F::kAh: out.fixed("AH"); break;
    case F::kPs: out.fixed("PS"); break;
    case F::kRegList: out.address(OperandKind::kRegList, r.byte()); break;
    case F::kAIo: out.fixed("A"); out.address(OperandKind::kIo, r.byte()); break;
    case F::kIoA: out.address(OperandKind::kIo, r.byte()); out.fixed("A"); break;
    case F::kAData: out.fixed("A"); out.address(OperandKind::kData, r.word(), 4); break;
    case F::kDataA: out.address(OperandKind::kData, r.word(), 4); out.fixed("A"); break;
    case F::kIoImm8: out.address(OperandKind::kIo, r.byte()); out.immediate(r.byte(), 2); break;
    case F::kIoImm16: out.address(OperandKind::kIo, r.byte()); out.immediate(r.word(), 4); break;
    case F::kBranch: out.address(OperandKind::kBranch, r.branch_target()); break;
    // The bank comes from the instruction's own address: at 0xFE1000 the word 0x2345 gives
    // 0xFE2345, which asm_syntax writes as 0x2345.
    case F::kCode16: out.address(OperandKind::kCode, (r.address() & 0xFF0000) | r.word(), 4); break;
    case F::kCode24: out.address(OperandKind::kCode, r.three(), 6); break;
    case F::kRwEa:
    case F::kMoveaRwEa: {
      const uint8_t b1 = r.byte();
      // The second byte holds the register in its top three bits and the ea code in its low five:
      // 0x53 is RW2 and code 19, @RW3 with an 8-bit displacement.
      out.reg(RegClass::kWord, b1 >> 5);
      out.ea(RegClass::kWord, b1, r);
      break;
    }
    case F::kREa: {
      const uint8_t b1 = r.byte();
      out.reg(RegClass::kByte, b1 >> 5);
      out.ea(RegClass::kByte, b1, r);
      break;
    }
    case F::kEaR: {
      const uint8_t b1 = r.byte();
      out.ea(RegClass::kByte, b1, r);
      // The register comes from b1, already taken, so placing it after the ea affects the text
      // alone.
      out.reg(RegClass::kByte, b1 >> 5);
      break;
    }
    case F::kEaRw: {
      const uint8_t b1 = r.byte();
      out.ea(RegClass::kWord, b1, r);
      out.reg(RegClass::kWord, b1 >> 5);
      break;
    }
    case F::kAR: out.fixed("A"); out.reg(RegClass::kByte, reg); break;
    case F::kARw: out.fixed("A"); out.reg(RegClass::kWord, reg); break;
    case F::kRA: out.reg(RegClass::kByte, reg); out.fixed("A"); break;
    case F::kRwA: out.reg(RegClass::kWord, reg); out.fixed("A"); break;
    case F::kRImm8: out.reg(RegClass::kByte, reg); out.immediate(r.byte(), 2); break;
    case F::kRwImm16: out.reg(RegClass::kWord, reg); out.immediate(r.word(), 4); break;
    // @RWr+disp8 is the ea form 16 + r.
    case F::kARwDisp:
      out.fixed("A");
      out.disp8(OperandKind::kEa, 16 + reg, r);
      break;
    case F::kRwDispA:
      out.disp8(OperandKind::kEa, 16 + reg, r);
      out.fixed("A");
      break;
    // The value is the low half of the opcode itself, so no byte is taken and the length stays 1.
    case F::kANibble: out.fixed("A"); out.immediate(b0 & 0x0F, 1); break;
    case F::kNibble: out.immediate(b0 & 0x0F, 1); break;
    // The bank is fixed at 0xFF here, unlike kCode16, which uses the bank of the instruction.
    case F::kVector: out.address(OperandKind::kCode, 0xFF0000 + r.word(), 4); break;
  }
}

void decode_bit_map(uint8_t b1, Reader& r, Insn& insn, Builder& out) {
  // The upper five bits choose one of 32 groups and the lower three are the bit number: 0x4D is
  // group 9, bit 5.
  const BitGroup& g = kGroups[b1 >> 3];
  // Returning before the mnemonic is set is what marks the instruction unassigned; its length is
  // then 2.
  if (g.form == BitForm::kUnassigned) return;
  insn.mnemonic = g.mnemonic;
  const uint8_t number = b1 & 7;
  switch (g.form) {
    case BitForm::kUnassigned: break;
    case BitForm::kAFromBit: out.fixed("A"); out.bit(g.space, number, r); break;
    case BitForm::kBitFromA: out.bit(g.space, number, r); out.fixed("A"); break;
    case BitForm::kBit: out.bit(g.space, number, r); break;
    case BitForm::kBitBranch:
      out.bit(g.space, number, r);
      out.address(OperandKind::kBranch, r.branch_target());
      break;
  }
}

// The second byte both selects the form and carries the ea code. Where an ea and a data address
// are both present, they are taken in the order they are written.
void decode_block_map(uint8_t b1, Reader& r, Insn& insn, Builder& out) {
  insn.mnemonic = block_mnemonic(b1);
  switch (block_form(b1)) {
    case BlockForm::kAtAFromEa:
      out.fixed("@A");
      out.ea(RegClass::kBlockLong, b1, r);
      break;
    case BlockForm::kDataFromEa:
      // The address stands first in the text and in the bytes.
      out.address(OperandKind::kData, r.word(), 4);
      out.ea(RegClass::kBlockLong, b1, r);
      break;
    case BlockForm::kEaFromAtA:
      out.ea(RegClass::kBlockLong, b1, r);
      out.fixed("@A");
      break;
    case BlockForm::kEaFromData:
      out.ea(RegClass::kBlockLong, b1, r);
      out.address(OperandKind::kData, r.word(), 4);
      break;
  }
  // The count byte ends all four forms, so it must be taken after the ea and address bytes.
  out.address(OperandKind::kCount, r.byte());
}

void decode_string_map(uint8_t b1, int32_t chip, Reader& r, Insn& insn, Builder& out) {
  const StringRange* range = string_range(b1, chip);
  if (!range) return;
  insn.mnemonic = range->mnemonic;
  switch (range->form) {
    case StringForm::kTwoBanks:
      // Bits 2 and 3 name the first bank and bits 0 and 1 the second: low bits 0110 give banks 1
      // and 2.
      out.bank(b1 >> 2);
      out.bank(b1);
      break;
    case StringForm::kOneBank: out.bank(b1); break;
    // Two prefix bytes, two 16-bit addresses and a count make 7 bytes, the most an instruction may
    // take.
    case StringForm::kBlockMove: {
      Operand& to = out.add(OperandKind::kBankAddress);
      to.number = (b1 >> 2) & 3;
      to.value = r.word();
      Operand& from = out.add(OperandKind::kBankAddress);
      from.number = b1 & 3;
      from.value = r.word();
      out.address(OperandKind::kCount, r.byte());
      break;
    }
  }
}

void decode_second_map(uint8_t b1, int32_t chip, Reader& r, Insn& insn, Builder& out) {
  const SecondEntry* e = second_entry(b1, chip);
  if (!e) return;
  insn.mnemonic = e->mnemonic;
  // A long register is numbered by bits 1 and 2, with bit 0 ignored: low bits 100 give RL2.
  const uint8_t rl = (b1 >> 1) & 3;
  using SF = SecondFormat;
  switch (e->format) {
    case SF::kNone: break;
    case SF::kADtb: out.fixed("A"); out.fixed("DTB"); break;
    case SF::kAAdb: out.fixed("A"); out.fixed("ADB"); break;
    case SF::kASsb: out.fixed("A"); out.fixed("SSB"); break;
    case SF::kAUsb: out.fixed("A"); out.fixed("USB"); break;
    case SF::kADpr: out.fixed("A"); out.fixed("DPR"); break;
    case SF::kAAtA: out.fixed("A"); out.fixed("@A"); break;
    case SF::kAPcb: out.fixed("A"); out.fixed("PCB"); break;
    case SF::kA: out.fixed("A"); break;
    case SF::kAR0: out.fixed("A"); out.fixed("R0"); break;
    case SF::kDtbA: out.fixed("DTB"); out.fixed("A"); break;
    case SF::kAdbA: out.fixed("ADB"); out.fixed("A"); break;
    case SF::kSsbA: out.fixed("SSB"); out.fixed("A"); break;
    case SF::kUsbA: out.fixed("USB"); out.fixed("A"); break;
    case SF::kDprA: out.fixed("DPR"); out.fixed("A"); break;
    case SF::kAtAlAh: out.fixed("@AL"); out.fixed("AH"); break;
    case SF::kARlDisp: out.fixed("A"); out.disp8(OperandKind::kRlDisp, rl, r); break;
    case SF::kRlDispA: out.disp8(OperandKind::kRlDisp, rl, r); out.fixed("A"); break;
    case SF::kAImm8: out.fixed("A"); out.immediate(r.byte(), 2); break;
    case SF::kASpb: out.fixed("A"); out.fixed("SPB"); break;
    case SF::kSpbA: out.fixed("SPB"); out.fixed("A"); break;
    case SF::kAtAR: out.fixed("@A"); out.reg(RegClass::kByte, b1 & 7); break;
    case SF::kAtARw: out.fixed("@A"); out.reg(RegClass::kWord, b1 & 7); break;
    case SF::kAtARl: out.fixed("@A"); out.reg(RegClass::kLong, rl); break;
    // The 0 fills the register number, which an SP operand does not use.
    case SF::kASpDisp: out.fixed("A"); out.disp8(OperandKind::kSpDisp, 0, r); break;
    case SF::kSpDispA: out.disp8(OperandKind::kSpDisp, 0, r); out.fixed("A"); break;
    case SF::kSpImm16: out.fixed("SP"); out.immediate(r.word(), 4); break;
    case SF::kAData24: out.fixed("A"); out.address(OperandKind::kData, r.three(), 6); break;
    case SF::kData24A: out.address(OperandKind::kData, r.three(), 6); out.fixed("A"); break;
    case SF::kDtbImm8: out.fixed("DTB"); out.immediate(r.byte(), 2); break;
    case SF::kAdbImm8: out.fixed("ADB"); out.immediate(r.byte(), 2); break;
    case SF::kSsbImm8: out.fixed("SSB"); out.immediate(r.byte(), 2); break;
    case SF::kUsbImm8: out.fixed("USB"); out.immediate(r.byte(), 2); break;
    case SF::kDprImm8: out.fixed("DPR"); out.immediate(r.byte(), 2); break;
    case SF::kSpbImm8: out.fixed("SPB"); out.immediate(r.byte(), 2); break;
    case SF::kSpcuImm16: out.fixed("SPCU"); out.immediate(r.word(), 4); break;
    case SF::kSpclImm16: out.fixed("SPCL"); out.immediate(r.word(), 4); break;
  }
}

// The table cell gives the mnemonic, form and register class, while the low five bits of b1 still
// go to ea. Bytes follow in the order ea, immediate, branch displacement.
void decode_ea_map(uint8_t b0, uint8_t b1, Reader& r, Insn& insn, Builder& out) {
  const EaCell& c = ea_cell(b0, b1);
  insn.mnemonic = c.mnemonic;
  switch (c.form) {
    case EaForm::kAEa: out.fixed("A"); out.ea(c.reg_class, b1, r); break;
    case EaForm::kEaA: out.ea(c.reg_class, b1, r); out.fixed("A"); break;
    case EaForm::kEa: out.ea(c.reg_class, b1, r); break;
    case EaForm::kAtEa:
      // JMP @ea and the like: the @ stands before the ea's own text, so
      // that a memory ea shows two.
      out.ea(c.reg_class, b1, r);
      // Index 0 is right only because the ea is the first operand added in this form.
      insn.operands[0].at_sign = true;
      break;
    case EaForm::kEaImm8: out.ea(c.reg_class, b1, r); out.immediate(r.byte(), 2); break;
    case EaForm::kEaImm16: out.ea(c.reg_class, b1, r); out.immediate(r.word(), 4); break;
    case EaForm::kEaImm8Branch:
      out.ea(c.reg_class, b1, r);
      out.immediate(r.byte(), 2);
      out.address(OperandKind::kBranch, r.branch_target());
      break;
    case EaForm::kEaImm16Branch:
      out.ea(c.reg_class, b1, r);
      out.immediate(r.word(), 4);
      out.address(OperandKind::kBranch, r.branch_target());
      break;
    case EaForm::kEaBranch:
      out.ea(c.reg_class, b1, r);
      out.address(OperandKind::kBranch, r.branch_target());
      break;
  }
}

}  // namespace

Insn decode(int32_t chip, uint32_t address, const uint8_t* bytes) {
  Insn insn;
  // Null stands for "no entry found" until the route has run.
  insn.mnemonic = nullptr;
  Reader r(bytes, address);
  Builder out(insn);
  const uint8_t b0 = r.byte();
  const OneByteEntry& e = kMap[b0];
  switch (e.route) {
    case Route::kInvalid: break;
    case Route::kOneByte:
      insn.mnemonic = e.mnemonic;
      insn.padded = e.format != Format::kNone;
      one_byte_operands(e.format, b0, r, out);
      break;
    case Route::kBlockMap:
      // On other chips the second byte is not taken, so the result is an unassigned instruction of
      // length 1.
      if (chip == cpui::kChipCodeF) decode_block_map(r.byte(), r, insn, out);
      break;
    case Route::kBitMap: decode_bit_map(r.byte(), r, insn, out); break;
    case Route::kStringMap: decode_string_map(r.byte(), chip, r, insn, out); break;
    case Route::kSecondMap: decode_second_map(r.byte(), chip, r, insn, out); break;
    case Route::kEaMap: {
      const uint8_t b1 = r.byte();
      decode_ea_map(b0, b1, r, insn, out);
      break;
    }
  }
  // Must be worked out before the next line replaces the null, after which the two cases could no
  // longer be told apart by the pointer.
  insn.assigned = insn.mnemonic != nullptr;
  if (!insn.assigned) insn.mnemonic = kUnassignedText;
  // The prefixed maps pad every entry with operands; RETIQ, SETSPC and
  // CLRSPC stand alone.
  if (e.route != Route::kOneByte) insn.padded = insn.assigned && insn.operand_count > 0;
  insn.length = r.taken();
  return insn;
}

}  // namespace dasm
