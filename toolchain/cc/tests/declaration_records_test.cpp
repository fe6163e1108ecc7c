/*
 * Compiles short C sources and checks the IR records that come out: objects, procedures, external
 * declarations, array bounds and initial values. A test gives switches and a source text to
 * CompiledSource, then usually starts from the unit of its run and follows the links, with
 * find_var and find_proc searching by name. Objects are on either the unit's list or a
 * procedure's, and which list holds them is part of what is checked. Other tests compile a bare
 * `int x;` only to have a live run, and then call the functions that make records directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "toolchain/cc/common/ir/ir_arrays.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// Names are counted, not terminated: w[0] holds the length. Comparing lengths first keeps memcmp
// within both strings and stops `x` from matching `x1`. A null name, as temporaries have, matches
// nothing.
bool named(const CntRec* name, const char* text) {
  return name && name->w[0] == std::strlen(text) && std::memcmp(name->chars(), text, name->w[0]) == 0;
}

// The list is linked through the common record header, and each entry is taken as a VarRec, so
// pass only lists of objects. The first match wins. An empty list or an unknown name gives null.
const VarRec* find_var(const IrRecord* list, const char* name) {
  for (const IrRecord* r = list; r; r = r->link) {
    const auto* v = reinterpret_cast<const VarRec*>(r);
    if (named(v->name, name)) return v;
  }
  return nullptr;
}

// Procedures are chained as siblings from the unit's first one. Procedures without a name are
// passed over, and null means that none matched.
const PudRec* find_proc(const CudRec* unit, const char* name) {
  for (const PudRec* p = unit->first_procedure; p; p = next_sibling(p))
    if (named(p->name, name)) return p;
  return nullptr;
}

unsigned list_length(const IrRecord* r) {
  unsigned n = 0;
  for (; r; r = r->link) ++n;
  return n;
}

// One source and the record expected for one object in it. The flag bytes are compared whole, so a
// flag that should not be there fails a row as surely as a missing one.
struct ObjectCase {
  const char* source;
  const char* name;
  bool local;  // on the list of f, else the unit's
  uint8_t var_kind;
  uint8_t area;
  uint8_t vflags;  // /p /a /reg /c /v
  uint8_t object_flags;
};

// Storage decides the list, and linkage the global flag. A static in a block goes to the unit's
// list without the flag, an extern in a block goes there with it, and only the automatic objects
// stay with f.
TEST(DeclarationRecords, ObjectsTakeKindAreaFlagsAndList) {
  // A later definition changes the area: `extern int x;` alone is a reference, but followed by
  // `int x = 2;` it becomes initialised external data. Const and volatile on a struct's member are
  // carried up to the whole object, through an array too.
  const ObjectCase cases[] = {
      {"int x;", "x", false, kVkExtrCom, kAreaCommon, 0, kVarObjGlobal},
      {"int x = 1;", "x", false, kVkExtrCom, kAreaExternInitial, 0, kVarObjGlobal},
      {"static int x;", "x", false, kVkStatic, kAreaStatic, 0, kVarObjGlobal},
      {"extern int x = 1;", "x", false, kVkExtrCom, kAreaExternInitial, 0, kVarObjGlobal},
      {"extern int x;", "x", false, kVkExtrRef, kAreaExternalReference, 0, kVarObjGlobal},
      {"extern int x; int x = 2;", "x", false, kVkExtrCom, kAreaExternInitial, 0, kVarObjGlobal},
      {"void f(void) { static int x; }", "x", false, kVkStatic, kAreaStatic, 0, 0},
      {"void f(void) { extern int x; }", "x", false, kVkExtrRef, kAreaExternalReference, 0, kVarObjGlobal},
      {"void f(void) { int x; }", "x", true, kVkAutomatic, kAreaAutomatic, 0, 0},
      {"void f(void) { register int x; }", "x", true, kVkAutomatic, kAreaAutomatic, kVarReg, 0},
      {"const int x = 1;", "x", false, kVkExtrCom, kAreaExternInitial, kVarConst, kVarObjGlobal},
      {"struct S { const int a; } x;", "x", false, kVkExtrCom, kAreaCommon, kVarConst, kVarObjGlobal},
      {"struct S { volatile int a; } x[2];", "x", false, kVkExtrCom, kAreaCommon, kVarVolatile | kVarA,
       kVarObjGlobal},
      {"__io int x;", "x", false, kVkExtrCom, kAreaCommon, kVarVolatile, kVarObjGlobal | kVarObjIo},
      {"__direct int x;", "x", false, kVkExtrCom, kAreaCommon, 0, kVarObjGlobal | kVarObjDirect},
      {"int *x;", "x", false, kVkExtrCom, kAreaCommon, kVarP, kVarObjGlobal},
      {"int (*x)(void);", "x", false, kVkExtrCom, kAreaCommon, kVarP | kVarFunctionPointer, kVarObjGlobal},
      {"int x[2][3];", "x", false, kVkExtrCom, kAreaCommon, kVarA, kVarObjGlobal},
  };
  for (const ObjectCase& c : cases) {
    CompiledSource r({}, c.source);
    ASSERT_EQ(r.run().diag.state().errors, 0) << c.source << r.printed();
    // Rows without a function leave f null, so both lookups below test it before they use its
    // list.
    const PudRec* f = find_proc(r.run().unit, "f");
    const VarRec* v = find_var(c.local ? (f ? f->vars : nullptr) : r.run().unit->vars, c.name);
    ASSERT_NE(v, nullptr) << c.source;
    EXPECT_EQ(v->var_kind, c.var_kind) << c.source;
    EXPECT_EQ(v->area, c.area) << c.source;
    EXPECT_EQ(v->vflags, c.vflags) << c.source;
    EXPECT_EQ(v->object_flags, c.object_flags) << c.source;
    // A block's object never reaches the other list.
    EXPECT_EQ(find_var(c.local ? r.run().unit->vars : (f ? f->vars : nullptr), c.name), nullptr) << c.source;
  }
}

// The flags follow the switches and not just the source: c is still declared const and p still
// __io, yet neither mark is set. Only the one bit is tested in each.
TEST(DeclarationRecords, SwitchesTurnFlagsOff) {
  CompiledSource noconst({"-Knoconst", "-zfe=Fno-volatile-io"}, "const int c = 1; __io int p;");
  EXPECT_EQ(find_var(noconst.run().unit->vars, "c")->vflags & kVarConst, 0);
  EXPECT_EQ(find_var(noconst.run().unit->vars, "p")->vflags & kVarVolatile, 0);
}

TEST(DeclarationRecords, AlignmentPolicyFollowsStorage) {
  // Under -Ka4 an aggregate's own alignment of 1 is raised to 4 for a
  // static object only; a parameter is held to 2.
  CompiledSource r({"-Ka4"}, "struct C { char c; } s; void f(struct C p) { struct C a; long l; }");
  // The struct holds a single char, so its own alignment is 1, and the switch raises it to 4 here.
  // The object `a` in the block has a struct of the same shape and stays at 1.
  const VarRec* s = find_var(r.run().unit->vars, "s");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->ted->align, 4);
  const PudRec* f = find_proc(r.run().unit, "f");
  EXPECT_EQ(find_var(f->vars, "a")->ted->align, 1);
  EXPECT_EQ(find_var(f->vars, "l")->ted->h.data_kind, kDkI4);
}

TEST(DeclarationRecords, ArrayDescriptorHoldsBounds) {
  CompiledSource r({}, "int a[3][4]; extern int u[]; void f(void) { extern int b[]; }");
  const VarRec* a = find_var(r.run().unit->vars, "a");
  ASSERT_NE(a->ard, nullptr);
  const auto* ard = reinterpret_cast<const ArdRec*>(a->ard);
  ASSERT_EQ(ard->dimensions, 2u);
  // The upper bound holds the number of elements, 3 and not 2, beside a lower bound of zero.
  EXPECT_EQ(const_int_value(ard->bounds->pairs()[0].upper), 3);
  EXPECT_EQ(const_int_value(ard->bounds->pairs()[1].upper), 4);
  EXPECT_TRUE(const_is_zero(ard->bounds->pairs()[1].lower));
  // The size is in bytes: 3 * 4 elements of 2 bytes make 24.
  EXPECT_EQ(const_int_value(ard->size), 24);
  // The object's data kind is that of the element, and the array shows only in the descriptor.
  EXPECT_EQ(a->h.data_kind, kDkI2);
  // At file scope the unknown bound has its marker; in a block the
  // element stands alone.
  const auto* u = reinterpret_cast<const ArdRec*>(find_var(r.run().unit->vars, "u")->ard);
  ASSERT_NE(u, nullptr);
  // A null upper bound is the marker for `u[]`, so code that reads bounds has to test for it
  // before it takes the value.
  EXPECT_EQ(u->bounds->pairs()[0].upper, nullptr);
  const VarRec* b = find_var(r.run().unit->vars, "b");
  // The block's extern is on the unit's list, but with neither a descriptor nor the array flag.
  EXPECT_EQ(b->ard, nullptr);
  EXPECT_EQ(b->vflags & kVarA, 0);
}

// The text is one declarator with 100000 dimensions. It has to end in a message at the limit of
// 8000, as recursion over every level could exhaust the stack.
TEST(DeclarationRecords, ADeclaratorOfAHundredThousandLevelsIsRefusedNotOverflowed) {
  std::string text = "int a";
  for (int i = 0; i < 100000; ++i) text += "[1]";
  text += ";\n";
  CompiledSource r({}, text);
  EXPECT_NE(r.printed().find("E4205C: sorry, internal limitation: number of array dimensions exceeds 8000"),
            std::string::npos)
      << r.printed();
}

TEST(DeclarationRecords, ParametersJoinTheParameterListInOrder) {
  CompiledSource r({}, "struct S { int a; }; int f(int p, register char q, struct S s) { return p; }");
  const PudRec* f = find_proc(r.run().unit, "f");
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->params, nullptr);
  // The first record of the list is a header with the count. The parameters start at its link.
  EXPECT_EQ(reinterpret_cast<const IrCount16*>(f->params)->count, 3);
  const char* names[] = {"p", "q", "s"};
  const IrRecord* e = f->params->link;
  for (const char* n : names) {
    ASSERT_NE(e, nullptr);
    const VarRec* v = reinterpret_cast<const AdeRec*>(e)->var;
    EXPECT_TRUE(named(v->name, n)) << n;
    EXPECT_EQ(v->area, kAreaDummyArgument) << n;
    EXPECT_TRUE(v->flag_word & kVarWParameter) << n;
    e = e->link;
  }
  // Three steps must end the list exactly, which ties the chain to the count in the header.
  EXPECT_EQ(e, nullptr);
  // Two links from the header lead to the second parameter, q, the one declared with register.
  EXPECT_EQ(reinterpret_cast<const AdeRec*>(f->params->link->link)->var->vflags & kVarReg, kVarReg);
  // Parameters are not locals.
  EXPECT_EQ(find_var(f->vars, "p"), nullptr);
}

TEST(DeclarationRecords, DeclarationsMakeExternalsAndDefinitionsProcedures) {
  // Three functions are declared before any definition of them, and `use` is only defined. The
  // sources mix both orders so that the links between the two kinds of record can be followed each
  // way.
  CompiledSource r({"-KJMP"}, "int g(int, ...); static void h(void); static void h(void) {} int k(void);"
                              " int g(int a, ...) { return a; } void use(void) { k(); }");
  const CudRec* unit = r.run().unit;
  ASSERT_EQ(r.run().diag.state().errors, 0) << r.printed();
  // Pushed at the head: the newest first.
  ASSERT_EQ(list_length(unit->erds), 3u);
  // The declarations came as g, h, k, so the list reads k, h, g. The definitions of g and h add no
  // further entries.
  const auto* k = reinterpret_cast<const ErdRec*>(unit->erds);
  const auto* h = reinterpret_cast<const ErdRec*>(k->h.link);
  const auto* g = reinterpret_cast<const ErdRec*>(h->h.link);
  EXPECT_TRUE(named(reinterpret_cast<const CntRec*>(k->name), "k"));
  // Nothing defines k, so its record has no procedure to point to, although `use` calls it.
  EXPECT_EQ(k->pud, nullptr);
  EXPECT_EQ(k->proc_kind, 6);
  // The kind is 3 for the static h and 6 for the external k, and the procedures below carry the
  // same numbers.
  EXPECT_EQ(h->proc_kind, 3);
  EXPECT_TRUE(k->fe_flags & kProcJmp);
  EXPECT_NE(g->params, nullptr);  // the prototype ends in `...`
  EXPECT_EQ(h->params, nullptr);
  // The definitions follow the source, each linked with its declaration.
  const PudRec* p = unit->first_procedure;
  ASSERT_TRUE(p && named(p->name, "h"));
  EXPECT_EQ(h->pud, p);
  EXPECT_EQ(p->proc_kind, 3);
  // h returns void, so the mark for a returned value is absent, while g below has it.
  EXPECT_FALSE(p->fe_flags & kProcReturnsValue);
  p = next_sibling(p);
  ASSERT_TRUE(p && named(p->name, "g"));
  // The link runs both ways: the declaration points to the procedure and the procedure back to its
  // declaration.
  EXPECT_EQ(g->pud, p);
  EXPECT_EQ(p->erd, g);
  EXPECT_EQ(p->proc_kind, 6);
  EXPECT_TRUE(p->fe_flags & kProcReturnsValue);
  EXPECT_TRUE(p->fe_flags & kProcJmp);
  p = next_sibling(p);
  ASSERT_TRUE(p && named(p->name, "use"));
  EXPECT_EQ(p->erd, nullptr);  // defined without an earlier declaration
  EXPECT_EQ(next_sibling(p), nullptr);
}

TEST(DeclarationRecords, InternalLinkageMakesAStaticProcedure) {
  // The definition without `static` keeps the linkage of the declaration.
  CompiledSource r({}, "static int h(void); int h(void) { return 0; } static int k(void); int use(void) { return k(); }");
  const PudRec* h = find_proc(r.run().unit, "h");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->proc_kind, 3);
  // Calling a static function does not change the caller, which keeps the external kind.
  EXPECT_EQ(find_proc(r.run().unit, "use")->proc_kind, 6);
}

TEST(DeclarationRecords, ProcedureTakesAttributesAndInlineMark) {
  CompiledSource r({"-O", "-xf"}, "#pragma nosave\n__interrupt void f(void) {} void g(void) {} "
                                  "__nosavereg void n(void) {}");
  const PudRec* f = find_proc(r.run().unit, "f");
  const PudRec* g = find_proc(r.run().unit, "g");
  ASSERT_TRUE(f && g);
  // The interrupt attribute is kept in two flag words of the record, and both must be set.
  EXPECT_TRUE(f->fe_flags & kProcInterrupt);
  EXPECT_TRUE(f->co_flags2 & kPudCoInterrupt);
  EXPECT_TRUE(f->flags_a & kPudAInline);
  EXPECT_FALSE(g->flags_a & kPudAInline);
  // The pending no-save is used up by the next definition.
  EXPECT_TRUE(f->attrs & kPudAttrNoSave) << r.printed();
  EXPECT_FALSE(g->attrs & kPudAttrNoSave);
  EXPECT_TRUE(find_proc(r.run().unit, "n")->attrs & kPudAttrNoSave);
  EXPECT_FALSE(g->fe_flags & kProcInterrupt);
}

// By default objects are appended and v0 comes first. With the switch the newest is first, v99999.
// For 100000 objects, an append that walked the list from its head each time would take about five
// billion steps.
TEST(DeclarationRecords, UnitListKeepsDeclarationOrderOrNewestFirst) {
  std::string source;
  constexpr int kObjects = 100000;
  for (int i = 0; i < kObjects; ++i) source += "int v" + std::to_string(i) + ";\n";
  for (bool ordered : {true, false}) {
    CompiledSource r(ordered ? std::vector<std::string>{} : std::vector<std::string>{"-zfe=Fvariableorder"}, source);
    const IrRecord* first = r.run().unit->vars;
    ASSERT_EQ(list_length(first), unsigned{kObjects});
    std::string expect = "v";
    expect += ordered ? std::string("0") : std::to_string(kObjects - 1);
    EXPECT_TRUE(named(reinterpret_cast<const VarRec*>(first)->name, expect.c_str()));
  }
}

TEST(DeclarationRecords, TemporariesAndLiteralObjects) {
  CompiledSource r({}, "int x;");
  CcRun& run = r.run();
  // Temporaries are told apart by number, since they have no name, and two made in a row get
  // consecutive numbers.
  VarRec* t1 = temp_var(run, kDkI4);
  VarRec* t2 = temp_var(run, kDkI2);
  EXPECT_EQ(t1->name, nullptr);
  EXPECT_EQ(t2->number, t1->number + 1);
  EXPECT_EQ(t1->h.data_kind, kDkI4);
  EXPECT_TRUE(t1->flag_word & kVarWGenerated);
  // The length 3 counts the terminating zero after `ab`, so it agrees with the array's dimension
  // and the object's size below.
  CntRec* text = char_const(run.ir, "ab", 3);
  TypeRec* array = type_make(run.types, kTyArray, 0, int_const(run.ir, kDkI2, 0, 3));
  array->base = run.types.integer[kTyChar];
  VarRec* s = string_var(run, text, array);
  EXPECT_EQ(s->var_kind, kVkStatic);
  EXPECT_EQ(s->object_flags & kVarObjGlobal, 0);
  EXPECT_EQ(s->object_size, 3u);
  ASSERT_NE(s->inits, nullptr);
  // The initial value is the very constant record passed in, not a copy of it.
  EXPECT_EQ(reinterpret_cast<const IcdRec*>(s->inits)->value, &text->h);
  EXPECT_TRUE(s->flag_word & kVarWLiteral);
  // After the unit's own object, on its list.
  EXPECT_EQ(r.run().unit->vars->link, &s->h);
  // Passing false puts the object in the constant area and marks it const.
  VarRec* fixed = literal_var(run, nullptr, array, false);
  EXPECT_EQ(fixed->area, kAreaStaticConst);
  EXPECT_TRUE(fixed->vflags & kVarConst);
}

TEST(DeclarationRecords, FileScopeProcedureIsSharedUntilADefinition) {
  CompiledSource r({}, "int x;");
  CcRun& run = r.run();
  // Asking again gives the same procedure as long as it is the unit's last one. It has no name and
  // takes kind 3, like a static function.
  PudRec* a = file_scope_procedure(run);
  EXPECT_EQ(file_scope_procedure(run), a);
  EXPECT_EQ(a->name, nullptr);
  EXPECT_EQ(a->proc_kind, 3);
  EXPECT_TRUE(a->fe_flags & kProcFileScope);
  ASSERT_NE(a->first_block, nullptr);
  const auto* b = reinterpret_cast<const OudRec*>(a->first_block);
  // The block is not empty from the start: it already has a first and a last operation, which are
  // checked by code below.
  ASSERT_TRUE(b->first_op && b->last_op);
  EXPECT_EQ(b->first_op->code, kOpSid);
  EXPECT_EQ(b->last_op->code, 177);
  EXPECT_NE(a->iods, nullptr);
  // Another procedure now follows the shared one, so the next request has to make a new one at the
  // end of the unit.
  make_procedure(run.ir, run.unit, nullptr, nullptr, 6);
  PudRec* c = file_scope_procedure(run);
  EXPECT_NE(c, a);
  EXPECT_EQ(run.unit->last_procedure, c);
}

// P is named only in a parameter list and is still included, while L and B belong to the body of g
// and are left out.
TEST(DeclarationRecords, TypeNamesAtFileAndParameterScope) {
  CompiledSource r({}, "typedef int T; struct S { int a; }; int f(struct P *p); "
                       "void g(void) { typedef char L; struct B { int b; } b; }");
  std::vector<std::string> names;
  for (const TypeName* n = typedef_tag_list(r.run()); n; n = n->next) {
    EXPECT_EQ(n->kind, 193);
    // A std::string must not be made from a null pointer, so a missing name becomes an empty one.
    names.push_back(n->name ? n->name : "");
  }
  EXPECT_EQ(names, (std::vector<std::string>{"T", "S", "P"}));
}

TEST(DeclarationRecords, KnownLibraryFunctionNeedsAFittingType) {
  CompiledSource r({"-O", "-Klib"}, "int x;");
  CcRun& run = r.run();
  // The function type has a return type and no parameter information, so the return type is what
  // decides the matches below.
  TypeRec* returns_int = type_make(run.types, kTyFunction, 0, nullptr);
  returns_int->base = run.types.t_int;
  // strlen returns an integer: an integer return fits; cos a double, so
  // only a compatible declaration does.
  SymbolRec* strlen_row = known_library_function(run, "strlen", returns_int);
  ASSERT_NE(strlen_row, nullptr);
  EXPECT_TRUE(strlen_row->sflags & kSymBuiltin);
  EXPECT_EQ(known_library_function(run, "cos", returns_int), nullptr);
  EXPECT_EQ(known_library_function(run, "no_such_function", returns_int), nullptr);
  // A known name is not enough: with a type that is not a function, strlen is not recognised.
  EXPECT_EQ(known_library_function(run, "strlen", run.types.t_int), nullptr);
}

// Initial values hang on the object's record only when it has static storage. The static q is
// found on the unit's list although it is declared in f, while l is on the list of f and has none.
TEST(DeclarationRecords, StaticObjectsTakeTheirInitialValues) {
  CompiledSource r({}, "int a[4] = {1, 2}; int b; void f(void) { static int q = 5; int l = 3; l = l; }");
  const CudRec* unit = r.run().unit;
  const VarRec* a = find_var(unit->vars, "a");
  ASSERT_NE(a->inits, nullptr);
  const auto* first = reinterpret_cast<const IcdRec*>(a->inits);
  // The list starts with a constant, the 1 of `{1, 2}`.
  EXPECT_EQ(first->value->kind, kKindCnt);
  EXPECT_TRUE(a->flag_word & kVarWInitialised);
  EXPECT_EQ(find_var(unit->vars, "b")->inits, nullptr);
  const VarRec* q = find_var(unit->vars, "q");
  ASSERT_NE(q->inits, nullptr);
  EXPECT_EQ(q->area, kAreaStaticInitial);
  // An automatic object's initializer is a statement, not data.
  EXPECT_EQ(find_var(find_proc(unit, "f")->vars, "l")->inits, nullptr);
}

}  // namespace
}  // namespace cc
