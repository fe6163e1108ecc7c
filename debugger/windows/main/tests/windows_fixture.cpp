#include "debugger/windows/main/tests/windows_fixture.h"

#include "debugger/core/interp/command_output.h"
#include "debugger/engine/errors.h"

namespace fixture {
namespace {

const char kSimulatorSetup[] = "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3.dll\nMonitor Load=0\n";
inline constexpr uintptr_t kCommandText = 11;

}  // namespace

void WindowsFixture::SetUp() {
  HostFixture::SetUp();
  DebRegisterWindowHolders();
  DebSetWindowFrameHost(&frames_);
  core_ = DebGetCore();
  core_->SetEnglishResources(1);
  ASSERT_EQ(core_->StartSession(0, write_setup("sim.sup", kSimulatorSetup).c_str()), 0) << box_texts();
  host_.lines.clear();
  notices_.clear();
  err_clear();
}

void WindowsFixture::TearDown() {
  core_->window_list().CloseAll(0);
  DebSetCommandOutput(nullptr);
  DebSetWindowFrameHost(nullptr);
  HostFixture::TearDown();
}

std::vector<std::string> WindowsFixture::shown_texts() {
  window_->pump();
  std::vector<std::string> texts;
  for (const ide::HostNotice& n : notices_)
    if (n.message == ide::kNoticeStatus && n.wparam == kCommandText) texts.push_back(n.text.value_or(""));
  return texts;
}

}  // namespace fixture
