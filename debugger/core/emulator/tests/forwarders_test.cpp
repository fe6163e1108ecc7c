// The core's event and sequencer forwarders: the engine's answer passed
// on, and a refresh pass after it that redraws what the engine marked.
#include <gtest/gtest.h>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/core/tests/test_kinds.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"

namespace {

using envtest::EnvFixture;

class Forwarders : public EnvFixture {
 protected:
  fixture::TestKinds kinds_;
};

TEST_F(Forwarders, TheEnginesAnswerIsPassedOnAndTheMarkedWindowsRedrawn) {
  ASSERT_EQ(start_simulator("Wv513f3.dll", ""), 0) << box_texts();
  CDebCore* core = DebGetCore();
  fixture::TestKind& sequence = kinds_.open(kKindSequence);
  EventRecord e{};
  const int direct = evt_get(1, &e);
  err_clear();

  // Nothing marked (the start's marks redrawn): the pass redraws nothing.
  core->window_list().RefreshAll(0);
  sequence.events.clear();
  EXPECT_EQ(core->GetEventAndRefresh(1, &e), direct);
  EXPECT_TRUE(sequence.events.empty());
  err_clear();

  // A mark of the sequencer: its window is redrawn whatever the answer.
  seq_set_changed();
  EXPECT_EQ(core->GetEventAndRefresh(1, &e), direct);
  EXPECT_FALSE(sequence.events.empty());
  EXPECT_EQ(seq_get_changed(), 0);
  err_clear();

  seq_set_changed();
  cov_set_changed();
  core->ClearAnalysisChangeFlags();
  EXPECT_EQ(seq_get_changed(), 0);
  EXPECT_EQ(cov_get_changed(), 0);
}

}  // namespace
