#include "targets/iface/dasm_asm_syntax.h"

#include <cstdio>

namespace dasm {
namespace {

std::string hex(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%X", v);
  return b;
}

std::string reg_name(RegClass c, uint32_t n) {
  switch (c) {
    case RegClass::kByte: return "R" + std::to_string(n);
    case RegClass::kWord: return "RW" + std::to_string(n);
    default: return "RL" + std::to_string(n);
  }
}

std::string displacement(int32_t d) { return d < 0 ? "-" + hex(static_cast<uint32_t>(-d)) : "+" + hex(static_cast<uint32_t>(d)); }

std::string ea(const Operand& o) {
  const uint8_t c = o.number;
  if (c < 8) {
    const bool long_class = o.reg_class == RegClass::kLong || o.reg_class == RegClass::kBlockLong;
    const std::string r = reg_name(o.reg_class, long_class ? c >> 1 : c);
    // The register forms of JMP @ea and the block moves are written with
    // the @ of the register they go through.
    return o.at_sign || o.reg_class == RegClass::kBlockLong ? "@" + r : r;
  }
  // A jump through memory has no text of its own beyond the ea's.
  const std::string at = o.at_sign && c < 12 ? "@" : "";
  if (c < 12) return at + "@RW" + std::to_string(c & 3);
  if (c < 16) return "@RW" + std::to_string(c & 3) + "+";
  if (c < 24) return "@RW" + std::to_string(c & 7) + displacement(o.disp);
  if (c < 28) return "@RW" + std::to_string(c & 3) + displacement(o.disp) + "\\16";
  if (c == 28) return "@RW0+RW7";
  if (c == 29) return "@RW1+RW7";
  if (c == 30) return "@PC" + displacement(o.disp);
  return hex(o.value);
}

std::string operand(const Operand& o) {
  switch (o.kind) {
    case OperandKind::kFixed: return o.text;
    case OperandKind::kRegister: return reg_name(o.reg_class, o.number);
    case OperandKind::kEa: return ea(o);
    case OperandKind::kRlDisp: return "@RL" + std::to_string(o.number) + displacement(o.disp);
    case OperandKind::kSpDisp: return "@SP" + displacement(o.disp);
    case OperandKind::kImmediate: return "#" + hex(o.value);
    case OperandKind::kDirect: return "S:" + hex(o.value);
    case OperandKind::kIo: return "I:" + hex(o.value);
    case OperandKind::kData: return hex(o.value);
    // A code address inside the instruction's bank is its offset there.
    case OperandKind::kCode: return hex(o.value);
    case OperandKind::kBranch: return hex(o.value);
    case OperandKind::kBitIo: return "I:" + hex(o.value) + ":" + std::to_string(o.number);
    case OperandKind::kBitDirect: return "S:" + hex(o.value) + ":" + std::to_string(o.number);
    case OperandKind::kBitData: return hex(o.value) + ":" + std::to_string(o.number);
    case OperandKind::kRegList: {
      std::string s = "(";
      for (int i = 0; i < 8; ++i) {
        if (!(o.value & (1u << i))) continue;
        if (s.size() > 1) s += ", ";
        s += "RW" + std::to_string(i);
      }
      return s + ")";
    }
    case OperandKind::kCount: return "#" + std::to_string(o.value);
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
