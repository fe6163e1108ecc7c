// The environment sheet over a session: the scripted emulator as a model,
// or a simulator module; the sheet opened on a command's page, whose
// controls a test sets before OK.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/windows/sheets/environment/env_sheet.h"

namespace envsheet {

class SheetFixture : public envtest::EnvFixture {
 protected:
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  // Model 336 wants its chip and the boot-ROM image it loads at start.
  int start_336(const std::string& sections = "", const std::string& script = "") {
    ide_->mcu_type = "KQ5F782";
    std::filesystem::create_directories(root_ + "lib/BootROM");
    std::ofstream(root_ + "lib/BootROM/KQ5F782_0000_E.mhx") << "S00B0000424F4F5420563031E9\n";
    return start_scripted(336, sections, script, 0, "Mcu Name=KQ5F782\r\n");
  }
  // The log from here on: what the session's start sent is dropped.
  void fresh_log() {
    if (capturing_) take_log();
    ::testing::internal::CaptureStderr();
    capturing_ = true;
  }
  int start_model(int32_t model) { return model == 336 ? start_336() : start_scripted(model, ""); }
  // The sheet open on the page of the command (which must be there).
  std::unique_ptr<CSetupEnvSheet> open_on(int32_t command) {
    auto s = std::make_unique<CSetupEnvSheet>();
    EXPECT_GE(s->PageIndexOf(command), 0) << command;
    s->SelectPageById(command);
    EXPECT_TRUE(s->Open());
    return s;
  }
  static void set(DebPropertyPage& page, int id, bool on) { page.Controls().text[id] = DebCheckText(on); }
  // A radio group chosen by its button.
  static void choose(DebPropertyPage& page, std::initializer_list<int> group, int id) {
    for (int g : group) set(page, g, g == id);
  }
  static bool checked(DebPropertyPage& page, int id) { return page.Controls().text[id] == "1"; }
  static bool shown(DebPropertyPage& page, int id) { return page.Controls().is_shown(id); }
};

}  // namespace envsheet
