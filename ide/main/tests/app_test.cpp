// Start-up, module slots and shut-down of the application object, over
// stand-in modules that write every call into a log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/ui/model/arg_list.h"
#include "ide/main/modules/binders/common_binder.h"
#include "ide/main/modules/binders/manager_binder.h"
#include "ide/main/modules/module_slots.h"
#include "ide/main/tests/ide_fixture.h"
#include "platform/registry_store.h"

namespace hq_test {
namespace {

// The whole road: start-up from the module loading on, the notices it
// posts to itself, the close box and the exit. The registry lists its keys
// in the store's order (names without case, alphabetically).
TEST_F(Ide, StartsTheModulesInOrderAndClosesThemFromTheTop) {
  // The store lists Common, Debugger, Extra, Manager, and that is the loading order. Later calls
  // go round by slot instead: 0 common, 1 manager, 6 debugger, 10 the add-in.
  add_standard_modules();
  add_module("Extra", stand_in("hq_addin"));
  // With one item per group the add-in answers index 0 and is asked again with index 1, while the
  // other modules are asked only once.
  configure("addin", "addin=Extra;count=2;items=1;keys=1");
  ASSERT_EQ(start(), 1);
  // The notices that start-up posted are handled here; without it the log would lack the
  // PreTranslateMessage calls and the opening of the start-up project.
  pump();
  close_and_exit();
  const std::vector<std::string> expected = {
      // The common module first, then the others in registry order; the
      // unlisted module takes slot 10.
      "common InitDLL(null, \"513\", 9)",
      "common InitInstance()",
      "common UviCmnSetMainEntry(ptr, ptr)",
      "debugger InitDLL(ptr, \"513\", 9)",
      "debugger InitInstance()",
      "addin InitDLL(ptr, \"513\", 9)",
      "addin InitInstance()",
      "manager InitDLL(ptr, \"513\", 9)",
      "manager InitInstance()",
      "common UviCmnSetDLLCount(11)",
      "common UviCmnSetDLLInstance(0, ptr)",
      "common UviCmnSetDLLInstance(1, ptr)",
      "common UviCmnSetDLLInstance(2, null)",
      "common UviCmnSetDLLInstance(3, null)",
      "common UviCmnSetDLLInstance(4, null)",
      "common UviCmnSetDLLInstance(5, null)",
      "common UviCmnSetDLLInstance(6, ptr)",
      "common UviCmnSetDLLInstance(7, null)",
      "common UviCmnSetDLLInstance(8, null)",
      "common UviCmnSetDLLInstance(9, null)",
      "common UviCmnSetDLLInstance(10, ptr)",
      // The status bar: 1253 has no pane.
      "common SetStatusbar(ptr, 1, 2, 3, -1, 4, 6)",
      "manager SetStatusbar(ptr, 1, 2, 3, -1, 4, 6)",
      "debugger SetStatusbar(ptr, 1, 2, 3, -1, 4, 6)",
      "addin SetStatusbar(ptr, 1, 2, 3, -1, 4, 6)",
      "common SetStatusbarPON(ptr, 5)",
      "manager SetStatusbarPON(ptr, 5)",
      "debugger SetStatusbarPON(ptr, 5)",
      "addin SetStatusbarPON(ptr, 5)",
      "manager UviManDLLGetMCUType(2048)",
      "common RefreshStatusbar()",
      "manager RefreshStatusbar()",
      "debugger RefreshStatusbar()",
      "addin RefreshStatusbar()",
      // The customisation: the add-in menu moves Setup, Window and Help on.
      "common SetCustomizeMenu()",
      "manager SetCustomizeMenu()",
      "debugger SetCustomizeMenu()",
      "addin SetCustomizeMenu()",
      "common SetCustomizeFuncFile(0, 14)",
      "manager SetCustomizeFuncFile(0, 14)",
      "debugger SetCustomizeFuncFile(0, 14)",
      "addin SetCustomizeFuncFile(0, 14)",
      "common SetCustomizeFuncEdit(1, 19)",
      "manager SetCustomizeFuncEdit(1, 19)",
      "debugger SetCustomizeFuncEdit(1, 19)",
      "addin SetCustomizeFuncEdit(1, 19)",
      "common SetCustomizeFuncView(2, 3)",
      "manager SetCustomizeFuncView(2, 3)",
      "debugger SetCustomizeFuncView(2, 3)",
      "addin SetCustomizeFuncView(2, 3)",
      "common SetCustomizeFuncViewBar(2, 3, 2)",
      "manager SetCustomizeFuncViewBar(2, 3, 2)",
      "debugger SetCustomizeFuncViewBar(2, 3, 2)",
      "addin SetCustomizeFuncViewBar(2, 3, 2)",
      "common SetCustomizeFuncProject(3, 4)",
      "manager SetCustomizeFuncProject(3, 4)",
      "debugger SetCustomizeFuncProject(3, 4)",
      "addin SetCustomizeFuncProject(3, 4)",
      "common SetCustomizeFuncAddin(4)",
      "manager SetCustomizeFuncAddin(4)",
      "debugger SetCustomizeFuncAddin(4)",
      "addin SetCustomizeFuncAddin(4)",
      "common SetCustomizeFuncSetup(5, 2)",
      "manager SetCustomizeFuncSetup(5, 2)",
      "debugger SetCustomizeFuncSetup(5, 2)",
      "addin SetCustomizeFuncSetup(5, 2)",
      "common SetCustomizeFuncWindow(6, 2)",
      "manager SetCustomizeFuncWindow(6, 2)",
      "debugger SetCustomizeFuncWindow(6, 2)",
      "addin SetCustomizeFuncWindow(6, 2)",
      "common SetCustomizeFuncHelp(7, 2)",
      "manager SetCustomizeFuncHelp(7, 2)",
      "debugger SetCustomizeFuncHelp(7, 2)",
      "addin SetCustomizeFuncHelp(7, 2)",
      // The item queries group by group, each module until it answers 0.
      "common GetCustomizeFuncFileItem(0)",
      "manager GetCustomizeFuncFileItem(0)",
      "debugger GetCustomizeFuncFileItem(0)",
      "addin GetCustomizeFuncFileItem(0)",
      "addin GetCustomizeFuncFileItem(1)",
      "common GetCustomizeFuncEditItem(0)",
      "manager GetCustomizeFuncEditItem(0)",
      "debugger GetCustomizeFuncEditItem(0)",
      "addin GetCustomizeFuncEditItem(0)",
      "addin GetCustomizeFuncEditItem(1)",
      "common GetCustomizeFuncViewItem(0)",
      "manager GetCustomizeFuncViewItem(0)",
      "debugger GetCustomizeFuncViewItem(0)",
      "addin GetCustomizeFuncViewItem(0)",
      "addin GetCustomizeFuncViewItem(1)",
      "common GetCustomizeFuncProjectItem(0)",
      "manager GetCustomizeFuncProjectItem(0)",
      "debugger GetCustomizeFuncProjectItem(0)",
      "addin GetCustomizeFuncProjectItem(0)",
      "addin GetCustomizeFuncProjectItem(1)",
      "common GetCustomizeFuncAddinItem(0)",
      "manager GetCustomizeFuncAddinItem(0)",
      "debugger GetCustomizeFuncAddinItem(0)",
      "addin GetCustomizeFuncAddinItem(0)",
      "addin GetCustomizeFuncAddinItem(1)",
      "common GetCustomizeFuncSetupItem(0)",
      "manager GetCustomizeFuncSetupItem(0)",
      "debugger GetCustomizeFuncSetupItem(0)",
      "addin GetCustomizeFuncSetupItem(0)",
      "addin GetCustomizeFuncSetupItem(1)",
      "common GetCustomizeFuncWindowItem(0)",
      "manager GetCustomizeFuncWindowItem(0)",
      "debugger GetCustomizeFuncWindowItem(0)",
      "addin GetCustomizeFuncWindowItem(0)",
      "addin GetCustomizeFuncWindowItem(1)",
      "common GetCustomizeFuncHelpItem(0)",
      "manager GetCustomizeFuncHelpItem(0)",
      "debugger GetCustomizeFuncHelpItem(0)",
      "addin GetCustomizeFuncHelpItem(0)",
      "addin GetCustomizeFuncHelpItem(1)",
      "common GetCustomizeDefaultKey(50)",
      "manager GetCustomizeDefaultKey(50)",
      "debugger GetCustomizeDefaultKey(50)",
      "addin GetCustomizeDefaultKey(50)",
      "common ReadyForInitInstance()",
      "manager ReadyForInitInstance()",
      "debugger ReadyForInitInstance()",
      "addin ReadyForInitInstance()",
      "manager UviManSetRecentPrjFileCount(5)",
      "common UviCmnSetEucCode(0)",
      // The three notices start-up posted, each offered to the modules
      // first: "Started", the modules' own, the auto-open (no project open,
      // so the start-up workspace is asked for; then the title).
      "common PreTranslateMessage(1280, 0, 0)",
      "manager PreTranslateMessage(1280, 0, 0)",
      "debugger PreTranslateMessage(1280, 0, 0)",
      "addin PreTranslateMessage(1280, 0, 0)",
      "common PreTranslateMessage(1280, 2, 0)",
      "manager PreTranslateMessage(1280, 2, 0)",
      "debugger PreTranslateMessage(1280, 2, 0)",
      "addin PreTranslateMessage(1280, 2, 0)",
      "common PreTranslateMessage(1280, 3, 0)",
      "manager PreTranslateMessage(1280, 3, 0)",
      "debugger PreTranslateMessage(1280, 3, 0)",
      "addin PreTranslateMessage(1280, 3, 0)",
      "manager UviManDLLGetProject(0)",
      // No workspace yet: the start-up project is opened (this manager
      // has none), the status bar and the title follow.
      "manager UviManDLLStartupOpenProject()",
      "manager UviManDLLGetMCUType(2048)",
      "common RefreshStatusbar()",
      "manager RefreshStatusbar()",
      "debugger RefreshStatusbar()",
      "addin RefreshStatusbar()",
      "common PreTranslateMessage(1280, 1, 0)",
      "manager PreTranslateMessage(1280, 1, 0)",
      "debugger PreTranslateMessage(1280, 1, 0)",
      "addin PreTranslateMessage(1280, 1, 0)",
      "manager UviManDLLGetWorkspace(520)",
      "common PreTranslateMessage(1280, 1, 0)",
      "manager PreTranslateMessage(1280, 1, 0)",
      "debugger PreTranslateMessage(1280, 1, 0)",
      "addin PreTranslateMessage(1280, 1, 0)",
      "manager UviManDLLGetWorkspace(520)",
      // Closing asks from the top slot down and tells each module; the
      // exit takes each module in slot order.
      "addin CanCloseModule()",
      "debugger CanCloseModule()",
      "manager CanCloseModule()",
      "common CanCloseModule()",
      "addin OnClose()",
      "debugger OnClose()",
      "manager OnClose()",
      "common OnClose()",
      "common ExitInstance()",
      "common ExitDLL()",
      "manager ExitInstance()",
      "manager ExitDLL()",
      "debugger ExitInstance()",
      "debugger ExitDLL()",
      "addin ExitInstance()",
      "addin ExitDLL()",
  };
  // The whole log is compared, so one call too many, one missing or one out of order fails the
  // test.
  EXPECT_EQ(log(), expected);
  EXPECT_TRUE(window_.closed);
  // The add-in's one item in each of the eight groups, File to Help.
  EXPECT_EQ(app_->customization().items, 8);
  EXPECT_EQ(app_->customization().default_keys, 1);
  ASSERT_EQ(app_->customization().addins.size(), 1u);
  EXPECT_EQ(app_->customization().addins[0].slot, 10);
  EXPECT_EQ(app_->frame()->pane_text(0), "Started");
  EXPECT_EQ(hq::CmnFuncWrap(), nullptr) << "the binders go at the exit";
  EXPECT_EQ(hq::ManFuncWrap(), nullptr);
}

// The version gate: a module below its slot's minimum is refused before
// it is loaded; the common module and the manager are needed.
struct GateCase {
  // The module's key name, which decides the slot it is loaded into.
  const char* key;
  const char* file;  // a stand-in's, or "text" for a file that is no ELF
  // Whether start() returns 1. A refused module stops the start only when the program cannot do
  // without it.
  bool starts;
  int slot;
  bool loaded;
  // The first version number on record, expected for refused modules as well; -1 where no version
  // could be read.
  int major;
};

class Gate : public Ide, public ::testing::WithParamInterface<GateCase> {};

TEST_P(Gate, RefusesAModuleBelowItsSlotsMinimum) {
  const GateCase& c = GetParam();
  // In these cases the module under test is the manager itself, so the good one is not registered
  // beside it.
  const bool manager_case = std::string(c.key) == "Manager";
  add_module("Common", stand_in("hq_common"));
  add_module("Debugger", stand_in("hq_debugger"));
  if (!manager_case) add_module("Manager", stand_in("hq_manager"));
  // The text file stands for something that is not a module at all and must be turned down like
  // one without a version.
  const std::string path = std::string(c.file) == "text" ? write_file("notes.so", "not a module\n") : stand_in(c.file);
  add_module(c.key, path);
  // Queued before start() because the message comes up during it; cases that start leave the
  // answer unused.
  answers_->message(ui::kOk);
  EXPECT_EQ(start(), c.starts ? 1 : 0);
  // A refused module leaves a null handle, but its version record can still be read below.
  EXPECT_EQ(app_->module_slots().handle(c.slot) != nullptr, c.loaded);
  EXPECT_EQ(app_->module_slots().record(c.slot).version.version[0], c.major);
  if (c.starts) {
    EXPECT_TRUE(answers_->messages().empty()) << answers_->messages()[0];
  } else {
    // Exactly one message: the start ends at the refused manager and reports nothing further.
    ASSERT_EQ(answers_->messages().size(), 1u);
    EXPECT_EQ(answers_->messages()[0], "*** F9903S: A necessary DLL file was not found. \"" + path + "\"");
  }
}

// The two ZIPC cases have the same major number and differ in the result, so the major number
// alone does not decide. The last CVerifier case has a readable version and still ends without a
// handle.
INSTANTIATE_TEST_SUITE_P(Slots, Gate,
                         ::testing::Values(GateCase{"Manager", "hq_manager_old", false, 1, false, 1},
                                           GateCase{"Manager", "hq_manager", true, 1, true, 2},
                                           GateCase{"ZIPC", "hq_zipc_old", true, 5, false, 1},
                                           GateCase{"ZIPC", "hq_zipc", true, 5, true, 1},
                                           GateCase{"Unlisted", "hq_addin", true, 10, true, 0},
                                           GateCase{"CVerifier", "hq_unstamped", true, 3, false, -1},
                                           GateCase{"CVerifier", "text", true, 3, false, -1},
                                           GateCase{"CVerifier", "hq_unloadable", true, 3, false, 1}));

// The suite's own modules pass the gate of their slots with the versions
// their blocks declare, read as the modules read their own.
TEST(VersionGate, TheSuitesOwnModulesPassTheirSlots) {
  // The paths and most of the versions come from the build, so a version changed there is followed
  // here; the manager's numbers are written out and must be changed by hand.
  const struct {
    const char* slot;
    std::string path;
    int major, minor;
  } modules[] = {{"Common", M513_COMMON_MODULE, M513_VERSION_MAJOR, M513_VERSION_MINOR},
                 {"Manager", M513_MANAGER_MODULE, 2, 3007},
                 {"Debugger", M513_DEBUGGER_MODULE, M513_VERSION_MAJOR, M513_VERSION_MINOR}};
  for (const auto& m : modules) {
    // Names the module in the output when one of the checks in the loop fails.
    SCOPED_TRACE(m.path);
    hq::VersionRecord record;
    hq::ReadVersionRecord(m.path, record);
    EXPECT_EQ(record.version[0], m.major);
    EXPECT_EQ(record.version[1], m.minor);
    EXPECT_TRUE(hq::PassesVersionGate(hq::FindModuleSlot(m.slot), record));
    // Under the slot's minimum, the same module is refused.
    hq::VersionRecord older = record;
    // Only the major number of the copy is lowered, to one below the minimum, so the refusal
    // cannot come from anything else in the record.
    older.version[0] = hq::kSlotTable[hq::FindModuleSlot(m.slot)].min_major - 1;
    EXPECT_FALSE(hq::PassesVersionGate(hq::FindModuleSlot(m.slot), older));
  }
}

TEST_F(Ide, AnOldCommonModuleStopsTheStart) {
  // Neither the manager nor the debugger is registered, yet the one message names the common
  // module: it is handled before the others are missed.
  add_module("Common", stand_in("hq_common_old"));
  answers_->message(ui::kOk);
  EXPECT_EQ(start(), 0);
  ASSERT_EQ(answers_->messages().size(), 1u);
  EXPECT_EQ(answers_->messages()[0],
            "*** F9903S: A necessary DLL file was not found. \"" + stand_in("hq_common_old") + "\"");
}

// Unlisted names take slots from 10 in the store's order, even with 7 to 9
// empty; "rconfig" in any case is passed over.
TEST_F(Ide, UnlistedModulesTakeSlotsFromTenInRegistryOrder) {
  add_standard_modules();
  add_module("Alpha", stand_in("hq_addin"));
  // If it were not passed over, it would take slot 11 and push Zulu to 12.
  add_module("RConfig", stand_in("hq_other"));
  add_module("Zulu", stand_in("hq_other"));
  ASSERT_EQ(start(), 1);
  EXPECT_EQ(app_->module_slots().record(10).name, "Alpha");
  EXPECT_EQ(app_->module_slots().record(11).name, "Zulu");
  for (int s = 7; s <= 9; ++s) EXPECT_EQ(app_->module_slots().handle(s), nullptr);
  // The count is one past the last slot used, 11, and includes the empty slots between.
  EXPECT_EQ(app_->module_slots().count(), 12);
  EXPECT_TRUE(log_of("other InitDLL").size() == 1) << "RConfig loaded";
}

TEST_F(Ide, ThreeHundredNamesStopAtSlot253) {
  add_standard_modules();
  {
    plat::RegistryStore store(hq::kProfileKey);
    // Three digits with leading zeros make the alphabetical order the numerical one: X000 takes
    // slot 10, and X243 takes 253 as the last.
    for (int i = 0; i < 300; ++i) {
      char key[32];
      std::snprintf(key, sizeof key, "AddinDLL\\X%03d", i);
      store.set_string(key, "PathName", stand_in("hq_other"));
    }
    // The application opens its own store, so the names must be written out before it starts.
    ASSERT_TRUE(store.flush());
  }
  ASSERT_EQ(start(), 1);
  EXPECT_NE(app_->module_slots().handle(253), nullptr);
  // X244 would come next but gets no slot, and the names after it are dropped as well.
  EXPECT_EQ(app_->module_slots().handle(254), nullptr);
  EXPECT_EQ(app_->module_slots().record(253).name, "X243");
  EXPECT_EQ(app_->module_slots().count(), 255) << "the count is the next free slot, where the loading stopped";
}

// A module that refuses to run leaves its slot empty but counted, and the
// common module hears a null handle for it.
TEST_F(Ide, AModuleThatRefusesToRunLeavesItsSlotEmptyButCounted) {
  add_standard_modules();
  add_module("Extra", stand_in("hq_addin"));
  // Makes the add-in refuse in InitInstance, after its file has been loaded.
  configure("addin", "init=0");
  ASSERT_EQ(start(), 1);
  // An unlisted module is optional, so start() still returns 1 and only the handle is missing.
  EXPECT_EQ(app_->module_slots().handle(10), nullptr);
  EXPECT_EQ(app_->module_slots().record(10).state, hq::SlotState::kUnloaded);
  // Slot 10 still counts, which keeps the slot numbers told to the common module in step with the
  // records.
  EXPECT_EQ(app_->module_slots().count(), 11);
  EXPECT_EQ(log_of("common UviCmnSetDLLInstance(10")[0], "common UviCmnSetDLLInstance(10, null)");
}

TEST_F(Ide, TheDebuggerSuffixFallsBackToTheDefaultValue) {
  add_module("Common", stand_in("hq_common"));
  add_module("Manager", stand_in("hq_manager"));
  // The key holds two different paths, one under PathName and one as the unnamed default value, so
  // the recorded path tells which of them was read.
  add_module("Debugger", stand_in("hq_manager_unhidden"), {{"", stand_in("hq_debugger")}});
  // The switch asks for a value that this key does not have, and the default value takes its
  // place.
  ASSERT_EQ(start({"-T2"}), 1);
  EXPECT_EQ(app_->module_slots().record(6).path, stand_in("hq_debugger"));
  exit_app();
  // The second start uses the same registry, so the missing switch is the only difference.
  app_.reset();
  ASSERT_EQ(start(), 1);
  EXPECT_EQ(app_->module_slots().record(6).path, stand_in("hq_manager_unhidden")) << "without the switch: PathName";
}

// Common, Manager or Debugger not registered at all: message 10499 with the
// module's name, and no module hears ExitInstance.
class Needed : public Ide, public ::testing::WithParamInterface<const char*> {};

TEST_P(Needed, AMissingModuleStopsTheStartWithItsName) {
  // Registers the two needed modules that are not the parameter. The std::string makes this a
  // comparison of text and not of pointers.
  for (const char* key : {"Common", "Manager", "Debugger"})
    if (std::string(key) != GetParam()) add_module(key, stand_in(std::string("hq_") + (key[0] == 'C' ? "common" : key[0] == 'M' ? "manager" : "debugger")));
  answers_->message(ui::kOk);
  EXPECT_EQ(start(), 0);
  ASSERT_EQ(answers_->messages().size(), 1u);
  // With no key there is no path to show, so the message carries the module's name instead.
  EXPECT_EQ(answers_->messages()[0], std::string("*** F9903S: A necessary DLL file was not found. \"") + GetParam() + "\"");
  // The exit is run after the failed start as well, because that is where ExitInstance would be
  // called.
  exit_app();
  EXPECT_TRUE(log_of("common ExitInstance").empty());
  EXPECT_TRUE(log_of("manager ExitInstance").empty());
}

INSTANTIATE_TEST_SUITE_P(Modules, Needed, ::testing::Values("Common", "Manager", "Debugger"));

TEST_F(Ide, AnIniFileTakesThePathsButNotTheList) {
  // NotListed appears only in this file and not in the registry, so it must not be loaded.
  const std::string ini = write_file("hq.ini", "[AddinDLL\\Common]\nPathName=" + stand_in("hq_common") +
                                                   "\n[AddinDLL\\Manager]\nPathName=" + stand_in("hq_manager") +
                                                   "\n[AddinDLL\\Debugger]\nPathName=" + stand_in("hq_debugger") +
                                                   "\n[AddinDLL\\NotListed]\nPathName=" + stand_in("hq_addin") + "\n");
  // The registry lists the keys with paths of its own that must not count.
  add_module("Common", stand_in("hq_common_old"));
  // Were these registry paths used, the old common module or manager would stop the start.
  add_module("Manager", stand_in("hq_manager_old"));
  add_module("Debugger", "/nowhere/UxD513.so");
  {
    plat::RegistryStore store(hq::kProfileKey);
    // This value below the profile key is what sends the application to the INI file.
    store.set_string("", "IniFile", ini);
    ASSERT_TRUE(store.flush());
  }
  ASSERT_EQ(start(), 1);
  EXPECT_EQ(app_->module_slots().record(0).path, stand_in("hq_common"));
  EXPECT_EQ(app_->module_slots().record(1).path, stand_in("hq_manager"));
  // Ten means that nothing took a slot from 10 on, so NotListed was left out too.
  EXPECT_EQ(app_->module_slots().count(), 10) << "the INI file's own key is not a module";
}

TEST_F(Ide, ClosingStopsAtTheFirstRefusalFromTheTop) {
  add_standard_modules();
  add_module("Extra", stand_in("hq_addin"));
  // Lets the debugger refuse to close; the add-in in slot 10 is asked before it, the manager and
  // the common module would come after.
  configure("debugger", "close=0");
  ASSERT_EQ(start(), 1);
  // Drops the start-up calls, so the comparison below covers the closing alone.
  clear_log();
  app_->frame()->CloseIde();
  // After the refusal no further module is asked and none hears OnClose, not even the add-in that
  // had agreed.
  EXPECT_EQ(log(), (std::vector<std::string>{"addin CanCloseModule()", "debugger CanCloseModule()"}));
  EXPECT_FALSE(window_.closed);
}

TEST_F(Ide, AFailedStartCallsNoModulesExitInstance) {
  add_standard_modules();
  // The manager comes last in registry order, so the common module and the debugger are already
  // running when it refuses.
  configure("manager", "init=0");
  answers_->message(ui::kOk);
  EXPECT_EQ(start(), 0);
  // The modules that did start must not be told of the exit either.
  exit_app();
  EXPECT_TRUE(log_of("common ExitInstance").empty());
  EXPECT_TRUE(log_of("debugger ExitInstance").empty());
  EXPECT_TRUE(log_of("common ExitDLL").empty());
}

TEST_F(Ide, ACommonModuleThatRefusesToRunStopsTheStartSilently) {
  add_standard_modules();
  // The common module is needed, but its own refusal ends the start without the message that a
  // missing file brings, so no answer is queued.
  configure("common", "init=0");
  EXPECT_EQ(start(), 0);
  EXPECT_TRUE(answers_->messages().empty());
  EXPECT_TRUE(unanswered_.empty());
}

// The first run registers the modules it finds beside the program, and
// only when the list is empty.
TEST_F(Ide, TheFirstRunRegistersTheModulesBesideTheProgram) {
  namespace fs = std::filesystem;
  // No key is registered in this test; the files are found by their names, which stand for Common,
  // Manager and Debugger.
  fs::copy_file(stand_in("hq_common"), fs::path(program_dir_) / "UxCmn.so");
  fs::copy_file(stand_in("hq_manager"), fs::path(program_dir_) / "UxM513.so");
  fs::copy_file(stand_in("hq_debugger"), fs::path(program_dir_) / "UxD513.so");
  ASSERT_EQ(start(), 1);
  exit_app();
  // Opened after the exit, so it shows what the first run left in the store.
  plat::RegistryStore store(hq::kProfileKey);
  EXPECT_EQ(store.subkeys("AddinDLL"), (std::vector<std::string>{"Common", "Debugger", "Manager"}));
  EXPECT_EQ(store.get_string("AddinDLL\\Debugger", "PathName"), (fs::path(program_dir_) / "UxD513.so").string());
  // A user's own list is never rewritten.
  store.remove_key("AddinDLL\\Debugger");
  store.set_string("AddinDLL\\Debugger", "PathName", stand_in("hq_debugger"));
  ASSERT_TRUE(store.flush());
  app_.reset();
  ASSERT_EQ(start(), 1);
  // The second start kept the user's path although UxD513.so still lies beside the program.
  EXPECT_EQ(app_->module_slots().record(6).path, stand_in("hq_debugger"));
}

// Bad input gets the quiet result or the message, never a crash.
TEST_F(Ide, AHugePathOrACutModuleIsRefusedQuietly) {
  add_standard_modules();
  // Far longer than a usual path limit; its slot is 2, which must stay empty.
  add_module("OsManager", std::string(5000, 'p'));
  std::ifstream in(stand_in("hq_other"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 40 bytes are less than an ELF header, which takes 52 or 64, so no version can be read and the
  // record shows -1.
  add_module("CInspector", write_file("cut_header.so", bytes.substr(0, 40)));
  // Here the header is whole but the second half of the file is gone, so the failure comes later
  // than in the module above.
  add_module("Extra", write_file("cut.so", bytes.substr(0, bytes.size() / 2)));
  ASSERT_EQ(start(), 1);
  EXPECT_EQ(app_->module_slots().handle(2), nullptr);
  EXPECT_EQ(app_->module_slots().handle(4), nullptr);
  EXPECT_EQ(app_->module_slots().record(4).version.version[0], -1);
  EXPECT_EQ(app_->module_slots().handle(10), nullptr) << "a slot from 10 is not gated but a cut file does not load";
  // None of the three is a needed module, so the start goes on without a word to the user.
  EXPECT_TRUE(answers_->messages().empty());
}

TEST_F(Ide, AManagerThatCannotBeFoundIsNamedByItsPath) {
  add_module("Common", stand_in("hq_common"));
  add_module("Debugger", stand_in("hq_debugger"));
  // The key exists but its file does not. The message then shows the path, whereas a key that is
  // missing altogether is reported by its name.
  add_module("Manager", "/nowhere/UxM513.so");
  answers_->message(ui::kOk);
  EXPECT_EQ(start(), 0);
  ASSERT_EQ(answers_->messages().size(), 1u);
  EXPECT_EQ(answers_->messages()[0], "*** F9903S: A necessary DLL file was not found. \"/nowhere/UxM513.so\"");
}

// The file arguments after start-up: the last workspace to the workspace
// service, each other file to the modules and then the editor.
class RecordingBodies : public hq::CommandBodies {
 public:
  // Records the path when the arguments carry text and "startup" with the value otherwise, so a
  // test can tell a named workspace from the start-up one. Opens nothing and returns 0.
  int OpenWorkspace(const hq::CommandArgs& a) override {
    opened.push_back(a.flags == hq::kArgText ? a.text : "startup " + std::to_string(a.value));
    return 0;
  }
  std::vector<std::string> opened;
};

TEST_F(Ide, FileArgumentsOpenTheLastWorkspaceAndTheOtherFiles) {
  add_standard_modules();
  // The answer 1 of the common module and the manager does not end the round; the debugger has the
  // last word.
  configure("common", "DisposeFileParameter=1");
  configure("manager", "DisposeFileParameter=1");
  // Three of the five are workspaces by their ending, in any case of letters. Only the last is
  // opened; a.wsp and b.PRJ are dropped, and main.c and Makefile remain as files.
  ASSERT_EQ(start({"a.wsp", "main.c", "b.PRJ", "Makefile", "/home/u/p/app.wsp"}), 1);
  auto bodies = std::make_unique<RecordingBodies>();
  // Taken before the move, since the application owns the object afterwards; the pointer is good
  // as long as the application keeps it.
  RecordingBodies* seen = bodies.get();
  // Must come between start() and pump(): the files are opened by a posted notice, which would
  // otherwise reach the bodies set at the start.
  app_->set_bodies(std::move(bodies));
  clear_log();
  pump();
  EXPECT_EQ(seen->opened, (std::vector<std::string>{"/home/u/p/app.wsp"})) << "the start-up workspace not asked for";
  // The common module and the manager take each file and let the debugger
  // be asked too; the debugger's 0 leaves it to the editor, with the path
  // of the folder the program started in.
  const std::filesystem::path here = std::filesystem::current_path();
  EXPECT_EQ(log_of("common UviCmnOpenFile"),
            (std::vector<std::string>{"common UviCmnOpenFile(\"" + (here / "main.c").string() + "\")",
                                      "common UviCmnOpenFile(\"" + (here / "Makefile").string() + "\")"}));
  // Once for each of the two files; the workspaces are not offered.
  EXPECT_EQ(log_of("debugger DisposeFileParameter").size(), 2u);
  EXPECT_EQ(DebArgListFirst(), nullptr) << "the list is emptied";
  // The mark is taken back with the list, so the arguments are used only once.
  EXPECT_EQ(app_->file_arguments().workspaceArgumentGiven, 0);
}

TEST_F(Ide, AFileTheModulesTakeIsNotOpenedInTheEditor) {
  add_standard_modules();
  configure("common", "DisposeFileParameter=1");
  configure("manager", "DisposeFileParameter=1");
  // The one difference from the test before: with the debugger's 1 the file counts as taken and
  // the editor is not called.
  configure("debugger", "DisposeFileParameter=1");
  ASSERT_EQ(start({"main.c"}), 1);
  pump();
  EXPECT_TRUE(log_of("common UviCmnOpenFile").empty());
}

TEST_F(Ide, BackupsAreRecoveredOnYes) {
  add_standard_modules();
  configure("common", "backups=2");
  // The answers are used in the order they are queued: yes for b0, no for b1.
  answers_->message(ui::kYes);
  answers_->message(ui::kNo);
  // There is no pump() here, so the questions are asked within start() itself.
  ASSERT_EQ(start({"-@RC"}), 1);
  EXPECT_EQ(answers_->messages(), (std::vector<std::string>{"Recover b0 to f0, OK?", "Recover b1 to f1, OK?"}));
  // Only the backup answered with yes is recovered, under its key k0; b1 leads to no call.
  EXPECT_EQ(log_of("common UviCmnRecoverBackupFile"), (std::vector<std::string>{"common UviCmnRecoverBackupFile(\"k0\")"}));
}

}  // namespace
}  // namespace hq_test

namespace hq_test {
namespace {

// Joins the contents of the files whose path contains "registry" into one text, so two calls
// before and after a run show whether anything stored has changed. The files come in directory
// order, so only texts of the same folder can be compared.
std::string registry_text(const fs::path& dir) {
  std::string all;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().string().find("registry") != std::string::npos) {
      // Binary mode keeps the bytes as they are, so a change of line ends would show as well.
      std::ifstream in(e.path(), std::ios::binary);
      all += std::string(std::istreambuf_iterator<char>(in), {});
    }
  return all;
}

TEST_F(Ide, TheUsersKeysComeBackAtTheNextStart) {
  add_standard_modules();
  ASSERT_EQ(start(), 1);
  ASSERT_NE(app_->key_table(), nullptr);
  // The second of the three flags is Ctrl, as the stored text "Ctrl+B" below shows.
  app_->key_table()->SetKey('B', false, true, false, 33346, false);
  // -1 takes the command away from the key. It is stored as "Undefined", so that the default does
  // not return at the next start.
  app_->key_table()->SetKey('S', false, true, false, -1, false);
  close_and_exit();
  app_.reset();

  ASSERT_EQ(start(), 1);
  EXPECT_EQ(app_->key_table()->GetCommand('B', false, true, false), 33346);
  // 0 means no command: the removal survived the restart.
  EXPECT_EQ(app_->key_table()->GetCommand('S', false, true, false), 0);
  // The command is stored by its name and not by its number 33346.
  EXPECT_EQ(app_->GetProfileString(hq::kKeySection, "Key0"), "Ctrl+B=PrjBuild");
  EXPECT_EQ(app_->GetProfileString(hq::kKeySection, "Key1"), "Ctrl+S=Undefined");
}

TEST_F(Ide, AFailedStartLeavesTheStoredSettingsAlone) {
  add_standard_modules();
  // Settings as an earlier run would have left them; the test then lets two starts fail at
  // different points.
  plat::RegistryStore store(hq::kProfileKey);
  store.set_string(hq::kKeySection, "Key0", "Ctrl+B=PrjBuild");
  store.set_string("Settings\\Window", "Size", "10 20 300 400");
  ASSERT_TRUE(store.flush());
  // Taken after the flush, so it holds the stored state before the first start.
  const std::string before = registry_text(dir_);
  // A switch the program does not know: nothing was read, nothing is written.
  answers_->message(ui::kOk);
  EXPECT_EQ(start({"-x"}), 0);
  exit_app();
  // The exit still runs after the failed start, but must not write the unread defaults over the
  // stored values.
  EXPECT_EQ(registry_text(dir_), before);
  app_.reset();
  // A module that fails: the settings were read and go back, the key lines
  // (never read) stay as they were.
  configure("manager", "init=0");
  answers_->message(ui::kOk);
  EXPECT_EQ(start(), 0);
  exit_app();
  app_.reset();
  // A new store reads the values afresh, while the one above was filled before the failed starts.
  plat::RegistryStore after(hq::kProfileKey);
  EXPECT_EQ(after.get_string(hq::kKeySection, "Key0").value_or(""), "Ctrl+B=PrjBuild");
  // This value was read and written again: four numbers with single blanks between them give the
  // same text.
  EXPECT_EQ(after.get_string("Settings\\Window", "Size").value_or(""), "10 20 300 400");
}

}  // namespace
}  // namespace hq_test
