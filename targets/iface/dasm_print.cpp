#include "targets/iface/dasm_print.h"

#include <cstring>

#include "targets/iface/callbacks.h"

namespace dasm {

void TextOut::put(const char* s) {
  while (*s) put(*s++);
}

void TextOut::put(char c) {
  if (len_ + 1 >= size_) return;
  buf_[len_++] = c;
  buf_[len_] = 0;
}

void TextOut::hex(uint32_t v, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (int i = digits - 1; i >= 0; --i) put(kDigits[(v >> (4 * i)) & 0xF]);
}

void TextOut::decimal(uint32_t v) {
  char d[12];
  int n = 0;
  do {
    d[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v);
  while (n) put(d[--n]);
}

void TextOut::pad_to(size_t column) {
  while (len_ < column && len_ + 1 < size_) put(' ');
}

void address_text(uint32_t address, TextOut& out) {
  char symbol[kSymbolTextMax + 1];
  symbol[0] = 0;
  if (wvdi::cb::info_symbol_text_of_address(&address, symbol) > 0) {
    // The debugger writes at most the buffer's size; the end is held all
    // the same.
    symbol[kSymbolTextMax] = 0;
    out.put(symbol);
    return;
  }
  out.hex(address & 0xFFFFFF, 6);
}

namespace {

const char* register_prefix(RegClass c) {
  switch (c) {
    case RegClass::kByte: return "R";
    case RegClass::kWord: return "RW";
    default: return "RL";
  }
}

void displacement(int32_t d, int bytes, TextOut& out) {
  // The most negative value prints as its own magnitude after the minus.
  const uint32_t mask = bytes == 1 ? 0xFF : 0xFFFF;
  if (d >= 0) {
    out.put('+');
    out.hex(static_cast<uint32_t>(d), 2 * bytes);
  } else {
    out.put('-');
    out.hex(static_cast<uint32_t>(-d) & mask, 2 * bytes);
  }
}

void ea_text(const Operand& o, TextOut& out) {
  const uint8_t c = o.number;
  if (o.at_sign) out.put('@');
  if (c < 8) {
    if (o.reg_class == RegClass::kBlockLong) out.put('@');
    out.put(register_prefix(o.reg_class));
    out.decimal(o.reg_class == RegClass::kByte || o.reg_class == RegClass::kWord ? c : c >> 1);
    return;
  }
  if (c == 28 || c == 29) {
    out.put(c == 28 ? "@RW0+RW7" : "@RW1+RW7");
    return;
  }
  if (c == 31) {
    out.hex(o.value, 4);
    return;
  }
  if (c == 30) {
    out.put("@PC");
  } else {
    out.put("@RW");
    out.decimal(c < 16 ? c & 3 : c < 24 ? c & 7 : c & 3);
    if (c >= 12 && c <= 15) out.put('+');
  }
  if (o.disp_bytes) displacement(o.disp, o.disp_bytes, out);
}

void operand_text(const Operand& o, TextOut& out) {
  switch (o.kind) {
    case OperandKind::kFixed: out.put(o.text); break;
    case OperandKind::kRegister:
      out.put(register_prefix(o.reg_class));
      out.decimal(o.number);
      break;
    case OperandKind::kEa: ea_text(o, out); break;
    case OperandKind::kRlDisp:
      out.put("@RL");
      out.decimal(o.number);
      displacement(o.disp, 1, out);
      break;
    case OperandKind::kSpDisp:
      out.put("@SP");
      displacement(o.disp, 1, out);
      break;
    case OperandKind::kImmediate:
      out.put('#');
      out.hex(o.value, o.digits);
      break;
    case OperandKind::kDirect:
      out.put("S:");
      out.hex(o.value, 2);
      break;
    case OperandKind::kIo:
      out.put("I:");
      out.hex(o.value, 2);
      break;
    case OperandKind::kData: out.hex(o.value, o.digits); break;
    case OperandKind::kCode:
    case OperandKind::kBranch: address_text(o.value, out); break;
    case OperandKind::kBitIo:
    case OperandKind::kBitDirect:
      out.put(o.kind == OperandKind::kBitIo ? "I:" : "S:");
      out.hex(o.value, 2);
      out.put(':');
      out.decimal(o.number);
      break;
    case OperandKind::kBitData:
      out.hex(o.value, 4);
      out.put(':');
      out.decimal(o.number);
      break;
    case OperandKind::kRegList: {
      bool first = true;
      for (int i = 0; i < 8; ++i) {
        if (!(o.value & (1u << i))) continue;
        if (!first) out.put(',');
        first = false;
        out.put("RW");
        out.decimal(static_cast<uint32_t>(i));
      }
      break;
    }
    case OperandKind::kCount:
      out.put('#');
      out.decimal(o.value);
      break;
    case OperandKind::kBankAddress:
      out.put(kBankNames[o.number & 3]);
      out.put(':');
      out.hex(o.value, 4);
      break;
    case OperandKind::kBank: out.put(kBankNames[o.number & 3]); break;
  }
}

}  // namespace

void print(const Insn& insn, TextOut& out) {
  out.put(insn.mnemonic);
  if (!insn.padded) return;
  out.pad_to(8);
  for (int i = 0; i < insn.operand_count; ++i) {
    if (i) out.put(',');
    operand_text(insn.operands[i], out);
  }
}

}  // namespace dasm
