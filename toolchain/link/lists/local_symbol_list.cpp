/*
 * Turns the debug records of a load module into a table of symbols grouped under module headings.
 * LocalSymbols takes the records in one pass and builds a list of LocalLine entries plus a table
 * of declared types for each module. Its state says whether a symbol is local to a function,
 * describes a type, or still collects modifiers. write_local_symbol_list() lets read() finish
 * before it prints the symbols, because marks such as "[]" and ")" and the tag of a type can come
 * in records after the symbol they belong to.
 */
#include "toolchain/link/lists/local_symbol_list.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "common/omf/module_reader.h"
#include "toolchain/link/lists/list_modules.h"
#include "toolchain/link/lists/load_module.h"
#include "toolchain/link/input/input_records.h"

namespace lnk {

namespace {

constexpr std::string_view kTitle = "Local Symbol List";
constexpr std::string_view kHeader = " --- symbol ---       -- kind --   --- val ---";
constexpr std::string_view kTypedHeader = " --- symbol ---       -- kind --   --- val ---     --- type ---";

// The debug records by kind, as the object module holds them.
enum DebugKind : uint8_t {
  kDebugStart = 0x30,
  kDebugModule = 0x32,
  kDebugSymbol = 0x34,
  kParameterRecord = 0x42,
  kBasicTypeRecord = 0x43,
  kArrayRecord = 0x46,
  kPointerRecord = 0x48,
  kMemberRecord = 0x4A,
  kTypedRecord = 0x50,
  kConfigRecord = 0x52,
  kFunctionRecord = 0x54,
  kLineRecord = 0x58,
  kEndRecord = 0x7F,
};
// A body shorter than its fields.
constexpr uint32_t kShortBody = 104;

// Symbol classes and storage codes.
enum SymbolClass : uint8_t {
  kFunction = 0,
  kVariable = 1,
  kLabel = 2,
  kNumber = 3,
  kTag = 4,
  kMember = 5,
  kEnumerator = 6,
  kArgument = 7,
  kTypeName = 8,
  kBitLabel = 9,
};
enum Storage : uint8_t { kRegister = 1, kGlobal = 2, kExternal = 3, kStatic = 4, kAutomatic = 6 };
// The kind of a configuration block that is a function's.
constexpr uint32_t kFunctionBlock = 1;
// The value kind of an absolute number that is a bit symbol.
constexpr uint8_t kBitNumber = 4;

// Columns of a symbol line.
constexpr int kNameColumn = 1;
// Locals stand two columns further in than other symbols and so have less room: 21 - 3 = 18
// characters for a name, against 21 - 1 = 20.
constexpr int kLocalNameColumn = 3;
constexpr int kNameEnd = 21;  // names end before this column
constexpr int kKindColumn = 25;
constexpr int kScopeColumn = 33;
constexpr int kValueColumn = 35;  // "0x", the digits from 37
constexpr int kTypeColumn = 51;
constexpr int kFrameDigits = 4;  // twice the address width

struct BasicTypeName {
  uint16_t number;
  std::string_view name;
};
inline constexpr BasicTypeName kBasicTypes[] = {
    {0, "----"},  {1, "char"},  {2, "unsigned char"},  {3, "short int"},     {4, "unsigned short int"},
    {5, "int"},   {6, "unsigned int"}, {7, "long int"}, {8, "unsigned long int"}, {11, "float"},
    {12, "double"}, {13, "long double"}, {15, "void"},
};
// Smaller type numbers are looked up in kBasicTypes, the others in the declared types of the
// symbol's module.
constexpr uint16_t kFirstDeclaredType = 16;

// Kinds of a declared type: struct 1, union 2, enum 3.
inline constexpr std::string_view kDeclaredKinds[] = {"", "struct", "union", "enum"};

struct DeclaredType {
  uint8_t kind = 0;
  std::string tag;
};

// One line of the list: a module heading or a symbol.
struct LocalLine {
  bool heading = false;
  uint32_t module = 0;  // the list's number, from 1
  // A view that owns nothing: the text it was taken from must outlive the line.
  std::string_view module_name;
  std::string name;
  uint8_t cls = 0;
  uint8_t storage = 0;
  bool in_function = false;
  std::string value;  // from column 37; empty: no value
  uint16_t type = 0;
  // The marks in the order their records came: a pointer record and then an array record with a
  // count of 2 give "*[][]".
  std::string modifiers;
};

// Pads with zeros up to the given number of digits but never cuts: with 4 digits 0x1A gives "001A"
// and 0x12345 gives "12345".
std::string hex_digits(uint64_t v, int digits) {
  char text[24];
  std::snprintf(text, sizeof text, "%0*llX", digits, static_cast<unsigned long long>(v));
  return text;
}

// "(", the bit position, ")".
std::string bit_text(uint32_t bit) {
  char text[16];
  std::snprintf(text, sizeof text, "(%u)", static_cast<unsigned>(bit));
  return text;
}

std::string byte_digits(std::span<const uint8_t> bytes) { return number_bytes_text(bytes, '0'); }

// Holds references to the run and to the module vector, so both must outlive it. The lines and
// types are complete only after read() has returned 0.
class LocalSymbols {
 public:
  LocalSymbols(LinkContext& run, const std::vector<const Module*>& modules) : run_(run), modules_(modules) {
    // Records name a module by its own number, the list by its place from 1; this map leads from
    // the first to the second.
    for (size_t n = 0; n < modules.size(); ++n) list_number_[modules[n]->number] = static_cast<uint32_t>(n + 1);
  }

