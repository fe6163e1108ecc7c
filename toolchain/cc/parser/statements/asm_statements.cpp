// Asm statements: the text is scanned for references to C variables
// ({x} reads, [x] writes, {&x} takes the address); each reference is cut
// out of the text and becomes an operand node that remembers where it
// stood, so that the code generator can put the variable's location there.
#include "toolchain/cc/parser/statements/asm_statements.h"

#include <string>
#include <string_view>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/lexer/char_classes.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/statements/statements.h"
#include "toolchain/cc/parser/declarations/type_text.h"

namespace cc {

namespace {

constexpr uint8_t kNodeUndeclared = 4;

enum class Access : uint8_t { kRead, kWrite, kAddress };

// One reference as the scan found it: the name and where it stood in the
// text that is kept.
struct Reference {
  std::string_view name;
  Access access;
  size_t offset;
};

// The operands of one statement while its text is scanned.
class AsmOperands {
 public:
  explicit AsmOperands(FrontRun& run) : run_(run) {}

  // False, with the message given, when the reference ends the statement.
  bool add(const Reference& ref);
  TreeNode* list() const { return list_; }

 private:
  bool too_many(Access access);

  FrontRun& run_;
  TreeNode* list_ = nullptr;
  unsigned count_ = 0;
  unsigned reads_ = 0;
  unsigned writes_ = 0;
};

bool AsmOperands::too_many(Access access) {
  if (++count_ > kAsmMaxOperands) return true;
  // Every operand passes through the one accumulator: a second input would
  // overwrite the first and two outputs would receive one value.
  unsigned& same_way = access == Access::kWrite ? writes_ : reads_;
  return ++same_way > 1;
}

bool AsmOperands::add(const Reference& ref) {
  Diagnostics& diag = run_.diag;
  IdentRec* ident = ident_enter(run_.scopes, run_.scopes.ordinary, ref.name.data(),
                                static_cast<uint32_t>(ref.name.size()));
  SymbolRec* sym = ident_visible(ident);
  if (sym && (!sym->type || sym->type->kind == kTyError || sym->sym_kind == kSymError)) {
    diag.error_of(m::kAsmInvalidName, {ident_text(diag, ident)});
    return false;
  }
  Access access = ref.access;
  if (sym && sym->sym_kind == kSymObject && sym->type->kind == kTyArray && access == Access::kRead)
    access = Access::kAddress;
  if (too_many(access)) {
    diag.error_of(m::kAsmTooManyOperands);
    return false;
  }
  if (sym && sym->sym_kind == kSymTypeName) {
    diag.error_of(m::kAsmTypedefName, {ident_text(diag, ident)});
    return false;
  }
  if (!sym) {
    // Reported as any undeclared name is, and declared where it was met.
    undeclared(run_, node_make1(run_.trees, kNodeUndeclared, run_.types.t_int, ident));
    return false;
  }
  if (sym->sym_kind == kSymEnumerator) {
    diag.error_of(access == Access::kWrite ? m::kAsmEnumeratorStore : m::kAsmEnumeratorUse, {ident_text(diag, ident)});
    return false;
  }
  const TypeRec* type = sym->type;
  if (type->kind == kTyArray && access == Access::kWrite) {
    diag.error_of(m::kAsmArrayStore, {stmt::name_of(run_, sym)});
    return false;
  }
  const bool scalar = type->tclass >= 1 && type->tclass <= 3;
  if (sym->sym_kind != kSymObject || (!scalar && type->kind != kTyArray)) {
    diag.error_of(m::kAsmInvalidType, {type_text(run_, type), stmt::name_of(run_, sym)});
    return false;
  }
  TreeNode* variable = identifier_expression(run_, ident);
  if (stmt::is_error(run_, variable)) return false;
  static constexpr uint8_t kKinds[] = {kNodeAsmLoad, kNodeAsmStore, kNodeAsmAddr};
  static constexpr uint32_t kFlags[] = {kSymUsed, kSymSet, kSymOtherUse};
  sym->sflags |= kFlags[static_cast<unsigned>(access)];
  CntRec* offset = int_const(run_.ir, run_.types.t_int->ir_kind, 0, static_cast<uint32_t>(ref.offset));
  TreeNode* operand = node_make(run_.trees, kKinds[static_cast<unsigned>(access)], variable->type, variable,
                                reinterpret_cast<TreeNode*>(offset));
  operand->set_third(list_);
  list_ = operand;
  return true;
}

constexpr bool starts_name(int c) { return char_is(c, kClassAlpha); }

// The text with its references cut out; each reference goes to the
// operands as it is met. False after an error.
class AsmScan {
 public:
  AsmScan(FrontRun& run, std::string_view text, AsmOperands& operands) : run_(run), text_(text), operands_(operands) {}

  bool run();
  const std::string& kept() const { return kept_; }

