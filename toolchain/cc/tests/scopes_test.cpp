/*
 * Drives the scope and identifier tables directly: the tests open and close scopes by hand,
 * declare symbols in them and look at the bindings, the symbol records or the text of the
 * warnings. An identifier record holds one file-scope symbol and a list of block symbols, and many
 * checks are about what scope_close does to these when a block ends. Flags, kinds and storage
 * classes decide whether a symbol is reported, copied to file scope or offered for reuse. The
 * current function, the warning switch and the statement trees are fields of the scope state, set
 * by the tests that need them.
 */
#include "toolchain/cc/parser/declarations/scopes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

class Scopes : public ::testing::Test {
 protected:
  // The order follows the arguments: the pools come first because ir_state_bind and scopes_init
  // take them, and the IR state is bound before consts_init and types_init receive it.
  void SetUp() override {
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    consts_init(run.ir);
    types_init(run.types, run.ir, run.sw, run.diag);
    scopes_init(s, run.pools, run.diag);
    out = std::tmpfile();
    run.sink.set_stream(out);
  }
  // The scopes are released first, while the stream that run.sink writes to is still open.
  void TearDown() override {
    scopes_release(s);
    std::fclose(out);
  }
  // Builds a symbol by hand and binds it at the current level. The identifier is filled in before
  // the declare call, which needs it to know what to bind. The storage class stays as sym_new left
  // it; a test that needs another sets it on the returned symbol, in time for the checks made when
  // the scope closes.
  SymbolRec* declare(const char* name, TypeRec* type, uint32_t flags = 0, uint8_t kind = kSymObject) {
    SymbolRec* sym = sym_new(s);
    sym->ident = ident_enter(s, s.ordinary, name, static_cast<uint32_t>(std::strlen(name)));
    sym->type = type;
    sym->sym_kind = kind;
    sym->sflags = flags;
    if (s.level == 0) sym_declare_global(s, sym);
    else sym_declare_here(s, sym);
    return sym;
  }
  // Reads the stream from its start on each call, so an earlier message is still there in a later
  // result.
  std::string output() {
    std::fflush(out);
    std::rewind(out);
    std::string r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, out)) r += buf;
    return r;
  }
  CcRun run;
  ScopeState s;
  std::FILE* out = nullptr;
};

TEST_F(Scopes, InnerDeclarationHidesTheGlobalOne) {
  SymbolRec* global = declare("x", run.types.t_int);
  SymbolRec* f = declare("f", type_make(run.types, kTyFunction, 0, nullptr), 0, kSymFunction);
  // The warning names the enclosing function, so this has to be set before the scope closes.
  s.function = f;
  s.unused_warnings = true;
  // Entering a known name returns its existing record, so x is the one the global declaration is
  // bound to.
  IdentRec* x = ident_enter(s, s.ordinary, "x", 1);
  scope_open(s);
  EXPECT_EQ(current_scope_code(s), kScopeBlock);
  SymbolRec* inner = declare("x", run.types.t_int);
  EXPECT_EQ(ident_visible(x), inner);
  scope_close(s);
  EXPECT_EQ(ident_visible(x), global);
  // Closing the block takes its binding off the identifier, and the file-scope symbol shows
  // through again.
  EXPECT_EQ(x->local_syms, nullptr);
  EXPECT_NE(output().find("W1023C: `x' unused in function `f'"), std::string::npos) << output();
}

