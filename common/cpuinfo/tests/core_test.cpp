#include "common/cpuinfo/core.h"

#include <gtest/gtest.h>

namespace {

TEST(CoreKind, EachCpuTypeMapsToItsCore) {
  struct {
    const char* type;
    int kind;
    int kind_common;
  } rows[] = {{"RQN16F", 1, 1}, {"RQN16LX", 2, 6}, {"RQN16L", 3, 3}, {"RQN16", 4, 4},
              {"RQN16H", 4, 4}, {"RQN16FX", 5, 6}, {"rqn16l", 0, 0}, {"RQN16X", 0, 0}};
  for (const auto& r : rows) {
    EXPECT_EQ(cpui::core_of_family(r.type, false), r.kind) << r.type;
    EXPECT_EQ(cpui::core_of_family(r.type, true), r.kind_common) << r.type;
  }
}

TEST(FamilyText, ByCoreAndConvention) {
  EXPECT_STREQ(cpui::family_text(3, false), "V3QN-16L");
  EXPECT_STREQ(cpui::family_text(4, false), "V3QN-16L");
  EXPECT_STREQ(cpui::family_text(2, true), "V3QN-16LX_ABI2");
  EXPECT_STREQ(cpui::family_text(6, false), "V3QN-16COM");
  EXPECT_STREQ(cpui::family_text(0, true), "NULL");
  EXPECT_STREQ(cpui::family_text(99, false), "NULL");
}

TEST(CoreMask, WhichCoresHaveARow) {
  using namespace cpui;
  for (CoreKind core : {kCoreF, kCoreLX, kCoreL, kCoreBase, kCoreFX, kCoreCommon}) {
    EXPECT_TRUE(core_has(core, kMaskEvery)) << int{core};
    EXPECT_FALSE(core_has(core, kMaskNever)) << int{core};
    EXPECT_EQ(core_has(core, kMaskFullOnly), core == kCoreF) << int{core};
    EXPECT_EQ(core_has(core, kMaskExtended), core != kCoreL && core != kCoreBase) << int{core};
  }
  EXPECT_FALSE(core_has(kCoreNone, kMaskEvery));
  EXPECT_FALSE(core_has(static_cast<CoreKind>(7), kMaskEvery));
}

}  // namespace
