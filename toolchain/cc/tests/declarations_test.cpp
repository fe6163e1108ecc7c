// The declaration checks where the grammar cannot reach them yet: array
// bounds of any constant, enumerators, block-scope declarations and the
// merging of functions and storage classes.
#include "toolchain/cc/parser/declarations/declarations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/declarations/storage_classes.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// Each test builds one of these on its own stack instead of using TEST_F, so it can pass its own
// arguments and starts with empty scopes. The helpers make identifiers, symbols and constant nodes
// by hand and feed them to the declaration functions. What those functions print is then read back
// through take().
class Declarations : public StartedRun {
 public:
  explicit Declarations(const std::vector<std::string>& args = {}) : StartedRun(args, "t.c") {}
  ScopeState& s() { return run_->scopes; }
  TypeState& types() { return run_->types; }
  // Entering the same text again gives back the same record, which the tests rely on when they
  // look a name up by calling this a second time.
  IdentRec* ident(const char* name) {
    return ident_enter(s(), s().ordinary, name, static_cast<uint32_t>(std::strlen(name)));
  }
  // Builds the record without putting it in a scope, so a test can still set linkage or scope_kind
  // before entering or merging it. The line given here is the one that the messages about the
  // symbol show, as in "t.c(2)".
  SymbolRec* symbol(const char* name, TypeRec* type, uint8_t sclass, int line) {
    SymbolRec* sym = sym_new(s());
    sym->ident = ident(name);
    sym->type = type;
    sym->sclass = sclass;
    sym->decl_file = "t.c";
    sym->decl_line = line;
    return sym;
  }
  // Sends a new symbol through the full checks of declare_symbol. The result need not be the
  // record built here: a redeclaration can return the earlier record, and a refused declaration
  // returns null.
  SymbolRec* declare(const char* name, TypeRec* type, uint8_t sclass, int line, bool has_init = false) {
    return declare_symbol(run(), symbol(name, type, sclass, line), has_init);
  }
  TypeRec* long_type() { return types().integer[kTyLong]; }
  // The value is made unsigned before it is split into two 32-bit halves, so the shift is well
  // defined for negatives too. For example, 40000 gives halves 0 and 40000, and -1 gives
  // 0xffffffff twice.
  TreeNode* constant(TypeRec* type, int64_t value) {
    const auto v = static_cast<uint64_t>(value);
    return node_make1(run_->trees, kNodeIntConst, type,
                      int_const(run_->ir, type->ir_kind, static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v)));
  }
  // Returns only what was printed since the previous call, since printed() gives the whole output
  // so far. A test calls it once at the start to drop earlier output, and then after each step so
  // that one step's messages do not show up in the next comparison.
  std::string take() {
    std::string all = printed();
    std::string fresh = all.substr(seen_);
    seen_ = all.size();
    return fresh;
  }

 private:
  // Length of the output already handed out by take(). It stays a valid offset as long as the
  // output only grows.
  size_t seen_ = 0;
};

