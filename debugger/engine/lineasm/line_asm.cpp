#include "debugger/engine/lineasm/line_asm.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/lineasm/asm_table.h"

namespace lineasm {
namespace {

inline constexpr int kErrSyntax = 3, kErrBitNumber = 15, kEvaluated = -1, kQuietRefusal = -2;
inline constexpr int32_t kChipExtended = 66, kChipPartly = 70;

// The assembler's state for one line; reset at the start of each.
struct AsmState {
  int32_t chip = 0;
  const AsmMnemonic* mnemonic = nullptr;
  uint8_t op[3] = {};
  uint32_t val[3] = {};
  int slots = 0;
  int slot_of[3] = {-1, -1, -1};  // each operand's value slot
  bool bank_with_address = false;
  uint8_t ea_mode = 0;
  int ea_operand = 0;
  uint8_t reg_no = 0;
  uint8_t bit_no = 0;
  bool bit_operand = false;
  uint8_t code[8] = {};
  int length = 0;
  uint8_t regs[8] = {};
  int reg_count = 0;
  uint32_t address = 0;
};

AsmState g_asm;

bool available(uint8_t flags) {
  if (!(flags & 2)) return true;
  return g_asm.chip == kChipExtended || (g_asm.chip == kChipPartly && (flags & 1));
}
bool extended_chip() { return g_asm.chip == kChipExtended; }

bool is_named(const char* name) { return strcasecmp(g_asm.mnemonic->name, name) == 0; }
bool is_bit_mnemonic() {
  for (const char* n : {"BBC", "BBS", "CLRB", "MOVB", "SBBS", "SETB", "WBTC", "WBTS"})
    if (is_named(n)) return true;
  return false;
}
bool is_movm() { return extended_chip() && (is_named("MOVM") || is_named("MOVMW")); }

bool equal_ci(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

int evaluate(const std::string& text, uint32_t* out) { return eval_to_uint32(text.c_str(), out) ? kEvaluated : 0; }

// The operand carries a value into the next free slot.
void take_value(int operand, uint32_t value) {
  g_asm.slot_of[operand] = g_asm.slots;
  g_asm.val[g_asm.slots++] = value;
}

// ---- Addresses ----
int parse_address(std::string text, uint32_t* value) {
  g_asm.bit_operand = false;
  if (is_bit_mnemonic()) {
    if (const size_t colon = text.rfind(':'); colon != std::string::npos) {
      const std::string bit = text.substr(colon + 1);
      if (bit.empty()) return kErrBitNumber;
      uint32_t n = 0;
      if (evaluate(bit, &n) != 0) return kEvaluated;
      if (n > 7) return kErrBitNumber;
      g_asm.bit_no = static_cast<uint8_t>(n);
      g_asm.bit_operand = true;
      text.resize(colon);
    }
  }
  deb_addr a{};
  if (eval_to_deb_addr(text.c_str(), &a) != 0) return kEvaluated;
  *value = a.address & 0xFFFFFF;
  if (!g_asm.bit_operand && a.is_bit_address) {
    g_asm.bit_no = static_cast<uint8_t>(a.bit_offset & 7);
    g_asm.bit_operand = true;
  }
  return 0;
}

// ---- Registers ----
constexpr const char* kRegisterNames[] = {
    "R0",   "R1",   "R2",   "R3",   "R4",   "R5",   "R6",       "R7",       "RW0",  "RW1",
    "RW2",  "RW3",  "RW4",  "RW5",  "RW6",  "RW7",  "RL0",      "RL1",      "RL2",  "RL3",
    "@RW0+RW7", "@RW1+RW7", "@RW0", "@RW1", "@RW2", "@RW3", "@RW0+", "@RW1+", "@RW2+", "@RW3+",
};
static_assert(sizeof kRegisterNames / sizeof *kRegisterNames == 30);
constexpr const char* kDisplacementPrefixes[] = {"@RW0", "@RW1", "@RW2", "@RW3", "@RW4", "@RW5",
                                                 "@RW6", "@RW7", "@RL0", "@RL1", "@RL2", "@RL3"};

// 0 a register form; 1 no register form at all; else an error.
int parse_register(const std::string& text, int operand, uint8_t* code) {
  for (int i = 0; i < 30; ++i)
    if (equal_ci(text, kRegisterNames[i])) {
      *code = static_cast<uint8_t>(kOpR0 + i);
      return 0;
    }
  uint8_t prefix = 0;
  std::string displacement;
  if (text.size() > 4) {
    for (int i = 0; i < 12 && !prefix; ++i)
      if (equal_ci(std::string_view(text).substr(0, 4), kDisplacementPrefixes[i])) {
        prefix = static_cast<uint8_t>(kOpAtRW0Inc + i);
        displacement = text.substr(text[4] == '+' ? 5 : 4);
      }
  }
  if (!prefix) {
    const std::string_view three = std::string_view(text).substr(0, 3);
    const bool pc = equal_ci(three, "@PC"), sp = equal_ci(three, "@SP");
    if (!pc && !sp) return 1;
    if (sp && !extended_chip()) return kErrSyntax;
    if (text.size() < 4 || (text[3] != '+' && text[3] != '-')) return kErrSyntax;
    prefix = pc ? kOpAtPC : kOpAtSPInc;
    displacement = text.substr(text[3] == '+' ? 4 : 3);
  }
  uint32_t v = 0;
  if (evaluate(displacement, &v) != 0) return kEvaluated;
  if (v < 0x80 || v >= 0xFFFFFF80u) {
    if (prefix == kOpAtPC) {
      *code = kOpAtPCD16;
      v &= 0xFFFF;
    } else {
      *code = static_cast<uint8_t>(prefix + kDisp8);
      v &= 0xFF;
    }
  } else {
    if (v >= 0x8000 && v < 0xFFFF8000u) return kErrSyntax;
    if (prefix >= kOpAtRW4Inc && prefix < kOpAtRL0Inc) return kErrSyntax;
    *code = static_cast<uint8_t>(prefix + kDisp16);
    v &= 0xFFFF;
  }
  take_value(operand, v);
  return 0;
}

int parse_register_form(const std::string& text, int operand, uint8_t* code) {
  const int errors = err_count();
  const int r = parse_register(text, operand, code);
  if (r == 0 || text.empty() || text[0] != '@') return r;
  while (err_count() > errors) err_remove(err_count() - 1);
  const int again = parse_register(text.substr(1), operand, code);
  if (again == 0) *code = static_cast<uint8_t>(*code + kIndirect);
  return again == 1 ? r : again;
}

// ---- One operand ----
int parse_operand(const std::string& text, int operand) {
  uint8_t& code = g_asm.op[operand];
  for (int c = 0; c <= kOpSPCL; ++c)
    if (equal_ci(text, asm_operand_name(c).text)) {
      if (!available(asm_operand_name(c).flags)) return kErrSyntax;
      code = static_cast<uint8_t>(c);
      return 0;
    }
  if (is_movm() && text.size() > 4 && text[3] == ':') {
    for (uint8_t bank : {kOpPCB, kOpDTB, kOpADB, kOpSPB})
      if (equal_ci(std::string_view(text).substr(0, 3), asm_operand_name(bank).text)) {
        uint32_t v = 0;
        if (int r = parse_address(text.substr(4), &v); r != 0) return r;
        if (v > 0xFFFF) return kErrSyntax;
        code = bank;
        take_value(operand, v);
        return 0;
      }
  }
  if (!text.empty() && text[0] == '#') {
    uint32_t v = 0;
    if (evaluate(text.substr(1), &v) != 0) return kEvaluated;
    code = kOpImm;
    take_value(operand, v);
    return 0;
  }
  if (text.size() >= 2 && text[1] == ':' && (text[0] == 'I' || text[0] == 'i' || text[0] == 'S' || text[0] == 's')) {
    uint32_t v = 0;
    if (int r = parse_address(text.substr(2), &v); r != 0) return r;
    if (text[0] == 'I' || text[0] == 'i') {
      if (v > 0xFF) return kErrSyntax;
      code = g_asm.bit_operand ? kOpIoBit : kOpIo;
    } else {
      v &= 0xFF;
      code = g_asm.bit_operand ? kOpDirBit : kOpDir;
    }
    take_value(operand, v);
    return 0;
  }
  if (int r = parse_register_form(text, operand, &code); r != 1) return r;
  const bool indirect = !text.empty() && text[0] == '@';
  uint32_t v = 0;
  if (int r = parse_address(indirect ? text.substr(1) : text, &v); r != 0) return r;
  code = indirect ? kOpAtAddr : g_asm.bit_operand ? kOpAddrBit : kOpAddr;
  take_value(operand, v);
  return 0;
}

// Blanks around the punctuation go; trailing ones too.
std::string squeeze(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  std::string out;
  const auto punct = [](char c) { return std::strchr(",:+-#@", c) != nullptr; };
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == ' ' || c == '\t') {
      size_t j = i;
      while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
      const bool before_punct = j < s.size() && punct(s[j]);
      const bool after_punct = !out.empty() && punct(out.back());
      if (before_punct || after_punct) {
        i = j - 1;
        continue;
      }
    }
    out += c;
  }
  return out;
}

int register_number(const std::string& text) {
  for (int i = 0; i < 8; ++i)
    if (equal_ci(text, kRegisterNames[8 + i])) return i;
  return -1;
}

int parse_operands(std::string_view rest) {
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
  if (rest.empty()) return 0;
  const std::string text = squeeze(rest);
  size_t comma = text.find(',');
  const std::string first = text.substr(0, comma);
  if (int r = parse_operand(first, 0); r != 0) return r;
  const bool list = is_named("PUSHW") || is_named("POPW");
  if (list && register_number(first) >= 0) {
    g_asm.regs[0] = static_cast<uint8_t>(register_number(first));
    g_asm.reg_count = 1;
    g_asm.op[0] = kOpRegList;
  }
  if (comma == std::string::npos) return 0;
  const std::string rest_text = text.substr(comma + 1);
  if (list) {
    if (g_asm.reg_count != 1) return kErrSyntax;
    size_t at = 0;
    while (true) {
      const size_t next = rest_text.find(',', at);
      const int n = register_number(rest_text.substr(at, next == std::string::npos ? std::string::npos : next - at));
      if (n < 0 || g_asm.reg_count == 8) return kErrSyntax;
      g_asm.regs[g_asm.reg_count++] = static_cast<uint8_t>(n);
      if (next == std::string::npos) break;
      at = next + 1;
    }
    return 0;
  }
  const bool three = is_named("CBNE") || is_named("CWBNE") || is_movm();
  if (!three) {
    if (int r = parse_operand(rest_text, 1); r != 0) return r;
    if (is_named("MOVL") && (g_asm.op[0] == kOpAddr || g_asm.op[1] == kOpAddr) && g_asm.val[0] >= 0x10000)
      return kErrSyntax;
    return 0;
  }
  comma = rest_text.find(',');
  if (comma == std::string::npos) return kErrSyntax;
  if (int r = parse_operand(rest_text.substr(0, comma), 1); r != 0) return r;
  if (int r = parse_operand(rest_text.substr(comma + 1), 2); r != 0) return r;
  const uint8_t wanted = is_movm() ? kOpImm : kOpAddr;
  return g_asm.op[2] == wanted ? 0 : kErrSyntax;
}

// ---- General operands and matchers ----
bool in_range(uint8_t code, uint8_t first, int n) { return code >= first && code < first + n; }
int ea_lookup(EaTable table, int operand) {
  const uint8_t* t = asm_ea_table(table);
  uint8_t code = g_asm.op[operand];
  // @RW0-@RW3 have names of their own, so they never read as "@" before
  // RW0-RW3; as a code address they are those modes all the same.
  if (table == kEaCodeWord && in_range(code, kOpAtRW0, 4)) code = static_cast<uint8_t>(code - kOpAtRW0 + kOpRW0 + kIndirect);
  for (int i = 0; i < kEaEntries; ++i)
    if (t[i] == code) {
      g_asm.ea_mode = static_cast<uint8_t>(i);
      g_asm.ea_operand = operand;
      return 1;
    }
  return 0;
}

bool is_ri(int operand) {
  if (!in_range(g_asm.op[operand], kOpR0, 8)) return false;
  g_asm.reg_no = static_cast<uint8_t>(g_asm.op[operand] - kOpR0);
  return true;
}
bool is_rwi(int operand) {
  if (!in_range(g_asm.op[operand], kOpRW0, 8)) return false;
  g_asm.reg_no = static_cast<uint8_t>(g_asm.op[operand] - kOpRW0);
  return true;
}
bool is_rli(int operand) {
  if (!in_range(g_asm.op[operand], kOpRL0, 4)) return false;
  g_asm.reg_no = static_cast<uint8_t>(2 * (g_asm.op[operand] - kOpRL0));
  return true;
}

int run_matcher(uint8_t m) {
  const uint8_t o1 = g_asm.op[0], o2 = g_asm.op[1];
  const bool a1 = o1 == kOpA, a2 = o2 == kOpA, none2 = o2 == kOpNone;
  switch (m) {
    case kMatchAEaB: return a1 && ea_lookup(kEaByte, 1) ? kEncEa : 0;
    case kMatchEaBA: return a2 && ea_lookup(kEaByte, 0) ? kEncEa : 0;
    case kMatchAEaW: return a1 && ea_lookup(kEaWord, 1) ? kEncEa : 0;
    case kMatchEaWA: return a2 && ea_lookup(kEaWord, 0) ? kEncEa : 0;
    case kMatchAEaL: return a1 && ea_lookup(kEaLong, 1) ? kEncEa : 0;
    case kMatchEaLA: return a2 && ea_lookup(kEaLong, 0) ? kEncEa : 0;
    case kMatchEaB: return none2 && ea_lookup(kEaByte, 0) ? kEncEa : 0;
    case kMatchEaW: return none2 && ea_lookup(kEaWord, 0) ? kEncEa : 0;
    case kMatchAtEaW: return none2 && ea_lookup(kEaCodeWord, 0) ? kEncEa : 0;
    case kMatchEaL: return none2 && ea_lookup(kEaLong, 0) ? kEncEa : 0;
    case kMatchAtEaL: return none2 && ea_lookup(kEaCodeLong, 0) ? kEncEa : 0;
    case kMatchEaBRel: return o2 == kOpAddr && ea_lookup(kEaByte, 0) ? kEncEaRel : 0;
    case kMatchEaWRel: return o2 == kOpAddr && ea_lookup(kEaWord, 0) ? kEncEaRel : 0;
    case kMatchEaBImm: return o2 == kOpImm && ea_lookup(kEaByte, 0) ? kEncEaI8 : 0;
    case kMatchEaWImm: return o2 == kOpImm && ea_lookup(kEaWord, 0) ? kEncEaI16 : 0;
    case kMatchEaBRi: return is_ri(1) && ea_lookup(kEaByte, 0) ? kEncRegEa : 0;
    case kMatchRiEaB: return is_ri(0) && ea_lookup(kEaByte, 1) ? kEncRegEa : 0;
    case kMatchEaWRwi: return is_rwi(1) && ea_lookup(kEaWord, 0) ? kEncRegEa : 0;
    case kMatchRwiEaW: return is_rwi(0) && ea_lookup(kEaWord, 1) ? kEncRegEa : 0;
    case kMatchRwiEaL: return is_rwi(0) && ea_lookup(kEaLong, 1) ? kEncRegEa : 0;
    case kMatchRiImm: return o2 == kOpImm && is_ri(0) ? kEncRegI8 : 0;
    case kMatchRwiImm: return o2 == kOpImm && is_rwi(0) ? kEncRegI16 : 0;
    case kMatchARi: return a1 && is_ri(1) ? kEncReg : 0;
    case kMatchRiA: return a2 && is_ri(0) ? kEncReg : 0;
    case kMatchARwi: return a1 && is_rwi(1) ? kEncReg : 0;
    case kMatchRwiA: return a2 && is_rwi(0) ? kEncReg : 0;
    case kMatchARwD8:
    case kMatchRwD8A: {
      const int at = m == kMatchARwD8 ? 1 : 0;
      if (!(m == kMatchARwD8 ? a1 : a2) || !in_range(g_asm.op[at], kOpAtRW0D8, 8)) return 0;
      g_asm.reg_no = static_cast<uint8_t>(g_asm.op[at] - kOpAtRW0D8);
      return kEncRegI8;
    }
    case kMatchARlD8:
    case kMatchRlD8A: {
      const int at = m == kMatchARlD8 ? 1 : 0;
      if (!(m == kMatchARlD8 ? a1 : a2) || !in_range(g_asm.op[at], kOpAtRL0D8, 4)) return 0;
      g_asm.reg_no = static_cast<uint8_t>(2 * (g_asm.op[at] - kOpAtRL0D8));
      return kEncTwoRegI8;
    }
    case kMatchEaBImmRel: return o2 == kOpImm && ea_lookup(kEaByte, 0) ? kEncEaI8Rel : 0;
    case kMatchEaWImmRel: return o2 == kOpImm && ea_lookup(kEaWord, 0) ? kEncEaI16Rel : 0;
    default: break;
  }
  if (!extended_chip()) return 0;
  switch (m) {
    case kMatchAtARi: return o1 == kOpAtA && is_ri(1) ? kEncExtReg : 0;
    case kMatchAtARwi: return o1 == kOpAtA && is_rwi(1) ? kEncExtReg : 0;
    case kMatchAtARli: return o1 == kOpAtA && is_rli(1) ? kEncExtReg : 0;
    case kMatchAtAEaM: return o1 == kOpAtA && ea_lookup(kEaMulti, 1) ? kEncEaCount : 0;
    case kMatchAddrEaM: return o1 == kOpAddr && ea_lookup(kEaMulti, 1) ? kEncExtAddrEaCount : 0;
    case kMatchEaMAtA: return o2 == kOpAtA && ea_lookup(kEaMulti, 0) ? kEncExtEaCount : 0;
    case kMatchEaMAddr: return o2 == kOpAddr && ea_lookup(kEaMulti, 0) ? kEncExtEaAddrCount : 0;
    default: return 0;
  }
}

// The encoder and the row's opcode bytes; 0 when none fits.
int select_encoding() {
  int form = 0;
  for (int n = 1; n <= kFormCount && !form; ++n)
    if (asm_form(n).op1 == g_asm.op[0] && asm_form(n).op2 == g_asm.op[1]) form = n;
  const AsmRow* row = asm_rows(*g_asm.mnemonic);
  const auto row_available = [](const AsmRow& r) { return available(r.flags ? r.flags : g_asm.mnemonic->flags); };
  for (; row->form; ++row)
    if (form && row->form == form && row_available(*row)) {
      g_asm.code[0] = row->opc0;
      g_asm.code[1] = row->opc1;
      return row->fn;
    }
  if (form) return 0;
  for (++row; row->fn; ++row) {
    if (!row_available(*row)) continue;
    if (const int e = run_matcher(row->fn); e) {
      g_asm.code[0] = row->opc0;
      g_asm.code[1] = row->opc1;
      return e;
    }
  }
  return 0;
}

// ---- Encoders ----
void put(uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) g_asm.code[g_asm.length++] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t value_of(int operand) { return g_asm.slot_of[operand] >= 0 ? g_asm.val[g_asm.slot_of[operand]] : 0; }

int put_rel8(uint32_t target) {
  const uint32_t end = g_asm.address + static_cast<uint32_t>(g_asm.length) + 1;
  if (((target ^ g_asm.address) & 0xFF0000) != 0) return kErrSyntax;
  const auto d = static_cast<int16_t>((target - end) & 0xFFFF);
  if (d < -128 || d > 127) return kErrSyntax;
  put(static_cast<uint8_t>(d), 1);
  return 0;
}

int ext_bytes(uint8_t mode) {
  if (mode < 16 || mode == 28 || mode == 29) return 0;
  return mode < 24 ? 1 : 2;
}

// opc0, opc1 + mode, the general operand's extension bytes.
void put_ea(uint8_t second) {
  g_asm.length = 1;
  put(second, 1);
  put(value_of(g_asm.ea_operand), ext_bytes(g_asm.ea_mode));
}

int encode(int e) {
  AsmState& s = g_asm;
  const uint8_t opc1 = s.code[1];
  s.length = 1;
  switch (e) {
    case kEncOne: return 0;
    case kEncTwo: s.length = 2; return 0;
    case kEncRel: return put_rel8(s.val[0]);
    case kEncI8: put(s.val[0], 1); return 0;
    case kEncI16: put(s.val[0], 2); return 0;
    case kEncI24: put(s.val[0], 3); return 0;
    case kEncI32: put(s.val[0], 4); return 0;
    case kEncAddSp: {
      const uint32_t v = s.val[0] & 0xFFFF;
      if (v < 256) {
        put(v, 1);
      } else {
        s.code[0] = 0x1F;
        put(v, 2);
      }
      return 0;
    }
    case kEncLow4: s.code[0] = static_cast<uint8_t>(s.code[0] + (s.val[0] & 0x0F)); return 0;
    case kEncBitA8:
    case kEncBitA16:
    case kEncBitA8Rel:
    case kEncBitA16Rel: {
      put(static_cast<uint8_t>(opc1 + s.bit_no), 1);
      put(s.val[0], e == kEncBitA8 || e == kEncBitA8Rel ? 1 : 2);
      return e == kEncBitA8Rel || e == kEncBitA16Rel ? put_rel8(s.val[1]) : 0;
    }
    case kEncI8Rel: put(s.val[0], 1); return put_rel8(s.val[1]);
    case kEncI16Rel: put(s.val[0], 2); return put_rel8(s.val[1]);
    case kEncTwoI16: s.length = 2; put(s.val[0], 2); return 0;
    case kEncEa: put_ea(static_cast<uint8_t>(opc1 + s.ea_mode)); return 0;
    case kEncEaRel: put_ea(static_cast<uint8_t>(opc1 + s.ea_mode)); return put_rel8(value_of(1));
    case kEncEaI8:
    case kEncEaI16: put_ea(static_cast<uint8_t>(opc1 + s.ea_mode)); put(value_of(1), e == kEncEaI8 ? 1 : 2); return 0;
    case kEncRegEa: put_ea(static_cast<uint8_t>((s.reg_no << 5) + s.ea_mode)); return 0;
    case kEncTwoRegI8: put(static_cast<uint8_t>(opc1 + s.reg_no), 1); put(s.val[0], 1); return 0;
    case kEncMask: {
      uint8_t mask = 0;
      for (int i = 0; i < s.reg_count; ++i) mask = static_cast<uint8_t>(mask | (1u << s.regs[i]));
      put(static_cast<uint8_t>(opc1 | mask), 1);
      return 0;
    }
    case kEncReg: s.code[0] = static_cast<uint8_t>(s.code[0] + s.reg_no); return 0;
    case kEncRegI8:
    case kEncRegI16:
      s.code[0] = static_cast<uint8_t>(s.code[0] + s.reg_no);
      put(s.val[0], e == kEncRegI8 ? 1 : 2);
      return 0;
    case kEncI8I8: put(s.val[0], 1); put(s.val[1], 1); return 0;
    case kEncI8I16: put(s.val[0], 1); put(s.val[1], 2); return 0;
    case kEncEaI8Rel:
    case kEncEaI16Rel:
      put_ea(static_cast<uint8_t>(opc1 + s.ea_mode));
      put(value_of(1), e == kEncEaI8Rel ? 1 : 2);
      return put_rel8(value_of(2));
    case kEncShortI8: put(s.val[0], 1); return 0;
    case kEncShortI16: put(s.val[0], 2); return 0;
    case kEncEaCount: put_ea(static_cast<uint8_t>(opc1 + s.ea_mode)); put(value_of(2), 1); return 0;
    default: break;
  }
  if (!extended_chip()) return kQuietRefusal;
  switch (e) {
    case kEncExtI8: s.length = 2; put(s.val[0], 1); return 0;
    case kEncExtI16: s.length = 2; put(s.val[0], 2); return 0;
    case kEncExtI24: s.length = 2; put(s.val[0], 3); return 0;
    case kEncExtReg: put(static_cast<uint8_t>(opc1 + s.reg_no), 1); return 0;
    case kEncExtAddrEaCount:
      put(static_cast<uint8_t>(opc1 + s.ea_mode), 1);
      put(value_of(0), 2);
      put(value_of(1), ext_bytes(s.ea_mode));
      put(value_of(2), 1);
      return 0;
    case kEncExtEaCount: put_ea(static_cast<uint8_t>(opc1 + s.ea_mode)); put(value_of(2), 1); return 0;
    case kEncExtEaAddrCount:
      put_ea(static_cast<uint8_t>(opc1 + s.ea_mode));
      put(value_of(1), 2);
      put(value_of(2), 1);
      return 0;
    case kEncBanks:
      put(static_cast<uint8_t>(opc1 + 4 * (s.op[0] - kOpPCB) + (s.op[1] - kOpPCB)), 1);
      put(s.val[0], 2);
      put(s.val[1], 2);
      put(s.val[2], 1);
      return 0;
    default: return kErrSyntax;
  }
}

// The mnemonics by name, for a binary search of the upper-cased word.
const AsmMnemonic* find_mnemonic(std::string_view word) {
  static const std::vector<std::pair<std::string_view, const AsmMnemonic*>> sorted = [] {
    std::vector<std::pair<std::string_view, const AsmMnemonic*>> v;
    for (int i = 0; i < kMnemonicCount; ++i) v.emplace_back(asm_mnemonic(i).name, &asm_mnemonic(i));
    std::sort(v.begin(), v.end());
    return v;
  }();
  char upper[8];
  if (word.empty() || word.size() > sizeof upper) return nullptr;
  for (size_t i = 0; i < word.size(); ++i) upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[i])));
  const std::string_view key(upper, word.size());
  const auto it = std::lower_bound(sorted.begin(), sorted.end(), key,
                                   [](const auto& entry, std::string_view k) { return entry.first < k; });
  return it != sorted.end() && it->first == key ? it->second : nullptr;
}

// A failure pushed as its error, or the evaluator's left as it is.
int fail(int r) {
  if (r == kQuietRefusal || r == kEvaluated) return -1;
  return err_push(static_cast<uint32_t>(r));
}

}  // namespace
}  // namespace lineasm

int asm_line_at(const char* text, uint32_t address, uint8_t* bytes, int* length) {
  using namespace lineasm;
  g_asm = AsmState{};
  g_asm.address = address & 0xFFFFFF;
  g_asm.chip = CallWvdiEnvGetChip();
  std::string_view line = text ? text : "";
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
  size_t end = 0;
  while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
  g_asm.mnemonic = find_mnemonic(line.substr(0, end));
  if (!g_asm.mnemonic || !available(g_asm.mnemonic->flags)) return err_push(kErrSyntax);
  if (int r = parse_operands(line.substr(end)); r != 0) return fail(r);
  const int e = select_encoding();
  if (e == kEncNone) return err_push(kErrSyntax);
  if (int r = encode(e); r != 0) return fail(r);
  std::memcpy(bytes, g_asm.code, static_cast<size_t>(g_asm.length));
  *length = g_asm.length;
  return 0;
}
