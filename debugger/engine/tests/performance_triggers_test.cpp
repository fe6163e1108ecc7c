/*
 * Checks the start and end triggers that bound a performance measurement, kept by the engine as
 * pairs 0 and 1. Each operation changes the engine's own trigger list and, where needed, sends
 * calls to the fake target, whose log the tests compare. A pair can be listed but switched off, so
 * the list and the target may rightly differ. The list is global state and is cleared before and
 * after each test along with the engine.
 */
#include <gtest/gtest.h>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/breaks/performance_triggers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

class PfmTriggers : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    pfm_trigger_state() = PfmTriggerState{};
    fake::target().debug_type = kDebugEmulator;
    fake::target().monitor_id = 336;
    fake::bind();
  }
  void TearDown() override {
    pfm_trigger_state() = PfmTriggerState{};
    fake::reset_engine();
  }
};

TEST_F(PfmTriggers, PairsSetSwitchAndCancel) {
  const deb_addr a{0xFF0000, 0, 0}, b{0xFF0010, 0, 0};
  // Pair p uses target triggers 2p + 1 and 2p + 2, so pair 1 becomes 3 for the start and 4 for the
  // end.
  ASSERT_EQ(trg_pfm_set(1, &a, &b), 0);
  EXPECT_EQ(fake::calls("SetPfm"), "SetPfm(3,FF0000); SetPfm(4,FF0010)");
  deb_addr s{}, e{};
  int32_t on = 0;
  ASSERT_EQ(trg_pfm_get(1, &s, &e, &on), 0);
  EXPECT_EQ(s.address, 0xFF0000u);
  EXPECT_EQ(e.address, 0xFF0010u);
  EXPECT_EQ(on, 1);
  // Pair 0 was not set: the answer 1 means not listed, as opposed to 0 for a listed pair.
  EXPECT_EQ(trg_pfm_get(0, &s, &e, &on), 1);
  fake::target().log.clear();
  ASSERT_EQ(trg_pfm_disable(1), 0);
  ASSERT_EQ(trg_pfm_disable(1), 0);  // already off: nothing sent
  EXPECT_EQ(fake::calls(), "CancelPfm(3,1); CancelPfm(4,1)");
  // A disabled pair leaves the list without a target call.
  fake::target().log.clear();
  // Cleared first, so that the check below shows the cancel itself marking the list as changed.
  pfm_trigger_state().changed = false;
  EXPECT_EQ(trg_pfm_cancel(1), 0);
  EXPECT_EQ(fake::calls(), "");
  EXPECT_TRUE(pfm_trigger_state().changed);
  EXPECT_EQ(trg_pfm_get(1, &s, &e, &on), 1);
}

// The target numbers its triggers 1 to 4 and refuses 0: pair 0's start is
// the target's trigger 1, and every call of the family carries it so.
TEST_F(PfmTriggers, TheTargetGetsItsOwnNumbersFromOne) {
  const deb_addr a{0xFF0100, 0, 0}, b{0xFF0200, 0, 0};
  ASSERT_EQ(trg_pfm_set(0, &a, &b), 0);
  ASSERT_EQ(trg_pfm_disable(0), 0);
  // Enabling sends both addresses again from the engine's list, since disabling cancelled them on
  // the target.
  ASSERT_EQ(trg_pfm_enable(0), 0);
  // The pair is on again, so this cancel must reach the target, unlike the cancel of a disabled
  // pair.
  ASSERT_EQ(trg_pfm_cancel(0), 0);
  EXPECT_EQ(fake::calls(),
            "SetPfm(1,FF0100); SetPfm(2,FF0200); CancelPfm(1,1); CancelPfm(2,1); SetPfm(1,FF0100); SetPfm(2,FF0200); "
            "CancelPfm(1,1); CancelPfm(2,1)");
  // The engine's own list keeps the engine's numbers.
  ASSERT_EQ(trg_pfm_set(0, &a, &b), 0);
  ASSERT_EQ(pfm_trigger_state().triggers.size(), 2u);
  EXPECT_EQ(pfm_trigger_state().triggers[0].number, 0);
  EXPECT_EQ(pfm_trigger_state().triggers[1].number, 1);
}

TEST_F(PfmTriggers, BadPairsAndRefusals) {
  const deb_addr a{0x1000, 0, 0};
  // The nearest numbers outside the valid pairs 0 and 1, one on each side.
  for (int32_t pair : {-1, 2}) {
    EXPECT_EQ(trg_pfm_set(pair, &a, &a), -1);
    EXPECT_EQ(err_number_at(0), 6u);
    err_clear();
  }
  EXPECT_EQ(trg_pfm_enable(0), -1);  // not listed
  EXPECT_EQ(err_number_at(0), 6u);
  err_clear();
  ASSERT_EQ(trg_pfm_set(0, &a, &a), 0);
  // The target now refuses. The cancel reports 1 and keeps both triggers listed, so the engine
  // does not forget triggers that the target still holds.
  fake::target().pfm_answer = -1;
  EXPECT_EQ(trg_pfm_cancel(0), 1);
  EXPECT_EQ(pfm_trigger_state().triggers.size(), 2u);
  fake::target().pfm_answer = 0;
  fake::target().log.clear();
  // A reset sends one CancelPfm(0,0) for everything instead of one call per trigger, then empties
  // the list.
  EXPECT_EQ(trg_pfm_reset(), 0);
  EXPECT_EQ(fake::calls(), "CancelPfm(0,0)");
  EXPECT_TRUE(pfm_trigger_state().triggers.empty());
}

}  // namespace
