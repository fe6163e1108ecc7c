// The variable table's listings: the locals of the current scope and the
// members of a structure variable, taken up again by position after the
// symbols changed under them; and the symbol texts of addresses.
#include <cstring>
#include <string_view>

#include "debugger/core/state/var_table.h"
#include "debugger/core/state/var_table_record.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/symbols/class_listing.h"
#include "debugger/engine/symbols/class_members.h"
#include "debugger/engine/symbols/decl_printer.h"
#include "debugger/engine/symbols/demangle.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/symbols/engine_queries.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/symbol_lookup.h"
#include "debugger/engine/symbols/symbol_texts.h"

namespace {

inline constexpr int kSymbolTextSize = 2048;
inline constexpr int kNotFound = 17;
// The decoder's first buffer; a longer text gets what it asked for and as
// much again.
inline constexpr size_t kDecodedRoom = 2048;

// The last part of a name qualified by classes: the text after the last
// "::" that stands before the argument list.
const char* unqualified(const char* name) {
  const char* open = std::strchr(name, '(');
  const char* last = name;
  for (const char* p = name; *p && (!open || p < open); ++p)
    if (p[0] == ':' && p[1] == ':') last = p + 2;
  return last;
}

const char* shown_name(const dbg_symbol* s) {
  return s->display_name && *s->display_name ? s->display_name : s->name;
}

}  // namespace

// Member functions and static members have no place in an object.
bool CDebVarTable::IsSimpleVariable(const dbg_symbol* s) { return DebIsSimpleVariable(s); }

int CDebVarTable::DeclarationText(const SymbolInfo& symbol, std::string& out) {
  char buffer[kDeclarationSize] = "";
  const int r = type_print_decl(&symbol, buffer, sizeof buffer);
  out = buffer;
  return r;
}

int CDebVarTable::DeclarationTextEx(const SymbolInfo& symbol, const char* name, std::string& out) {
  // The printer reads the name from the entry: a copy carries the caller's.
  SymbolInfo renamed = symbol;
  renamed.name = name ? name : "";
  renamed.display_name = nullptr;
  return DeclarationText(renamed, out);
}

// The type is the declaration of nothing: without a name.
int CDebVarTable::TypeText(const SymbolInfo& symbol, std::string& out) {
  const int r = DeclarationTextEx(symbol, "", out);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return r;
}

bool CDebVarTable::IsHiddenMember(const char* name, const std::vector<BaseEntry>* bases) {
  if (!name) return true;
  static constexpr const char* kHidden[] = {"__C", "__E", "__N", "__bitfield", "__vptr", "__SO"};
  const char* bare = unqualified(name);
  for (const char* prefix : kHidden)
    if (std::strncmp(bare, prefix, std::strlen(prefix)) == 0) return true;
  struct BasePart {
    const char* prefix;
    int flag;
  };
  static constexpr BasePart kBaseParts[] = {{"__v_", 0}, {"__p_", 1}, {"__b_", 1}};
  if (!bases) return false;
  for (const BasePart& part : kBaseParts) {
    const size_t n = std::strlen(part.prefix);
    if (std::strncmp(bare, part.prefix, n) != 0) continue;
    for (const BaseEntry& b : *bases)
      if (b.flag == part.flag && b.name == bare + n) return false;
    return true;
  }
  return false;
}

void CDebVarTable::StripScope(std::string& name) { name = unqualified(name.c_str()); }

std::string CDebVarTable::FormatFunctionName(const char* encoded, bool cut_arguments) {
  if (!encoded) return {};
  std::string text(kDecodedRoom, '\0');
  int truncated = 0;
  size_t required = 0;
  int whole = cpp_demangle(encoded, text.data(), text.size(), &truncated, &required);
  if (!whole && truncated) {
    text.assign(required + kDecodedRoom + 1, '\0');
    whole = cpp_demangle(encoded, text.data(), text.size(), &truncated, &required);
  }
  text = whole ? std::string(text.c_str()) : std::string();
  const std::string_view code(encoded);
  if (code.find("__tm__") != std::string_view::npos) {
    // The return type before the name is dropped.
    const size_t open = text.find_first_of("(<");
    const size_t blank = open == std::string::npos ? std::string::npos : text.rfind(' ', open);
    if (blank != std::string::npos) text.erase(0, blank + 1);
  }
  if (cut_arguments && code.find("__F") != std::string_view::npos)
    if (const size_t open = text.find('('); open != std::string::npos) text.resize(open);
  return text.empty() ? std::string(encoded) : text;
}

int CDebVarTable::NextLocal(int& position, std::string& name) {
  Walk& w = local_walk_;
  SymbolInfo d{};
  const bool fresh = position == 0 || w.position != position || w.loads != loads_ ||
                     w.engine_generation != sym_enum_generation();
  if (fresh) {
    // The engine has one symbol cursor: another listing since ours
    // moved it, so it is opened again and stepped to where we were.
    w = Walk{};
    if (sym_lookup_text(&d, nullptr) != kEnumLocals) return 0;
    w.engine_generation = sym_enum_generation();
    w.loads = loads_;
    for (int skipped = 0; skipped < position; ++skipped)
      if (!sym_enum_next(&d)) return 0;
  }
  while (sym_enum_next(&d)) {
    ++position;
    const uint16_t kind = d.kind & kKindMask;
    if ((kind == kSymVariable || kind == kSymAlias) && d.name && *d.name) {
      name = d.name;
      w.position = position;
      return 1;
    }
  }
  w.position = -1;
  return 0;
}

