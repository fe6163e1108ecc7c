// The plug-in binding end to end: a copy of the module with a variant of
// the fake host beside it, loaded from a temporary directory and bound
// as the debugger binds it, then driven with the test host's commands.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "targets/wv513f3/plugin_binding.h"
#include "targets/wv513f3/tests/fake_uxcmio.h"
#include "tools/simrun/commands.h"
#include "tools/simrun/host.h"
#include "tools/simrun/run_commands.h"
#include "tools/simrun/standins.h"

namespace fs = std::filesystem;

namespace {

// MOVW A,#0x1234; MOV A,0x1000 (the fake's window); MOVW 0x2000,A; MOVW
// 0x1010,A (the window); BRA $. At 0xFF0010 the handler: BRA $.
constexpr const char* kProgram = "write FF0000 4A 34 12 52 00 10 5B 00 20 5B 10 10 60 FE";
constexpr const char* kHandler = "write FF0010 60 FE";

class PlugIn : public ::testing::Test {
 protected:
  void TearDown() override {
    if (module_.handle()) command("call WvdiInitClose");
    module_.unload();
    if (host_) dlclose(host_);
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }

  // The module copied into a directory of its own, with the host variant
  // (none when null) beside it as UxCmIO.so, or only its first half when
  // cut_short, loaded and bound.
  void load(const char* variant, bool cut_short = false) {
    char name[] = "/tmp/wv513f3_plugin_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
    fs::copy_file(WV513F3_MODULE, dir_ / "Wv513f3.so");
    if (variant && cut_short) {
      fs::copy_file(variant, dir_ / "UxCmIO.so");
      fs::resize_file(dir_ / "UxCmIO.so", fs::file_size(variant) / 2);
    } else if (variant) {
      fs::copy_file(variant, dir_ / "UxCmIO.so");
      // The fake's own state, in the copy the module is about to load.
      host_ = dlopen((dir_ / "UxCmIO.so").c_str(), RTLD_NOW | RTLD_LOCAL);
      ASSERT_NE(host_, nullptr) << dlerror();
      auto state = reinterpret_cast<FakeUxcmioStateFn>(dlsym(host_, "fake_uxcmio_state"));
      ASSERT_NE(state, nullptr);
      fake_ = state();
      fake_->window_start = 0x1000;
      fake_->window_end = 0x10FF;
      fake_->read_value = 0x5A;
    }
    std::string error;
    ASSERT_TRUE(module_.load((dir_ / "Wv513f3.so").string(), error)) << error;
    simrun::set_run_target("Wv513f3");
    simrun::clear_stand_in_results();
    binding_ = simrun::bind(module_);
  }

  std::string command(const std::string& line) {
    bool ok = false;
    std::string result = simrun::run_command(module_, binding_, line, ok);
    EXPECT_TRUE(ok) << result;
    return result;
  }

  // A session with code in bank 0xFF and data in bank 0, mapped after the
  // session opened (so with the dispatcher when the events are active).
  void open_session() {
    command("session open");
    command("map 0 FFFF 3");
    command("map FF0000 FFFFFF 7");
    command(kProgram);
    command(kHandler);
    command("reg IP FF0000");
    command("reg DTB 0");
    command("reg SSP 800");
    command("write 1000 77");
  }

  uint64_t cycles() {
    const std::string t = command("timer");
    const size_t at = t.find("total=");
    return std::strtoull(t.c_str() + at + 6, nullptr, 10);
  }

