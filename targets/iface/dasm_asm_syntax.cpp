#include "targets/iface/dasm_asm_syntax.h"

#include <cstdio>

namespace dasm {
namespace {

std::string hex(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%X", v);
  return b;
}

// Texts are built by appending: GCC 12 warns of a literal joined to a
// string in front.
std::string joined(const char* head, const std::string& tail) {
  std::string s(head);
  s += tail;
  return s;
}

std::string reg_name(RegClass c, uint32_t n) {
  switch (c) {
    case RegClass::kByte: return joined("R", std::to_string(n));
    case RegClass::kWord: return joined("RW", std::to_string(n));
    default: return joined("RL", std::to_string(n));
  }
}

std::string displacement(int32_t d) {
  return d < 0 ? joined("-", hex(static_cast<uint32_t>(-d))) : joined("+", hex(static_cast<uint32_t>(d)));
}

std::string ea(const Operand& o) {
  const uint8_t c = o.number;
  if (c < 8) {
    const bool long_class = o.reg_class == RegClass::kLong || o.reg_class == RegClass::kBlockLong;
    const std::string r = reg_name(o.reg_class, long_class ? c >> 1 : c);
    // The register forms of JMP @ea and the block moves are written with
    // the @ of the register they go through.
    return o.at_sign || o.reg_class == RegClass::kBlockLong ? joined("@", r) : r;
  }
  // A jump through memory: the assembler writes it through a 16-bit
  // address alone; the other forms keep the disassembler's two @ signs.
  const std::string at = o.at_sign ? "@" : "";
  const std::string rw = at + "@RW";
  if (c < 12) return rw + std::to_string(c & 3);
  if (c < 16) return rw + std::to_string(c & 3) + "+";
  if (c < 24) return rw + std::to_string(c & 7) + displacement(o.disp);
  if (c < 28) return rw + std::to_string(c & 3) + displacement(o.disp) + "\\16";
  if (c == 28) return at + "@RW0+RW7";
  if (c == 29) return at + "@RW1+RW7";
  if (c == 30) return at + "@PC" + displacement(o.disp);
  return at + hex(o.value);
}

std::string operand(const Operand& o) {
  switch (o.kind) {
    case OperandKind::kFixed: return o.text;
    case OperandKind::kRegister: return reg_name(o.reg_class, o.number);
    case OperandKind::kEa: return ea(o);
    case OperandKind::kRlDisp: return joined("@RL", std::to_string(o.number)) + displacement(o.disp);
    case OperandKind::kSpDisp: return joined("@SP", displacement(o.disp));
    case OperandKind::kImmediate: return joined("#", hex(o.value));
    case OperandKind::kDirect: return joined("S:", hex(o.value));
    case OperandKind::kIo: return joined("I:", hex(o.value));
    case OperandKind::kData: return hex(o.value);
    // A 16-bit code address is the offset in its bank.
    case OperandKind::kCode: return hex(o.digits == 4 ? o.value & 0xFFFF : o.value);
    case OperandKind::kBranch: return hex(o.value);
    case OperandKind::kBitIo: return joined("I:", hex(o.value)) + ":" + std::to_string(o.number);
    case OperandKind::kBitDirect: return joined("S:", hex(o.value)) + ":" + std::to_string(o.number);
    case OperandKind::kBitData: return hex(o.value) + ":" + std::to_string(o.number);
    case OperandKind::kRegList: {
      std::string s = "(";
      for (int i = 0; i < 8; ++i) {
        if (!(o.value & (1u << i))) continue;
        if (s.size() > 1) s += ", ";
        s += joined("RW", std::to_string(i));
      }
      return s + ")";
    }
    case OperandKind::kCount: return joined("#", std::to_string(o.value));
    case OperandKind::kBankAddress: return std::string(kBankNames[o.number & 3]) + ":" + hex(o.value);
    case OperandKind::kBank: return kBankNames[o.number & 3];
  }
  return "";
}

}  // namespace

std::string asm_syntax(const Insn& insn) {
  std::string s = insn.mnemonic;
  for (int i = 0; i < insn.operand_count; ++i) {
    s += i ? ", " : " ";
    s += operand(insn.operands[i]);
  }
  return s;
}

}  // namespace dasm