// The next member of the handle's structure that a listing shows, from
// the walk's place (opened again by position when it went stale); null
// at the end.
const void* CDebVarTable::member_at(int handle, Walk& w, int& position) {
  const bool fresh = position == 0 || w.position != position || w.loads != loads_ || w.handle != handle;
  const dbg_symbol* s = static_cast<const dbg_symbol*>(w.cursor);
  if (fresh) {
    w = Walk{};
    const Variable* v = at(handle);
    if (!v || !v->result.is_symbol || !v->result.info.type_description) return nullptr;
    // A pointer to a structure opens on the members of what it points at.
    const SymbolInfo& info = v->result.info;
    const bool pointer = info.leading_derivations == 1 && info.derivations &&
                         (info.derivations->bits & kStepKindMask) == kStepPointer;
    if (info.leading_derivations != 0 && !pointer) return nullptr;
    w.handle = handle;
    w.loads = loads_;
    s = v->result.info.type_description->first_member;
    for (int skipped = 0; s && skipped < position; ++skipped)
      s = (s->kind & kLastOfBody) ? nullptr : s->next;
  }
  for (; s; s = (s->kind & kLastOfBody) ? nullptr : s->next) {
    ++position;
    if (IsSimpleVariable(s) || !s->name || !*s->name || IsHiddenMember(shown_name(s))) continue;
    w.cursor = (s->kind & kLastOfBody) ? nullptr : s->next;
    w.position = position;
    return s;
  }
  w.position = -1;
  return nullptr;
}

int CDebVarTable::NextMember(int handle, int& position, std::string& name) {
  const auto* s = static_cast<const dbg_symbol*>(member_at(handle, member_walk_, position));
  if (!s) return 0;
  name = unqualified(shown_name(s));
  return 1;
}

int CDebVarTable::NextMemberClass(int handle, int& position, uint32_t& cls) {
  const auto* s = static_cast<const dbg_symbol*>(member_at(handle, member_class_walk_, position));
  if (!s) return 0;
  SymbolInfo info{};
  sym_info_from_symbol(&info, s);
  cls = var_classify(info);
  return 1;
}

int CDebVarTable::NextClass(int& position, ClassEntry& out) const {
  if (dbg_language_byte() != kLanguageCpp) return 0;
  return class_next(&position, &out);
}

int CDebVarTable::NextClassMember(int& position, const std::string& class_name, const dbg_symbol*& out) const {
  if (dbg_language_byte() != kLanguageCpp) return 0;
  out = class_member_next(class_name.c_str(), &position);
  return out != nullptr ? 1 : 0;
}

const dbg_symbol* CDebVarTable::FindClass(const std::string& name) const {
  return dbg_language_byte() == kLanguageCpp ? class_find(name.c_str()) : nullptr;
}

int CDebVarTable::AddressToSymbolText(uint32_t address, std::string& out) const {
  char text[kSymbolTextSize + 1] = "";
  out.clear();
  if (addr_to_symbol_text(address, text, kSymbolTextSize) != 1) return kNotFound;
  out = text;
  return 0;
}

int CDebVarTable::AddressToLineText(uint32_t address, std::string& out) const {
  if (AddressToSymbolText(address, out) == 0) return 0;
  std::string file;
  int line = 0;
  if (!AddressToFileLine(address, file, line)) return kNotFound;
  out = file;
  out += '$';
  out += std::to_string(line);
  return 0;
}

int CDebVarTable::AddressToSymbolOrLine(uint32_t address, std::string& out) const {
  if (AddressToSymbolText(address, out) != 0) return AddressToLineText(address, out);
  SymbolInfo info{};
  sym_ref ref{};
  const bool parsed = sym_parse(out.c_str(), &ref) == 0;
  const int found = parsed ? sym_lookup(&info, &ref, kLookupScope, 0) : 0;
  if (parsed) sym_ref_free(&ref);
  err_clear();
  if (found != 1) {
    // A name the symbols cannot take back is no address expression.
    out.clear();
    return 0;
  }
  // A plain value's name reads as its contents: "&" makes it its address.
  const bool function = (info.kind & kKindMask) == kSymFunction || (info.base_type & kBaseHasFunction);
  if (!function && info.leading_derivations == 0 && var_classify(info) == kVarScalar)
    out = std::string(1, '&').append(out);
  return 0;
}

int CDebVarTable::AddressToFileLine(uint32_t address, std::string& file, int& line) const {
  SourcePosition where{};
  if (addr_to_line(address, &where) != 1 || !where.file) return 0;
  file = where.file;
  line = static_cast<int>(where.line);
  return 1;
}

int CDebVarTable::FindSymbolSource(const std::string& text, std::string& file, int& line) const {
  SymbolInfo info{};
  const int found = FindSymbolInteractive(text, info, true);
  if (found == kCancelled) return kCancelled;
  if (found != 1) return kNoSuchSymbol;
  // Only code has a source line: a function or a label.
  const uint16_t kind = info.kind & kKindMask;
  if (kind != kSymFunction && kind != kSymLabel) return -1;
  return AddressToFileLine(static_cast<uint32_t>(info.value), file, line) ? 0 : -1;
}

int CDebVarTable::ParseAddress(const std::string& text, deb_addr& out) const {
  return eval_to_deb_addr(text.c_str(), &out) == 0 ? 0 : -1;
}
