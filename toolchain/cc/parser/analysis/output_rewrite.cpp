// printf and fprintf statements whose format is plain text, %s and %c
// become calls of fputs, fputc and putchar: the format's text is written
// as it stands (a %% as one %), each conversion by its own call.
#include "toolchain/cc/parser/analysis/output_rewrite.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "toolchain/cc/parser/expressions/builtins.h"
#include "toolchain/cc/parser/expressions/calls.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/analysis/format_checks.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/expressions/operators.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr int kStandardOutput = 1;  // the index of stdout in the stream array

bool sjis_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool character_kind(const TypeRec* t) { return t && (t->kind == kTyChar || t->kind == kTySChar || t->kind == kTyUChar); }
bool aggregate(const TypeRec* t) { return t && (t->kind == kTyStruct || t->kind == kTyUnion || t->kind == kTyClass); }

std::string_view ident_text_of(const SymbolRec* sym) {
  if (!sym || !sym->ident || !sym->ident->name) return {};
  return {sym->ident->name->text(), sym->ident->name->length};
}

TreeNode* value_of(TreeNode* argument) { return static_cast<TreeNode*>(argument->first); }

// Works on one statement. statement settles which function is called and moves the arguments into
// temporaries; output_call then reads the format and hands it to simple or split. A null pointer
// means refusal in these later steps and travels up until statement keeps the call that was there.
class Rewrite {
 public:
  explicit Rewrite(FrontRun& run) : run_(run) {}

  bool statement(TreeNode* stmt) {
    auto* call = static_cast<TreeNode*>(stmt->first);
    if (!call || call->rec_tag != kTagTree || call->node_kind != kNodeCall) return false;
    const auto* function = static_cast<const TreeNode*>(call->first);
    if (!function || function->node_kind != kNodeFunction) return false;
    const SymbolRec* callee = node_symbol(function);
    if (!callee || !callee->ident) return false;
    if (callee->ident == known_ident(run_, KnownIdent::kPrintf))
      fprintf_ = false;
    else if (callee->ident == known_ident(run_, KnownIdent::kFprintf))
      fprintf_ = true;
    else
      return false;
    // Without fputs nothing is touched. fputc_ and putchar_ may stay null here; builtin_call
    // refuses when a piece needs the missing one.
    fputs_ = builtin("fputs");
    if (!fputs_) return false;
    fputc_ = builtin("fputc");
    putchar_ = builtin("putchar");
    std::vector<TreeNode*> arguments;
    for (auto* a = static_cast<TreeNode*>(call->second); a; a = a->second) {
      // Checked before the first temporary is made, so a call with such an argument is left
      // exactly as it was.
      if (aggregate(a->type)) return false;
      arguments.push_back(a);
    }
    TreeNode* assignments = nullptr;
    for (TreeNode* a : arguments) temporary(a, assignments);
    TypeRec* const t_int = run_.types.t_int;
    if (!assignments) assignments = int_constant_node(run_, t_int, 0);
    TreeNode* replacement = output_call(arguments);
    // The assignments are kept even when the rewrite is refused, because the old call's argument
    // entries now read the temporaries, which would otherwise be unset. A false result therefore
    // means that the call remains, not that the tree is unchanged.
    stmt->first = node_make(run_.trees, kNodeSequence, replacement ? replacement->type : call->type, assignments,
                            replacement ? replacement : call);
    return replacement != nullptr;
  }

 private:
  // Entries without a row are passed over. The const is cast away because builtin_call sets flags
  // on the symbol.
  SymbolRec* builtin(std::string_view name) {
    for (const auto& [sym, row] : run_.calls.builtins.rows)
      if (row && name == row->name) return const_cast<SymbolRec*>(sym);
    return nullptr;
  }

  // An argument that is not a constant is evaluated once, in its place,
  // into a temporary that the calls then read.
  void temporary(TreeNode* argument, TreeNode*& assignments) {
    TreeNode* value = value_of(argument);
    const TreeNode* bare = strip_conversions(value);
    // Integer constants, also under conversions, and string literals stay in place: output_call
    // must still find the literal format, and a constant can be copied freely.
    if (!value || bare->node_kind == kNodeIntConst || address_of_literal(argument)) return;
    TypeRec* type = argument->type ? argument->type : value->type;
    if (!type || !type->ir_kind) return;
    auto* sym = static_cast<SymbolRec*>(perm_zalloc_host(run_.pools, sizeof(SymbolRec)));
    sym->rec_tag = kTagSymbol;
    sym->type = type;
    sym->sym_kind = kSymObject;
    sym->sclass = kScAuto;
    sym->decl_level = 1;
    sym->scope_kind = kScopeBlock;
    sym->sflags = kSymUsed | kSymSet;
    sym->back_sym = temp_var(run_, type->ir_kind);
    TreeNode* store = node_make(run_.trees, kNodeAssign, type, reference(sym), value);
    // Chained in argument order: for p and q the result is (t1 = p, t2 = q).
    assignments = assignments ? node_make(run_.trees, kNodeComma, type, assignments, store) : store;
    argument->first = reference(sym);
  }