  fs::path dir_;
  simrun::TargetModule module_;
  simrun::Binding binding_;
  void* host_ = nullptr;
  FakeUxcmioState* fake_ = nullptr;
};

TEST(PlugInPath, TheHostIsLookedForBesideTheModuleAndNowhereWithoutADirectory) {
  EXPECT_EQ(wv513f3::plugin::host_path("/opt/m513/bin/Wv513f3.so"), "/opt/m513/bin/UxCmIO.so");
  EXPECT_EQ(wv513f3::plugin::host_path("./Wv513f3.so"), "./UxCmIO.so");
  EXPECT_EQ(wv513f3::plugin::host_path("Wv513f3.so"), "");
}

TEST_F(PlugIn, WithoutAHostTheBindingAnswers4AndRunsAreUnchanged) {
  load(nullptr);
  EXPECT_EQ(binding_.init_peripheral, 4);
  open_session();
  EXPECT_EQ(command("step 4").substr(0, 26), "step steps=4 state=2 pc=FF");
  EXPECT_EQ(cycles(), 4u);
  EXPECT_NE(command("reg A").find(": 1234"), std::string::npos);
  EXPECT_NE(command("read 1010 2").find("[77 00]"), std::string::npos);
}

TEST_F(PlugIn, AHostCutShortIsNotLoadedAndTheDebuggerIsToldWhy) {
  load(FAKE_UXCMIO_COMPLETE, true);
  EXPECT_EQ(binding_.init_peripheral, 4);
  const std::string log = simrun::log_text();
  EXPECT_NE(log.find("UxCmIO.so: cut short"), std::string::npos) << log;
  open_session();
  EXPECT_EQ(command("step 4").substr(0, 26), "step steps=4 state=2 pc=FF");
}

TEST_F(PlugIn, AHostWithoutTheInterruptEventIsNeverInitialised) {
  load(FAKE_UXCMIO_NO_INTERRUPT);
  EXPECT_EQ(binding_.init_peripheral, -1);
  EXPECT_EQ(fake_->init_dll, 0);
  open_session();
  command("call WvdiEnvSendCommand 3 2 0");
  command("step 4");
  EXPECT_EQ(fake_->ins_start, 0);
  EXPECT_EQ(fake_->read, 0);
  EXPECT_EQ(fake_->write, 0);
  command("call WvdiInitClose");
  EXPECT_EQ(fake_->end, 0);
}

TEST_F(PlugIn, AFailingInitDllTellsTheDebuggerAndLeavesTheEventsOff) {
  load(FAKE_UXCMIO_INIT_FAILS);
  EXPECT_EQ(binding_.init_peripheral, -1);
  EXPECT_EQ(fake_->init_dll, 1);
  EXPECT_EQ(fake_->init_common_handle, 1);
  open_session();
  // Command 1 before the peripheral is enabled changes nothing.
  command("call WvdiEnvSendCommand 1 1 0");
  EXPECT_NE(command("call WvdiEnvGetStatus 1 _ _").find("@1=[FFFFFFFF]"), std::string::npos);
  command("step 4");
  EXPECT_EQ(fake_->ins_start, 0);
  EXPECT_EQ(fake_->read, 0);
}

TEST_F(PlugIn, TheCompleteHostSeesEveryInstructionAndServesItsWindow) {
  load(FAKE_UXCMIO_COMPLETE);
  ASSERT_EQ(binding_.init_peripheral, 0);
  EXPECT_EQ(fake_->init_dll, 1);
  open_session();
  // Resets before the ready sequence are not told.
  command("reset");
  command("reg IP FF0000");
  EXPECT_EQ(fake_->reset, 0);
  command("call WvdiEnvSendCommand 3 1 0");
  EXPECT_EQ(fake_->ready, 1);
  EXPECT_EQ(fake_->init, 0);
  command("call WvdiEnvSendCommand 3 2 0");
  EXPECT_EQ(fake_->set_info, 1);
  EXPECT_EQ(fake_->set_info_first, 11u);
  EXPECT_EQ(fake_->init, 1);
  command("reset");
  EXPECT_EQ(fake_->reset, 1);
  EXPECT_EQ(fake_->resets_before_init, 0);
  command("reg IP FF0000");
  command("reg DTB 0");
  command("reg SSP 800");

  fake_->ins_end_answer = 2;
  const uint64_t before = cycles();
  command("step 4");
  EXPECT_EQ(fake_->ins_start, 4);
  EXPECT_EQ(fake_->ins_end, 4);
  EXPECT_EQ(fake_->last_ins_address, 0xFF0009u);
  // Four one-cycle instructions and 2 more after each.
  EXPECT_EQ(cycles() - before, 12u);
  // The read of the window was the fake's value; the write there left
  // the image, the one outside it was stored.
  EXPECT_NE(command("reg A").find(": 1234005A"), std::string::npos);
  EXPECT_NE(command("read 1010 2").find("[00 00]"), std::string::npos);
  EXPECT_NE(command("read 2000 2").find("[5A 00]"), std::string::npos);
  EXPECT_EQ(fake_->last_write_value, 0x5Au);
  EXPECT_EQ(fake_->last_read_size, 1u);

  // Switched off, the instructions are no longer told.
  command("call WvdiEnvSendCommand 1 0 0");
  EXPECT_NE(command("call WvdiEnvGetStatus 1 _ _").find("@1=[]"), std::string::npos);
  command("step 1");
  EXPECT_EQ(fake_->ins_start, 4);

  // UXSS_End at the close; the fake writes its counts where it is told.
  const fs::path counts = dir_ / "counts.txt";
  setenv("FAKE_UXCMIO_COUNTS", counts.c_str(), 1);
  command("call WvdiInitClose");
  unsetenv("FAKE_UXCMIO_COUNTS");
  EXPECT_EQ(fake_->end, 1);
  std::ifstream in(counts);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line.substr(0, 30), "init=1 ready=1 end=1 reset=1 r");
  EXPECT_NE(line.find(" ins_start=4 ins_end=4 interrupt=0"), std::string::npos) << line;
}

