#include "toolchain/cc/parser/declarations/types.h"

#include <gtest/gtest.h>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

class Types : public ::testing::Test {
 protected:
  void start(char model = 'S') {
    pools_init(run.pools);
    run.sw.data_pointer_class = model == 'C' || model == 'L' ? 2 : 1;
    run.sw.code_pointer_class = model == 'M' || model == 'L' ? 2 : 1;
    ir_state_bind(ir, run.pools, run.phase, run.program);
    consts_init(ir);
    types_init(ts, ir, run.sw, run.diag);
  }
  CcRun run;
  IrState ir;
  TypeState ts;
};

TEST_F(Types, SpecifierCombinations) {
  start();
  const struct {
    uint32_t bits;
    unsigned kind;
  } cases[] = {
      {kSpecSigned, 11}, {kSpecUnsigned, 12}, {kSpecLong | kSpecFloat, 17}, {kSpecLong | kSpecChar, 6},
      {kSpecShort | kSpecInt, 4}, {kSpecLong | kSpecDouble, 18}, {kSpecShort | kSpecChar, 33},
      {kSpecLong | kSpecShort, 33}, {kSpecVoid, 32}, {kSpecLongLong | kSpecUnsigned | kSpecInt, 21},
      {kSpecMedium | kSpecSigned | kSpecInt, 14}, {0, 33}, {kSpecUnsigned | kSpecFloat, 33},
  };
  for (const auto& c : cases) EXPECT_EQ(spec_combo_lookup(ts, c.bits), c.kind) << std::hex << c.bits;
}

// Lchange-boolean makes __boolean a byte, unless the program's truth
// values stay `int' whatever the switches.
TEST_F(Types, BooleanKindFollowsTheSwitchUnlessTruthValuesAreFixed) {
  run.sw.named[static_cast<size_t>(Named::kChangeBoolean)] = 1;
  pools_init(run.pools);
  ir_state_bind(ir, run.pools, run.phase, run.program);
  consts_init(ir);
  types_init(ts, ir, run.sw, run.diag);
  EXPECT_EQ(ts.templates[kTyBoolean].ir_kind, kDkU1);
  TypeState fixed;
  types_init(fixed, ir, run.sw, run.diag, true);
  TypeState plain;
  run.sw.named[static_cast<size_t>(Named::kChangeBoolean)] = 0;
  types_init(plain, ir, run.sw, run.diag);
  EXPECT_NE(plain.templates[kTyBoolean].ir_kind, kDkU1);
  EXPECT_EQ(fixed.templates[kTyBoolean].ir_kind, plain.templates[kTyBoolean].ir_kind);
}

TEST_F(Types, ACollidingTableIsRefused) {
  const SpecCombo colliding[] = {{0xe, 1}, {0x10, 2}};
  ASSERT_EQ(spec_hash(colliding[0].bits), spec_hash(colliding[1].bits));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(spec_hash_build(ts, colliding, 2));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "cannot be perfect hashing table\n");
}

TEST_F(Types, Uniqueness) {
  start();
  TypeRec* ci = type_make(ts, kTyInt, kQualConst, nullptr);
  EXPECT_EQ(ci, type_make(ts, kTyInt, kQualConst, nullptr));
  TypeRec* i = type_basic(ts, kTyInt, nullptr);
  EXPECT_EQ(i, ts.t_int);
  EXPECT_NE(ci, i);
  EXPECT_EQ(ci->upper, i->upper);
  EXPECT_EQ(ci->lower, i->lower);
  int tag_s, tag_t;
  TypeRec* s = type_make(ts, kTyStruct, 0, &tag_s);
  EXPECT_EQ(s, type_make(ts, kTyStruct, 0, &tag_s));
  EXPECT_NE(s, type_make(ts, kTyStruct, kQualVolatile, &tag_s));
  EXPECT_NE(s, type_make(ts, kTyStruct, 0, &tag_t));
  EXPECT_NE(s, type_make(ts, kTyUnion, 0, &tag_s));
  for (unsigned k : {kTyPointer, kTyArray, kTyFunction})
    EXPECT_NE(type_make(ts, k, 0, nullptr), type_make(ts, k, 0, nullptr)) << k;
  EXPECT_NE(type_pointer_to(ts, i, 0), type_pointer_to(ts, i, 0));
  EXPECT_EQ(type_requalify(ts, ci, kQualConst), ci);
  EXPECT_EQ(type_requalify(ts, i, kQualConst), ci);
  TypeRec* arr = type_make(ts, kTyArray, 0, nullptr);
  arr->base = i;
  TypeRec* carr = type_requalify(ts, arr, kQualConst);
  EXPECT_NE(carr, arr);
  EXPECT_EQ(carr->base, ci);
  EXPECT_EQ(arr->base, i);
}