 private:
  size_t skip_blanks(size_t i) const {
    while (i < text_.size() && is_blank(static_cast<unsigned char>(text_[i]))) ++i;
    return i;
  }
  int at(size_t i) const { return i < text_.size() ? static_cast<unsigned char>(text_[i]) : -1; }
  // The reference that starts at the bracket i: its end, or 0 when the
  // bracket is ordinary text; npos after an error.
  size_t reference(size_t i);

  FrontRun& run_;
  std::string_view text_;
  AsmOperands& operands_;
  std::string kept_;
};

size_t AsmScan::reference(size_t i) {
  const char open = text_[i];
  const char close = open == '[' ? ']' : '}';
  Access access = open == '[' ? Access::kWrite : Access::kRead;
  size_t j = skip_blanks(i + 1);
  if (open == '{' && at(j) == '&') {
    access = Access::kAddress;
    j = skip_blanks(j + 1);
    if (j >= text_.size()) {
      run_.diag.error_of(m::kAsmInvalidExpression);
      return std::string_view::npos;
    }
    if (!starts_name(at(j))) {
      run_.diag.error_of(m::kAsmIdentifierExpected);
      return std::string_view::npos;
    }
  } else if (!starts_name(at(j))) {
    return 0;
  }
  const size_t name_start = j;
  while (is_ident_char(at(j))) ++j;
  const std::string_view name = text_.substr(name_start, j - name_start);
  j = skip_blanks(j);
  if (j >= text_.size()) {
    run_.diag.error_of(m::kAsmInvalidExpression);
    return std::string_view::npos;
  }
  if (text_[j] != close) {
    run_.diag.error_of(m::kAsmCloserExpected, {close});
    return std::string_view::npos;
  }
  if (!operands_.add({name, access, kept_.size()})) return std::string_view::npos;
  return j + 1;
}

bool AsmScan::run() {
  kept_.reserve(text_.size());
  size_t i = 0;
  while (i < text_.size()) {
    const int c = at(i);
    if (c == '\\' || mb_lead(c, run_.lex.shift_jis)) {
      // The byte after an escape or a lead byte is never a bracket.
      kept_.append(text_.substr(i, 2));
      i += 2;
      continue;
    }
    if (c == ';') break;
    if (c == '[' || c == '{') {
      const size_t end = reference(i);
      if (end == std::string_view::npos) return false;
      if (end != 0) {
        i = end;
        continue;
      }
    }
    kept_.push_back(static_cast<char>(c));
    ++i;
  }
  // A comment follows the semicolon: kept as written.
  if (i < text_.size()) kept_.append(text_.substr(i));
  return true;
}

bool plain_char_string(const TreeNode* string) {
  if (string->node_kind != kNodeStringConst || !string->type || !string->type->base) return false;
  const TypeRec* t = string->type;
  return (t->kind == kTyArray || t->kind == kTyPointer) && t->base->kind == kTyChar;
}

}  // namespace

TreeNode* asm_text_node(FrontRun& run, const char* bytes, size_t length) {
  std::string text(bytes, length);
  text.push_back('\0');
  CntRec* data = char_const_new(run.ir, text.data(), static_cast<uint32_t>(text.size()));
  // The dimension outlives the temporary pool with the type that holds it.
  TypeRec* dimension_type = text.size() <= 0x7fff ? run.types.t_int : run.types.integer[kTyLong];
  TreeNode* dimension = node_alloc_perm(run.trees, kNodeIntConst);
  dimension->node_kind = kNodeIntConst;
  dimension->type = dimension_type;
  dimension->first = int_const(run.ir, dimension_type->ir_kind, 0, static_cast<uint32_t>(text.size()));
  TypeRec* array = type_make(run.types, kTyArray, 0, dimension);
  array->base = &run.types.templates[kTyChar];
  return node_make1(run.trees, kNodeStringConst, array, data);
}

void asm_statement_build(FrontRun& run, unsigned node_kind, TreeNode* string) {
  if (stmt::is_error(run, string)) return;
  if (!plain_char_string(string)) {
    run.diag.error_of(m::kAsmNotString);
    return;
  }
  TreeNode* text = string;
  AsmOperands operands(run);
  if (!run.sw[Named::kPlainAsm]) {
    const auto* data = static_cast<const CntRec*>(string->first);
    // The terminating zero is no part of the text.
    const size_t length = data->w[0] ? data->w[0] - 1 : 0;
    const std::string_view written(reinterpret_cast<const char*>(data->chars()), length);
    AsmScan scan(run, written, operands);
    if (!scan.run()) return;
    if (operands.list()) text = asm_text_node(run, scan.kept().data(), scan.kept().size());
  }
  TreeNode* node = statement_node(run, node_kind, nullptr, text);
  node->second = operands.list();
  append_statement(run, node);
}

}  // namespace cc
