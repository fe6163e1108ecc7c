// The availability rule and the update handlers inside the module: the
// rule's answer for the commands the host never updates, and the states
// the handlers read (the target's last error, the trace status boxes,
// the flag bar, the source-window options). The scripted target reads
// its script once a process; each case runs alone under ctest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "common/ui/testing/text_audit.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/command_update.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/engine/errors.h"

namespace {

using fixture::ExecFixture;

const char kSimulator[] = "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n";
const char kEmulator[] =
    "[Debug Type]\nType=0\nVirtual CPU File=Wd513e1.dll\nMonitor Load=0\nMonitor Combination Version=10100\n"
    "[Device]\nCommunication=USB\n";

std::set<int> enabled_ids() {
  CDebStateGuard guard;
  std::set<int> on;
  for (int id = 35200; id <= 35806; ++id)
    if (DebIsCommandEnabled(id)) on.insert(id);
  return on;
}

std::set<int> ranges(std::initializer_list<std::pair<int, int>> list) {
  std::set<int> out;
  for (auto [first, last] : list)
    for (int id = first; id <= last; ++id) out.insert(id);
  return out;
}

ide::CommandUpdate updated(int id, bool enabled = true) {
  CDebStateGuard guard;
  ide::CommandUpdate u;
  u.id = static_cast<uint32_t>(id);
  u.enabled = enabled;
  EXPECT_EQ(DebUpdateCommand(u), 1) << id;
  return u;
}

class Availability : public ExecFixture {
 protected:
  void TearDown() override {
    ExecFixture::TearDown();
    unsetenv("M513_SCRIPTED_EMULATOR");
  }
  void start(const char* setup) {
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("debug.sup", setup).c_str()), 0) << box_texts();
    err_clear();
  }
  void start_emulator(int kind, const std::string& script) {
    setenv("M513_SCRIPTED_EMULATOR",
           write_setup("emu.script", "WvdiDllGetDebInformation " + std::to_string(kind) + "\n" + script).c_str(), 1);
    start(kEmulator);
  }
  // A go the target never ends by itself.
  void go() {
    CDebStateGuard guard;
    ASSERT_EQ(DebGetCore()->StartExecution(kExecGo, 0, 1), 0);
    ASSERT_TRUE(DebGetCore()->IsTargetRunning());
  }
  void load(const std::string& path) {
    CDebStateGuard guard;
    ASSERT_EQ(DebGetCore()->interpreter().Execute(("LOAD \"" + path + "\"").c_str()), 0) << path;
  }
};

TEST_F(Availability, WithoutATargetOnlyTheRowsWithoutATargetPass) {
  EXPECT_EQ(enabled_ids(), ranges({{35200, 35200}, {35215, 35215}, {35300, 35306}, {35309, 35317}, {35320, 35321},
                                   {35493, 35495}, {35536, 35536}, {35572, 35578}, {35580, 35580}, {35731, 35732},
                                   {35740, 35741}, {35780, 35781}}));
}

TEST_F(Availability, OnARunningEmulatorTheSourceWaitsAndTheLoadRuns) {
  start_emulator(0, "WvdiExecReadStatusMCU 0 0=10\n");
  std::set<int> on = enabled_ids();
  EXPECT_TRUE(on.count(35200) && on.count(35202));
  go();
  on = enabled_ids();
  EXPECT_FALSE(on.count(35200)) << "0x277: only while stopped";
  EXPECT_TRUE(on.count(35202)) << "0x017: also while it runs";
  EXPECT_TRUE(on.count(35570));
}

TEST_F(Availability, OnARunningMonitorTheLoadWaits) {
  start_emulator(2, "WvdiExecReadStatusMCU 0 0=10\n");
  EXPECT_TRUE(enabled_ids().count(35202));
  go();
  EXPECT_FALSE(enabled_ids().count(35202));
}