  TreeNode* reference(SymbolRec* sym) { return node_make1(run_.trees, kNodeSymbol, sym->type, sym); }

  // A new tree for each use: the stream of printf, or a new reference to
  // fprintf's temporary.
  TreeNode* stream() {
    if (fprintf_) {
      const TreeNode* v = value_of(arguments_[0]);
      if (!v || v->node_kind != kNodeSymbol) return nullptr;
      return node_make1(run_.trees, kNodeSymbol, v->type, v->first);
    }
    return standard_output();
  }

  // &_StreamArea[1], when the library header declared the stream array.
  TreeNode* standard_output() {
    // The declaration is checked before it is used, since a program may have its own _StreamArea:
    // it has to be an array object of structs whose tag is _FILE, or the same tag that the typedef
    // name FILE stands for.
    IdentRec* name = ident_enter(run_.scopes, run_.scopes.ordinary, "_StreamArea", 11);
    const SymbolRec* area = ident_visible(name);
    if (!area || area->sym_kind != kSymObject || !area->type || area->type->kind != kTyArray) return nullptr;
    const TypeRec* element = area->type->base;
    if (!element || element->kind != kTyStruct) return nullptr;
    const auto* tag = static_cast<const SymbolRec*>(element->upper);
    bool named = tag && tag->rec_tag == kTagSymbol && ident_text_of(tag) == "_FILE";
    if (!named) {
      const SymbolRec* file = ident_visible(ident_enter(run_.scopes, run_.scopes.ordinary, "FILE", 4));
      named = file && file->sym_kind == kSymTypeName && file->type && file->type->upper == element->upper;
    }
    if (!named) return nullptr;
    TreeNode* array = identifier_expression(run_, name);
    TreeNode* element_node = subscript(run_, array, int_constant_node(run_, run_.types.t_int, kStandardOutput));
    TreeNode* address = address_of(run_, element_node);
    return address == run_.trees.error ? nullptr : address;
  }

  // Links the values into an argument list in their order. A null function or value gives null, so
  // callers can pass on the results of stream and copy unchecked.
  TreeNode* builtin_call(SymbolRec* f, std::vector<TreeNode*> values) {
    if (!f || !f->type || f->type->kind != kTyFunction) return nullptr;
    f->sflags |= kSymUsed | kSymSet;
    TreeNode* list = nullptr;
    TreeNode* last = nullptr;
    for (TreeNode* v : values) {
      if (!v) return nullptr;
      TreeNode* a = argument_node(run_, v);
      if (last) last->second = a;
      else list = a;
      last = a;
    }
    TypeRec* result = f->type->base ? f->type->base : run_.types.t_int;
    return node_make(run_.trees, kNodeCall, result, node_make1(run_.trees, kNodeFunction, f->type, f), list);
  }

  TreeNode* literal(std::string_view text) {
    std::string bytes(text);
    // The sizes passed below include the terminating zero: "hi" goes in as three bytes.
    bytes.push_back('\0');
    return string_literal(run_, bytes.data(), bytes.size(), bytes.size(), &run_.types.templates[kTyChar]);
  }