  // Reads the debug records of the load module; 0, or 3 after the message.
  int read() {
    LoadModuleReader reader;
    if (const int rc = open_load_module(run_, reader)) return rc;
    for (;;) {
      if (const int rc = read_load_record(run_, reader, kDebugStart)) return rc;
      const uint8_t kind = reader.kind();
      if (kind == kEndRecord) break;
      // A start record alone does not count: a load module with nothing but start and end records
      // gets the "no debug" message instead of an empty table.
      if (kind != kDebugStart) any_debug_ = true;
      if (const int rc = take(reader, kind)) return rc;
    }
    finish_symbol();
    close_load_module(reader);
    return 0;
  }

  bool any_debug() const { return any_debug_; }
  bool any_symbol() const { return any_symbol_; }
  const std::vector<LocalLine>& lines() const { return lines_; }
  // Looking up a module without declared types adds an empty table for it, which is why types_ is
  // mutable.
  const std::unordered_map<uint16_t, DeclaredType>& types_of(uint32_t module) const { return types_[module]; }

 private:
  // The 3 goes back through take() and read() to the list function, which then ends before it
  // writes a line.
  int short_body() {
    message(run_, Msg::kInternal, std::nullopt, std::nullopt, kShortBody);
    return 3;
  }

  // The body of the record just read as the structure its kind decodes
  // to, by the object-file library's decoder; null when it is short.
  template <class T>
  const T* decoded(LoadModuleReader& reader) {
    // The result points into decoded_, which the next call fills anew, so take what is needed from
    // one record before decoding another.
    if (!decode_ok(omf::omf_decode_record(reader.decoder, reader.kind(), reader.body(), decoded_)))
      return nullptr;
    return omf::omf_as<T>(decoded_);
  }

  int take(LoadModuleReader& reader, uint8_t kind) {
    switch (kind) {
      case kDebugModule: {
        // Must come before the push_back below: that can move the lines and would leave pending_
        // pointing at freed memory.
        finish_symbol();
        const auto* h = decoded<omf::OmfDebugHeaderValue>(reader);
        if (!h) return short_body();
        const uint32_t number = h->value;
        module_ = number;
        // Nothing left open in one module may reach the next. Otherwise its first symbols could be
        // shown as locals, or dropped as members of a type.
        open_functions_.clear();
        blocks_.clear();
        open_function_blocks_ = 0;
        in_function_ = false;
        in_type_block_ = false;
        const auto it = list_number_.find(number);
        LocalLine h_line;
        h_line.heading = true;
        // A number the list does not know is taken as counting from 0: number 4 gives heading 5,
        // with an empty name when fewer than five modules are listed.
        h_line.module = it == list_number_.end() ? number + 1 : it->second;
        const size_t n = h_line.module - 1;
        h_line.module_name = n < modules_.size() ? modules_[n]->name : std::string_view{};
        list_module_ = h_line.module;
        lines_.push_back(h_line);
        return 0;
      }
      case kDebugSymbol: {
        finish_symbol();
        const auto* d = decoded<omf::OmfDebugSymbol>(reader);
        return d ? symbol(*d) : short_body();
      }
      case kFunctionRecord:
        finish_symbol();
        return 0;
      case kPointerRecord:
        // Without a pending symbol the mark is dropped. That is so for the members of a type,
        // since symbol() returns before it sets pending_ inside a type block.
        if (pending_) pending_->modifiers += '*';
        return 0;
      case kArrayRecord: {
        const auto* d = decoded<omf::OmfAddressPairList>(reader);
        if (!d) return short_body();
        if (pending_)
          for (uint32_t k = 0; k < d->count; ++k) pending_->modifiers += "[]";
        return 0;
      }
      case kTypedRecord: {
        const auto* d = decoded<omf::OmfDebugMode>(reader);
        if (!d) return short_body();
        const uint32_t code = d->kind;
        // Parentheses inside a type block belong to its members. Counting them would close the "("
        // of a listed symbol too early.
        if (in_type_block_) return 0;
        // The parameters listed between the two belong to the symbol that
        // opened the parentheses, which the closing one then ends.
        if (code == 0 && pending_) {
          pending_->modifiers += '(';
          // Kept as an index, not a pointer, because the parameters added before the ")" can make
          // the vector move its lines.
          open_functions_.push_back(static_cast<size_t>(pending_ - lines_.data()));
        } else if (code == 1 && !open_functions_.empty()) {
          lines_[open_functions_.back()].modifiers += ')';
          open_functions_.pop_back();
        }
        return 0;
      }
      case kBasicTypeRecord: {
        const auto* d = decoded<omf::OmfDebugReference>(reader);
        if (!d) return short_body();
        if (d->kind == 0) {
          finish_symbol();
          // The type number (the numbers up to 15 come marked) and the
          // declared kind of the type block it opens.
          types_[list_module_][static_cast<uint16_t>(d->reference)].kind = d->last;
          in_type_block_ = true;
        } else if (d->kind == 1) {
          finish_symbol();
          in_type_block_ = false;
        }
        return 0;
      }
      case kConfigRecord: {
        const auto* d = decoded<omf::OmfDebugValueList>(reader);
        if (!d) return short_body();
        // Blocks nest inside a function: its locals run to the end that
        // closes the function's own block.
        if (d->kind == 0) {
          // For a function block holding one inner block, the count goes 1, 1, 1, 0 over the two
          // starts and two ends, so in_function_ stays true until the function's own end. An end
          // with no open block changes nothing.
          blocks_.push_back(d->form == kFunctionBlock);
          if (blocks_.back()) ++open_function_blocks_;
        } else if (d->kind == 1 && !blocks_.empty()) {
          if (blocks_.back()) --open_function_blocks_;
          blocks_.pop_back();
        }
        in_function_ = open_function_blocks_ > 0;
        return 0;
      }
      default: return 0;
    }
  }