// Checks both results of array_bound: the message printed, and the constant returned, with its
// value and its kind.
TEST(Declarations, ArrayBounds) {
  Declarations d;
  CcRun& run = d.run();
  d.take();
  TreeNode* not_constant = node_make1(run.trees, kNodeSymbol, run.types.t_int, nullptr);
  TreeNode* floating = node_make1(run.trees, 75, run.types.t_double, nullptr);
  // A refused dimension gives no bound, while zero and negative ones are reported and still give a
  // bound of 0. Accepted bounds take the int kind when they fit a signed 16-bit int, whatever type
  // they were written in: long 0x7fff becomes int, but 0x8000 stays long and unsigned 0xffff
  // becomes long.
  const struct {
    TreeNode* dimension;
    const char* message;
    int64_t bound;  // -1: no bound
    bool long_kind;
  } cases[] = {
      {run.trees.error, "E4093C: invalid constant expression in array subscript", -1, false},
      {floating, "E4091C: invalid type of array subscript: integral type expected", -1, false},
      {not_constant, "E4094C: invalid array subscript: integral constant expression is expected", -1, false},
      {d.constant(run.types.t_int, 0), "W1103C: subscript of array is zero", 0, false},
      {d.constant(run.types.t_int, -1), "E4095C: subscript of array is negative", 0, false},
      {d.constant(run.types.t_int, 5), nullptr, 5, false},
      {d.constant(d.long_type(), 0x7fff), nullptr, 0x7fff, false},
      {d.constant(d.long_type(), 0x8000), nullptr, 0x8000, true},
      {d.constant(run.types.t_uint, 0xffff), nullptr, 0xffff, true},
  };
  for (const auto& c : cases) {
    const CntRec* bound = array_bound(run, c.dimension);
    // The output is taken in every round, even when no message is expected, so that a stray
    // message fails its own row and not the next one.
    const std::string printed = d.take();
    if (c.message)
      EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
    else
      EXPECT_EQ(printed, "");
    if (c.bound < 0) {
      EXPECT_EQ(bound, nullptr);
      continue;
    }
    // Stops the test here on null, because the next checks read through the pointer.
    ASSERT_NE(bound, nullptr) << c.bound;
    EXPECT_EQ(const_int_value(bound), c.bound);
    EXPECT_EQ(bound->h.data_kind, c.long_kind ? d.long_type()->ir_kind : run.types.t_int->ir_kind) << c.bound;
  }
}

TEST(Declarations, FileScopeRedeclarationComparesTypes) {
  Declarations d;
  d.take();
  // The three declarations are int, long and long. Only the second prints anything; the third
  // agrees with the second, not with the first, and stays silent.
  sym_enter_global(d.s(), d.symbol("a", d.run().types.t_int, kScExtern, 1));
  sym_enter_global(d.s(), d.symbol("a", d.long_type(), kScNone, 2));
  sym_enter_global(d.s(), d.symbol("a", d.long_type(), kScNone, 3));
  EXPECT_EQ(d.take(),
            "*** t.c(2) W1091C: redeclaration of `a'\n"
            "*** t.c(2) W1141C: incompatible types between `int' and `long'\n"
            "*** t.c(2) I0001C: previous declaration of `a': \"t.c\", line 1\n");
}

// Covers four initializers: one out of range, one for a name already taken, an error node, and one
// that is not constant. Only the duplicate name yields no symbol.
TEST(Declarations, Enumerators) {
  Declarations d;
  CcRun& run = d.run();
  d.take();
  TypeRec* e = type_make(run.types, kTyEnum, 0, nullptr);
  // 40000 does not fit a signed 16-bit int, whose largest value is 32767. It is warned about and
  // wrapped to 40000 - 65536 = -25536, and the enumerator is entered all the same.
  SymbolRec* a = declare_enumerator(run, d.ident("A"), d.constant(d.long_type(), 40000), e);
  EXPECT_EQ(d.take(), "*** t.c(1) W1166C: value of integral constant expression for enumerator `A' is out of range\n");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(const_int_value(static_cast<const CntRec*>(a->init)), 40000 - 65536);
  EXPECT_EQ(a->sym_kind, kSymEnumerator);
  EXPECT_EQ(ident_visible(d.ident("A")), a);

  // The second A is refused whatever its value, and the caller gets null, so a caller has to check
  // the result before using it.
  EXPECT_EQ(declare_enumerator(run, d.ident("A"), d.constant(run.types.t_int, 1), e), nullptr);
  EXPECT_NE(d.take().find("E4159C: redefinition of enumerator `A'"), std::string::npos);

  // With an error node as its value the enumerator is still created, and no further message is
  // printed.
  EXPECT_NE(declare_enumerator(run, d.ident("B"), run.trees.error, e), nullptr);
  EXPECT_EQ(d.take(), "");
  // A value that is not constant is reported and replaced by zero. The comparison is between
  // pointers, so it also relies on zero_const giving the same record for the same kind each time.
  EXPECT_EQ(declare_enumerator(run, d.ident("C"), node_make1(run.trees, kNodeSymbol, run.types.t_int, nullptr), e)
                ->init,
            zero_const(run.ir, run.types.t_int->ir_kind));
  EXPECT_NE(d.take().find("E4109C: integral constant expression required for enumerator initialization of `C'"),
            std::string::npos);
}

