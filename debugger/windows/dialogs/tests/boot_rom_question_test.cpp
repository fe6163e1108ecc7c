// The boot-ROM question after a reset of a simulator whose chip has a boot
// ROM: asked while the project's mode asks, its answer kept with the
// check, and no longer asked afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "debugger/core/menu/run_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/errors.h"

namespace {

const char kSimulator[] = "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n";
inline constexpr int32_t kAsk = 1, kNever = 2;

class BootRomQuestion : public fixture::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    ide_->mcu_type = "KQ5F782";  // chip 0x50, which has a boot ROM
    ide_->project_dir = dir_ + "project/";
    std::filesystem::create_directories(ide_->project_dir + "boot");
    std::ofstream(ide_->project_dir + "boot/KQ58300_S.mhx") << "S00B0000424F4F5420563031E9\n";
    ide_->boot_rom_folders = {"boot"};
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("sim.sup", kSimulator).c_str()), 0) << box_texts();
  }
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    HostFixture::TearDown();
  }
  size_t asked() const {
    return static_cast<size_t>(std::count(host_.dialogs.begin(), host_.dialogs.end(), std::string("CRunBootRomDlg")));
  }
};

TEST_F(BootRomQuestion, ANoWithTheCheckOnIsKeptAndNotAskedAgain) {
  ide_->boot_rom_mode = kAsk;
  host_.on_dialog = [](ide::DialogRequest& d) {
    if (d.name != "CRunBootRomDlg") return ide::kAnswerCancel;
    EXPECT_EQ(d.values, (std::vector<int32_t>{1, -1})) << "the check starts on";
    d.values = {1, 1};
    return ide::kAnswerOk;
  };
  DebCmdRunReset(nullptr);
  EXPECT_EQ(asked(), 1u);
  EXPECT_EQ(ide_->boot_rom_mode, kNever);
  DebCmdRunReset(nullptr);
  EXPECT_EQ(asked(), 1u) << "a later reset neither asks nor runs it";
  err_clear();
}

TEST_F(BootRomQuestion, AnEscapeKeepsNothing) {
  ide_->boot_rom_mode = kAsk;
  host_.on_dialog = [](ide::DialogRequest&) { return ide::kAnswerCancel; };
  DebCmdRunReset(nullptr);
  EXPECT_EQ(asked(), 1u);
  EXPECT_EQ(ide_->boot_rom_mode, kAsk);
  err_clear();
}

}  // namespace