  // A symbol record through the debug-symbol sub-record table: its
  // storage and place, or its value.
  int symbol(const omf::OmfDebugSymbol& d) {
    LocalLine s;
    s.cls = d.type;
    s.type = static_cast<uint16_t>(d.reference);
    s.name = d.name;
    s.module = list_module_;
    s.in_function = in_function_;
    const omf::OmfDebugSub* sub = d.sub.get();
    switch (s.cls) {
      case kFunction:
      case kVariable:
      case kLabel:
      case kArgument: {
        s.storage = sub->mode;
        // Section address plus offset: 0x8000 and 0x12 give "008012". Registers and externals keep
        // an empty value, and the list then prints no "0x" for them.
        if (s.storage == kGlobal || s.storage == kStatic) s.value = hex_digits(section_address(sub->number) + sub->value, 6);
        if (s.storage == kAutomatic) s.value = hex_digits(sub->value, kFrameDigits);
        break;
      }
      case kNumber: {
        s.storage = sub->first;
        s.value = byte_digits(sub->mode >= 5 ? sub->more_bytes : sub->bytes);
        // kind_word() looks for this "(" to tell a bit from a plain number.
        if (sub->mode == kBitNumber) s.value += bit_text(sub->extra);
        break;
      }
      case kBitLabel: {
        s.storage = sub->first;
        s.value = hex_digits(section_address(sub->number) + sub->value, 6);
        s.value += bit_text(sub->last);
        break;
      }
      case kEnumerator: s.value = byte_digits(sub->bytes); break;
      case kTag: {
        // The tag names the declared type of its own type number.
        DeclaredType& t = types_[list_module_][s.type];
        // The tag and the kind are stored separately under one type number, so either may come
        // first. The first tag stays when more follow.
        if (t.tag.empty()) t.tag = s.name;
        return 0;
      }
      default: break;
    }
    // A type's members describe the type, not symbols of the module.
    if (in_type_block_) return 0;
    lines_.push_back(std::move(s));
    // Valid only until the next push_back; each path that adds a line therefore calls
    // finish_symbol() first.
    pending_ = &lines_.back();
    any_symbol_ = true;
    return 0;
  }

  void finish_symbol() { pending_ = nullptr; }

  // Gives 0 before the first module heading, for a module outside the list and for a section
  // number past its pieces; the symbol then shows its bare offset.
  uint32_t section_address(uint32_t section) const {
    const size_t n = list_module_ - 1;
    if (list_module_ == 0 || n >= modules_.size()) return 0;
    const Module& m = *modules_[n];
    return section < m.pieces.size() ? m.pieces[section]->a.address : 0;
  }