TEST_F(Scopes, UnusedChecks) {
  s.function = declare("g", type_make(run.types, kTyFunction, 0, nullptr), 0, kSymFunction);
  s.unused_warnings = true;
  TypeRec* arr = type_make(run.types, kTyArray, 0, nullptr);
  scope_open(s);
  // Turns the scope just opened into a parameter scope, which is what gives q its own wording
  // below.
  scope_mark_param(s);
  declare("p", run.types.t_int);
  declare("q", run.types.t_int, kSymSet);
  declare("__builtin_va_alist", run.types.t_int);
  scope_open(s);
  declare("set", run.types.t_int, kSymSet);
  declare("arr", arr, kSymSet);
  // Either mark, kSymUsed here or kSymOtherUse on the next symbol, counts as a use and keeps the
  // symbol from being reported.
  declare("used", run.types.t_int, kSymUsed);
  declare("addr", run.types.t_int, kSymOtherUse);
  declare("ext", run.types.t_int)->sclass = kScExtern;
  declare("t", run.types.t_int, 0, kSymTypeName);
  scope_close(s);
  // The definition's parameter scope, at level 1, is checked as it closes.
  scope_close(s);
  const std::string o = output();
  // An int that is set but never read gets its own wording, while an array with the same mark is
  // reported as plainly unused.
  EXPECT_NE(o.find("`set' unused but it is set in function `g'"), std::string::npos) << o;
  EXPECT_NE(o.find("`arr' unused in function `g'"), std::string::npos) << o;
  // The closing quote is part of the search because the word "unused" in the messages also
  // contains "used".
  EXPECT_EQ(o.find("used'"), std::string::npos) << o;
  EXPECT_EQ(o.find("addr"), std::string::npos) << o;
  EXPECT_EQ(o.find("ext"), std::string::npos) << o;
  EXPECT_EQ(o.find("`t'"), std::string::npos) << o;
  // A parameter comes in set: set and never read, it is "parameter ...
  // unused"; without the set mark it is unused like any other symbol.
  EXPECT_NE(o.find("W1021C: parameter `q' unused in function `g'"), std::string::npos) << o;
  EXPECT_NE(o.find("W1023C: `p' unused in function `g'"), std::string::npos) << o;
  // It carries no marks, like p, yet its name exempts it.
  EXPECT_EQ(o.find("__builtin_va_alist"), std::string::npos) << o;
  EXPECT_EQ(s.level, 0);
}

TEST_F(Scopes, NoUnusedCheckBelowLevelOneOrOutsideFunctions) {
  scope_open(s);
  declare("a", run.types.t_int);
  scope_close(s);
  s.function = declare("h", type_make(run.types, kTyFunction, 0, nullptr), 0, kSymFunction);
  scope_open(s);
  declare("b", run.types.t_int);
  scope_close(s);
  // A prototype's parameter scope inside a body is no definition's.
  scope_open(s);
  scope_open(s);
  scope_mark_param(s);
  declare("c", run.types.t_int, kSymSet);
  scope_close(s);
  scope_close(s);
  // The stream is read once for all three shapes: a block outside a function, a block at level 1
  // inside one, and a parameter scope at level 2.
  EXPECT_EQ(output(), "");
}

TEST_F(Scopes, LongIdentifierWarnsOnce) {
  s.max_ident_length = 4;
  ident_enter(s, s.ordinary, "abcdef", 6);
  // This call finds the record made by the first one, and a name already in the table is not
  // reported again.
  ident_enter(s, s.ordinary, "abcdef", 6);
  // Four characters equal the limit, and only a longer name is reported.
  ident_enter(s, s.ordinary, "abcd", 4);
  const std::string o = output();
  EXPECT_NE(o.find("W1052C: length of identifier `abcdef' is longer than 4"), std::string::npos) << o;
  // The search resumes one character past the first message, so a second one for either name would
  // be found.
  EXPECT_EQ(o.find("W1052C", o.find("W1052C") + 1), std::string::npos) << o;
}

