// The analysis commands' tests: a command line run through its handler
// on the fake emulator of a model, capability bit and event mode, its
// printed lines kept.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/engine/breaks/events.h"
#include "debugger/engine/tests/fake_target.h"

namespace anltest {

struct Emulator {
  int32_t model = 0;
  int32_t fpga = 0;
  int32_t event_mode = 0;
};

class AnalysisCommands : public ::testing::Test {
 protected:
  void TearDown() override;
  // The fake emulator with its event tables, nothing logged yet.
  void open(Emulator e);
  // The first error the line leaves, 0 when none; the handler's result in
  // result().
  uint32_t run(const char* line);
  int result() const { return result_; }
  std::vector<std::string>& lines();
  // The session's communication kind (2, USB, when not set).
  static void set_communication(int32_t kind);
  std::string joined() const;
  // The last event record the emulator received.
  static const EventRecord& last_event();

 private:
  int result_ = 0;
};

}  // namespace anltest
