// A session on an emulator module of the build over the stand-in emulator:
// fakeice plays the emulator of model 328 over the fast simulator, reached
// by TCP, and the core opens it from the set-up file as the IDE does (the
// module, the device, the target's open with the project's chip) and ends
// it with the environment written back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "platform/paths.h"
#include "tools/fakedev/tests/stand_in_emulator.h"

namespace {

using fixture::HostFixture;

class EmulatorLanSession : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    std::string error;
    ASSERT_TRUE(emulator_.start(plat::program_dir() + "fakeice", "e2", build_ + "bin/Wv513f3.so", error)) << error;
  }
  std::string setup_text() const {
    return "[Debug Type]\r\nType=0\r\nVirtual CPU File=Wd513e2.dll\r\nMonitor Load=0\r\nMcu Name=KQ51339\r\n"
           "Monitor Combination Version=10100\r\n[Device]\r\nCommunication=LAN " +
           emulator_.address() + "\r\n";
  }
  fakedev::StandInEmulator emulator_;
};

TEST_F(EmulatorLanSession, OpensWithTheProjectsChipAndEndsWithTheEnvironmentWritten) {
  ide_->mcu_type = "KQ51339";  // an RQN16LX
  const std::string path = write_setup("e2.sup", setup_text());
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0) << box_texts();
  EXPECT_EQ(core->IsSessionOpen(), 1);
  EXPECT_EQ(core->IsTargetReady(), 1);
  EXPECT_EQ(DebInfoGetDebugType(), 0);
  EXPECT_EQ(CallWvdiEnvGetMonitorID(), 328);
  // The family index of an RQN16LX selects chip code 70.
  EXPECT_EQ(CallWvdiEnvGetChip(), 70);
  EXPECT_EQ(CallWvdiInitIsDebugSession(), 1);
  EXPECT_EQ(host_.panes[5].rfind("IP=", 0), 0u) << host_.panes[5];
  // No message at all: the monitor version refused at the open was a
  // fatal one, the high-speed question a refusal.
  EXPECT_EQ(box_texts(), "");
  ASSERT_EQ(core->EndSession(), 0);
  EXPECT_EQ(core->GetTargetDllHandle(), nullptr);
  EXPECT_EQ(DebInfoGetDebugType(), -1);
  const std::string written = read_file(path);
  for (const char* key : {"MCUChangeFlag=0\r\n", "DebChangeFlag=0\r\n", "[Exec Environment]\r\n", "Communication=LAN "})
    EXPECT_NE(written.find(key), std::string::npos) << key << "\n" << written;
}

// The chip type the target's selection takes, by the family of the
// chip's CPU information; a family outside the series' root is an error
// and selects nothing.
class ChipType : public HostFixture {};

TEST_F(ChipType, FollowsTheFamilyOfTheChip) {
  std::ifstream data(root_ + "lib/513/513.csv");
  std::string line, model;
  while (std::getline(data, line))
    if (line.rfind("KQ51339,RQN16LX,", 0) == 0) model = line.substr(std::string("KQ51339,RQN16LX").size());
  ASSERT_FALSE(model.empty());
  const struct {
    const char* family;
    int error;
    int32_t type;
  } cases[] = {{"RQN16L", -1, 0}, {"RQN16LX", -1, 1}, {"RQN16H", -1, 2}, {"RQN16", -1, 3}, {"RQN16F", -1, 4},
               {"RQN16FX", -1, 5}, {"RQN16Q", -1, 1}, {"rqn16l", 3, -1}, {"QT", 3, -1}};
  // Without a bound target the chip has no vectors, so the row's DIR
  // vector (42) does not read: a row of the family answers -1.
  const std::string root = dir_ + "root/";
  std::filesystem::create_directories(root + "lib/513");
  {
    std::ofstream out(root + "lib/513/513.csv");
    out << "513,14\n";
    for (size_t i = 0; i < std::size(cases); ++i) out << "KQ9" << i << "," << cases[i].family << model << "\n";
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    ide_->mcu_type = "KQ9" + std::to_string(i);
    CDebMcuInfo info;
    EXPECT_EQ(info.Check(root), cases[i].error) << cases[i].family;
    EXPECT_EQ(info.family_index(), cases[i].type) << cases[i].family;
  }
  // A chip the information lacks.
  ide_->mcu_type = "KQ99";
  CDebMcuInfo info;
  EXPECT_NE(info.Check(root), 0);
  EXPECT_EQ(info.family_index(), -1);
}

}  // namespace