TEST_F(Scopes, IdentifierTables) {
  EXPECT_EQ(ident_hash("", 0), 0u);
  // The running value is multiplied by 65599 before the next byte is added: 97 * 65599 + 98 =
  // 6363201.
  EXPECT_EQ(ident_hash("ab", 2), 'a' * 65599u + 'b');
  EXPECT_EQ(ident_hash("abcdX", 5), ident_hash("abcdY", 5));  // the trailing bytes do not count
  IdentRec* a = ident_enter(s, s.ordinary, "abcdX", 5);
  // The two names share a hash value, so only a comparison of the whole text keeps them apart.
  EXPECT_NE(a, ident_enter(s, s.ordinary, "abcdY", 5));
  EXPECT_EQ(a, ident_enter(s, s.ordinary, "abcdX", 5));
  // The member identifier is a second record tied to the first; asking again returns the same one
  // instead of making another.
  IdentRec* m = ident_member_of(s, a);
  EXPECT_NE(m, a);
  EXPECT_EQ(m, ident_member_of(s, a));
  EXPECT_STREQ(sym_kind_name(run.diag, kSymTypeName), "type name");
  EXPECT_STREQ(sym_kind_name(run.diag, 9), "unknown");
  EXPECT_EQ(sym_name(run.diag, nullptr), "(anonymous)");
  EXPECT_EQ(ident_text(run.diag, a), "abcdX");
  EXPECT_EQ(ident_text(run.diag, nullptr), "(anonymous)");
  // The position in this list is the scope code, so the order is part of the check. The last
  // entry, code 8, expects an empty string.
  const char* const scope_texts[] = {"file scope",     "parameter scope", "block scope",     "function scope",
                                     "function prototype scope", "scope is error", "I have no scope",
                                     "field member scope", ""};
  for (unsigned code = 0; code < std::size(scope_texts); ++code)
    EXPECT_STREQ(scope_name(run.diag, code), scope_texts[code]) << code;
}

// A block-scope extern or function declaration at level 2 and deeper
// names a file-scope entity: when its block ends a copy at level 0
// becomes the name's file-scope declaration, unless it has one already.
TEST_F(Scopes, BlockExternsReachFileScope) {
  IdentRec* e = ident_enter(s, s.ordinary, "e", 1);
  IdentRec* g = ident_enter(s, s.ordinary, "g", 1);
  IdentRec* loc = ident_enter(s, s.ordinary, "loc", 3);
  // Gives g a file-scope symbol before the blocks open, which is what keeps the inner g from being
  // copied.
  SymbolRec* g_file = declare("g", run.types.t_int);
  scope_open(s);
  scope_open(s);
  SymbolRec* ext = declare("e", run.types.t_int);
  ext->sclass = kScExtern;
  SymbolRec* fn = declare("g", type_make(run.types, kTyFunction, 0, nullptr), 0, kSymFunction);
  // It has the same kind as fn, but kSymImplicit keeps it from being treated as a file-scope
  // entity.
  SymbolRec* implicit = declare("i", run.types.t_int, kSymImplicit, kSymFunction);
  SymbolRec* plain = declare("loc", run.types.t_int);
  // Kept so that the block's symbols can be walked after the close, when s.current has moved on.
  ScopeRec* block = s.current;
  scope_close(s);
  ASSERT_NE(e->global_sym, nullptr);
  // The file-scope symbol is a separate record made from ext, not ext itself moved up.
  EXPECT_NE(e->global_sym, ext);
  EXPECT_EQ(e->global_sym->decl_level, 0);
  EXPECT_EQ(e->global_sym->sclass, kScExtern);
  EXPECT_TRUE(e->global_sym->sflags & kSymCopied);
  EXPECT_EQ(e->local_syms, nullptr);
  EXPECT_TRUE(ext->sflags & kSymScopeEnded);
  // The block symbol of g gets the mark too, although no copy was made of it.
  EXPECT_TRUE(fn->sflags & kSymScopeEnded);
  EXPECT_EQ(g->global_sym, g_file);  // already declared: no copy
  EXPECT_FALSE(implicit->sflags & kSymScopeEnded);
  EXPECT_FALSE(plain->sflags & kSymScopeEnded);
  EXPECT_EQ(loc->global_sym, nullptr);
  // The copied one left its block's list; the others stay on it.
  bool listed = false;
  for (SymbolRec* sym = block->syms; sym; sym = sym->scope_next) listed |= sym == ext;
  EXPECT_FALSE(listed);
  // At level 1 a block extern stays where it is.
  scope_close(s);
  scope_open(s);
  SymbolRec* shallow = declare("h", run.types.t_int);
  shallow->sclass = kScExtern;
  scope_close(s);
  EXPECT_EQ(shallow->ident->global_sym, nullptr);
  EXPECT_FALSE(shallow->sflags & kSymScopeEnded);
}