TEST_F(PlugIn, AnInterruptIsToldAfterTheJumpToItsHandlerWithItsExtraCycles) {
  load(FAKE_UXCMIO_COMPLETE);
  ASSERT_EQ(binding_.init_peripheral, 0);
  open_session();
  // External interrupt 0 is interrupt 11; the table base 0xFFFC puts its
  // vector at 0xFFFFD0.
  command("write FFFFD0 10 00 FF 00");
  command("call WvdiEnvSetICRStartAddr {0xB0}");
  command("write BF 0B");
  command("write B0 03");
  command("reg PS E060");
  command("reg IP FF000C");
  command("irq 0 periodic 4");
  fake_->interrupt_extra = 100;
  command("break FF0010");
  command("go 1000");
  EXPECT_EQ(fake_->interrupt, 1);
  EXPECT_EQ(fake_->last_interrupt, 11u);
  EXPECT_NE(command("status").find("pc=FF0010"), std::string::npos);
  EXPECT_GE(cycles(), 100u);
}

TEST_F(PlugIn, ASessionClosedAndReopenedWithoutTheHostRunsClean) {
  load(FAKE_UXCMIO_COMPLETE);
  ASSERT_EQ(binding_.init_peripheral, 0);
  open_session();
  command("step 2");
  command("call WvdiInitClose");
  const int seen = fake_->ins_start;
  const int reads = fake_->read;
  open_session();
  command("step 4");
  EXPECT_EQ(fake_->ins_start, seen);
  EXPECT_EQ(fake_->read, reads);
  EXPECT_NE(command("read 1010 2").find("[77 00]"), std::string::npos);
  EXPECT_NE(command("call WvdiEnvGetStatus 1 _ _").find("@1=[FFFFFFFF]"), std::string::npos);
}

}  // namespace

// Memory that was mapped before the events became active is served like
// memory mapped after: a debug session clears its whole map as it starts,
// after the host is bound, and its RAM then is the block the clear leaves.
// The fake's window lies in that block; the program reads it once (MOV
// A,0x200; BRA $).
struct MappedBefore {
  const char* name;
  std::vector<std::string> lines;  // after "session open", before the ready sequence
};

class PlugInMappedBefore : public PlugIn, public ::testing::WithParamInterface<MappedBefore> {};

TEST_P(PlugInMappedBefore, IsServedWhileTheEventsAreActiveAndLeftAloneWhenSwitchedOff) {
  load(FAKE_UXCMIO_COMPLETE);
  ASSERT_EQ(binding_.init_peripheral, 0);
  fake_->window_start = 0x200;
  fake_->window_end = 0x20F;
  command("session open");
  for (const std::string& line : GetParam().lines) command(line);
  command("map FF0000 FFFFFF 7");
  command("write FF0000 52 00 02 60 FE");
  command("write 200 77");
  command("call WvdiEnvSendCommand 3 2 0");
  command("reg IP FF0000");
  command("step 1");
  EXPECT_NE(command("reg A").find("5A"), std::string::npos) << command("reg A");
  const int reads = fake_->read;

  command("call WvdiEnvSendCommand 1 0 0");
  command("reg IP FF0000");
  command("step 1");
  EXPECT_NE(command("reg A").find("77"), std::string::npos) << command("reg A");
  EXPECT_EQ(fake_->read, reads);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PlugInMappedBefore,
    ::testing::Values(MappedBefore{"TheBlockASessionOpensWith", {}},
                      MappedBefore{"TheBlockAWholeClearLeaves", {"mapclear 1"}},
                      MappedBefore{"MappedWhileSwitchedOff",
                                   {"call WvdiEnvSendCommand 1 0 0", "map 0 FFFF 3", "call WvdiEnvSendCommand 1 1 0"}}),
    [](const ::testing::TestParamInfo<MappedBefore>& info) { return std::string(info.param.name); });
