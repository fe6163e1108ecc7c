// The variable table's values: the display text of a variable as the
// variable windows show it, a value written to it from text, its memory
// shown as another value type, and the tests the windows ask of it.
#include <cstdio>
#include <string>

#include "debugger/core/interp/typed_text.h"
#include "debugger/core/object/core.h"
#include "debugger/core/messages/message_line.h"
#include "debugger/core/state/values.h"
#include "debugger/core/state/var_table.h"
#include "debugger/core/state/var_table_record.h"
#include "debugger/engine/commands/value_types.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/symbols/engine_queries.h"
#include "debugger/engine/text/byte_order.h"
#include "debugger/engine/text/value_text.h"
#include "debugger/engine/values/typed_values.h"

namespace {

inline constexpr uint32_t kErrTypeMismatch = 273;
inline constexpr uint32_t kErrUnknownVariable = 17;
inline constexpr int kNoValue = 0xF000000;

// A value type code as the memory form it reads and writes.
struct ValueTypeRow {
  int32_t kind;
  uint32_t size;
};
inline constexpr ValueTypeRow kValueTypes[] = {
    {kValueInteger, 1}, {kValueInteger, 2}, {kValueInteger, 4}, {kValueInteger, 8},
    {kValueInteger, 16}, {kValueFloat, 4}, {kValueFloat, 8},
};
// Codes past the table are floating values of 8 bytes.
const ValueTypeRow& value_type_row(int code) {
  constexpr int last = static_cast<int>(std::size(kValueTypes)) - 1;
  return kValueTypes[code < 0 ? 0 : code > last ? last : code];
}

// The value type bits of a formatted value.
int value_type_bits(const typed_value& v) {
  if (v.kind == kValueFloat) return v.size == 4 ? 0x5000000 : 0x6000000;
  switch (v.size) {
    case 2: return 0x1000000;
    case 4: return 0x2000000;
    case 8: return 0x3000000;
    default: return 0;
  }
}

// The first pending message as the windows show it, without its number;
// the messages are cleared.
std::string pending_text() {
  std::string text;
  if (const deb_error_entry* e = err_entry_at(0)) {
    text = message_line(*e, DebMessageLanguage());
    const size_t head = text.find(": ");
    if (text.rfind("*** ", 0) == 0 && head != std::string::npos) text.erase(0, head + 2);
  }
  err_clear();
  return text;
}

void drop_notices() {
  if (CDebCore* core = DebGetCore()) core->messages().DropWarnings();
  else err_remove_notices();
}

bool plain_register_type(uint16_t base) {
  base &= static_cast<uint16_t>(~kBaseHasFunction);
  return base == kBaseChar || base == kBaseInteger || base == kBaseBit || base == kBaseBitField;
}

const char* aggregate_text(uint16_t base) {
  switch (base & ~kBaseHasFunction) {
    case kBaseUnion: return "union {...}";
    case kBaseClass: return "class {...}";
    case kBaseNamespace: return "namespace {...}";
    default: return "struct {...}";
  }
}

// Evaluates text in the radix (0 keeps the engine's).
int evaluate_in_radix(const std::string& text, int radix, typed_value& out) {
  const int saved = radix_get_cmd();
  if (radix) radix_set_cmd(radix);
  const int result = eval_to_typed_value(text.c_str(), &out);
  if (radix) radix_set_cmd(saved);
  return result;
}

// A floating value is written from its bits: a hexadecimal literal (and
// the binary and octal ones, rewritten as one) given for a floating
// target is its bit pattern, not a number to convert.
void take_as_bit_pattern(const std::string& source, uint32_t size, typed_value& number) {
  const size_t at = source.find_first_not_of(" \t");
  if (number.kind != kValueInteger || at == std::string::npos || source.compare(at, 2, "H'") != 0) return;
  const i64_value bits = number.value;
  number = typed_value{};
  number.kind = kValueFloat;
  number.size = size;
  number.is_signed = 1;
  // A floating value's bytes stand in the target's order.
  if (size == 4) tgt_put32(bits.low, number.bytes);
  else tgt_put64(bits, number.bytes);
}

}  // namespace

int CDebVarTable::IsRegisterVariable(int handle) const {
  const Variable* v = at(handle);
  if (!v || !v->result.is_symbol) return 0;
  const SymbolInfo& info = v->result.info;
  return info.storage == kStorageRegister && info.leading_derivations == 0 && plain_register_type(info.base_type);
}

int CDebVarTable::IsRegisterArray(int handle) const {
  const Variable* v = at(handle);
  if (!v || !v->result.is_symbol) return 0;
  const SymbolInfo& info = v->result.info;
  if (info.storage < kStorageGlobal || info.storage > kStorageStatic5) return 0;
  if (!plain_register_type(info.base_type) || info.leading_derivations == 0 || !info.derivations) return 0;
  for (int i = 0; i < info.leading_derivations; ++i)
    if ((info.derivations[i].bits & kStepKindMask) != kStepArray) return 0;
  return 1;
}

int CDebVarTable::IsScalar(int handle) {
  const Variable* v = at(handle);
  if (!v) {
    err_clear();
    return 0;
  }
  // An expression has no type of its own to be plain.
  if (!v->result.is_symbol || v->result.info.leading_derivations != 0 || var_classify(v->result.info) != kVarScalar)
    return 0;
  EvalResult now;
  if (expr_parse(v->text.c_str(), &now) != 0) {
    err_clear();
    return 0;
  }
  return 1;
}