TEST_F(Types, PointerSizesByModel) {
  start('L');
  TypeRec* p = type_pointer_to(ts, ts.t_int, 0);
  EXPECT_EQ(p->bits, 32);
  EXPECT_EQ(p->ir_kind, 7);
  TypeRec* np = type_pointer_to(ts, type_make(ts, kTyInt, kQualNear, nullptr), 0);
  EXPECT_EQ(np->bits, 16);
  EXPECT_EQ(np->ir_kind, 6);
  EXPECT_EQ(ts.t_data_size->kind, kTyULong);
}

TEST_F(Types, FarDataInModelS) {
  start('S');
  EXPECT_EQ(type_pointer_to(ts, type_make(ts, kTyChar, kQualFar, nullptr), 0)->bits, 32);
  EXPECT_EQ(type_pointer_to(ts, ts.integer[kTyChar], 0)->bits, 16);
  // A function's pointer follows the code model, or its return type's
  // memory space.
  TypeRec* f = type_make(ts, kTyFunction, 0, nullptr);
  f->base = ts.t_int;
  EXPECT_EQ(type_is_far(ts, type_pointer_to(ts, f, 0)), 1);
  TypeRec* ff = type_make(ts, kTyFunction, 0, nullptr);
  ff->base = type_make(ts, kTyInt, kQualFar, nullptr);
  EXPECT_EQ(type_is_far(ts, type_pointer_to(ts, ff, 0)), 2);
}

TEST_F(Types, LongLongAndPlainChar) {
  start();
  TypeRec* ll = ts.integer[kTyLongLong];
  EXPECT_EQ(ll->bits, 32);
  EXPECT_EQ(ll->kind, kTyLongLong);
  EXPECT_EQ(ll->upper, ts.integer[kTyLong]->upper);
  EXPECT_EQ(ll->lower, ts.integer[kTyLong]->lower);
  TypeRec* c = ts.integer[kTyChar];
  EXPECT_EQ(c->ir_kind, 5);
  EXPECT_EQ(const_int_value(static_cast<CntRec*>(c->upper)), 255);
  EXPECT_EQ(const_int_value(c->lower), 0);
  EXPECT_EQ(const_int_value(static_cast<CntRec*>(ts.integer[kTyULong]->upper)), 4294967295);
  EXPECT_EQ(run.diag.state().errors, 0);
}

TEST_F(Types, SwitchesChangeTheTemplates) {
  run.sw[Named::kLongLong] = 1;
  run.sw[Named::kCharSigned] = 1;
  start();
  EXPECT_EQ(ts.integer[kTyLongLong]->bits, 64);
  EXPECT_EQ(ts.integer[kTyLongLong]->align, 8);
  // The later phases see the 64-bit kinds, not the 32-bit ones of long.
  EXPECT_EQ(ts.integer[kTyLongLong]->ir_kind, kDkI8);
  EXPECT_EQ(ts.integer[kTySLongLong]->ir_kind, kDkI8);
  EXPECT_EQ(ts.integer[kTyULongLong]->ir_kind, kDkU8);
  EXPECT_EQ(const_int_value(ts.integer[kTyLongLong]->lower), INT64_MIN);
  EXPECT_EQ(const_int_value(static_cast<CntRec*>(ts.integer[kTyLongLong]->upper)), INT64_MAX);
  EXPECT_EQ(const_int_value(static_cast<CntRec*>(ts.integer[kTyULongLong]->upper)), -1);  // u8 all ones
  EXPECT_EQ(ts.integer[kTyChar]->ir_kind, 1);
  EXPECT_EQ(const_int_value(ts.integer[kTyChar]->lower), -128);
}

TEST_F(Types, BothCharSwitchesConflict) {
  run.sw[Named::kCharSigned] = 1;
  run.sw[Named::kCharUnsigned] = 1;
  std::FILE* out = std::tmpfile();
  run.sink.set_stream(out);
  start();
  EXPECT_EQ(run.diag.state().errors, 1);
  EXPECT_EQ(ts.integer[kTyChar]->ir_kind, 5);
  std::rewind(out);
  char line[200] = {};
  ASSERT_TRUE(std::fgets(line, sizeof line, out));
  EXPECT_NE(std::string(line).find("E4223C: specification of sign of plain `char' conflict"), std::string::npos) << line;
  std::fclose(out);
}

}  // namespace
}  // namespace cc