  // The text fputs writes for a format without conversions.
  static std::string written(std::string_view format) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
      out += format[i];
      // Skips the second sign of a pair: "100%%" comes out as "100%".
      if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') ++i;
    }
    return out;
  }

  TreeNode* output_call(std::vector<TreeNode*>& arguments) {
    arguments_ = arguments;
    const size_t first = fprintf_ ? 1 : 0;
    if (arguments.size() <= first) return nullptr;
    // Builds a stream only to learn whether one can be had; the tree is dropped and each later
    // call makes its own. A printf of "%c" has to pass this too, although putchar takes no stream.
    if (!stream()) return nullptr;
    FormatText format;
    if (!literal_format(run_, arguments[first], &format)) return nullptr;
    const TreeNode* literal = address_of_literal(arguments[first]);
    if (!character_kind(literal->type ? literal->type->base : nullptr)) return nullptr;
    const std::string_view text = format.text.substr(0, format.text.find('\0'));
    std::vector<TreeNode*> rest;
    for (size_t i = first + 1; i < arguments.size(); ++i) rest.push_back(value_of(arguments[i]));
    // A lone conversion or a text of at most one byte goes straight to simple; "abc" or "%%" goes
    // through split, which comes back to simple with the collected text.
    if (text.size() < 2 || text == "%s" || text == "%c") return simple(text, rest, format.shift_jis);
    return split(text, rest, format.shift_jis);
  }

  TreeNode* simple(std::string_view text, const std::vector<TreeNode*>& values, bool shift_jis) {
    if (values.empty()) {
      // Without values any conversion is a reason to refuse, so printf("%s") with no argument
      // stays as it is, and so does a lone "%".
      if (format_walk(FormatText{text, shift_jis}, {}, nullptr) != 0) return nullptr;
      // The cast keeps the byte positive: 0xE9 is passed as 233, not as a negative value.
      if (text.size() == 1 && text[0] != '%')
        return builtin_call(fputc_, {int_constant_node(run_, run_.types.t_int, static_cast<unsigned char>(text[0])),
                                     stream()});
      return builtin_call(fputs_, {literal(written(text)), stream()});
    }
    if (values.size() != 1) return nullptr;
    TreeNode* v = values[0];
    if (text == "%s" && v->type && v->type->kind == kTyPointer) return builtin_call(fputs_, {copy(v), stream()});
    if (text == "%c" && v->type && v->type->tclass == 1)
      return fprintf_ ? builtin_call(fputc_, {copy(v), stream()}) : builtin_call(putchar_, {copy(v)});
    return nullptr;
  }

  // A second use of an argument's value: a temporary is read again, a
  // constant or literal is copied.
  TreeNode* copy(TreeNode* v) { return v ? node_copy(run_.trees, v) : nullptr; }

  // The format cut at its conversions: the text between them as one call
  // each, every conversion as a call of its own.
  TreeNode* split(std::string_view text, const std::vector<TreeNode*>& values, bool shift_jis) {
    // This scan has to agree with the loop below: it proves that each conversion is two bytes long
    // and has a value, which lets the loop index values without a check.
    if (!only_strings_and_characters(text, shift_jis, values.size())) return nullptr;
    // Each call is added on the right of a comma, so they run in text order: "a%sb" with p becomes
    // (((0, fputc('a')), fputs(p)), fputc('b')), stream arguments left out.
    TreeNode* chain = int_constant_node(run_, run_.types.t_int, 0);
    std::string buffer;
    size_t next = 0;
    const auto emit = [&](std::string_view piece, TreeNode* value) {
      std::vector<TreeNode*> one;
      if (value) one.push_back(value);
      TreeNode* c = simple(piece, one, shift_jis);
      if (!c) return false;
      chain = node_make(run_.trees, kNodeComma, c->type, chain, c);
      return true;
    };
    const auto flush = [&] {
      if (buffer.empty()) return true;
      const bool ok = emit(buffer, nullptr);
      buffer.clear();
      return ok;
    };
    for (size_t i = 0; i < text.size();) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if (shift_jis && sjis_lead(c) && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x20) {
        buffer.append(text.substr(i, 2));
        i += 2;
        continue;
      }
      if (c != '%') {
        buffer += static_cast<char>(c);
        ++i;
        continue;
      }
      if (i + 1 >= text.size()) return nullptr;
      if (text[i + 1] == '%') {
        // Kept doubled because simple counts the buffer's conversions before written halves the
        // pair; a single % could be counted as one and refused.
        buffer += "%%";
        i += 2;
        continue;
      }
      const char conversion = text[i + 1];
      i += 2;
      TreeNode* value = values[next++];
      FormatText merged;
      // literal_format takes an argument entry, so a copy of the value is wrapped in one for the
      // test, and the value itself stays free for emit.
      TreeNode* argument = value ? argument_node(run_, node_copy(run_.trees, value)) : nullptr;
      // A literal's text joins the buffer, unless fputs would have to
      // write a % of it as %%.
      if (conversion == 's' && argument && literal_format(run_, argument, &merged)) {
        const std::string_view piece = merged.text.substr(0, merged.text.find('\0'));
        if (piece.find('%') == std::string_view::npos) {
          // With "%s: %s" and the arguments "x" and p, the buffer grows to "x: " and one fputs
          // writes it before p's own call.
          buffer.append(piece);
          continue;
        }
      }
      // Pending text goes out first, or it would be written after the conversion that follows it.
      if (!flush()) return nullptr;
      if (!emit(conversion == 's' ? "%s" : "%c", value)) return nullptr;
    }
    if (!flush()) return nullptr;
    return chain;
  }

  // Every conversion is a bare %s or %c, as many as there are arguments.
  static bool only_strings_and_characters(std::string_view text, bool shift_jis, size_t arguments) {
    // The byte after % must be s, c or another %, so flags, widths and length letters are turned
    // down: "%5s" fails at the 5. Too many or too few arguments fail at the final comparison.
    size_t conversions = 0;
    for (size_t i = 0; i < text.size();) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if (shift_jis && sjis_lead(c) && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x20) {
        i += 2;
        continue;
      }
      ++i;
      if (c != '%') continue;
      if (i >= text.size()) return false;
      const char next = text[i++];
      if (next == '%') continue;
      if (next != 's' && next != 'c') return false;
      ++conversions;
    }
    return conversions == arguments;
  }

  FrontRun& run_;
  bool fprintf_ = false;
  SymbolRec* fputs_ = nullptr;
  SymbolRec* fputc_ = nullptr;
  SymbolRec* putchar_ = nullptr;
  // Set by output_call before it first asks for a stream; for fprintf, stream reads entry 0.
  std::vector<TreeNode*> arguments_;
};

}  // namespace

bool rewrite_output_statement(FrontRun& run, TreeNode* stmt) {
  if (!stmt || stmt->node_kind != kNodeStmt) return false;
  return Rewrite(run).statement(stmt);
}

}  // namespace cc
