/*
 * Checks how the size and alignment of a type are computed, and what is printed when there is
 * none. Sized starts a complete run and adds helpers that build types, symbols and tags without
 * parsing any source. Sizes come back as constant records, so the tests look at the data kind of
 * the result as well as its number. Printed text accumulates over a run, and tests that expect
 * messages check their wording and count.
 */
#include "toolchain/cc/parser/type_sizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

constexpr int kSizeofKind = 42;  // the operator the sizeof messages name

class Sized : public StartedRun {
 public:
  explicit Sized(const std::vector<std::string>& args = {}) : StartedRun(args, "(stdin)") {}
  TypeState& ts() { return run_->types; }
  TypeRec* basic(unsigned kind) { return type_make(ts(), kind, 0, nullptr); }
  // The dimension is untyped because the tests pass several things here: a constant node, a bare
  // constant, a variable's node, the error node or null.
  TypeRec* array_of(TypeRec* of, void* dimension) {
    TypeRec* t = type_make(ts(), kTyArray, 0, dimension);
    t->base = of;
    return t;
  }
  TypeRec* arr(TypeRec* of, uint32_t n) {
    return array_of(of, node_make1(run_->trees, kNodeIntConst, ts().t_int, int_const(run_->ir, kDkI2, 0, n)));
  }
  SymbolRec* sym(const char* name, TypeRec* type, uint8_t kind = kSymObject) {
    SymbolRec* s = sym_new(run_->scopes);
    s->ident = ident_enter(run_->scopes, run_->scopes.ordinary, name, static_cast<uint32_t>(std::strlen(name)));
    s->type = type;
    s->sym_kind = kind;
    return s;
  }
  // A tag as the struct, union and enum declarations leave it; size 0
  // stands for an incomplete one.
  TypeRec* tagged(unsigned kind, const char* name, uint32_t size = 0, uint8_t align = 0) {
    // Symbol and type refer to each other: the type is made with the tag as its extra, and the tag
    // gets that type. The size is stored on the symbol, the alignment on the type.
    SymbolRec* tag = sym(name, nullptr, kSymTag);
    tag->type = type_make(ts(), kind, 0, tag);
    if (size) {
      tag->size = int_const(run_->ir, kDkU2, 0, size);
      // An enum's alignment is not stored here, yet alignment_of must still give 2 for one of 2
      // bytes.
      if (kind != kTyEnum) tag->type->align = align;
      tag->sflags |= kSymTagBody;
    }
    return tag->type;
  }
  CntRec* size(const TypeRec* t, int context = 9, int op = 0) { return size_of(*run_, t, nullptr, context, op); }
  // The size as a number, -1 for none.
  int64_t bytes(const TypeRec* t) {
    // A null result becomes -1, which keeps it apart from a real size of 0, as an int array
    // without a bound has.
    const CntRec* c = size(t);
    return c ? const_int_value(c) : -1;
  }
};