// Runs merge_symbols directly on pairs of records, without the messages and scope handling of a
// full declaration.
TEST(Declarations, MergedStorageClassAndLinkage) {
  // Static on either side wins and brings internal linkage. Without a static, a plain declaration
  // beats extern in either order: extern then none, and none then extern, both give none with
  // external linkage.
  const struct {
    uint8_t old_sclass, new_sclass, merged;
    uint8_t old_linkage, new_linkage, linkage;
  } cases[] = {
      {kScNone, kScStatic, kScStatic, kLinkExternal, kLinkInternal, kLinkInternal},
      {kScExtern, kScStatic, kScStatic, kLinkExternal, kLinkInternal, kLinkInternal},
      {kScExtern, kScNone, kScNone, kLinkExternal, kLinkExternal, kLinkExternal},
      {kScStatic, kScNone, kScStatic, kLinkInternal, kLinkExternal, kLinkInternal},
      {kScNone, kScExtern, kScNone, kLinkExternal, kLinkExternal, kLinkExternal},
  };
  // One run serves all rows, because the symbols named m are never entered in a scope and so
  // cannot meet those of another row.
  Declarations d;
  for (const auto& c : cases) {
    SymbolRec* old = d.symbol("m", d.run().types.t_int, c.old_sclass, 1);
    SymbolRec* sym = d.symbol("m", d.run().types.t_int, c.new_sclass, 2);
    // Linkage is set by hand, since symbol() does not work it out from the storage class.
    old->linkage = c.old_linkage;
    sym->linkage = c.new_linkage;
    // The new symbol comes first and the old one second. The merged class is written to both
    // records.
    merge_symbols(d.run(), sym, old);
    EXPECT_EQ(old->sclass, c.merged);
    EXPECT_EQ(sym->sclass, c.merged);
    EXPECT_EQ(old->linkage, c.linkage);
    EXPECT_EQ(old->decl_line, 2);  // the latest declaration is the one noted
  }
}

TEST(Declarations, StaticAfterExternalFunctionDeclaration) {
  Declarations d;
  d.take();
  TypeRec* f = d.run().types.t_int_function;
  SymbolRec* first = d.declare("f", f, kScNone, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->linkage, kLinkExternal);
  // A redeclaration is folded into the first record and that record is returned, so pointers taken
  // earlier remain usable and see the new class and linkage.
  EXPECT_EQ(d.declare("f", f, kScStatic, 2), first);
  EXPECT_EQ(d.take(),
            "*** t.c(2) W1098C: linkage conflict between internal and external: declaration of `f'\n"
            "*** t.c(2) I0001C: previous declaration of `f': \"t.c\", line 1\n");
  // The conflict is only a warning. The later static takes effect and turns the linkage from
  // external to internal.
  EXPECT_EQ(first->sclass, kScStatic);
  EXPECT_EQ(first->linkage, kLinkInternal);
  // A plain declaration after the static one keeps it static.
  EXPECT_EQ(d.declare("f", f, kScNone, 3), first);
  EXPECT_EQ(d.take(), "");
  EXPECT_EQ(first->linkage, kLinkInternal);
}

