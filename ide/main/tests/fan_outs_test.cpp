// The module interface's fan-outs: who is asked, in which order, and when
// the asking stops.
#include <gtest/gtest.h>

#include "ide/main/modules/fan_outs.h"
#include "ide/main/tests/ide_fixture.h"

namespace hq_test {
namespace {

class FanOuts : public Ide {
 protected:
  // Module registration has to come before start(), which loads what is registered. The "addin"
  // and "other" settings are made even when those modules are not added; they then reach nobody.
  void start_with_addins(int addins) {
    add_standard_modules();
    if (addins > 0) add_module("Extra", stand_in("hq_addin"));
    if (addins > 1) add_module("Other", stand_in("hq_other"));
    configure("addin", "addin=Tools");
    configure("other", "addin=More");
    ASSERT_EQ(start(), 1);
  }
};

// Both modules claim 40123, so only the order of asking decides. Common sits in the lower slot and
// takes it, and the debugger's log stays empty.
TEST_F(FanOuts, ACommandTwoModulesHandleGoesToTheLowerSlotOnly) {
  configure("common", "cmd=40123");
  configure("debugger", "cmd=40123");
  start_with_addins(0);
  // Starting up already makes calls into the modules, so the log is emptied to leave just those of
  // the step under test.
  clear_log();
  EXPECT_TRUE(app_->frame()->RouteCommand(40123));
  EXPECT_EQ(log_of("common OnCmdMsg").size(), 1u);
  EXPECT_TRUE(log_of("debugger OnCmdMsg").empty());
  EXPECT_FALSE(app_->frame()->RouteCommand(40124)) << "nobody's command";
}

// The project tree's Properties sent by number (not from the tree's own
// menu) goes to the project page through the manager, unless a module's
// table takes it first.
TEST_F(FanOuts, TheTreesPropertiesByNumberReachesTheProjectPage) {
  start_with_addins(0);
  clear_log();
  EXPECT_TRUE(app_->frame()->RouteCommand(37002));
  EXPECT_EQ(log_of("manager UviManProperty()").size(), 1u);
}

// The same number as in the test before, but now common's table lists it. Common is asked first
// and takes it, so the manager's property page is not reached.
TEST_F(FanOuts, AModuleThatListsTheTreesPropertiesKeepsIt) {
  configure("common", "cmd=37002");
  start_with_addins(0);
  clear_log();
  EXPECT_TRUE(app_->frame()->RouteCommand(37002));
  EXPECT_EQ(log_of("common OnCmdMsg").size(), 1u);
  EXPECT_TRUE(log_of("manager UviManProperty").empty());
}

// Setup, Window and Help move on by the add-in menus made before them;
// each add-in module hears the index its menu takes.
struct MenuCase {
  // How many of the two add-in modules to register, from 0 to 2.
  int addins;
  // The common module's lines first, then the add-ins' lines, in the order the test gathers them.
  std::vector<std::string> expected;
};

class MenuIndices : public FanOuts, public ::testing::WithParamInterface<MenuCase> {};

// Without add-ins Setup, Window and Help stand at 4, 5 and 6. Each add-in menu takes the next
// index from 4 and pushes the three on by one, so with two add-ins they get 4 and 5, and Setup
// moves to 6.
TEST_P(MenuIndices, CountTheAddinMenusBeforeSetup) {
  start_with_addins(GetParam().addins);
  std::vector<std::string> got;
  // Only common's lines are taken, so the same call made to another module does not add
  // duplicates.
  for (const std::string& l : log_of("common "))
    if (l.find("SetCustomizeFuncSetup") != std::string::npos || l.find("SetCustomizeFuncWindow") != std::string::npos ||
        l.find("SetCustomizeFuncHelp") != std::string::npos)
      got.push_back(l);
  // A separate pass, so the add-in lines follow common's whatever their place in the log.
  for (const std::string& l : log())
    if (l.find("SetCustomizeFuncAddin") != std::string::npos && (l.rfind("addin ", 0) == 0 || l.rfind("other ", 0) == 0))
      got.push_back(l);
  EXPECT_EQ(got, GetParam().expected);
  EXPECT_EQ(app_->customization().addin_menus, GetParam().addins);
}

INSTANTIATE_TEST_SUITE_P(
    Addins, MenuIndices,
    ::testing::Values(
        MenuCase{0, {"common SetCustomizeFuncSetup(4, 2)", "common SetCustomizeFuncWindow(5, 2)",
                     "common SetCustomizeFuncHelp(6, 2)"}},
        MenuCase{1, {"common SetCustomizeFuncSetup(5, 2)", "common SetCustomizeFuncWindow(6, 2)",
                     "common SetCustomizeFuncHelp(7, 2)", "addin SetCustomizeFuncAddin(4)"}},
        MenuCase{2, {"common SetCustomizeFuncSetup(6, 2)", "common SetCustomizeFuncWindow(7, 2)",
                     "common SetCustomizeFuncHelp(8, 2)", "addin SetCustomizeFuncAddin(4)",
                     "other SetCustomizeFuncAddin(5)"}}));

// The tool-bar pop-up starts at 3 in the View menu, which is menu 2. Common reports 2 inserted
// items and the debugger 3, so the manager hears 3 + 5 = 8.
TEST_F(FanOuts, TheViewBarFollowsEveryModulesViewItems) {
  configure("common", "SetCustomizeFuncView=2");
  configure("debugger", "SetCustomizeFuncView=3");
  start_with_addins(0);
  EXPECT_EQ(log_of("manager SetCustomizeFuncViewBar"), std::vector<std::string>{"manager SetCustomizeFuncViewBar(2, 8, 2)"});
  EXPECT_EQ(app_->customization().view_inserted, 5);
}

TEST_F(FanOuts, AnAddinMenuLandsInTheMenuBarBeforeSetup) {
  start_with_addins(1);
  const ide::MenuEntry& bar = app_->frame()->menu();
  // The seven fixed menus and one add-in menu make at least 8; stopping here keeps the indexing
  // below in range.
  ASSERT_GE(bar.items.size(), 8u);
  EXPECT_EQ(bar.items[4].caption, "Tools");
  EXPECT_EQ(bar.items[5].caption, "&Setup");
  // The tools list went into Setup, past the add-in menu.
  EXPECT_EQ(bar.items[5].items.back().caption, "Too&l execution");
}

// The edit family stops at exactly 1; 2 goes on.
TEST_F(FanOuts, EditUndoStopsAtOneNotAtTwo) {
  configure("common", "EditUndo=2");
  configure("manager", "EditUndo=1");
  start_with_addins(0);
  clear_log();
  // Common answers 2, so the manager is asked too; its 1 ends the round and the debugger gets no
  // call.
  hq::FanEdit(app_->module_slots(), hq::Export::kEditUndo, 1);
  EXPECT_EQ(log(), (std::vector<std::string>{"common EditUndo(1)", "manager EditUndo(1)"}));
  // This replaces the manager's whole settings string, so its EditUndo answer is gone from here
  // on.
  configure("manager", "EditBookMark=1");
  EXPECT_EQ(hq::FanEditBookMark(app_->module_slots(), 3), 1);
}

// The opposite rule to the edit family: common's 1 passes the file on, and the manager's 0 ends
// the asking before the debugger and becomes the result.
TEST_F(FanOuts, DisposeFileParameterGoesOnAtOneAndStopsAtZero) {
  configure("common", "DisposeFileParameter=1");
  start_with_addins(0);
  clear_log();
  EXPECT_EQ(hq::FanDisposeFileParameter(app_->module_slots(), "a.c"), 0);
  EXPECT_EQ(log(), (std::vector<std::string>{"common DisposeFileParameter(\"a.c\")",
                                             "manager DisposeFileParameter(\"a.c\")"}));
}

// The modules' road to the debugger's port settings: the unit size is a
// 16-bit value, so bits above it never reach the debugger.
TEST_F(FanOuts, TheIoPortEntryPassesTheUnitSizeAsSixteenBits) {
  start_with_addins(0);
  clear_log();
  using SetIoPort = int (*)(int, uint32_t, int);
  // The entry is called by its position in the table, so the cast must give it its real signature.
  // Of 0x10002 only the low 16 bits, 2, arrive; 0x100 is logged as 256.
  const auto set_io_port = reinterpret_cast<SetIoPort>(app_->debugger_entries()[49]);
  set_io_port(1, 0x100, 0x10002);
  EXPECT_EQ(log(), (std::vector<std::string>{"debugger UxDebSetIOPort(1, 256, 2)"}));
}

// Common is asked first and has no text, the manager's text ends the search, and the debugger is
// not asked although it has one as well.
TEST_F(FanOuts, TheFirstFilledPromptWins) {
  configure("manager", "prompt=Manager's prompt");
  configure("debugger", "prompt=Debugger's prompt");
  start_with_addins(0);
  clear_log();
  EXPECT_EQ(app_->frame()->GetMessageString(45001), "Manager's prompt");
  EXPECT_EQ(log(), (std::vector<std::string>{"common GetMessageString(45001)", "manager GetMessageString(45001)"}));
}

// The registered name picks the receiver: the ZIPC module's answer 77 and the manager's answer 5
// come back as the results, and an unrelated name gives 0.
TEST_F(FanOuts, RegisteredMessagesGoToTheFindDialogsOrTheZipcSlot) {
  add_module("ZIPC", stand_in("hq_zipc"));
  configure("zipc", "UxCmZipcReceivedMessage=77");
  configure("manager", "FindReplaceCmd=5");
  start_with_addins(0);
  clear_log();
  const uint32_t zipc = ide::register_window_message("ZIPC-VIP INTERFACE");
  EXPECT_EQ(app_->frame()->OnRegisteredMessage(zipc, 1, 2), 77);
  EXPECT_EQ(log(), std::vector<std::string>{"zipc UxCmZipcReceivedMessage(1, 1, 2)"});
  EXPECT_EQ(app_->frame()->OnRegisteredMessage(ide::register_window_message("commdlg_findreplace"), 3, 4), 5);
  EXPECT_EQ(app_->frame()->OnRegisteredMessage(ide::register_window_message("Something else"), 3, 4), 0);
}

// No fan-out here: the caller names the slot. Slot 0 is common and slot 1 the manager; an empty
// slot and the number 256 both give -1 instead of a count.
TEST_F(FanOuts, AboutLinesAreAskedOfOneSlot) {
  start_with_addins(0);
  EXPECT_EQ(hq::SlotAboutMsgCount(app_->module_slots(), 0), 1);
  EXPECT_EQ(hq::SlotAboutMsgCount(app_->module_slots(), 2), -1) << "an empty slot";
  EXPECT_EQ(hq::SlotAboutMsgCount(app_->module_slots(), 256), -1);
  EXPECT_EQ(hq::SlotAboutMsg(app_->module_slots(), 1, 0), "manager module: line 0");
}

// Data copied from another program reaches every module, the same bytes.
TEST_F(FanOuts, CopyDataReachesEveryModule) {
  start_with_addins(1);
  clear_log();
  const std::string bytes = "abc";
  app_->frame()->OnCopyData(7, {42, 3, bytes.data()});
  // Common, manager, debugger and one add-in make four lines. The count is checked first because
  // the loop below would pass on an empty log.
  EXPECT_EQ(log().size(), 4u);
  for (const std::string& l : log()) EXPECT_NE(l.find("OnCopyData(1, 42, 3, 440920331)"), std::string::npos) << l;
}

}  // namespace
}  // namespace hq_test