TEST(TypeSizes, EveryKind) {
  Sized s;
  TypeRec* st = s.tagged(kTyStruct, "s", 6, 2);
  // Array sizes multiply through the levels while the alignment stays that of the element: 3 times
  // 4 longs of 4 bytes is 48, aligned on 2. Far on the pointer itself leaves it at 2 bytes; far on
  // the type it points to makes it 4.
  const struct {
    TypeRec* type;
    int64_t bytes;
    long align;
  } cases[] = {
      {s.basic(kTyChar), 1, 1},
      {s.basic(kTyUChar), 1, 1},
      {s.ts().t_int, 2, 2},
      {s.basic(kTyULong), 4, 2},
      {s.basic(kTyMedium), 4, 2},
      {s.basic(kTyFloat), 4, 2},
      {s.basic(kTyDouble), 8, 2},
      {s.basic(kTyLongDouble), 8, 2},
      {s.basic(kTyLongLong), 4, 2},  // long long is long without Llonglong
      {type_pointer_to(s.ts(), s.ts().t_int, 0), 2, 2},
      {type_pointer_to(s.ts(), s.basic(kTyChar), kQualFar), 2, 2},
      {type_pointer_to(s.ts(), type_make(s.ts(), kTyChar, kQualFar, nullptr), 0), 4, 2},
      {s.ts().t_boolean, 2, 2},
      {st, 6, 2},
      {s.tagged(kTyUnion, "u", 3, 1), 3, 1},
      {s.tagged(kTyEnum, "e", 2), 2, 2},
      {s.arr(s.ts().t_int, 0x10), 32, 2},
      {s.arr(s.arr(s.basic(kTyLong), 4), 3), 48, 2},
      {s.arr(st, 5), 30, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(s.bytes(c.type), c.bytes) << int{c.type->kind};
    EXPECT_EQ(alignment_of(s.run(), c.type), c.align) << int{c.type->kind};
  }
  EXPECT_EQ(s.printed(), "");
  // A size is a constant of the sizeof type, unsigned int.
  EXPECT_EQ(s.size(s.ts().t_int)->h.data_kind, kDkU2);
  // This compares pointers, not values: int_const has to return the same record for the same kind
  // and number, and size_of has to use it.
  EXPECT_EQ(s.size(s.arr(s.ts().t_int, 3)), int_const(s.run().ir, kDkU2, 0, 6));
}

// Llonglong's templates: 8 bytes, aligned on 8.
TEST(TypeSizes, SixtyFourBitKinds) {
  Sized s;
  s.run().sw[Named::kLongLong] = 1;
  // The run was started before the switch changed, so the type tables are set up again before any
  // long long type is made.
  types_init(s.ts(), s.run().ir, s.run().sw, s.run().diag);
  EXPECT_EQ(s.bytes(s.basic(kTyLongLong)), 8);
  EXPECT_EQ(s.bytes(s.basic(kTyULongLong)), 8);
  EXPECT_EQ(alignment_of(s.run(), s.basic(kTyLongLong)), 8);
  EXPECT_EQ(alignment_of(s.run(), s.arr(s.basic(kTySLongLong), 2)), 8);
  // High half 1 and low half 0 give 4294967296 chars, which needs an eight-byte constant for the
  // size.
  const CntRec* wide = s.size(s.array_of(s.basic(kTyChar), int_const(s.run().ir, kDkI8, 1, 0)));
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->h.data_kind, kDkI8);
  EXPECT_EQ(const_int_value(wide), int64_t{1} << 32);
  EXPECT_EQ(s.printed(), "");
}

TEST(TypeSizes, FarDataModelPointers) {
  Sized s({"-ml"});
  // Pointers are 4 bytes by default in this model, and only a near pointee, as in the next check,
  // brings one back to 2.
  EXPECT_EQ(s.bytes(type_pointer_to(s.ts(), s.ts().t_int, 0)), 4);
  EXPECT_EQ(s.bytes(type_pointer_to(s.ts(), type_make(s.ts(), kTyInt, kQualNear, nullptr), 0)), 2);
}

TEST(TypeSizes, LargeDimensionsKeepTheirWidth) {
  Sized s;
  IrState& ir = s.run().ir;
  // A bound of 0x8000 and more is a long: the product is a long too.
  const CntRec* big = s.size(s.array_of(s.ts().t_int, int_const(ir, kDkI4, 0, 40000)));
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->h.data_kind, kDkI4);
  EXPECT_EQ(const_int_value(big), 80000);
  EXPECT_EQ(s.printed(), "");
  // Beyond the long range the product wraps: said, not kept quiet.
  const CntRec* huge = s.size(s.array_of(s.basic(kTyLong), int_const(ir, kDkI4, 0, 0x7fffffff)));
  ASSERT_NE(huge, nullptr);
  EXPECT_NE(s.printed().find("W1227C: arithmetic calculation overflow: operator `*'"), std::string::npos) << s.printed();
}