// After an execution error of the target module the run commands stay
// offered and the stop is not, and the update takes the message away.
TEST_F(Availability, ThePendingTargetErrorOffersTheRunAndWithdrawsTheStop) {
  start_emulator(0, "WvdiExecReadStatusMCU 0 0=10\n");
  go();
  EXPECT_FALSE(updated(35550).enabled);
  err_push(8707);
  EXPECT_TRUE(updated(35550).enabled);
  EXPECT_EQ(err_count(), 0);
  EXPECT_TRUE(updated(35570).enabled);
  err_push(8707);
  EXPECT_FALSE(updated(35570).enabled);
  EXPECT_EQ(err_count(), 0);
  // Another message first: the rule does not apply and nothing is taken.
  err_push(8100);
  err_push(8707);
  EXPECT_FALSE(updated(35550).enabled);
  EXPECT_EQ(err_count(), 2);
  err_clear();
}

// Saving the coverage file again follows its row (an emulator, stopped)
// once the set-up record names a coverage file, which also tells the
// host there is something to save.
TEST_F(Availability, SavingTheCoverageFileAgainWaitsForAStoppedEmulatorAndANamedFile) {
  start_emulator(0, "WvdiExecReadStatusMCU 0 0=10\n");
  CDebCore* core = DebGetCore();
  EXPECT_FALSE(updated(35208).enabled) << "no coverage file named";
  core->setup().set_last_setup_file("");
  core->setup().set_last_list_file("");
  ASSERT_EQ(core->setup().save_flag(), 0);
  core->emulator_environment().SetCoverageFileName(dir_ + "run.cov");
  EXPECT_EQ(core->setup().coverage_file(), dir_ + "run.cov");
  EXPECT_EQ(core->setup().save_flag(), 1);
  EXPECT_TRUE(updated(35208, false).enabled);
  go();
  EXPECT_FALSE(updated(35208).enabled) << "0x022: only while stopped";
}

TEST_F(Availability, SavingTheCoverageFileAgainIsNoSimulatorsCommand) {
  start(kSimulator);
  DebGetCore()->emulator_environment().SetCoverageFileName(dir_ + "run.cov");
  EXPECT_FALSE(updated(35208).enabled);
}

TEST_F(Availability, TheObjectWindowNeedsTheKernelsTaskDebugSymbol) {
  start(kSimulator);
  load(std::string(M513_PROGRAMS) + "/kernel.abs");
  EXPECT_TRUE(enabled_ids().count(35490));
  load(std::string(M513_CORE_PROGRAMS) + "/runs.abs");
  const std::set<int> on = enabled_ids();
  EXPECT_FALSE(on.count(35490));
  EXPECT_TRUE(on.count(35612));
  EXPECT_FALSE(on.count(35613)) << "no call in progress";
  for (int id : {35458, 35459, 35460, 35461}) EXPECT_FALSE(on.count(id)) << id;
}

// Why a command is greyed, as a host tells its user: the reasons follow
// the rule's own order.
TEST_F(Availability, TheRefusalNamesWhatTheCommandWaitsFor) {
  using R = CommandRefusal;
  EXPECT_EQ(DebCommandAvailability(35400).refusal, R::kNoSession);
  EXPECT_EQ(DebCommandAvailability(35572).refusal, R::kNone) << "0x207 runs without a target";
  EXPECT_EQ(DebCommandAvailability(35999).refusal, R::kUnknown);
  start(kSimulator);
  load(std::string(M513_CORE_PROGRAMS) + "/runs.abs");
  EXPECT_EQ(DebCommandAvailability(35440).refusal, R::kNone) << "the trace is offered on the simulator";
  const CommandAvailability sequence = DebCommandAvailability(35546);
  EXPECT_EQ(sequence.refusal, R::kOtherTarget);
  EXPECT_EQ(sequence.offered_on, kCommandOnEmulator);
  EXPECT_EQ(DebCommandAvailability(35472).offered_on, kCommandOnEmulator);
  EXPECT_EQ(DebCommandAvailability(35490).refusal, R::kNeedsKernel);
  EXPECT_EQ(DebCommandAvailability(35613).refusal, R::kNotNow) << "no call to clear";
}