TEST(Declarations, BlockScopeDeclarations) {
  // The warnings about hidden declarations need level 4; the expected texts below depend on this
  // argument.
  Declarations d({"-zfe=W4"});
  CcRun& run = d.run();
  TypeRec* i = run.types.t_int;
  d.declare("a", i, kScExtern, 1);
  SymbolRec* g = d.declare("g", i, kScStatic, 2);
  d.declare("h", i, kScNone, 3);
  // Drops whatever the three file-scope declarations printed, so the comparisons below start with
  // the block's own messages.
  d.take();
  // The first scope stands for the parameters and the second for the function body, which puts the
  // declarations below at level 2.
  scope_open(d.s());
  SymbolRec* p = d.symbol("p", i, kScNone, 4);
  // Marked by hand as a parameter before it is entered. This is why hiding p below gives the
  // message about parameters and not the general one that a gets.
  p->scope_kind = kScopeParam;
  sym_declare_here(d.s(), p);
  scope_open(d.s());
  ASSERT_EQ(d.s().level, 2);

  SymbolRec* a = d.declare("a", i, kScNone, 5);
  ASSERT_NE(a, nullptr);
  // A plain object in a block becomes auto and has no linkage, even though the a that it hides is
  // extern.
  EXPECT_EQ(a->sclass, kScAuto);
  EXPECT_EQ(a->linkage, kLinkNone);
  EXPECT_EQ(ident_visible(d.ident("a")), a);
  EXPECT_EQ(d.take(),
            "*** t.c(5) W1102C: declaration of `a' hides previous declaration\n"
            "*** t.c(5) I0001C: previous declaration of `a': \"t.c\", line 1\n");

  EXPECT_NE(d.declare("p", i, kScNone, 6), nullptr);
  EXPECT_EQ(d.take(), "*** t.c(6) W1101C: local declaration of `p' hides parameter\n");

  d.declare("b", i, kScExtern, 7);
  EXPECT_NE(d.declare("b", i, kScRegister, 8), nullptr);
  // Hidden, it is also reported as hidden at warning level 4.
  EXPECT_EQ(d.take(),
            "*** t.c(8) W1222C: auto/register `b' hides external\n"
            "*** t.c(8) W1102C: declaration of `b' hides previous declaration\n"
            "*** t.c(8) I0001C: previous declaration of `b': \"t.c\", line 7\n");

  // A block's extern names the file-scope entity, and is static with it.
  g->back_sym = g;
  // The block's extern gets its own record. It takes the static class of the file-scope g, and its
  // back_sym leads to that g.
  SymbolRec* inner_g = d.declare("g", i, kScExtern, 9);
  ASSERT_NE(inner_g, nullptr);
  EXPECT_EQ(inner_g->sclass, kScStatic);
  EXPECT_EQ(inner_g->back_sym, g);
  d.take();
  // Another type: the mismatch across scopes only warns, and the block's
  // declaration is entered with its own type.
  SymbolRec* inner_h = d.declare("h", d.long_type(), kScExtern, 10);
  ASSERT_NE(inner_h, nullptr);
  EXPECT_EQ(inner_h->type, d.long_type());
  // The previous declaration is noted twice, once for the type mismatch and once for the hiding.
  // The order of the six lines is part of the check.
  EXPECT_EQ(d.take(),
            "*** t.c(10) W1091C: redeclaration of `h'\n"
            "*** t.c(10) W1141C: incompatible types between `int' and `long'\n"
            "*** t.c(10) I0001C: previous declaration of `h': \"t.c\", line 3\n"
            "*** t.c(10) W1102C: declaration of `h' hides previous declaration\n"
            "*** t.c(10) I0001C: previous declaration of `h': \"t.c\", line 3\n"
            "*** t.c(10) W1185C: redeclaration of global symbol `h' as extern symbol declared in block\n");

  // A plain local counts as defined by its declaration alone, without an initializer.
  EXPECT_EQ(d.declare("q", i, kScNone, 11, false)->sflags & kSymDefined, kSymDefined);
  // An extern in a block that has an initializer is an error, and no symbol is returned.
  EXPECT_EQ(d.declare("e", i, kScExtern, 12, true), nullptr);
  EXPECT_EQ(d.take(), "*** t.c(12) E4090C: invalid initializer for declaration of `e'\n");
}

