#include "toolchain/cc/parser/declarations/type_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// A started run and the types and symbols the cases are made of.
class Built : public StartedRun {
 public:
  explicit Built(const std::vector<std::string>& args = {}) : StartedRun(args, "(stdin)") {}
  TypeState& ts() { return run_->types; }
  TypeRec* basic(unsigned kind, uint16_t quals = 0) { return type_make(ts(), kind, quals, nullptr); }
  TypeRec* ptr(TypeRec* to, uint16_t quals = 0) { return type_pointer_to(ts(), to, quals); }
  // A dimension as the declarators leave it: an integer-constant node.
  TypeRec* arr(TypeRec* of, uint32_t n) { return array_of(of, const_node(kDkI2, 0, n)); }
  TypeRec* array_of(TypeRec* of, void* dimension) {
    TypeRec* t = type_make(ts(), kTyArray, 0, dimension);
    t->base = of;
    return t;
  }
  TreeNode* const_node(unsigned data_kind, uint32_t high, uint32_t low) {
    return node_make1(run_->trees, kNodeIntConst, ts().t_int, int_const(run_->ir, data_kind, high, low));
  }
  // A prototype's parameter list; nullptr stands for the ellipsis.
  TypeRec* fn(TypeRec* returns, std::initializer_list<TypeRec*> params, bool prototype = true) {
    TreeNode* first = nullptr;
    TreeNode** tail = &first;
    for (TypeRec* p : params) {
      *tail = p ? node_make1(run_->trees, kNodeParameter, p, nullptr) : node_make1(run_->trees, kNodeEllipsis, nullptr, nullptr);
      tail = &(*tail)->next;
    }
    TypeRec* t = type_make(ts(), kTyFunction, 0, prototype ? first : nullptr);
    t->base = returns;
    return t;
  }
  SymbolRec* sym(const char* name, TypeRec* type, uint8_t kind = kSymObject) {
    SymbolRec* s = sym_new(run_->scopes);
    if (name) s->ident = ident_enter(run_->scopes, run_->scopes.ordinary, name, static_cast<uint32_t>(std::strlen(name)));
    s->type = type;
    s->sym_kind = kind;
    return s;
  }
  // As a typedef declaration enters its name: the symbol's type is a copy
  // that points back at it.
  SymbolRec* typedef_name(const char* name, TypeRec* type) {
    SymbolRec* s = sym(name, nullptr, kSymTypeName);
    s->type = type_copy(ts(), type);
    s->type->typedef_sym = s;
    return s;
  }
  // A type written through a typedef with more qualifiers.
  TypeRec* through(SymbolRec* td, uint16_t more) {
    TypeRec* t = type_copy(ts(), td->type);
    t->quals = static_cast<uint16_t>(t->quals | more);
    return t;
  }
  TypeRec* tagged(unsigned kind, const char* tag) {
    SymbolRec* s = sym(tag, nullptr, kSymTag);
    s->type = type_make(ts(), kind, 0, s);
    return s->type;
  }
  std::string T(const TypeRec* t) { return type_text(*run_, t); }
  std::string N(const char* name, TypeRec* t) { return decl_text(*run_, sym(name, t)); }
};

struct Case {
  std::string got;
  const char* expected;
};

