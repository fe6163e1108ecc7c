// The emulator menu's bodies over sessions on the simulator and the
// scripted emulator: the dialogs they ask for with their request words,
// the coverage files and their stored name, power-on debugging and the
// flag bar.
#include "debugger/core/menu/emulator_menu.h"

#include <filesystem>
#include <fstream>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/core/object/command_table.h"
#include "debugger/core/tests/test_kinds.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/engine/target/target_settings.h"

namespace {

// The simulator gives memory where it is mapped: the data RAM and the
// program's bank with the vectors.
inline void map_memory() {
  for (const map_area& a : {map_area{{0, 0, 0}, 0xFFFF, 3, {0, 0}}, map_area{{0xFF0000, 0, 0}, 0xFFFFFF, 3, {0, 0}}})
    ASSERT_EQ(map_set_area(&a), 0);
}

class EmulatorMenu : public envtest::EnvFixture {
 protected:
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  void open_simulator() {
    ASSERT_EQ(start_simulator("Wv513f3", ""), 0) << box_texts();
    map_memory();
  }
  // Model 336 with its boot ROM images, as its sessions start.
  void open_336() {
    ide_->mcu_type = "KQ5F782";
    std::filesystem::create_directories(root_ + "lib/BootROM");
    for (const char* chip : {"0000", "4300"})
      std::ofstream(root_ + "lib/BootROM/KQ5F782_" + chip + "_E.mhx") << "S00B0000424F4F5420563031E9\n";
    ASSERT_EQ(start_scripted(336, "", "WvdiExecReadStatusMCU 0 0=10\n", 0, "Mcu Name=KQ5F782\r\n"), 0)
        << box_texts();
    take_log();
    err_clear();
    host_.boxes.clear();
  }
  // The session as on a chip whose information offers power-on debugging
  // (no chip of the table does).
  static void offer_power_on() { target_settings_state().power_on = 0; }
  std::string stored_coverage_name() {
    std::string name;
    DebGetCore()->emulator_environment().GetCoverageFileName(name);
    return name;
  }
  fixture::TestKinds kinds_;
};

struct DialogCase {
  const char* name;
  int (*body)(const DebCmdRequest*);
  DebCmdRequest request;
  bool with_request;
  const char* dialog;
  std::vector<int32_t> values;
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

DebCmdRequest with(uint32_t flags, int32_t value, int32_t value2 = 0) {
  DebCmdRequest r;
  r.flags = flags, r.value = value, r.value2 = value2;
  return r;
}

class MenuDialogs : public EmulatorMenu, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(MenuDialogs, AskTheRunnerForTheirDialogWithTheRequestWords) {
  const DialogCase& c = GetParam();
  EXPECT_EQ(c.body(c.with_request ? &c.request : nullptr), 0);
  ASSERT_EQ(host_.dialog_requests.size(), 1u);
  EXPECT_EQ(host_.dialog_requests[0].name, c.dialog);
  EXPECT_EQ(host_.dialog_requests[0].values, c.values);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, MenuDialogs,
    ::testing::Values(
        DialogCase{"level_default", DebCmdSequenceLevel, {}, false, kSeqLevelDialog, {1, 1, 0}},
        DialogCase{"level_given", DebCmdSequenceLevel, with(kRequestValue, 5), true, kSeqLevelDialog, {5, 1, 0}},
        DialogCase{"level_timer", DebCmdSequenceLevel, with(kRequestValue | kRequestValue2, 3, 0), true,
                   kSeqLevelDialog, {3, 0, 1}},
        DialogCase{"level_event", DebCmdSequenceLevel, with(kRequestValue2, 0, 4), true, kSeqLevelDialog, {1, 4, 0}},
        DialogCase{"syscall_none", DebCmdIssueSystemCall, {}, false, kIssueSysCallDialog, {-1}},
        DialogCase{"syscall_code", DebCmdIssueSystemCall, with(kRequestValue, 65509), true, kIssueSysCallDialog,
                   {65509}},
        DialogCase{"coverage_ratio", DebCmdCoverageRatio, {}, false, kCovRatioDialog, {}},
        DialogCase{"coverage_set", DebCmdCoverageSettings, {}, false, kCovSetDialog, {}},
        DialogCase{"latch_view", DebCmdSequenceLatchView, {}, false, kSeqLatchViewDialog, {}},
        DialogCase{"debug_function", DebCmdDebugFunction, {}, false, kDebugFunctionDialog, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmulatorMenu, TheEmptyBodiesAnswerZeroAndTheTimeDialogNeedsItsSet) {
  for (int id : {35413, 35500, 35503, 35566, 35577, 35578, 35579, 35602, 35608, 35712, 35718, 35740, 35741, 35742})
    EXPECT_EQ(DebCommandRow(id)->body(nullptr), 0) << id;
  EXPECT_EQ(DebFlashErase(), 0);
  // Before the first session the dialog set has no time dialog to show.
  EXPECT_EQ(DebCmdTimeMeasurement(nullptr), 0);
  EXPECT_TRUE(host_.dialogs.empty());
}

TEST_F(EmulatorMenu, AFlagCommandTurnsItsFlagOverAndRefreshes) {
  open_simulator();
  fixture::TestKind& source = kinds_.open(kKindSource, "a.c");
  uint32_t before = 0, after = 0;
  ASSERT_EQ(reg_read_by_number(kFlagRegisterC, &before), 0);
  source.events.clear();
  EXPECT_EQ(DebCmdFlagC(nullptr), 0);
  ASSERT_EQ(reg_read_by_number(kFlagRegisterC, &after), 0);
  EXPECT_EQ(after, before ? 0u : 1u);
  EXPECT_FALSE(source.events.empty()) << "the windows show the new flag";
  EXPECT_EQ(DebCmdFlagC(nullptr), 0);
  ASSERT_EQ(reg_read_by_number(kFlagRegisterC, &after), 0);
  EXPECT_EQ(after, before);
}

TEST_F(EmulatorMenu, ACoverageFileNamedWithoutExtensionIsReadWithItAndRemembered) {
  open_simulator();
  const cov_area area{{0xFF8000, 0, 0}, 0xFF80FF};
  ASSERT_EQ(cov_set_area(&area), 0);
  const std::string base = dir_ + "/run";
  ASSERT_EQ(DebCoverageSaveFile(base.c_str()), 0) << box_texts();
  EXPECT_TRUE(std::filesystem::exists(base + ".cov"));
  EXPECT_EQ(stored_coverage_name(), base + ".cov");

  DebGetCore()->emulator_environment().SetCoverageFileName("");
  ASSERT_EQ(cov_clear_areas(), 0);
  EXPECT_EQ(DebCoverageLoadFile(base.c_str()), 0);
  EXPECT_EQ(stored_coverage_name(), base + ".cov");
  int32_t count = 0;
  cov_area areas[32];
  cov_get_areas(&count, areas);
  EXPECT_EQ(count, 1) << "the file's area is back";

  // A file that is not there: nothing stored, the messages left for the
  // caller.
  DebGetCore()->emulator_environment().SetCoverageFileName("");
  EXPECT_NE(DebCoverageLoadFile((dir_ + "/missing").c_str()), 0);
  EXPECT_EQ(stored_coverage_name(), "");
  EXPECT_GT(err_count(), 0);
  err_clear();
  EXPECT_EQ(DebCoverageLoadFile(""), 0) << "an empty name has nothing to load";
}

TEST_F(EmulatorMenu, TheMenuSaveUsesTheLastFileAndACancelledChooserIsNoFailure) {
  open_simulator();
  const cov_area area{{0xFF8000, 0, 0}, 0xFF800F};
  ASSERT_EQ(cov_set_area(&area), 0);
  EXPECT_EQ(DebCoverageSaveLast(), 0) << "no file yet: nothing to save";
  EXPECT_EQ(DebCmdCoverageSave(nullptr), 0) << "the chooser was cancelled";
  EXPECT_EQ(host_.choosers.size(), 1u);
  const std::string name = dir_ + "/last.cov";
  DebGetCore()->emulator_environment().SetCoverageFileName(name);
  EXPECT_EQ(DebCmdCoverageSave(nullptr), 0);
  EXPECT_TRUE(std::filesystem::exists(name));
  EXPECT_EQ(host_.choosers.size(), 1u);
  // The report needs the program's debug information: its refusal is
  // shown at once and no file is left.
  EXPECT_NE(DebCoverageSaveCsvFile((dir_ + "/rates").c_str(), "run 1"), 0);
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/rates.csv"));
  EXPECT_EQ(err_count(), 0);
  EXPECT_EQ(DebCoverageSaveCsv(nullptr), 0) << "no request, nothing to save";
}

TEST_F(EmulatorMenu, PowerOnDebuggingCancelledChangesNothing) {
  open_336();
  offer_power_on();
  ::testing::internal::CaptureStderr();
  host_.on_dialog = [](ide::DialogRequest&) { return ide::kAnswerCancel; };
  EXPECT_EQ(DebCmdPowerOnDebug(nullptr), 0);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(host_.dialogs, std::vector<std::string>{kPowerVoltageDialog});
  EXPECT_TRUE(calls_of(log, "Wvdi16EnvSetWatchVoltEQ7098").empty()) << log;
  EXPECT_TRUE(calls_of(log, "Wvdi16EnvSetPowerONDebugMode").empty()) << log;
}

TEST_F(EmulatorMenu, PowerOnDebuggingWithTheLowerVoltageNotBelowTheUpperPushes1036) {
  open_336();
  offer_power_on();
  CEmuEnvironment& e = DebGetCore()->emulator_environment();
  e.SetUpperVoltage(3.0);
  e.SetLowerVoltage(3.0);
  host_.boxes.clear();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(DebCmdPowerOnDebug(nullptr), -1);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(box_texts().find("1036"), std::string::npos) << box_texts();
  EXPECT_TRUE(calls_of(log, "Wvdi16EnvSetPowerONDebugMode").empty()) << log;
  EXPECT_EQ(power_on_debug_get(), 0);
}

// The simulators have no power-on debugging: the command asks for no
// voltage and says it did nothing, instead of answering success with the
// mode still off.
TEST_F(EmulatorMenu, PowerOnDebuggingOnASimulatorAsksNothingAndFails) {
  open_simulator();
  host_.dialogs.clear();
  EXPECT_EQ(DebCmdPowerOnDebug(nullptr), -1);
  EXPECT_TRUE(host_.dialogs.empty());
  EXPECT_EQ(power_on_debug_get(), 0);
}

// The last coverage file belongs to its session: the next session's save
// to the last file has none and writes nothing.
TEST_F(EmulatorMenu, TheLastCoverageFileIsForgottenWhenTheSessionEnds) {
  open_simulator();
  const cov_area area{{0xFF8000, 0, 0}, 0xFF80FF};
  ASSERT_EQ(cov_set_area(&area), 0);
  const std::string base = dir_ + "/first";
  ASSERT_EQ(DebCoverageSaveFile(base.c_str()), 0) << box_texts();
  ASSERT_EQ(stored_coverage_name(), base + ".cov");
  ASSERT_EQ(DebGetCore()->EndSession(), 0);
  EXPECT_EQ(stored_coverage_name(), "");
  std::filesystem::remove(base + ".cov");
  open_simulator();
  EXPECT_EQ(DebCoverageSaveLast(), 0);
  EXPECT_FALSE(std::filesystem::exists(base + ".cov"));
}

// The second simulator keeps no coverage: its refusal is shown at once,
// and neither a file nor a name is left behind; the flag bar works as on
// the first.
TEST_F(EmulatorMenu, TheSecondSimulatorRefusesCoverageAndLeavesNoFileNorName) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0) << box_texts();
  map_memory();
  host_.boxes.clear();
  const cov_area area{{0xFF8000, 0, 0}, 0xFF80FF};
  EXPECT_NE(cov_set_area(&area), 0);
  err_clear();
  const std::string base = dir_ + "/run";
  EXPECT_NE(DebCoverageSaveFile(base.c_str()), 0);
  EXPECT_NE(box_texts().find("4125"), std::string::npos) << box_texts();
  EXPECT_FALSE(std::filesystem::exists(base + ".cov"));
  EXPECT_EQ(stored_coverage_name(), "");
  EXPECT_EQ(err_count(), 0);

  // A load that fails stores no name.
  std::ofstream(base + ".cov") << "";
  EXPECT_NE(DebCoverageLoadFile(base.c_str()), 0);
  EXPECT_EQ(stored_coverage_name(), "");
  err_clear();
  EXPECT_EQ(DebCmdCoverageSave(nullptr), 0) << "no name yet and the chooser cancelled";

  uint32_t before = 0, after = 0;
  ASSERT_EQ(reg_read_by_number(kFlagRegisterZ, &before), 0);
  EXPECT_EQ(DebCmdFlagZ(nullptr), 0);
  ASSERT_EQ(reg_read_by_number(kFlagRegisterZ, &after), 0);
  EXPECT_EQ(after, before ? 0u : 1u);
}

}  // namespace
