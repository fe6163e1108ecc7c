/*
 * These tests pin the mappings between CPU type names, core numbers, object families and chip
 * classes, and then the verdict on whether an object of one family fits a chip of one class. Most
 * are tables of literal expectations, so renumbering a core or renaming a family word shows up
 * here. Near misses in case, blanks or suffix are included because the look-ups compare whole
 * words.
 */
#include "common/cpuinfo/core.h"

#include <gtest/gtest.h>

namespace {

// With the second argument true, RQN16LX (2) and RQN16FX (5) both become 6, while the other rows
// keep their number. Unknown or lower-case types give 0.
TEST(CoreKind, EachCpuTypeMapsToItsCore) {
  struct {
    const char* type;
    int kind;
    int kind_common;
  } rows[] = {{"RQN16F", 1, 1}, {"RQN16LX", 2, 6}, {"RQN16L", 3, 3}, {"RQN16", 4, 4}, {"RQN16H", 4, 4},
              {"RQN16FX", 5, 6}, {"RQN8L", 0, 0},  {"QT", 0, 0},    {"rqn16l", 0, 0}, {"RQN16X", 0, 0}};
  for (const auto& r : rows) {
    EXPECT_EQ(cpui::core_of_cpu_type(r.type, false), r.kind) << r.type;
    EXPECT_EQ(cpui::core_of_cpu_type(r.type, true), r.kind_common) << r.type;
  }
}

TEST(FamilyText, ByCoreAndConvention) {
  EXPECT_EQ(cpui::family_text(3, false), "V3QN-16L");
  EXPECT_EQ(cpui::family_text(4, false), "V3QN-16L");
  EXPECT_EQ(cpui::family_text(2, true), "V3QN-16LX_ABI2");
  EXPECT_EQ(cpui::family_text(6, false), "V3QN-16COM");
  EXPECT_EQ(cpui::family_text(0, true), "NULL");
  EXPECT_EQ(cpui::family_text(99, false), "NULL");
}

TEST(Family, WordsBothWays) {
  // The cast from a running index needs the Family values to be contiguous from 0, with kFamilies
  // as their count.
  for (size_t i = 0; i < cpui::kFamilies; ++i) {
    const auto f = static_cast<cpui::Family>(i);
    EXPECT_EQ(cpui::family_of_word(cpui::family_word(f)), f) << i;
  }
  for (const char* word : {"", "V3QN-16", "v3qn-16l", "V3QN-16L ", "V3QN-16COM_ABI3"})
    EXPECT_EQ(cpui::family_of_word(word), cpui::Family::kOther) << word;
  EXPECT_EQ(cpui::family_word(cpui::Family::kOther), "");
  EXPECT_EQ(cpui::in_second_convention(cpui::Family::kCom), cpui::Family::kCom_Abi2);
  EXPECT_EQ(cpui::in_second_convention(cpui::Family::kL_Abi2), cpui::Family::kL_Abi2);
  EXPECT_EQ(cpui::in_second_convention(cpui::Family::kOther), cpui::Family::kOther);
}

TEST(ChipClass, OwnFamilyAndSecondConvention) {
  using cpui::ChipClass;
  EXPECT_EQ(cpui::in_second_convention(ChipClass::kLX), ChipClass::kLX_Abi2);
  EXPECT_EQ(cpui::in_second_convention(ChipClass::kFX_Abi2), ChipClass::kFX_Abi2);
  EXPECT_EQ(cpui::in_second_convention(ChipClass::kNone), ChipClass::kNone);
  EXPECT_EQ(cpui::family_of_class(ChipClass::kF_Abi2), cpui::Family::kF_Abi2);
  EXPECT_EQ(cpui::family_of_class(ChipClass::kNone), cpui::Family::kOther);
  EXPECT_EQ(cpui::cpu_type_of("RQN8FX")->chip_class, ChipClass::kF);
  // QT is a known type without a class, so a row comes back; the trailing blank below makes the
  // name unknown and gives nullptr.
  EXPECT_EQ(cpui::cpu_type_of("QT")->chip_class, ChipClass::kNone);
  EXPECT_EQ(cpui::cpu_type_of("RQN16LX "), nullptr);
}

// The verdict depends on direction and convention: an LX object on an FX chip is related, an F
// object on an LX chip is not, and a common object that would be the LX chip's own becomes
// kOtherConvention in its Abi2 form.
TEST(Fit, CommonObjectsAndUnknownWords) {
  using cpui::ChipClass;
  using cpui::Family;
  using cpui::Fit;
  EXPECT_EQ(cpui::fit_of(Family::kCom, ChipClass::kLX), Fit::kOwn);
  EXPECT_EQ(cpui::fit_of(Family::kCom, ChipClass::kFX), Fit::kOwn);
  EXPECT_EQ(cpui::fit_of(Family::kCom, ChipClass::kL), Fit::kOtherChip);
  EXPECT_EQ(cpui::fit_of(Family::kLX, ChipClass::kFX), Fit::kRelated);
  EXPECT_EQ(cpui::fit_of(Family::kL, ChipClass::kF), Fit::kOtherFamily);
  EXPECT_EQ(cpui::fit_of(Family::kF, ChipClass::kLX), Fit::kOtherChip);
  EXPECT_EQ(cpui::fit_of(Family::kCom_Abi2, ChipClass::kLX), Fit::kOtherConvention);
  EXPECT_EQ(cpui::fit_of(Family::kOther, ChipClass::kL), Fit::kUnknownFamily);
  EXPECT_EQ(cpui::fit_of(Family::kL, ChipClass::kNone), Fit::kUnknownFamily);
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
  // 7 lies outside the listed cores, so even the mask that admits each of them must refuse it.
  EXPECT_FALSE(core_has(static_cast<CoreKind>(7), kMaskEvery));
}

}  // namespace