void CDebVarTable::SetValueType(int handle, int code) {
  Variable* v = at(handle);
  if (!v) return;
  v->value_type = code;
  const ValueTypeRow& row = value_type_row(code);
  deb_addr where = v->result.address;
  if (!v->result.has_address) where = deb_addr{static_cast<uint32_t>(v->result.value.value.low), 0, 0};
  typed_value read{};
  read.kind = row.kind;
  read.size = row.size;
  if (mem_read_value(&where, &read) == 0) {
    v->result.value = read;
    v->result.value_loaded = 1;
  }
}

int CDebVarTable::WriteText(int handle, uint32_t flags, const std::string& text, int radix) {
  const Variable* v = at(handle);
  if (!v) return err_push(kErrUnknownVariable), -1;
  const uint32_t cls = flags & kVarClassMask;
  const bool by_own_type = cls != kVarUnshowable && cls != kVarExpression;
  const int code = static_cast<int>((flags & kVarTypeMask) >> kVarTypeShift);
  const ValueTypeRow& row = value_type_row(code);
  // A character constant typed is compared in the program's code.
  std::string source = DebTypedInProgramCode(text);
  // Floating values are read from their bit patterns.
  if (!by_own_type && row.kind == kValueFloat && DebConvertLiteral(text, source) != 0) return -1;
  typed_value number{};
  if (by_own_type) {
    EvalResult object;
    if (expr_parse(v->text.c_str(), &object) != 0) return -1;
    const int type = exam_display_type(&object, false);
    if (exam_is_float(type) && DebConvertLiteral(text, source) != 0) return -1;
    if (evaluate_in_radix(source, radix, number) != 0) return -1;
    if (exam_is_float(type)) take_as_bit_pattern(source, static_cast<uint32_t>(exam_unit_size(type)), number);
    return enter_write_by_type(&object, type, &number) == 0 ? 0 : -1;
  }
  if (evaluate_in_radix(source, radix, number) != 0) return -1;
  if (row.kind == kValueFloat) take_as_bit_pattern(source, row.size, number);
  if (number.kind != row.kind || row.size > 8) return err_push(kErrTypeMismatch), -1;
  deb_addr where{};
  if (GetValue(handle, flags, where) != 1) return err_push(kErrUnknownVariable), -1;
  typed_value written = number;
  // A precision lost on the way is a notice, not a failure.
  if (row.kind == kValueFloat && number.size != row.size) value_convert(&written, row.size == 4 ? 0 : 1);
  written.size = row.size;
  return mem_write_value(&where, &written) == 0 ? 0 : -1;
}

int CDebVarTable::FormatValue(int handle, uint32_t cls, std::string& out, int radix, int with_value, int with_address,
                              const int* first, const int* last, int* is_enum, uint32_t* enum_value) {
  // The memory read-ahead of an aggregate only fills a target's cache,
  // which no target here keeps.
  (void)with_value, (void)first, (void)last;
  out.clear();
  if (is_enum) *is_enum = 0;
  drop_notices();
  const Variable* v = at(handle);
  cls &= kVarClassMask;
  if (!v || cls == kVarInvalid || err_count() > 0) return out = pending_text(), -1;
  std::string suffix;
  if (with_address && v->result.is_symbol) {
    const char* reg = IsRegisterVariable(handle) ? reg_name_of_id(v->result.info.reg) : nullptr;
    DebValue address;
    address.SetInt(v->result.address.address);
    suffix = " (";
    suffix += reg ? std::string(reg) : address.Format();
    suffix += ')';
  }
  if (cls == kVarStruct) {
    out = aggregate_text(v->result.info.base_type);
    return out += suffix, kNoValue;
  }
  if (cls == kVarArray) {
    const int count = GetDimension(handle);
    out = '[';
    if (count > 0) out += std::to_string(count);
    out += ']';
    return out += suffix, kNoValue;
  }
  typed_value value{};
  if (v->value_type >= 0) {
    // Shown as another value type: the memory the variable names, read
    // as that type.
    deb_addr where{};
    if (GetValue(handle, cls, where) != 1) return out = pending_text(), -1;
    value.kind = value_type_row(v->value_type).kind;
    value.size = value_type_row(v->value_type).size;
    if (mem_read_value(&where, &value) != 0) return out = pending_text(), -1;
  } else {
    EvalResult now;
    if (expr_parse(v->text.c_str(), &now) != 0) return out = pending_text(), -1;
    if (!now.value_loaded && now.has_address && expr_result_read(&now) != 0) return out = pending_text(), -1;
    value = now.value;
  }
  const int shown_radix = radix == 0 && value.kind != kValueInteger ? 10 : radix;
  char text[kValueTextSize] = "";
  if (!val_to_text(text, &value, shown_radix, 1)) text[0] = '\0';
  std::string value_text = text[0] == ' ' ? text + 1 : text;
  out = value_text;
  if (cls == kVarEnum && v->result.is_symbol && v->result.info.type_description) {
    const int32_t low = static_cast<int32_t>(value.value.low);
    for (const dbg_symbol* m = v->result.info.type_description->first_member; m; m = m->next) {
      if (sym_kind(m) == kSymEnumerator && m->value == low && m->name) {
        out = m->name;
        out.append(1, '(').append(value_text).append(1, ')');
        if (is_enum) *is_enum = 1;
        if (enum_value) *enum_value = static_cast<uint32_t>(low);
        break;
      }
      if (m->kind & kLastOfBody) break;
    }
  }
  out += suffix;
  return value_type_bits(value);
}
