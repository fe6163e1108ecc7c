#include "debugger/core/state/values.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>

#include "debugger/core/object/messages.h"
#include "debugger/engine/command/expand.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/symbols/symbol_texts.h"
#include "debugger/engine/text/paths.h"
#include "debugger/engine/text/value_text.h"
#include "debugger/engine/values/typed_values.h"
#include "platform/nocase.h"

namespace {

inline constexpr size_t kWorkSize = 2049;
inline constexpr size_t kListTextMax = 2048;

// Kinds by extension, in the order they are tried.
struct ExtensionKind {
  const char* extension;
  int kind;
};
inline constexpr ExtensionKind kExtensionKinds[] = {
    {".SUP", 0}, {".LST", 1}, {".PRC", 2}, {".ABS", 3}, {".IHX", 4}, {".EHX", 5}, {".HEX", 6},
    {".MHX", 7}, {".BIN", 8}, {".COV", 9}, {".LOG", 11}, {".C", 15},
};
static_assert(std::size(kExtensionKinds) == 12);

inline constexpr FileKindRow kFileKinds[] = {
    {0, ".SUP", 8328, 8402},  {1, ".LST", 8330, 8404},  {2, ".PRC", 8332, 8406},  {3, ".ABS", 8334, 8408},
    {4, ".IHX", 8336, 8410},  {5, ".EHX", 8338, 8412},  {6, ".HEX", 8339, 8413},  {7, ".MHX", 8340, 8414},
    {8, ".BIN", 8342, 8416},  {9, ".COV", 8344, 8418},  {10, ".C", 8349, 8425},   {11, ".LOG", 8346, 8422},
    {12, ".SRL", 8347, 8423}, {13, ".CSV", 8348, 8424}, {14, "", 8361, 8427},     {15, "", 8349, 8425},
};
static_assert(std::size(kFileKinds) == 16);
// The dialogs that take any file.
inline constexpr int kFileAnyKind = 16;
inline constexpr uint32_t kAnyFileFilter = 8426;

bool is_alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

void mask_to_size(typed_value& v) {
  switch (v.size) {
    case 1: v.value.low &= 0xFF, v.value.high = 0; break;
    case 2: v.value.low &= 0xFFFF, v.value.high = 0; break;
    case 4: v.value.high = 0; break;
    default: break;
  }
}

}  // namespace

DebValue::DebValue() {
  typed_.kind = kValueInteger;
  typed_.size = 4;
}

DebValue DebValue::InitInt(uint32_t value, int with_prefix) {
  DebValue v;
  v.address_form = false;
  v.radix = 0;
  v.prefix = with_prefix;
  v.SetInt(value);
  return v;
}

namespace {

// DebConvertLiteral without its message: false for a bad literal.
bool convert_literal(const std::string& text, std::string& out) {
  out = text;
  size_t at = text.find_first_not_of(" \t");
  if (at == std::string::npos || at + 1 >= text.size() || text[at + 1] != '\'') return true;
  const char mark = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
  if (mark != 'B' && mark != 'Q') return true;
  const size_t first = at + 2;
  size_t end = first;
  while (end < text.size() && is_alnum(text[end])) ++end;
  // The bits, most significant first.
  std::string bits;
  for (size_t i = first; i < end; ++i) {
    const int d = text[i] - '0';
    if (mark == 'B' && (d == 0 || d == 1)) {
      bits += text[i];
    } else if (mark == 'Q' && d >= 0 && d <= 7) {
      for (int b = 2; b >= 0; --b) bits += static_cast<char>('0' + ((d >> b) & 1));
    } else {
      return false;
    }
  }
  if (bits.empty()) return false;
  bits.insert(0, (4 - bits.size() % 4) % 4, '0');
  std::string hex;
  for (size_t i = 0; i < bits.size(); i += 4)
    hex += "0123456789ABCDEF"[(bits[i] - '0') << 3 | (bits[i + 1] - '0') << 2 | (bits[i + 2] - '0') << 1 |
                              (bits[i + 3] - '0')];
  // An octal digit holds three bits, so the octal text of whole bytes
  // runs a little past them: the hexadecimal text is cut back to the
  // whole bytes while it only loses leading zeros.
  const size_t byte_digits = std::max<size_t>(1, (end - first) * (mark == 'B' ? 1 : 3) / 8 * 2);
  while (hex.size() > byte_digits && hex[0] == '0') hex.erase(0, 1);
  out = text.substr(0, at) + "H'" + hex + text.substr(end);
  return true;
}

}  // namespace