// Under -g a block declaration leaves a declaration node; enumerators
// and members do not, nor does anything without -g.
TEST_F(Scopes, DebugInformationKeepsDeclarations) {
  pool_select_temp(run.pools);
  TreeState ts;
  trees_init(ts, run.pools, run.ir);
  s.trees = &ts;
  stmt_function_begin(ts);
  scope_open(s);
  // Declared before debug_info is switched on, so it must leave no node.
  declare("quiet", run.types.t_int);
  s.debug_info = true;
  SymbolRec* v = declare("v", run.types.t_int);
  SymbolRec* e = declare("e", run.types.t_int, 0, kSymEnumerator);
  // The first node belongs to v and has no successor, which rules out nodes for quiet and e at
  // once.
  const TreeNode* n = stmt_first(ts);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->node_kind, kNodeDeclaration);
  EXPECT_EQ(n->first, v);
  EXPECT_EQ(n->next, nullptr);
  EXPECT_TRUE(v->sflags & kSymDeclNode);
  EXPECT_FALSE(e->sflags & kSymDeclNode);
}

// Foverlap-variable: the automatic objects of blocks at level 3 and
// deeper are offered for reuse when their block ends.
TEST_F(Scopes, OverlapVariablesCollectsDeepAutomatics) {
  s.overlap_variables = true;
  scope_open(s);
  scope_open(s);
  SymbolRec* shallow = declare("a", run.types.t_int);
  scope_open(s);
  SymbolRec* deep = declare("b", run.types.t_int);
  declare("c", run.types.t_int)->sclass = kScStatic;
  declare("d", run.types.t_int, 0, kSymTypeName);
  SymbolRec* reg = declare("r", run.types.t_int);
  reg->sclass = kScRegister;
  // The two closes end level 3 and then level 2, so a block at each depth has had its chance to
  // offer variables and a must still be absent.
  scope_close(s);
  scope_close(s);
  std::vector<SymbolRec*> got;
  for (SymbolRec* sym = s.reusable_vars; sym; sym = sym->local_next) got.push_back(sym);
  // A register variable counts as automatic, while the static and the type name are left out. The
  // list keeps the order of declaration.
  EXPECT_EQ(got, (std::vector<SymbolRec*>{deep, reg}));
  EXPECT_NE(shallow, nullptr);
}

TEST_F(Scopes, CopiesReturnToTheFreeList) {
  SymbolRec* original = declare("c", run.types.t_int, kSymSet);
  SymbolRec* copy = sym_copy(s, original);
  EXPECT_EQ(copy->ident, original->ident);
  // The copy takes over the original's flags and adds kSymCopied, the mark that lets sym_release
  // take it back.
  EXPECT_EQ(copy->sflags, kSymSet | kSymCopied);
  sym_release(s, original);  // not a copy: stays as it is
  EXPECT_EQ(original->ident->name->length, 1u);
  EXPECT_EQ(original->sflags, kSymSet);
  sym_release(s, copy);
  EXPECT_EQ(copy->ident, nullptr);
  // The released record is handed out again by the next sym_new, so a pointer kept after
  // sym_release comes to refer to another symbol.
  SymbolRec* again = sym_new(s);
  EXPECT_EQ(again, copy);
  EXPECT_EQ(again->rec_tag, kTagSymbol);
  // kSymCopied must be gone from the reused record, or a later sym_release would take an ordinary
  // symbol for a copy.
  EXPECT_EQ(again->sflags, 0u);
}