TEST(Declarations, InnerArrayWithoutDimension) {
  Declarations d;
  CcRun& run = d.run();
  d.take();
  // The array types are copies of a shared template, so filling in base and upper leaves the
  // template as it was.
  TypeRec* inner = type_copy(run.types, &run.types.templates[kTyArray]);
  inner->base = run.types.t_int;
  inner->upper = nullptr;
  TypeRec* outer = type_copy(run.types, &run.types.templates[kTyArray]);
  outer->base = inner;
  // Together the two types describe int m[3][]: the outer bound is known and the inner one is
  // missing.
  outer->upper = d.constant(run.types.t_int, 3);
  SymbolRec* m = d.declare("m", outer, kScNone, 4);
  ASSERT_NE(m, nullptr);
  // The declaration itself goes through. The missing inner bound is found only when storage is to
  // be allocated, which then fails and replaces the symbol's type with the error type.
  EXPECT_FALSE(allocate_object(run, m, false));
  EXPECT_EQ(d.take(), "*** t.c(4) E4181C: invalid null subscript of array: `m'\n");
  EXPECT_EQ(m->type->kind, kTyError);
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

TEST(Declarations, UndeclaredIdentifiers) {
  Declarations d;
  CcRun& run = d.run();
  d.take();
  TreeNode* outside = node_make1(run.trees, 4, nullptr, d.ident("u"));
  EXPECT_EQ(undeclared(run, outside), run.trees.error);
  EXPECT_EQ(d.take(), "*** t.c(1) E4110C: undeclared identifier `u'\n");
  // At file level the name is only reported; no symbol is made for it.
  EXPECT_EQ(d.ident("u")->global_sym, nullptr);

  // Inside a function the name is declared as an int where it was met,
  // so that a second use is not reported again.
  scope_open(d.s());
  scope_open(d.s());
  TreeNode* inside = node_make1(run.trees, 4, nullptr, d.ident("v"));
  // The expression still yields the error node, while the node passed in is rewritten in place to
  // refer to the new int symbol.
  EXPECT_EQ(undeclared(run, inside), run.trees.error);
  EXPECT_EQ(inside->node_kind, kNodeSymbol);
  EXPECT_EQ(inside->type, run.types.t_int);
  const SymbolRec* v = ident_visible(d.ident("v"));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(inside->first, v);
  // The symbol belongs to the innermost open scope, here the second one opened.
  EXPECT_EQ(v->decl_level, 2);
}

TEST(Declarations, ImplicitFunctionGivesWayToItsDeclaration) {
  Declarations d;
  CcRun& run = d.run();
  d.take();
  scope_open(d.s());
  scope_open(d.s());
  // The call comes from level 2, but the function is entered at file level with external linkage,
  // so it outlives the block.
  SymbolRec* f = implicit_function(run, d.ident("f"));
  EXPECT_EQ(d.ident("f")->global_sym, f);
  EXPECT_EQ(f->decl_level, 0);
  EXPECT_EQ(f->linkage, kLinkExternal);
  EXPECT_TRUE(f->sflags & kSymImplicit);
  // Goes back to file level, so that the declaration below meets the implicit one as a file-scope
  // redeclaration.
  scope_reset_all(d.s());
  // Another return type only warns against an implicit declaration, and
  // the declaration's type is taken.
  TypeRec* long_function = type_copy(run.types, run.types.t_int_function);
  // The base of a function type is its return type. It is changed on a copy, because
  // t_int_function is shared by the whole run.
  long_function->base = d.long_type();
  EXPECT_EQ(d.declare("f", long_function, kScNone, 5), f);
  EXPECT_EQ(d.take(),
            "*** t.c(5) W1091C: redeclaration of `f'\n"
            "*** t.c(5) W1141C: incompatible types between `int  F()' and `long  F()'\n"
            "*** t.c(5) I0001C: previous declaration of `f': \"t.c\", line 1\n");
  EXPECT_EQ(f->type->base, d.long_type());
  // Once really declared, the same record loses its implicit mark.
  EXPECT_FALSE(f->sflags & kSymImplicit);
}

}  // namespace
}  // namespace cc
