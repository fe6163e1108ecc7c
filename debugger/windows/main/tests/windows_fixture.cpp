/*
 * Runs each test in a simulator session whose windows are framed by the recording host. Set-up
 * registers the holders and the frame host before starting the session, then empties the lines,
 * notices and messages gathered so far, so a test sees just its own. Tear-down closes the windows
 * while the frame host is still installed.
 */
#include "debugger/windows/main/tests/windows_fixture.h"

#include "debugger/core/interp/command_output.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_cache.h"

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
  // Pumped first, so that notices still waiting are counted.
  window_->pump();
  std::vector<std::string> texts;
  for (const ide::HostNotice& n : notices_)
    if (n.message == ide::kNoticeStatus && n.wparam == kCommandText) texts.push_back(n.text.value_or(""));
  return texts;
}

void WindowsFixture::spin() {
  // Mapped before the write, which needs the area to exist.
  const map_area code{{0xFF8000, 0, 0}, 0xFF80FF, 7, {0, 0}};
  ASSERT_EQ(map_set_area(&code), 0);
  const deb_addr at{0xFF8000, 0, 0};
  const uint8_t bra_to_itself[] = {0x60, 0xFE};
  ASSERT_EQ(mem_write(&at, 1, 2, bra_to_itself), 2);
  // Bank 0xFF and offset 0x8000 together give 0xFF8000, where the branch was written.
  ASSERT_EQ(reg_write(0x0008, 0xFF), 0);  // PCB
  ASSERT_EQ(reg_write(0x0006, 0x8000), 0);  // PC
}

}  // namespace fixture
