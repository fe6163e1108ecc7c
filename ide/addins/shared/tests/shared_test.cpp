#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "ide/addins/shared/binder.h"
#include "ide/addins/shared/break_info.h"

namespace addins {
namespace {

bool all_zero(const DebBreakpointRecord& r) {
  const auto* b = reinterpret_cast<const unsigned char*>(&r);
  for (size_t i = 0; i < sizeof r; ++i)
    if (b[i] != 0) return false;
  return true;
}

TEST(BreakInfo, SettersMarkTheirFieldsAndClearZeroesAll) {
  CBrkInfo b;
  EXPECT_TRUE(all_zero(b.record()));
  b.SetType(2);
  EXPECT_EQ(b.record().flags, kBrkType);
  EXPECT_EQ(b.record().type, 2);
  b.SetValueNegated(5);
  EXPECT_EQ(b.record().mask, 1u);
  b.SetCodeEvent(-1);
  EXPECT_EQ(b.record().execute_access, 1);
  b.SetOperation(3);  // no mask bit of its own
  b.SetText("main.c");
  b.SetLine(12);
  b.SetAccess(3);
  b.SetCompareValue(7);
  b.SetSize(2);
  b.SetCount(4);
  b.SetBreakNumber(9);
  EXPECT_EQ(b.record().flags, 0x7FBu);
  EXPECT_STREQ(b.record().text, "main.c");
  b.Clear();
  EXPECT_TRUE(all_zero(b.record()));
  // A text too long for the field is cut and still ended.
  b.SetText(std::string(400, 'x'));
  EXPECT_EQ(std::strlen(b.record().text), 259u);
}

int twice(int v) { return 2 * v; }

TEST(Binder, EmptySlotsAnswerTheirDefault) {
  static constexpr ServiceName kNames[] = {{"UviFrmGetDebugMode", Provider::kCommon},
                                           {"UviManExecTool", Provider::kManager}};
  void* slots[2];
  Binder binder(kNames, slots);
  binder.bind(nullptr);  // no common module: nothing found
  EXPECT_EQ((forward<int (*)(int)>(binder.slot(0), -2, 4)), -2);
  binder.set(0, reinterpret_cast<void*>(&twice));
  EXPECT_EQ((forward<int (*)(int)>(binder.slot(0), -2, 4)), 8);
  EXPECT_EQ(binder.slot(5), nullptr);
  EXPECT_EQ(module_in_slot(nullptr, kSlotManager), nullptr);
}

}  // namespace
}  // namespace addins