int DebConvertLiteral(const std::string& text, std::string& out) {
  if (convert_literal(text, out)) return 0;
  out = text;
  return err_push(kErrOperand), -1;
}

int DebValue::Parse(const std::string& text) {
  char work[kWorkSize] = {};
  std::strncpy(work, text.c_str(), kWorkSize - 1);
  if (cmd_expand_args(work) != 0) return -1;
  if (address_form) return expr_to_addr(work, &address_);
  if (typed_.kind == kValueFloat) {
    std::string hex;
    if (DebConvertLiteral(work, hex) != 0) return -1;
    std::strncpy(work, hex.c_str(), kWorkSize - 1);
  }
  const uint32_t size = typed_.size;
  const int r = expr_to_int(work, &typed_, radix);
  if (typed_.kind == kValueFloat) {
    if (typed_.size != size) value_set_size(&typed_, static_cast<int>(size));
    return r;
  }
  typed_.size = size;
  mask_to_size(typed_);
  SetSigned(typed_.is_signed);
  return r;
}

int DebValue::ParseWithPrefix(const std::string& text, const std::string& with) {
  std::string t = text;
  if (t.size() >= 2 && t[1] == '\'' && std::strchr("HhDdQqBb", t[0])) t.erase(0, 2);
  return Parse(with + t);
}

int DebValue::ParseInRange(const std::string& text, uint32_t& out) {
  const int r = Parse(text);
  out = GetInt();
  if (r != 0) return r;
  return range_check && (out < range_min || out > range_max) ? 1 : 0;
}

int DebValue::ParseToInt(const std::string& text, uint32_t& out) {
  const int r = Parse(text);
  out = GetInt();
  return r;
}

void DebValue::SetInt(uint32_t v) {
  if (address_form) address_.address = v;
  else typed_.value = i64_from_uint(v);
}

void DebValue::SetI64(uint32_t status, uint32_t low, uint32_t high) {
  if (address_form) {
    address_.address = low;
    return;
  }
  typed_.value.status = status;
  typed_.value.low = low;
  typed_.value.high = high;
}

void DebValue::SetSigned(int flag) {
  typed_.is_signed = flag;
  saved_signed = flag;
}

uint32_t DebValue::GetInt() const { return address_form ? address_.address : typed_.value.low; }
uint32_t DebValue::GetHigh() const { return address_form ? 0 : typed_.value.high; }
i64_value DebValue::GetAsI64() const { return address_form ? i64_from_uint(address_.address) : typed_.value; }

std::string DebValue::Format() const {
  char text[kWorkSize] = {};
  if (show_symbol) {
    const uint32_t at = address_form ? address_.address : typed_.value.low;
    if (addr_to_symbol_text(at, text, static_cast<int>(sizeof text)) > 0 && text[0]) return text;
  }
  if (address_form) {
    const char* t = addr_value_to_text(text, &address_, radix, prefix);
    return t ? t : "";
  }
  typed_value v = typed_;
  v.is_signed = saved_signed;
  const char* t = val_to_text(text, &v, radix, prefix);
  if (!t) return "";
  std::string shown = t;
  // The engine shows floating bits in binary or octal; they read back
  // only in hexadecimal.
  if (typed_.kind == kValueFloat && !convert_literal(t, shown)) shown = t;
  return shown;
}