TEST_F(Availability, ARunningTargetRefusesWhatWaitsForAStop) {
  start_emulator(0, "WvdiExecReadStatusMCU 0 0=10\n");
  go();
  EXPECT_EQ(DebCommandAvailability(35200).refusal, CommandRefusal::kRunning);
  EXPECT_EQ(DebCommandAvailability(35202).refusal, CommandRefusal::kNone);
  EXPECT_EQ(DebCommandAvailability(35703).refusal, CommandRefusal::kOtherTarget) << "the port sheet is the simulator's";
}

// The session's start reads the event mode too: each case keeps one mode.
// In modes 0 and 1 the boxes show the engine's text; in another mode they
// are off and keep their text, which only a full disable of the bars
// empties.
TEST_F(Availability, InEventMode1TheTraceStatusBoxesShowTheEngineText) {
  start_emulator(0, "Wvdi16EvtReadMode 0 0=1\n");
  CDebCore* core = DebGetCore();
  CControlToolBar& bar = core->trace_toolbar();
  bar.SetBoxText(35544, "old");
  bar.SetBoxText(35545, "old");
  const std::string engine = core->exec_control().GetStatusText();
  EXPECT_TRUE(updated(35544, false).enabled);
  EXPECT_EQ(bar.Box(35544)->text, engine);
  EXPECT_TRUE(updated(35545, false).enabled);
  EXPECT_EQ(bar.Box(35545)->text, engine);
}

TEST_F(Availability, InEventMode2TheTraceStatusBoxesAreOffAndKeepTheirText) {
  start_emulator(0, "Wvdi16EvtReadMode 0 0=2\n");
  CDebCore* core = DebGetCore();
  CControlToolBar& bar = core->trace_toolbar();
  bar.SetBoxText(35544, "kept");
  EXPECT_FALSE(updated(35544).enabled);
  EXPECT_FALSE(updated(35545).enabled);
  EXPECT_EQ(bar.Box(35544)->text, "kept");
  core->DisableToolBars(1);
  EXPECT_EQ(bar.Box(35544)->text, "kept");
  core->DisableToolBars(0);
  EXPECT_EQ(bar.Box(35544)->text, "");
  EXPECT_EQ(bar.SetBoxText(35546, "x"), -1);
}

TEST_F(Availability, TheStatusBoxesAreOffOnASimulator) {
  start(kSimulator);
  DebGetCore()->trace_toolbar().SetBoxText(35544, "old");
  EXPECT_FALSE(updated(35544).enabled);
  EXPECT_EQ(DebGetCore()->trace_toolbar().Box(35544)->text, "old");
}

TEST_F(Availability, TheSequenceCaptionNamesThreeLevelsOnModel336) {
  // Model 336 starts only with its boot-ROM image (no MCU named, chip ID 0).
  std::ofstream(dir_ + "_0000_E.mhx") << "S00B0000424F4F5420563031E9\n";
  ide_->boot_rom_folders = {dir_};
  start_emulator(0, "WvdiEnvGetMonitorID 336\n");
  ide::MenuEntry item{35601, "x", false, {}};
  CDebStateGuard guard;
  ide::CommandUpdate u{35601, true, false, &item};
  ASSERT_EQ(DebUpdateCommand(u), 1);
  EXPECT_EQ(item.caption, "3-Level Se&quence...");
  const ui::testing::LanguageScope japanese(ui::Language::kJapanese);
  ASSERT_EQ(DebUpdateCommand(u), 1);
  EXPECT_EQ(item.caption, "3ﾚﾍﾞﾙｼｰｹﾝｽ(&Q)...");
}

