// Entering the built-in functions before the first token, and the checks
// and rewrites their calls get.
#include <cstring>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/pools.h"
#include "toolchain/cc/parser/expressions/call_messages.h"
#include "toolchain/cc/parser/expressions/builtins.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/declarations/storage_classes.h"

namespace cc {

namespace {

// The INF/lib flag gives the library knowledge: the optimisation flag
// byte selects the library groups.
constexpr uint8_t kLibraryFlagByte = 0x37;

// kNone maps to index 0, a cell that builtin_enter() leaves null.
size_t slot_index(BuiltinSlot s) { return static_cast<size_t>(s); }

IdentRec* enter_ident(FrontRun& run, const char* text) {
  return ident_enter(run.scopes, run.scopes.ordinary, text, static_cast<uint32_t>(std::strlen(text)));
}

// The scanf names are entered only when message level 5 is on; below it their cells stay null.
// `*ellipsis*` cannot be spelled as a C identifier, so no name in the program can match it.
void record_known(FrontRun& run) {
  static constexpr struct {
    KnownIdent which;
    const char* text;
  } kNames[] = {{KnownIdent::kPrintf, "printf"},   {KnownIdent::kFprintf, "fprintf"},
                {KnownIdent::kSprintf, "sprintf"}, {KnownIdent::kStrcpy, "strcpy"},
                {KnownIdent::kStrlen, "strlen"},   {KnownIdent::kMemcpy, "memcpy"},
                {KnownIdent::kVaAlist, "__builtin_va_alist"}, {KnownIdent::kEllipsis, "*ellipsis*"}};
  BuiltinState& b = run.calls.builtins;
  for (const auto& n : kNames) b.known[static_cast<size_t>(n.which)] = enter_ident(run, n.text);
  if (call_msg::level(run, 5)) {
    b.known[static_cast<size_t>(KnownIdent::kScanf)] = enter_ident(run, "scanf");
    b.known[static_cast<size_t>(KnownIdent::kSscanf)] = enter_ident(run, "sscanf");
    b.known[static_cast<size_t>(KnownIdent::kFscanf)] = enter_ident(run, "fscanf");
  }
}

// Fills a symbol by hand as an external file-scope function and files it under its row, its slot
// if it has one, and either the scope or the kept map. kSymBuiltin is the flag
// builtin_call_check() tests first, so without it a call would get none of the checks or rewrites.
void builtin_enter(FrontRun& run, const BuiltinRow& row) {
  TypeRec* type = builtin_signature_type(run, row.signature);
  if (!type) return;  // the tables' test reads every signature
  // Made to last the run, as the types of the signatures do.
  auto* sym = static_cast<SymbolRec*>(perm_zalloc_host(run.pools, sizeof(SymbolRec)));
  sym->rec_tag = kTagSymbol;
  sym->ident = enter_ident(run, row.name);
  sym->type = type;
  sym->sym_kind = kSymFunction;
  sym->sclass = kScExtern;
  sym->decl_level = 0;
  sym->scope_kind = kScopeFile;
  sym->linkage = kLinkExternal;
  sym->sflags = kSymBuiltin;
  sym->decl_file = stable_file_name(run);
  // Zero here, since builtins_init() clears the line before the tables are entered.
  sym->decl_line = run.diag.state().line;
  BuiltinState& b = run.calls.builtins;
  b.rows[sym] = &row;
  if (row.slot != BuiltinSlot::kNone) b.slots[slot_index(row.slot)] = sym;
  // A visible built-in is bound to its name but stays off the file
  // scope's list: the end of the unit neither checks nor dumps it.
  if (row.declare)
    sym_bind(sym, false);
  else
    b.kept[sym->ident] = sym;
}

void enter_table(FrontRun& run, BuiltinTable t, uint8_t groups = 0xff) {
  for (size_t i = 0; i < t.count; ++i)
    if (!t.rows[i].group || (t.rows[i].group & groups)) builtin_enter(run, t.rows[i]);
}

TreeNode* argument_value(TreeNode* arg) { return static_cast<TreeNode*>(arg->first); }

// Counts up to the first NUL, with the stored size as the limit. For "ab\0c" it gives 2, although
// 5 bytes are stored.
size_t text_length(const TreeNode* literal) {
  const auto* c = static_cast<const CntRec*>(literal->first);
  return strnlen(reinterpret_cast<const char*>(c->chars()), c->w[0]);
}

// Rewrites strcpy(d, "abc") as memcpy(d, "abc", 4). The caller must have made sure of two
// arguments. Without a memcpy symbol or a literal source it returns nullptr and the call stays a
// strcpy.
TreeNode* strcpy_as_memcpy(FrontRun& run, TreeNode* arguments) {
  BuiltinState& b = run.calls.builtins;
  SymbolRec* memcpy_sym = b.slots[slot_index(BuiltinSlot::kMemcpy)];
  TreeNode* source = arguments->second;
  const TreeNode* literal = address_of_literal(source);
  if (!memcpy_sym || !literal) return nullptr;
  const uint32_t stored = static_cast<const CntRec*>(literal->first)->w[0];
  // Copying the stored size is right only if the sole NUL is the last byte. "abc" stores 4 and has
  // length 3, so it passes; "ab\0c" stores 5 against 2 + 1 and is refused, because strcpy would
  // stop after 3 bytes.
  if (stored != text_length(literal) + 1) return nullptr;
  TreeNode* args = append_argument(run, nullptr, argument_node(run, argument_value(arguments)));
  append_argument(run, args, argument_node(run, argument_value(source)));
  append_argument(run, args, argument_node(run, int_constant_node(run, run.types.t_uint, stored)));
  TreeNode* callee = node_make1(run.trees, kNodeFunction, memcpy_sym->type, memcpy_sym);
  // Keeps builtin_call_check() from reporting a call site for the memcpy built here, which the
  // program did not write. It must be cleared again straight after, or later calls of the program
  // would go unreported.
  b.expanding = true;
  TreeNode* call = call_expression(run, callee, args);
  b.expanding = false;
  return call;
}

// Returns the error node for a wrong argument count and nullptr otherwise, so a bad register
// number only warns and the call is kept. A number that is not an integer constant passes without
// a message.
TreeNode* register_access(FrontRun& run, TreeNode* arguments) {
  const size_t count = argument_count(arguments);
  if (count < 2) {
    run.diag.error_of(m::kRegisterOneArgument);
    return run.trees.error;
  }
  if (count > 2) {
    run.diag.error_of(m::kRegisterTooManyArguments);
    return run.trees.error;
  }
  const TreeNode* number = strip_conversions(argument_value(arguments));
  if (number && number->node_kind == kNodeIntConst && number->first) {
    const int64_t n = const_int_value(static_cast<const CntRec*>(number->first));
    if (n < 0 || n >= 16) {
      run.diag.warning_of(m::kRegisterNumberRange);
      // Only the low four bits are kept: 17 becomes 1 and -1 becomes 15. The argument entry is
      // changed in place, and its type has to follow the new constant.
      TreeNode* low = int_constant_node(run, run.types.integer[kTyUChar], n & 0xf);
      arguments->first = low;
      arguments->type = low->type;
    }
  }
  return nullptr;
}

}  // namespace

// Conversions are stripped first, so a literal is still found beneath a cast or an implicit
// conversion.
const TreeNode* address_of_literal(TreeNode* arg) {
  const TreeNode* v = strip_conversions(argument_value(arg));
  if (!v || v->node_kind != kNodeAddressOf || !v->first) return nullptr;
  const auto* s = static_cast<const TreeNode*>(v->first);
  return s->node_kind == kNodeStringConst && s->first ? s : nullptr;
}

uint8_t builtin_library_groups(const FrontRun& run) { return run.opt.inf_lib ? kLibraryFlagByte : 0; }

void builtins_init(FrontRun& run) {
  // Must come first: it wipes the known identifiers, slots, rows and kept symbols that the steps
  // below fill.
  run.calls = CallState{};
  record_known(run);
  DiagState& d = run.diag.state();
  // A copy, not a reference, because the state itself is overwritten next and must be put back
  // before the program's own text is read.
  const std::optional<std::string> file = d.file;
  const int32_t line = d.line;
  d.file = "(builtin)";
  d.line = 0;
  const bool all = run.profile.all_builtins;
  if (!run.sw[Named::k20hNoInline] || all) enter_table(run, builtin_intrinsics());
  if (run.sw[Named::kBuiltinSignedMultiple] || all) enter_table(run, builtin_signed_helpers());
  if (run.sw[Named::kBuiltinUnsignedMultiple] || all) enter_table(run, builtin_unsigned_helpers());
  enter_table(run, builtin_register_access());
  if (run.sw.letter('o')) enter_table(run, builtin_trace_cover());
  // A program that declares every group takes the whole C library, and
  // the output helpers of the library's classes, whatever its options.
  if (const uint8_t groups = all ? kLibraryFlagByte : builtin_library_groups(run)) {
    enter_table(run, builtin_stdio_helpers(), groups);
    // 0xff also lets in rows outside the selected groups, such as main with group 0x40.
    enter_table(run, builtin_library(), all ? 0xff : groups);
  }
  d.file = file;
  d.line = line;
  branch_profile_start(run);
}

// Returns a node to put in place of the call, or nullptr to leave it. The strcpy rewrite is tried
// before the call site is reported, so a strcpy that becomes a memcpy is not reported, while one
// that stays a strcpy is.
TreeNode* builtin_call_check(FrontRun& run, TreeNode* call, TreeNode* arguments) {
  const TreeNode* function = static_cast<const TreeNode*>(call->first);
  const SymbolRec* callee = function ? node_symbol(function) : nullptr;
  if (!callee || !(callee->sflags & kSymBuiltin)) return nullptr;
  const BuiltinState& b = run.calls.builtins;
  // A slot whose table was not entered is null and the callee is not, so the test then simply
  // fails.
  auto is = [&](BuiltinSlot s) { return callee == b.slots[slot_index(s)]; };
  // A strcpy made a memcpy is no call of the program's to check.
  if (is(BuiltinSlot::kStrcpy) && argument_count(arguments) == 2)
    if (TreeNode* copy = strcpy_as_memcpy(run, arguments)) return copy;
  if (const BuiltinRow* row = builtin_row(run, callee); row && !b.expanding)
    check_site(run, CheckSite::kBuiltinCall, row->name);
  if (is(BuiltinSlot::kStrcpy)) return nullptr;
  if (is(BuiltinSlot::kRegload) || is(BuiltinSlot::kRegstore)) return register_access(run, arguments);
  // strlen of a literal folds to a constant of the call's own type: strlen("abc") becomes 3, and
  // strlen("ab\0c") becomes 2.
  if (is(BuiltinSlot::kStrlen) && argument_count(arguments) == 1) {
    if (const TreeNode* literal = address_of_literal(arguments))
      return int_constant_node(run, call->type, static_cast<int64_t>(text_length(literal)));
  }
  return nullptr;
}

const BuiltinRow* builtin_row(const FrontRun& run, const SymbolRec* sym) {
  const auto& rows = run.calls.builtins.rows;
  const auto it = rows.find(sym);
  return it == rows.end() ? nullptr : it->second;
}

bool builtin_type_unwritten(const FrontRun& run, const SymbolRec* sym) {
  const BuiltinRow* row = builtin_row(run, sym);
  // The string_view makes this a comparison of the text; two plain char pointers would compare
  // addresses.
  return row && row->signature == std::string_view("X");
}

// Only looks: the symbol stays in the kept map and unbound, unlike with builtin_declared_by().
SymbolRec* builtin_kept(const FrontRun& run, const IdentRec* name) {
  const auto& kept = run.calls.builtins.kept;
  const auto it = kept.find(name);
  return it == kept.end() ? nullptr : it->second;
}

// Hands out each kept symbol once. It leaves the map as it is bound, so a second declaration of
// the name gets nullptr here. Unnamed declarations and those below file level find nothing.
SymbolRec* builtin_declared_by(FrontRun& run, const SymbolRec* declaration) {
  auto& kept = run.calls.builtins.kept;
  const auto it = declaration->ident && declaration->decl_level == 0 ? kept.find(declaration->ident) : kept.end();
  if (it == kept.end()) return nullptr;
  // Read before the erase, which invalidates the iterator.
  SymbolRec* sym = it->second;
  kept.erase(it);
  sym_bind(sym, false);
  return sym;
}

// May be nullptr for the scanf names, so a caller must not take a match for granted when its own
// identifier is null too.
IdentRec* known_ident(const FrontRun& run, KnownIdent which) {
  return run.calls.builtins.known[static_cast<size_t>(which)];
}

}  // namespace cc