std::string DebValue::FormatWithSymbol() const {
  if (address_form) {
    char text[kWorkSize] = {};
    if (addr_to_symbol_text(address_.address, text, static_cast<int>(sizeof text)) > 0 && text[0]) return text;
  }
  return Format();
}

int CDebValueList::Parse(const std::string& text) {
  words_.clear();
  DebValue item = DebValue::InitInt(0, 1);
  item.SetSize(static_cast<uint32_t>(element_size_));
  const std::string t = text.substr(0, kListTextMax);
  size_t at = 0;
  while (at <= t.size()) {
    size_t comma = t.find(',', at);
    const bool last = comma == std::string::npos;
    const std::string part = t.substr(at, last ? std::string::npos : comma - at);
    // A trailing comma adds nothing.
    if (last && part.find_first_not_of(" \t") == std::string::npos && at > 0) break;
    if (const int r = item.Parse(part); r != 0) return r;
    if (element_size_ <= 4) Append(item.GetInt());
    else AppendI64(item.GetI64());
    if (last) break;
    at = comma + 1;
  }
  return 0;
}

std::string CDebValueList::Format() const {
  std::string out;
  DebValue item = DebValue::InitInt(0, 1);
  item.SetSize(static_cast<uint32_t>(element_size_));
  const size_t step = element_size_ > 4 ? 2 : 1;
  for (size_t i = 0; i + step <= words_.size(); i += step) {
    if (step == 2) item.SetI64(0, words_[i + 1], words_[i]);
    else item.SetInt(words_[i]);
    if (!out.empty()) out += ", ";
    out += item.Format();
  }
  if (out.size() > kListTextMax) out.resize(kListTextMax);
  return out;
}

void CDebValueList::SetWords(const uint32_t* values, size_t count) { words_.assign(values, values + count); }

std::vector<i64_value> CDebValueList::GetI64s() const {
  std::vector<i64_value> out;
  for (size_t i = 0; i + 1 < words_.size(); i += 2) out.push_back(i64_value{0, words_[i + 1], static_cast<int32_t>(words_[i])});
  return out;
}

i64_value CDebValueList::PopFirstI64() {
  if (words_.size() < 2) return i64_value{0, 0, 0};
  const i64_value v{0, words_[1], static_cast<int32_t>(words_[0])};
  words_.erase(words_.begin(), words_.begin() + 2);
  return v;
}

uint32_t CDebValueList::PopFirst() {
  if (words_.empty()) return 0;
  const uint32_t w = words_.front();
  words_.erase(words_.begin());
  return w;
}

int CDebFileName::kind_of(const std::string& name) {
  const char* ext = path_find_ext(name.c_str());
  if (!ext) return kFileLoadModule;
  for (const ExtensionKind& k : kExtensionKinds)
    if (plat::equal_nocase(ext, k.extension)) return k.kind;
  return kFileOther;
}

const std::string& CDebFileName::MakeAbsolute() {
  char path[520] = {};
  std::strncpy(path, text.c_str(), sizeof path - 1);
  path_make_absolute(path);
  Assign(path);
  return text;
}

const FileKindRow* DebFileKindRow(int kind) {
  return kind >= 0 && kind < static_cast<int>(std::size(kFileKinds)) ? &kFileKinds[kind] : nullptr;
}

const char* DebFileKindExtension(int kind) {
  const FileKindRow* r = DebFileKindRow(kind);
  return r ? r->extension : "";
}

uint32_t DebFileKindFilter(int kind) {
  if (kind == kFileAnyKind) return kAnyFileFilter;
  const FileKindRow* r = DebFileKindRow(kind);
  return r ? r->filter : 0;
}

std::string DebFileKindDescription(int kind) {
  const FileKindRow* r = DebFileKindRow(kind);
  return r ? DebMessageText(r->description, "") : std::string();
}