  LinkContext& run_;
  const std::vector<const Module*>& modules_;
  omf::OmfRecordPtr decoded_;
  std::unordered_map<uint32_t, uint32_t> list_number_;
  std::vector<LocalLine> lines_;
  mutable std::unordered_map<uint32_t, std::unordered_map<uint16_t, DeclaredType>> types_;
  LocalLine* pending_ = nullptr;
  std::vector<size_t> open_functions_;  // lines whose "(" is not closed yet
  std::vector<bool> blocks_;            // the open configuration blocks: a function's?
  size_t open_function_blocks_ = 0;     // of them, kept so no record rescans the nesting
  uint32_t module_ = 0;
  uint32_t list_module_ = 0;
  bool in_function_ = false;
  bool in_type_block_ = false;
  bool any_debug_ = false;
  bool any_symbol_ = false;
};

std::string_view kind_word(const LocalLine& s) {
  switch (s.cls) {
    case kFunction: return "Func.";
    case kVariable: return s.in_function ? "loc." : "Var.";
    case kLabel: return "Addr.";
    case kNumber: return s.value.find('(') != std::string::npos ? "bit" : "EQU";
    case kEnumerator: return "EQU";
    case kArgument: return "arg.";
    case kBitLabel: return "bit";
    default: return "???";
  }
}

char scope_letter(uint8_t storage) {
  return storage == kGlobal ? 'g' : storage == kStatic ? 's' : storage == kAutomatic ? 'a' : ' ';
}

// Leaves functions, variables, labels, numbers and bit labels, and of these only the ones not in a
// register, external or automatic. A static variable of a function is thus listed, one on the
// frame is not.
bool listed_in_simple_form(const LocalLine& s) {
  if (s.cls >= kTag && s.cls <= kTypeName) return false;
  return s.storage != kRegister && s.storage != kExternal && s.storage != kAutomatic;
}

// Joins the type's word and the marks: type 1 with "*" gives "char *". The space is the first
// thing given up: "char" and "[]" need 7 columns with it, so a room of 6 gives "char[]". The text
// is not cut here and may still be longer than the room.
std::string type_text(const LocalLine& s, const std::unordered_map<uint16_t, DeclaredType>& types, int room) {
  std::string word;
  if (s.type < kFirstDeclaredType) {
    // Stays for the numbers the table leaves out, such as 9, 10 and 14.
    word = "???";
    for (const BasicTypeName& b : kBasicTypes)
      if (b.number == s.type) word = b.name;
  } else if (const auto it = types.find(s.type); it != types.end() && it->second.kind < std::size(kDeclaredKinds) &&
                                                 it->second.kind > 0) {
    word = kDeclaredKinds[it->second.kind];
    if (!it->second.tag.empty()) {
      word += ' ';
      word += it->second.tag;
    }
  } else {
    word = "???";
  }
  std::string modifiers = s.modifiers;
  // The function's own type shows what it returns.
  if (s.cls == kFunction) std::erase_if(modifiers, [](char c) { return c == '(' || c == ')'; });
  if (modifiers.empty()) return word;
  if (static_cast<int>(word.size() + 1 + modifiers.size()) <= room) word += ' ';
  word += modifiers;
  return word;
}

}  // namespace

int write_local_symbol_list(LinkContext& run, const InputState& input) {
  return run_list(run, Phase::kLocalSymbols, "FSYM start", run.local_symbols_name, [&](ListPage& page) {
    const bool typed = run.settings.local_symbols_extended;
    const std::vector<const Module*> modules = linked_modules(run, input);
    LocalSymbols symbols(run, modules);
    if (const int rc = symbols.read()) return rc;
    write_module_lines(page, kTitle, modules);
    if (!symbols.any_debug() && !symbols.any_symbol()) {
      message(run, Msg::kNoDebugForList);
      return 0;
    }
    // Checked after the module lines are written, so a list maximum of 2 or more still leaves
    // those in the list and drops only the symbols.
    if (list_maximum(run) >= 2) return 0;
    page.new_page();
    page.set_column_header(column_header_line(page, typed ? kTypedHeader : kHeader));
    for (const LocalLine& s : symbols.lines()) {
      if (page.failed()) break;
      if (s.heading) {
        std::string heading = " === Module No. ";
        heading += std::to_string(s.module);
        heading += " (";
        heading += s.module_name;
        heading += ") ===";
        page.put(0, heading);
        page.write_data_line();
        continue;
      }
      // The filter works here and not in read(), so a module keeps its heading even when none of
      // its symbols is shown.
      if (!typed && !listed_in_simple_form(s)) continue;
      const int column = s.in_function ? kLocalNameColumn : kNameColumn;
      page.put_name(column, kNameEnd - column, s.name);
      page.put(kKindColumn, kind_word(s));
      page.put_char(kScopeColumn, scope_letter(s.storage));
      if (!s.value.empty()) {
        page.put(kValueColumn, "0x");
        page.put(kValueColumn + 2, s.value);
      }
      if (typed) page.put(kTypeColumn, type_text(s, symbols.types_of(s.module), page.name_width(kTypeColumn)));
      page.write_data_line();
    }
    return 0;
  });
}

}  // namespace lnk
