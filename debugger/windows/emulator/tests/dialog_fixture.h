// Sessions for the emulator feature dialogs' tests: the scripted emulator
// as an emulator of no family (no boot ROM of its own), stopped, with the
// calls of the prefixes logged; the log and the messages taken afresh
// from any point; what the dialogs told.
#pragma once

#include <string>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

namespace emutest {

class DialogFixture : public envtest::EnvFixture {
 protected:
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  void open_scripted(const std::string& logged, const std::string& script) {
    ASSERT_EQ(start_scripted(0, "", "WvdiExecReadStatusMCU 0 0=10\nlog " + logged + "\n" + script), 0) << box_texts();
    settle();
  }
  // The log and the messages start again from here.
  void settle() {
    if (capturing_) take_log();
    ::testing::internal::CaptureStderr();
    capturing_ = true;
    err_clear();
    host_.boxes.clear();
    host_.lines.clear();
  }
  // The message boxes and the command window's lines.
  std::string told() const {
    std::string out = box_texts();
    for (const std::string& l : host_.lines) out += "\n" + l;
    return out;
  }
  // Whether the numbered error was shown.
  bool told_error(int number) const { return told().find("[" + std::to_string(40000 + number) + "]") != std::string::npos; }
  static std::string text(DebDialogModel& d, int id) { return d.Controls().text[id]; }
};

}  // namespace emutest