TEST(TypeSizes, MessagesGoThroughTheirCarriers) {
  Sized s;
  TypeRec* incomplete = s.tagged(kTyStruct, "s");
  TreeNode* variable = node_make1(s.run().trees, kNodeSymbol, s.ts().t_int, s.sym("n", s.ts().t_int));
  // The context number selects the words that open the message, and a nonzero op adds the operator
  // at its end. Rows with an error give no size. Rows with a warning go on with a usable one: 0
  // for the int array without a bound, 1 for a function or void.
  const struct {
    const TypeRec* type;
    int context, op;
    int64_t bytes;
    const char* line;
  } cases[] = {
      {incomplete, 9, kSizeofKind, -1, "E4009C: operator `sizeof': unknown size of incomplete type: `struct s': sizeof"},
      {s.tagged(kTyEnum, "e"), 1, 0, -1, "E4009C: declaration: unknown size of incomplete type: `enum e'"},
      {s.array_of(s.ts().t_int, nullptr), 5, 0, 0, "W1012C: variable declaration: invalid null subscript of array type: `int []'"},
      {s.array_of(incomplete, nullptr), 5, 0, -1, "E4010C: variable declaration: unknown size of array type: `struct s []'"},
      {s.arr(incomplete, 2), 5, 0, -1, "E4009C: variable declaration: unknown size of incomplete type: `struct s'"},
      {s.array_of(s.ts().t_int, variable), 12, 0, -1, "E4014C: array declaration: invalid variable subscript of array: `int []'"},
      {s.ts().t_int_function, 3, 36, 1, "W1010C: scaling evaluation: unknown size of function type: `int  F()': operator `+'"},
      {s.ts().t_void, 9, kSizeofKind, 1, "W1011C: operator `sizeof': unknown size: `void': sizeof"},
  };
  for (const auto& c : cases) {
    // Remembers where the earlier output ends, so that each row looks only at its own message;
    // counting newlines then shows that just one was printed.
    const size_t before = s.printed().size();
    const CntRec* got = s.size(c.type, c.context, c.op);
    EXPECT_EQ(got ? const_int_value(got) : -1, c.bytes) << c.line;
    const std::string printed = s.printed().substr(before);
    EXPECT_NE(printed.find(c.line), std::string::npos) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
  }
  // Counted over the table: five rows begin with E and three with W.
  EXPECT_EQ(s.run().diag.state().errors, 5);
  EXPECT_EQ(s.run().diag.state().warnings, 3);
  // Alignment has no constant to return, so -1 stands for none. Void and functions have no
  // alignment even though the table gives them a size of 1.
  EXPECT_EQ(alignment_of(s.run(), incomplete), -1);
  EXPECT_EQ(alignment_of(s.run(), s.ts().t_void), -1);
  EXPECT_EQ(alignment_of(s.run(), s.ts().t_int_function), -1);
}

TEST(TypeSizes, AnErroneousDimensionOrTypeIsSilent) {
  Sized s;
  // The size is missing here as in the error rows of the table, but nothing may be printed about
  // it.
  EXPECT_EQ(s.size(s.array_of(s.ts().t_int, s.run().trees.error)), nullptr);
  EXPECT_EQ(s.size(s.ts().t_error), nullptr);
  EXPECT_EQ(s.printed(), "");
}

TEST(TypeSizes, AVariableIsSizedOnceAtItsDeclaration) {
  Sized s;
  SymbolRec* a = s.sym("a", s.array_of(s.ts().t_int, nullptr));
  // The message takes its place from the declaration recorded in the symbol, which gives the
  // "t.c(7)" checked below.
  a->decl_file = "t.c";
  a->decl_line = 7;
  const CntRec* first = variable_size(s.run(), a);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(const_int_value(first), 0);
  // The second call returns the record stored in the symbol, so the warning is not printed twice.
  // The stored size is a constant of value 0, not a null pointer, and so counts as known.
  EXPECT_EQ(variable_size(s.run(), a), first);
  EXPECT_EQ(a->size, first);
  const std::string printed = s.printed();
  EXPECT_NE(printed.find("t.c(7) W1012C: variable declaration: invalid null subscript of array type: `int []'"),
            std::string::npos)
      << printed;
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
}

}  // namespace
}  // namespace cc
