// The simulator of chip 0x50 needs its boot-ROM image before a program
// runs: the start of debugging loads it from the project's folders, a
// relative one being the project's wherever the process stands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/about_lines.h"
#include "debugger/core/object/boot_rom.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/core/tests/test_kinds.h"

namespace {

using fixture::HostFixture;

const char kSimulator[] = "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n";

class BootRomStart : public HostFixture {
 protected:
  // The base set-up comes first, since the lines after it use ide_ and dir_.
  void SetUp() override {
    HostFixture::SetUp();
    ide_->mcu_type = "KQ5F782";  // an RQN16FX: chip 0x50
    ide_->project_dir = dir_ + "project/";
    std::filesystem::create_directories(ide_->project_dir + "boot");
    ASSERT_EQ(::chdir("/"), 0);
  }
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    HostFixture::TearDown();
  }
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before a session looks for it.
  void image() { std::ofstream(ide_->project_dir + "boot/KQ58300_S.mhx") << "S00B0000424F4F5420563031E9\n"; }
};

TEST_F(BootRomStart, TheImageOfTheSecondFolderIsLoadedAndItsVersionShown) {
  image();
  // Searched in this order; "missing" was never created, so the image must come from the second
  // folder.
  ide_->boot_rom_folders = {"missing", "boot"};
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, write_setup("sim.sup", kSimulator).c_str()), 0) << box_texts();
  EXPECT_EQ(box_texts(), "") << "the first folder's failure is not told";
  EXPECT_EQ(CallWvdiEnvGetChip(), 0x50);
  EXPECT_EQ(DebGetBootRomFileName(), "boot/KQ58300_S.mhx");
  // The directory is set again because the version is to be found from the root too, although the
  // image's name is relative.
  ASSERT_EQ(::chdir("/"), 0);
  const int32_t last = DebAboutLineCount() - 1;
  EXPECT_EQ(DebAboutLine(last), "Boot ROM version     = BOOT V01");
  // The chip's row reached the target: its reset vector, the default one.
  int32_t number = 0;
  uint32_t address = 0;
  ASSERT_EQ(CallWvdi16CPUReadResetVector(&number, &address), 0);
  EXPECT_EQ(number, 8);
  EXPECT_EQ(address, 0xFFFFDCu);
}

TEST_F(BootRomStart, AMissingImageFailsTheStart) {
  // The folder exists from the set-up but image() wasn't called, so it is the file that is
  // missing. The start fails, the message names its path and no session stays open.
  ide_->boot_rom_folders = {"boot"};
  CDebCore* core = DebGetCore();
  EXPECT_NE(core->StartSession(0, write_setup("sim.sup", kSimulator).c_str()), 0);
  EXPECT_NE(box_texts().find("boot/KQ58300_S.mhx"), std::string::npos) << box_texts();
  EXPECT_EQ(core->IsSessionOpen(), 0);
}

TEST_F(BootRomStart, TheMcuNameFollowsTheManagerAndKeepsItsLastAnswer) {
  CDebMcuInfo& mcu = DebGetCore()->mcu_info();
  EXPECT_EQ(mcu.GetMcuName(), "KQ5F782");
  ide_->mcu_type = "KQ5F790";
  EXPECT_EQ(mcu.GetMcuName(), "KQ5F790") << "asked again, not remembered";
  ide_->mcu_type = "";
  // An empty answer doesn't overwrite the name kept from the call before.
  EXPECT_EQ(mcu.GetMcuName(), "KQ5F790") << "a manager without a name leaves the old one";
  EXPECT_EQ(mcu.GetBootRomChipName(), "KQ5F790") << "no simulator bound: the MCU's own image";
}

TEST_F(BootRomStart, TheImageNameTheCommandSetsOutlivesTheSession) {
  image();
  std::ofstream(ide_->project_dir + "boot/KQ58301_S.mhx") << "S00B0000424F4F5420563031E9\n";
  ide_->boot_rom_folders = {"boot"};
  CDebCore* core = DebGetCore();
  const std::string setup = write_setup("sim.sup", kSimulator);
  ASSERT_EQ(core->StartSession(0, setup.c_str()), 0) << box_texts();
  EXPECT_EQ(DebGetBootRomFileName(), "boot/KQ58300_S.mhx");
  // The command changes the chip name from which the file name is made; the reload below then
  // loads the image of that name.
  core->interpreter().Execute("CMD BOOTROM_CPUNAME=KQ58301");
  EXPECT_EQ(DebGetBootRomChipName(), "KQ58301");
  ASSERT_EQ(DebReloadBootRom(), 0) << box_texts();
  EXPECT_EQ(DebGetBootRomFileName(), "boot/KQ58301_S.mhx");
  ASSERT_EQ(core->EndSession(), 0);
  ASSERT_EQ(::chdir("/"), 0);
  // The MCU type is unchanged and led to KQ58300 at the first start, so KQ58301 here can only come
  // from the name set by the command.
  ASSERT_EQ(core->StartSession(0, setup.c_str()), 0) << box_texts();
  EXPECT_EQ(DebGetBootRomFileName(), "boot/KQ58301_S.mhx");
}

TEST_F(BootRomStart, TheReloadLeavesTheWindowsToItsCallerAndTheirRefreshOnAfter) {
  image();
  ide_->boot_rom_folders = {"missing", "boot"};
  CDebCore* core = DebGetCore();
  fixture::TestKinds kinds;
  ASSERT_EQ(core->StartSession(0, write_setup("sim.sup", kSimulator).c_str()), 0) << box_texts();
  fixture::TestKind& memory = kinds.open(kKindMemory);
  // Events from the session's start are dropped, so anything found later was caused by the reload.
  memory.events.clear();
  ASSERT_EQ(DebReloadBootRom(), 0) << box_texts();
  EXPECT_TRUE(memory.events.empty()) << "the image's load refreshed a window";
  EXPECT_EQ(core->window_list().refresh_after_load(), 1);
  ide_->boot_rom_folders = {"missing"};
  // The failing path must leave the refresh on as well, or later loads would no longer update the
  // windows.
  EXPECT_EQ(DebReloadBootRom(), -1);
  EXPECT_EQ(core->window_list().refresh_after_load(), 1) << "a missing image left the refresh off";
}

}  // namespace