void expect_all(const std::vector<Case>& cases) {
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(TypeText, TypesAndDeclarations) {
  Built b;
  TypeRec* i = b.ts().t_int;
  TypeRec* c = b.basic(kTyChar);
  expect_all({
      {b.T(b.ptr(i)), "int *"},
      {b.T(b.ptr(b.fn(c, {i, nullptr}))), "char (*)(int,...)"},
      {b.T(b.fn(i, {i})), "int  F(int)"},
      {b.T(b.fn(i, {}, false)), "int  F()"},
      {b.N("a", b.arr(b.arr(i, 4), 3)), "int  a[3][4]"},
      {b.N("p", b.ptr(i)), "int * p"},
      {b.N(nullptr, b.ptr(i)), "int * (anonymous)"},
      {b.T(b.arr(i, 3)), "int [3]"},
      {b.T(b.array_of(i, nullptr)), "int []"},
      {b.T(b.basic(kTyUInt, kQualConst | kQualVolatile)), "const volatile unsigned int"},
      // A pointer level of the specifier and one of a declarator.
      {b.T(b.ptr(c, kQualConst)), "char *const "},
      {b.T(b.ptr(b.fn(c, {i}), kQualConst)), "char (* const)(int)"},
      {b.T(b.ptr(b.arr(i, 2), kQualConst | kQualVolatile | kQualFar)), "int (* const volatile __far)[2]"},
      {b.T(b.ptr(b.ptr(b.basic(kTyChar, kQualConst)))), "const char **"},
      // Arrays of pointers and pointers to arrays nest as C writes them.
      {b.N("x", b.arr(b.ptr(i), 3)), "int *  x[3]"},
      {b.N("a", b.arr(b.ptr(b.arr(i, 3)), 2)), "int (* a[2])[3]"},
      {b.N("fp", b.ptr(b.fn(i, {i}))), "int (* fp)(int)"},
      {b.N("f", b.fn(b.ptr(c), {b.ptr(b.fn(b.basic(kTyVoid), {i}))})), "char *  f(void (*)(int))"},
      {b.T(b.fn(b.basic(kTyVoid, kQualInterrupt), {b.basic(kTyVoid)})), "void __interrupt  F(void)"},
      // A struct, union and enum by their tags.
      {b.T(b.tagged(kTyStruct, "s")), "struct s"},
      {b.T(b.ptr(b.tagged(kTyUnion, "u"))), "union u *"},
      {b.T(b.tagged(kTyEnum, "e")), "enum e"},
      {b.T(b.tagged(kTyStruct, nullptr)), "struct (anonymous)"},
      {b.T(type_requalify(b.ts(), b.tagged(kTyStruct, "cs"), kQualConst)), "const struct cs"},
  });
}

TEST(TypeText, DimensionsAsConstantsAndNodes) {
  Built b;
  TypeRec* c = b.basic(kTyChar);
  IrState& ir = b.run().ir;
  expect_all({
      {b.T(b.array_of(c, b.const_node(kDkI8, 1, 0))), "char [0x100000000]"},
      {b.T(b.array_of(c, b.const_node(kDkU8, 0xab, 0x12))), "char [0xab00000012]"},
      {b.T(b.array_of(c, b.const_node(kDkI8, 0, 40000))), "char [40000]"},
      {b.T(b.array_of(c, int_const(ir, kDkI4, 0, 70000))), "char [70000]"},
      // Not a constant: the size stays unwritten.
      {b.T(b.array_of(c, b.run().trees.error)), "char []"},
  });
}

TEST(TypeText, TypedefNamesKeepOnlyTheirExtraQualifiers) {
  for (const bool raw : {false, true}) {
    Built b(raw ? std::vector<std::string>{"-zfe=Frawtype"} : std::vector<std::string>{});
    SymbolRec* byte = b.typedef_name("BYTE", b.basic(kTyUChar));
    SymbolRec* ci = b.typedef_name("CI", b.basic(kTyInt, kQualConst));
    SymbolRec* pc = b.typedef_name("PC", b.ptr(b.basic(kTyChar)));
    SymbolRec* ft = b.typedef_name("FT", b.fn(b.ts().t_int, {b.ts().t_int}));
    SCOPED_TRACE(raw ? "Frawtype" : "typedef names");
    expect_all({
        {b.T(b.through(byte, kQualVolatile)), raw ? "volatile unsigned char" : "volatile BYTE"},
        {b.T(b.through(ci, kQualConst | kQualVolatile)), raw ? "const volatile int" : "volatile CI"},
        {b.N("q", b.ptr(b.through(pc, 0))), raw ? "char ** q" : "PC * q"},
        {b.T(ft->type), raw ? "int  F(int)" : "FT"},
        {b.T(b.ptr(ft->type)), raw ? "int (*)(int)" : "FT *"},
        {b.N("v", b.arr(byte->type, 2)), raw ? "unsigned char  v[2]" : "BYTE  v[2]"},
    });
  }
}

TEST(TypeText, RestrictShowsOnlyUnderItsOption) {
  for (const bool on : {false, true}) {
    Built b(on ? std::vector<std::string>{"-zfe=Lrestrict"} : std::vector<std::string>{});
    TypeRec* ip = b.ptr(b.ts().t_int, kQualRestrict);
    SCOPED_TRACE(on ? "Lrestrict" : "no restrict");
    expect_all({
        {b.T(ip), on ? "int *restrict " : "int *"},
        {b.T(b.ptr(b.arr(b.ts().t_int, 2), kQualRestrict | kQualConst)), on ? "int (* const restrict)[2]" : "int (* const)[2]"},
    });
  }
}

}  // namespace
}  // namespace cc