TEST_F(Scopes, ClosingScopesLeaveTheirTracesBehind) {
  pool_select_temp(run.pools);
  TreeState ts;
  trees_init(ts, run.pools, run.ir);
  s.trees = &ts;
  stmt_function_begin(ts);
  scope_open(s);
  scope_mark_param(s);
  SymbolRec* tag = declare("t", run.types.t_int, 0, kSymTag);
  scope_close(s);
  // Tags declared among the parameters stay reachable through s.param_tags after their scope has
  // closed.
  EXPECT_EQ(s.param_tags, tag);
  EXPECT_EQ(stmt_first(ts), nullptr);  // a parameter scope leaves no variables node
  scope_open(s);
  SymbolRec* v = declare("v", run.types.t_int, kSymUsed);
  scope_close(s);
  const TreeNode* n = stmt_first(ts);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->node_kind, kNodeVariables);
  // The variables node points at the symbol of the block that has just closed, so the symbol has
  // to outlive its scope.
  EXPECT_EQ(n->first, v);
  EXPECT_EQ(n->next, nullptr);
  // scope_reset_file leaves the bindings; scope_reset_all clears them.
  scope_open(s);
  SymbolRec* w = declare("w", run.types.t_int);
  scope_reset_file(s);
  EXPECT_EQ(s.level, 0);
  EXPECT_EQ(s.current, s.file);
  EXPECT_EQ(w->ident->local_syms, w);
  scope_reset_all(s);
  EXPECT_EQ(w->ident->local_syms, nullptr);
}

TEST_F(Scopes, RedeclarationAtFileScope) {
  // Unlike the fixture's declare, this goes through sym_enter_global and fills in the file and
  // line beforehand, because the message about the previous declaration prints them.
  const auto enter = [&](const char* name, uint8_t kind, uint8_t sclass, int line) {
    SymbolRec* sym = sym_new(s);
    sym->ident = ident_enter(s, s.ordinary, name, static_cast<uint32_t>(std::strlen(name)));
    sym->type = run.types.t_int;
    sym->sym_kind = kind;
    sym->sclass = sclass;
    sym->decl_file = "t.c";
    sym->decl_line = line;
    sym_enter_global(s, sym);
    return sym;
  };
  enter("a", kSymObject, kScExtern, 1);
  SymbolRec* a2 = enter("a", kSymObject, kScStatic, 2);
  // The later declaration becomes the visible one even though it conflicts with the first.
  EXPECT_EQ(ident_visible(a2->ident), a2);
  enter("t", kSymTypeName, kScTypedef, 3);
  enter("t", kSymObject, kScNone, 4);
  enter("b", kSymObject, kScNone, 5);
  enter("b", kSymObject, kScExtern, 6);  // no conflict this way round
  const std::string o = output();
  EXPECT_NE(o.find("linkage conflict declaration of `a'"), std::string::npos) << o;
  EXPECT_NE(o.find("previous declaration of `a': \"t.c\", line 1"), std::string::npos) << o;
  EXPECT_NE(o.find("different symbol types between `type name' and `data object'"), std::string::npos) << o;
  EXPECT_NE(o.find("previous declaration of `t': \"t.c\", line 3"), std::string::npos) << o;
  EXPECT_EQ(o.find("`b'"), std::string::npos) << o;
}

TEST_F(Scopes, LeftOpenScopesAreReset) {
  IdentRec* y = ident_enter(s, s.ordinary, "y", 1);
  scope_open(s);
  declare("y", run.types.t_int);
  s.level = 5;  // an error left scopes open
  // Only one scope was really opened while the level says five; closing it must still take the
  // binding off y.
  scope_close(s);
  EXPECT_EQ(y->local_syms, nullptr);
}

}  // namespace
}  // namespace cc