// Every plain handler shows the messages its body left, but for the
// hidden diagnostic commands; the load and save bodies close their
// progress box.
TEST_F(Availability, TheHandlersShowTheMessagesAndCloseTheProgressOfTheLoads) {
  start(kSimulator);
  CDebCore* core = DebGetCore();
  struct Case {
    unsigned id;
    bool shows_messages, closes_progress;
  };
  // The file bodies find no file chosen and do nothing else.
  const Case cases[] = {{35203, true, true},  {35211, true, true},  {35200, true, false},
                        {35205, true, false}, {35805, false, false}, {35803, false, false}};
  for (const Case& c : cases) {
    CDebStateGuard guard;
    // Showing messages may close the box too: the box is watched alone.
    core->CheckProgressAbort(0);
    ASSERT_NE(core->progress_box(), nullptr);
    EXPECT_EQ(core->OnCmdMsg(c.id, ide::kCommandRun, nullptr, nullptr), 1) << c.id;
    EXPECT_EQ(core->progress_box() == nullptr, c.closes_progress) << c.id;
    core->EndProgress();
    err_push(8100);
    core->OnCmdMsg(c.id, ide::kCommandRun, nullptr, nullptr);
    EXPECT_EQ(err_count() == 0, c.shows_messages) << c.id;
    err_clear();
  }
}

TEST_F(Availability, TheFlagsShowTheFlagBarsStateAndTheSourceOptionsTheirSetting) {
  ide::CommandUpdate none = updated(35414);
  EXPECT_FALSE(none.enabled) << "no target session";
  EXPECT_FALSE(updated(35406).enabled);
  start(kSimulator);
  CDebFlagBarState& flags = DebGetCore()->flag_bar_state();
  flags.flags = {-1, 1, 0, -1, -1, -1, -1, -1};
  flags.user_flags = {1, -1, -1, -1};
  struct Case {
    int id;
    bool enabled, checked;
  };
  // 35413 (H) and 35500 (a user flag) have the word 0: never offered.
  const Case cases[] = {{35413, false, false}, {35414, true, true},  {35415, true, false},
                        {35416, false, false}, {35500, false, true}, {35501, false, false}};
  for (const Case& c : cases) {
    const ide::CommandUpdate u = updated(c.id);
    EXPECT_EQ(u.enabled, c.enabled) << c.id;
    EXPECT_EQ(u.checked, c.checked) << c.id;
  }
  EXPECT_FALSE(updated(35499).enabled) << "no register choice";
  WindowDisplay& d = DebGetCore()->setup().display();
  d.source_display = 0, d.source_multi = 1, d.source_ask = 0;
  EXPECT_FALSE(updated(35406).checked);
  EXPECT_TRUE(updated(35407).checked);
  EXPECT_FALSE(updated(35408).checked);
  EXPECT_FALSE(updated(35408, false).enabled) << "the enable state is left";
}

// The target load needs a debug project and no build in progress. The
// cache pop-up of the Debug menu follows the cache command's availability
// alone, which offers it only without a target.
TEST_F(Availability, TheTargetLoadWaitsForADebugProjectAndTheCachePopupFollowsItsRule) {
  host_.menu.items = {{0, "debug", false, {{1, "run", false, {}}, {2, "a", false, {}}, {3, "b", false, {}},
                                           {4, "cache", true, {}}}}};
  const ide::MenuEntry& cache = host_.menu.items[0].items[3];
  ide_->debug_project = 1;
  EXPECT_FALSE(updated(35575).enabled) << "no session";
  EXPECT_FALSE(updated(35577).enabled) << "no session";
  EXPECT_FALSE(cache.grayed);

  start_emulator(0, "WvdiExecReadStatusMCU 0 0=10\n");
  EXPECT_TRUE(updated(35575).enabled);
  ide_->building = 1;
  EXPECT_FALSE(updated(35575).enabled) << "a build runs";
  ide_->building = 0;
  ide_->debug_project = 0;
  EXPECT_FALSE(updated(35575).enabled) << "not a debug project";

  EXPECT_FALSE(updated(35577).enabled);
  EXPECT_TRUE(cache.grayed);
}

}  // namespace
