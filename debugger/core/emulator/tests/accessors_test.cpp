// The go trace control lives in the emulators 328 and 336 (their trace
// event mode) and in the environment on every other target; the frequency
// answers -1 while none is set.
#include <gtest/gtest.h>

#include "debugger/core/emulator/tests/env_fixture.h"

namespace {

using envtest::EnvFixture;

class Accessors : public EnvFixture {};

TEST_F(Accessors, OnModel328TheGoTraceControlIsTheTargetsTraceEventMode) {
  // The target's word 1 is event mode 0, its 0 mode 1.
  for (const int reported : {1, 0}) {
    ASSERT_EQ(start_scripted(328, "[Exec Environment]\r\nFlag=Enable\r\nGoTrcCtrl=0\r\n",
                             "Wvdi16TrcReadTraceEventMode 0 0=" + std::to_string(reported) +
                                 "\nlog Wvdi16TrcSetTraceEventMode\n"),
              0)
        << box_texts();
    take_log();
    ::testing::internal::CaptureStderr();
    capturing_ = true;
    CEmuEnvironment& e = DebGetCore()->emulator_environment();
    e.SetGoTraceControl(2);
    EXPECT_EQ(calls_of(take_log(), "Wvdi16TrcSetTraceEventMode"),
              std::vector<std::string>{"Wvdi16TrcSetTraceEventMode(0)"});
    EXPECT_EQ(e.GetGoTraceControl(), reported == 0 ? 2 : 0) << "as the target reports it";
    EXPECT_EQ(e.stored_trace_control(), 0) << "the file's, left alone";
    ASSERT_EQ(DebGetCore()->EndSession(), 0);
  }
}

TEST_F(Accessors, OnASimulatorTheGoTraceControlAndTheFrequencyAreTheEnvironments) {
  ide_->mcu_type = "KQ51242";
  ASSERT_EQ(start_simulator("Wv513f3.dll", ""), 0) << box_texts();
  CEmuEnvironment& e = DebGetCore()->emulator_environment();
  e.SetGoTraceControl(0);
  EXPECT_EQ(e.GetGoTraceControl(), 0);
  e.SetGoTraceControl(2);
  EXPECT_EQ(e.GetGoTraceControl(), 2);
  e.SetFrequency(0);
  int value = 77;
  EXPECT_EQ(e.GetFrequency(&value), -1);
  EXPECT_EQ(value, 77);
  e.SetFrequency(16);
  EXPECT_EQ(e.GetFrequency(&value), 0);
  EXPECT_EQ(value, 16);
  // The environment outlives the session: the tests after start unset.
  e.SetFrequency(0);
}

}  // namespace
