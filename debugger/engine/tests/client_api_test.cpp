// The client API's exports the engine answers, over the fake target.
#include "debugger/engine/client/client_api.h"

#include <gtest/gtest.h>

#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

inline constexpr int kPs = 5;
inline constexpr uint32_t kInterruptFlag = 0x40;

class ClientApi : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
    err_clear();
  }
  void TearDown() override {
    call_func_restore();
    fake::reset_engine();
  }
};

TEST_F(ClientApi, NullRecordLeavesTheTargetAlone) {
  fake::target().log.clear();
  EXPECT_EQ(UxoDebugger_tif_cal_fnc(nullptr, 0), kTifNullRecord);
  EXPECT_TRUE(fake::target().log.empty()) << fake::calls();
  EXPECT_EQ(call_func_active(), 0);
}

TEST_F(ClientApi, NestedCallIsRefusedWithAnEmptyErrorStack) {
  fake::target().regs[kPs] = kInterruptFlag;
  ASSERT_EQ(call_func_begin(), 0);
  uint32_t one = 1;
  int32_t result = 77;
  const TifCallRecord record{0xFF0100, {0, 0}, &result, 1, {{0, &one}, {0, nullptr}, {0, nullptr}}};
  EXPECT_EQ(UxoDebugger_tif_cal_fnc(&record, 0), kTifNested);
  EXPECT_EQ(err_count(), 0);
  EXPECT_EQ(result, 77);
  EXPECT_EQ(call_func_active(), 1);  // the first call untouched
}

TEST_F(ClientApi, InterruptsOffFailTheCall) {
  fake::target().regs[kPs] = 0;
  int32_t result = 0;
  const TifCallRecord record{0xFF0100, {0, 0}, &result, 0, {}};
  EXPECT_EQ(UxoDebugger_tif_cal_fnc(&record, 0), kTifFailed);
  EXPECT_EQ(err_count(), 0);
  EXPECT_EQ(call_func_active(), 0);
}

TEST_F(ClientApi, FeaturesThisDebuggerLacks) {
  EXPECT_EQ(UxoDebuggerGetPATable(1, 2, 3), -1);
  EXPECT_EQ(UxoDebuggerInitializePAParameter(), -1);
  EXPECT_EQ(UxoDebuggerGetCPUClock(5), 0);
}

// The kinds of data break by the kind of target and the emulator model.
TEST_F(ClientApi, DataBreakKindsByTargetAndModel) {
  struct Case {
    int32_t debug_type, model, first, second;
  };
  const Case cases[] = {
      {1, 0, 1, 0}, {0, 320, 1, 0}, {0, 328, 1, 0}, {0, 336, 0, 1}, {0, 0, 0, 1}, {2, 328, 0, 0},
  };
  for (const Case& c : cases) {
    fake::reset_engine();
    fake::target().debug_type = c.debug_type;
    fake::target().monitor_id = c.model;
    fake::bind();
    int32_t kinds[2] = {7, 7};
    EXPECT_EQ(UxoDebuggerGetDataBreakInformation(kinds), 0);
    EXPECT_EQ(kinds[0], c.first) << c.debug_type << " " << c.model;
    EXPECT_EQ(kinds[1], c.second) << c.debug_type << " " << c.model;
  }
}

}  // namespace
