/*
 * Runs whole debugging sessions through the core that DebGetCore returns and checks what the user,
 * the set-up file and the later state of the core show of them. A test writes a set-up file, sets
 * the answers of the manager (ide_) and of the user interface (host_), and then calls
 * StartSession, so those answers must be in place before the start. A start that works returns 0
 * and is closed by EndSession, which also writes the set-up file; a start that fails returns -1
 * and must leave no target handle behind. Message boxes, status panes and notices are gathered by
 * the fixture, and most assertions print the box texts on failure.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/target_binder.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_settings.h"
#include "tests/unprivileged.h"

namespace {

using fixture::HostFixture;

// The CRLF line ends and the section foreign to the debugger both matter: one test looks for that
// section unchanged after a save, and others compare the whole file with this text byte for byte.
const char kSimulatorSetup[] =
    "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n"
    "[Own Section]\r\nKept=yes\r\n";

class Session : public HostFixture {};

TEST_F(Session, OpensOnTheFastSimulatorAndEndsWritingTheEnvironment) {
  const std::string path = write_setup("sim.sup", kSimulatorSetup);
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0) << box_texts();
  EXPECT_EQ(core->IsSessionOpen(), 1);
  EXPECT_EQ(core->IsTargetReady(), 1);
  EXPECT_EQ(DebInfoGetDebugType(), 1);
  // Fatal, because the next line dereferences the wrapper.
  ASSERT_NE(WvdiWrapCurrent(), nullptr);
  EXPECT_TRUE(WvdiWrapCurrent()->missing_names().empty());
  // The set-up says Wv513f3.dll, yet the module is loaded as Wv513f3.so from the bin directory
  // under root_, which already ends in a slash.
  EXPECT_EQ(core->target_dll_path(), root_ + "bin/Wv513f3.so");
  EXPECT_EQ(notice_codes(), (std::vector<int>{1, 8}));
  EXPECT_EQ(host_.panes[1], "SIM");
  // rfind with position 0 can match at the very start only, so this is a prefix test; the size
  // check then asks for something after the three characters of "IP=".
  EXPECT_EQ(host_.panes[5].rfind("IP=", 0), 0u);
  EXPECT_GT(host_.panes[5].size(), 3u);
  EXPECT_TRUE(host_.boxes.empty()) << box_texts();

  EXPECT_EQ(core->EndSession(), 0);
  EXPECT_EQ(core->GetTargetDllHandle(), nullptr);
  EXPECT_EQ(WvdiWrapCurrent(), nullptr);
  // The closed state is -1 and not 0, since 0 is itself a type a set-up can name.
  EXPECT_EQ(DebInfoGetDebugType(), -1);
  EXPECT_EQ(core->IsSessionOpen(), 0);
  EXPECT_EQ(host_.panes[5], "");
  const std::string saved = read_file(path);
  // Neither flag is in the text the test wrote, so finding them proves that the end saved the
  // file. The module name must still read .dll: the translation to .so is for loading and does not
  // reach the file.
  EXPECT_NE(saved.find("MCUChangeFlag=0\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("DebChangeFlag=0\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("[Own Section]\r\nKept=yes\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Virtual CPU File=Wv513f3.dll"), std::string::npos) << saved;
}

// The power pane: a simulator has no power-on debugging, and the pane is
// empty; on a target that has it, the mode.
TEST_F(Session, ThePowerPaneShowsTheModeAndNothingWithoutPowerOnDebugging) {
  CDebCore* core = DebGetCore();
  core->SetStatusbar({0, 1, 2, 3, 4, 5});
  ASSERT_EQ(core->StartSession(0, write_setup("sim.sup", kSimulatorSetup).c_str()), 0) << box_texts();
  EXPECT_EQ(host_.panes[4], "") << "a simulator's power pane";
  EXPECT_EQ(host_.panes[1], "SIM");
  struct Case {
    int32_t mode;
    const char* pane;
  };
  for (const Case& c : {Case{0, ""}, Case{1, "PON"}, Case{2, "???"}}) {
    target_settings_state().power_on = c.mode;
    core->RefreshStatusPanes();
    EXPECT_EQ(host_.panes[4], c.pane) << c.mode;
  }
  EXPECT_EQ(core->EndSession(), 0);
  // The loop leaves mode 2 in the shared settings, so the 0 read here has to come from EndSession.
  EXPECT_EQ(power_on_debug_get(), 0) << "the next target's set-up says whether it has any";
  EXPECT_EQ(pwron_dbg_available(), 0);
}

// A log still open when the session ends keeps what it wrote.
TEST_F(Session, TheEndKeepsTheLogTheSessionWrote) {
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, write_setup("sim.sup", kSimulatorSetup).c_str()), 0) << box_texts();
  const std::string log = dir_ + "session.log";
  // The path is quoted inside the command. No command closes the log, so the text read further
  // down must have reached the disk through EndSession.
  ASSERT_EQ(core->interpreter().Execute(("SET LOGGING \"" + log + "\"").c_str()), 0);
  core->interpreter().Execute("SHOW REGISTER PC");
  EXPECT_EQ(core->EndSession(), 0);
  const std::string kept = read_file(log);
  // Both the command as typed and the reply to it belong in the log.
  EXPECT_NE(kept.find("SHOW REGISTER PC"), std::string::npos) << kept;
  EXPECT_NE(kept.find("PC = "), std::string::npos) << kept;
}

TEST_F(Session, TheInterruptSimulationsAreTheMcusInterrupts) {
  // Set before the start, as the session takes the MCU from the manager while it opens.
  ide_->mcu_type = "KQ51242";  // a row that leaves the count to the family (32)
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, write_setup("sim.sup", kSimulatorSetup).c_str()), 0) << box_texts();
  // Fatal, so that the next comparison is made only when the MCU's count really is 32; the
  // target's own count is printed beside it on failure.
  ASSERT_EQ(core->mcu_info().interrupt_count(), 32);
  EXPECT_EQ(core->io_port().ext_int_count(), 32) << "the target's own count: " << ArchInfoGetRegisterCount() + 1;
}

TEST_F(Session, TheInterpretiveSimulatorLacksOnlyTheCommonHandle) {
  const std::string path =
      write_setup("s1.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wd513s1\nMonitor Load=0\n");
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0) << box_texts();
  ASSERT_NE(WvdiWrapCurrent(), nullptr);
  // Comparing the whole vector proves that exactly one name is missing. The start still returned
  // 0, so a module without this function is accepted.
  EXPECT_EQ(WvdiWrapCurrent()->missing_names(), std::vector<std::string>{"WvdiDllSetCommonHandle"});
  EXPECT_EQ(core->EndSession(), 0);
}

TEST_F(Session, WithoutTheManagersSaveFlagNothingIsWritten) {
  ide_->save_flag = 0;
  const std::string path = write_setup("nosave.sup", kSimulatorSetup);
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0);
  EXPECT_EQ(core->EndSession(), 0);
  // The whole text is compared, so even the change flags that an ordinary end adds must be absent.
  EXPECT_EQ(read_file(path), kSimulatorSetup);
}

TEST_F(Session, TheManagerNamesTheSetupFileWhenNoneIsGiven) {
  ide_->setup_file = write_setup("managed.sup", kSimulatorSetup);
  CDebCore* core = DebGetCore();
  // A null path makes StartSession ask the manager, which answers with ide_->setup_file.
  ASSERT_EQ(core->StartSession(0, nullptr), 0) << box_texts();
  EXPECT_EQ(core->EndSession(), 0);
  // The text written above has no such section, so it can only be there if the save went to the
  // manager's file.
  EXPECT_NE(read_file(ide_->setup_file).find("[Information]"), std::string::npos);
}

TEST_F(Session, TwoSessionsOneAfterAnotherReuseTheCore) {
  const std::string path = write_setup("twice.sup", kSimulatorSetup);
  CDebCore* core = DebGetCore();
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(core->StartSession(0, path.c_str()), 0) << round << box_texts();
    // In the second round this shows the type set afresh, as the end of the first round put it
    // back to -1.
    EXPECT_EQ(DebInfoGetDebugType(), 1);
    EXPECT_EQ(core->EndSession(), 0);
  }
  // One start gives the pair 1, 8, as the first test shows; two starts and two ends give four
  // pairs.
  EXPECT_EQ(notice_codes(), (std::vector<int>{1, 8, 1, 8, 1, 8, 1, 8}));
}

// Failures of the start: the message the user sees, nothing left loaded.
struct StartFailure {
  // Serves as the set-up's file name and as the test's name, so it must be unique and made of
  // letters, digits and underscores.
  const char* name;
  const char* setup;
  const char* shown;  // a part of the box's text
};

class SessionStartFails : public HostFixture, public ::testing::WithParamInterface<StartFailure> {};

TEST_P(SessionStartFails, WithTheMessageAndNoHalfOpenSession) {
  const StartFailure& c = GetParam();
  // An incomplete set-up leads to the wizard; the answer 0 cancels it, and the start then fails.
  ide_->wizard_answer = 0;
  std::string setup = c.setup;
  // Each pass replaces the five characters of "$ROOT" until find reports none. The value of root_
  // is known only at run time, so the table cannot hold it; it ends in a slash, hence "$ROOTbin"
  // there.
  for (size_t at; (at = setup.find("$ROOT")) != std::string::npos;) setup.replace(at, 5, root_);
  const std::string path = write_setup(std::string(c.name) + ".sup", setup);
  CDebCore* core = DebGetCore();
  EXPECT_EQ(core->StartSession(0, path.c_str()), -1);
  std::string expected = c.shown;
  for (size_t at; (at = expected.find("$ROOT")) != std::string::npos;) expected.replace(at, 5, root_);
  EXPECT_NE(box_texts().find(expected), std::string::npos) << box_texts();
  EXPECT_EQ(core->GetTargetDllHandle(), nullptr);
  EXPECT_EQ(core->IsSessionOpen(), 0);
  EXPECT_EQ(DebInfoGetDebugType(), -1);
  // The error has been shown in a box and must not stay counted for whatever runs next.
  EXPECT_EQ(err_count(), 0);
}

// An incomplete or unusable set-up ends in F9202S, a module that cannot be found in F9903S, and a
// type without a meaning in message 48079. A module name with a directory in it is refused
// although the path leads to a module that exists, and the box quotes it as joined, still with
// .dll.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionStartFails,
    ::testing::Values(
        // Without a module name the set-up is incomplete: the wizard is
        // asked and cancelled.
        StartFailure{"no_module_name", "[Debug Type]\nType=1\nMonitor Load=0\n", "[48706] *** F9202S: "},
        StartFailure{"empty_module_name", "[Debug Type]\nType=1\nVirtual CPU File=\nMonitor Load=0\n",
                     "[48706] *** F9202S: "},
        StartFailure{"no_type", "[Debug Type]\nVirtual CPU File=Wv513f3\nMonitor Load=0\n", "[48706] *** F9202S: "},
        StartFailure{"missing_module", "[Debug Type]\nType=1\nVirtual CPU File=Wv513zz.dll\nMonitor Load=0\n",
                     "*** F9903S: "},
        StartFailure{"module_with_directory",
                     "[Debug Type]\nType=1\nVirtual CPU File=../bin/Wv513f3.dll\nMonitor Load=0\n",
                     "$ROOTbin/../bin/Wv513f3.dll"},
        StartFailure{"undefined_type", "[Debug Type]\nType=7\nVirtual CPU File=Wv513f3\nMonitor Load=0\n", "[48079] "},
        StartFailure{"bad_communication",
                     "[Debug Type]\nType=0\nVirtual CPU File=Wd513e1\nMonitor Load=0\n[Device]\nCommunication=RS COM1\n",
                     "[48706] *** F9202S: "}),
    [](const ::testing::TestParamInfo<StartFailure>& i) { return std::string(i.param.name); });

// A new project's set-up file, missing or empty, opens the wizard
// without an error first; one with something wrong in it is told.
TEST_F(Session, ANewOrEmptySetupFileOpensTheWizardWithoutAnError) {
  const std::string empty = write_setup("empty.sup", "");
  const std::string blank = write_setup("blank.sup", "\r\n \r\n");
  for (const std::string& path : {empty, blank, dir_ + "none.sup"}) {
    // Boxes and recorded calls are emptied for each path, so the count of 1 below holds for one
    // start and not for the sum.
    host_.boxes.clear();
    ide_->calls.clear();
    EXPECT_EQ(DebGetCore()->StartSession(0, path.c_str()), -1) << path;
    EXPECT_EQ(box_texts(), "") << path;
    EXPECT_EQ(std::count(ide_->calls.begin(), ide_->calls.end(), "UviManSetDebsupfile"), 1) << path;
  }
  host_.boxes.clear();
  // This file has a type but no module, so it is no longer a new one: the error is shown.
  EXPECT_EQ(DebGetCore()->StartSession(0, write_setup("broken.sup", "[Debug Type]\nType=1\n").c_str()), -1);
  EXPECT_NE(box_texts().find("F9202S"), std::string::npos) << box_texts();
}

TEST_F(Session, AMissingModuleIsNamedWithItsFullPath) {
  // The extension is in capitals here, and the message must still name the .so file.
  const std::string path = write_setup("missing.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wv513zz.DLL\nMonitor Load=0\n");
  EXPECT_EQ(DebGetCore()->StartSession(0, path.c_str()), -1);
  EXPECT_NE(box_texts().find("\"" + root_ + "bin/Wv513zz.so\""), std::string::npos) << box_texts();
}

TEST_F(Session, AReadOnlySetupFileIsToldAndTheSessionGoesOn) {
  // A privileged user can write to a file of mode 0444, so the check means something only without
  // privileges; when the helper returns true there is nothing left to do here.
  if (m513_test::ran_unprivileged()) return;
  const std::string path = write_setup("ro.sup", kSimulatorSetup);
  chmod(path.c_str(), 0444);
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0);
  EXPECT_NE(box_texts().find("*** W1901S"), std::string::npos) << box_texts();
  EXPECT_NE(box_texts().find(path), std::string::npos);
  EXPECT_EQ(core->EndSession(), 0);
  chmod(path.c_str(), 0644);
  EXPECT_EQ(read_file(path), kSimulatorSetup);
}

}  // namespace

namespace {

TEST_F(Session, AFileTheManagerWantsUpdatedAsksAndCancelEndsTheStart) {
  const std::string path = write_setup("old.sup", kSimulatorSetup);
  // Makes the manager report the set-up as out of date, which brings up the question before
  // anything is loaded.
  ide_->check_answer = 1;
  host_.answers = {ide::kAnswerCancel};
  CDebCore* core = DebGetCore();
  EXPECT_EQ(core->StartSession(0, path.c_str()), -1);
  ASSERT_EQ(host_.boxes.size(), 1u) << box_texts();
  EXPECT_EQ(host_.boxes[0].help_id, 46404u);
  EXPECT_EQ(host_.boxes[0].style, ide::kBoxOkCancel);
  // OK runs the wizard, which the stand-in manager cancels.
  host_.boxes.clear();
  host_.answers = {ide::kAnswerOk};
  EXPECT_EQ(core->StartSession(0, path.c_str()), -1);
  EXPECT_EQ(core->GetTargetDllHandle(), nullptr);
  // A wizard that completes lets the session open.
  ide_->wizard_answer = 1;
  // The manager still wants the update, so this start asks again and needs its own answer.
  host_.answers = {ide::kAnswerOk};
  EXPECT_EQ(core->StartSession(0, path.c_str()), 0) << box_texts();
  EXPECT_EQ(core->EndSession(), 0);
}

// The session that follows the set-up wizard's Finish loads the project's
// program; a later start keeps to the set-up's own choice.
TEST_F(Session, TheSessionTheWizardMadeLoadsTheProjectsProgram) {
  const std::string path = write_setup("new.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3\nMonitor Load=0\n");
  ide_->wizard_answer = 1;
  ide_->target_file = M513_MODULE_PROGRAMS "/locals.abs";
  CDebCore* core = DebGetCore();
  // The first argument, 1, marks the start that follows the wizard; it makes the session load
  // ide_->target_file though the set-up names no program.
  ASSERT_EQ(core->StartSession(1, path.c_str()), 0) << box_texts();
  EXPECT_NE(core->var_table().GetLoadModuleName().find("locals.abs"), std::string::npos)
      << core->var_table().GetLoadModuleName();
  EXPECT_EQ(core->EndSession(), 0);
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0) << box_texts();
  // The manager still names the program, but a start with 0 ignores it and loads none.
  EXPECT_EQ(core->var_table().GetLoadModuleName(), "");
  EXPECT_EQ(core->EndSession(), 0);
}

TEST_F(Session, AModuleThatIsNoSharedObjectIsNotLoaded) {
  const std::string fake = root_ + "bin/Wv513xx.so";
  write_setup("Wv513xx.so", "not an object");
  // write_setup puts files in dir_, while modules are looked for in root_'s bin directory, hence
  // the copy. overwrite_existing copes with one left by a run that was broken off.
  std::filesystem::copy_file(dir_ + "Wv513xx.so", fake, std::filesystem::copy_options::overwrite_existing);
  const std::string path = write_setup("bad.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wv513xx\nMonitor Load=0\n");
  EXPECT_EQ(DebGetCore()->StartSession(0, path.c_str()), -1);
  EXPECT_NE(box_texts().find("*** F9903S: "), std::string::npos) << box_texts();
  // Taken away again, as the file lies outside the test's own directory.
  std::filesystem::remove(fake);
}

}  // namespace
