// The command bodies over stand-in modules that record their calls and
// answer as a case sets them.
#include "ide/main/commands/command_bodies.h"

#include <algorithm>

#include "ide/main/tests/ide_fixture.h"

namespace hq_test {
namespace {

// Fixture for cases that set the modules' answers, queue the user's replies to message boxes, run
// a command, and then read back the calls logged and the messages asked.
class Bodies : public Ide {
 protected:
  // The strings hold settings separated by semicolons: a service's answer, as in
  // UviManCreateNewProject=1, or a piece of state, as in projects=app,lib.
  void start_with(const std::string& manager, const std::string& debugger = {},
                  std::vector<std::string> args = {}) {
    add_standard_modules();
    configure("manager", manager);
    configure("debugger", debugger);
    // A failed ASSERT returns only from this helper, so the calling case still runs on.
    ASSERT_EQ(start(std::move(args)), 1);
    pump();
    // Whatever the start itself logged or asked is dropped, so a case can count calls and messages
    // from zero.
    clear_log();
    answers_->clear();
  }
  // Routes the id through the frame and pumps before returning, so the checks see the finished
  // work. The result says that the command was taken, not that its body succeeded: a refused
  // command also gives true.
  bool run(unsigned id) {
    const bool taken = app_->frame()->RouteCommand(id);
    pump();
    return taken;
  }
  std::vector<std::string> asked() const { return answers_->messages(); }
};

// Cancel must stop the command before either module acts: the session is not ended and the manager
// opens nothing.
TEST_F(Bodies, OpenWorkspaceWhileDebuggingCancelLeavesBoth) {
  start_with("UviManDLLGetProject=1", "UxDebCheckDebug=1");
  // Replies are queued before the command runs, because the question is asked and answered inside
  // run().
  answers_->message(ui::kCancel);
  EXPECT_TRUE(run(33009));
  EXPECT_EQ(asked(), std::vector<std::string>{"Now debugging. May I end debugging?"});
  EXPECT_TRUE(log_of("debugger UxDebRunDbgEnd").empty());
  EXPECT_TRUE(log_of("manager UviManOpenProject").empty());
}

// The refusal is silent: the command counts as taken, yet there is neither a debugger call nor a
// message.
TEST_F(Bodies, OpenSourceWithoutADebugSessionDoesNothing) {
  start_with("");
  EXPECT_TRUE(run(33011));
  EXPECT_TRUE(log_of("debugger UxDebFileLoadSource").empty());
  EXPECT_TRUE(asked().empty());
}

// Replace next, previous and all: the message first, always; without a
// text the find dialog searched nothing goes on and the body fails, with
// one the modules' own replace runs.
TEST_F(Bodies, ReplaceAgainSaysItIsNotSupportedThenFansOutWithAFindText) {
  start_with("");
  for (int id : {33124, 33126, 33128}) {
    answers_->message(ui::kOk);
    // Starts at 0, the opposite of the expected answer, so the -1 must come from the body. The
    // second half starts at -1 and expects 0 for the same reason.
    int result = 0;
    // The cast is needed for Run, which hands back the body's own answer; RouteCommand tells only
    // whether the id was taken.
    ASSERT_TRUE(static_cast<hq::IdeCommandBodies&>(app_->bodies()).Run(id, result));
    pump();
    EXPECT_EQ(result, -1) << id;
  }
  EXPECT_EQ(asked(), std::vector<std::string>(3, "Sorry!! This command is not supported"));
  // The three replace calls share the prefix EditReplace, so one search rules them all out,
  // whichever module would have been called.
  for (const std::string& l : log()) EXPECT_EQ(l.find("EditReplace"), std::string::npos) << l;

  app_->find_texts().add("count");
  struct Case {
    int id;
    const char* fan;
  };
  // The first half used the even ids, this one uses the odd ones, so both ids of each pair are run
  // once.
  for (const Case& c : {Case{33125, "EditReplaceNext"}, Case{33127, "EditReplacePrevious"},
                        Case{33129, "EditReplaceAll"}}) {
    clear_log();
    answers_->clear();
    answers_->message(ui::kOk);
    int result = -1;
    ASSERT_TRUE(static_cast<hq::IdeCommandBodies&>(app_->bodies()).Run(c.id, result));
    pump();
    EXPECT_EQ(result, 0) << c.id;
    // The message still appears once although the replace now goes ahead.
    EXPECT_EQ(asked().size(), 1u) << c.id;
    EXPECT_FALSE(log_of(std::string("manager ") + c.fan).empty()) << c.id;
  }
}

// The log is not cleared between the two runs, so two entries mean one call for each id.
TEST_F(Bodies, BothIdsOfAPairRunTheSameBody) {
  start_with("UviManCreateNewProject=1");
  EXPECT_TRUE(run(33002));
  EXPECT_TRUE(run(33003));
  EXPECT_EQ(log_of("manager UviManCreateNewProject").size(), 2u);
}

// The English id of every pair (its Japanese id plus one) runs what the
// Japanese id runs: the same calls of the modules, in the same order.
TEST_F(Bodies, TheEnglishIdOfEachPairRunsTheJapaneseIdsBody) {
  start_with("");
  // An id belongs here only if its body calls some module. Two empty logs would compare equal and
  // prove nothing, which the last check in the loop catches.
  for (const unsigned japanese : {33004u, 33014u, 33102u, 33110u, 33114u, 33116u, 33118u, 33130u, 33132u, 33134u,
                                  33136u, 33138u, 33140u, 33142u, 33144u, 33146u, 33148u, 33150u, 33152u, 33154u,
                                  33156u, 33158u, 33160u, 33162u, 33164u, 33202u, 33212u, 33322u, 33326u, 33328u,
                                  33330u, 33332u, 33334u, 33338u, 33344u, 33402u, 33404u, 33406u, 33514u}) {
    SCOPED_TRACE(japanese);
    clear_log();
    EXPECT_TRUE(run(japanese));
    const std::vector<std::string> calls = log();
    // Cleared again so that the log holds the English id's calls alone and can be compared whole,
    // order included.
    clear_log();
    EXPECT_TRUE(run(japanese + 1));
    EXPECT_EQ(log(), calls);
    EXPECT_FALSE(calls.empty()) << "a body that calls no module shows nothing here";
  }
}

// The numbered lists' ids, each to its end: a recent text file or
// workspace by its place in the Japanese or the English submenu (the
// newest first), an active project by its number.
TEST_F(Bodies, EveryPlaceOfTheNumberedListsOpensItsEntry) {
  start_with("UviManDLLOpenProject=1;recent_workspaces=/w/0.wsp,/w/1.wsp,/w/2.wsp,/w/3.wsp,/w/4.wsp;"
             "projects=p0,p1,p2,p3,p4,p5,p6,p7,p8,p9");
  // This list is kept oldest first, so /s/0.c at its end is the newest and takes the first place.
  // The manager's recent_workspaces above already starts with the first place.
  app_->recent_sources() = {"/s/4.c", "/s/3.c", "/s/2.c", "/s/1.c", "/s/0.c"};
  // Recent entries have ids one apart, with a block of five for each language: 33028 to 33032,
  // then 33033 to 33037. Projects use pairs two apart, so 33318 is number (33318 - 33300) / 2 = 9,
  // that is p9.
  const struct {
    unsigned id;
    const char* call;
  } cases[] = {
      {33028, "common UviCmnOpenFile(\"/s/0.c\")"},          {33032, "common UviCmnOpenFile(\"/s/4.c\")"},
      {33033, "common UviCmnOpenFile(\"/s/0.c\")"},          {33037, "common UviCmnOpenFile(\"/s/4.c\")"},
      {33038, "manager UviManDLLOpenProject(\"/w/0.wsp\")"}, {33042, "manager UviManDLLOpenProject(\"/w/4.wsp\")"},
      {33043, "manager UviManDLLOpenProject(\"/w/0.wsp\")"}, {33044, "manager UviManDLLOpenProject(\"/w/1.wsp\")"},
      {33047, "manager UviManDLLOpenProject(\"/w/4.wsp\")"}, {33300, "manager UviManDLLSetActiveProject(\"p0\")"},
      {33301, "manager UviManDLLSetActiveProject(\"p0\")"},  {33318, "manager UviManDLLSetActiveProject(\"p9\")"},
      {33319, "manager UviManDLLSetActiveProject(\"p9\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    clear_log();
    EXPECT_TRUE(run(c.id));
    const std::vector<std::string> calls = log();
    // Looks for the call anywhere in the log, as opening an entry may cause other calls as well.
    EXPECT_NE(std::find(calls.begin(), calls.end(), c.call), calls.end()) << ::testing::PrintToString(calls);
  }
}

// The start switch decides what follows once a workspace is open: -@SM leads to one make and no
// build, -@SB to one build and no make.
TEST_F(Bodies, MakeOrBuildFollowAnOpenedWorkspace) {
  for (const char* sw : {"-@SM", "-@SB"}) {
    SCOPED_TRACE(sw);
    start_with("UviManDLLOpenProject=1", "", {sw});
    app_->bodies().OpenWorkspace({hq::kArgText, "/w/a.wsp"});
    const bool make = std::string(sw) == "-@SM";
    EXPECT_EQ(log_of("common UviCmnMake").size(), make ? 1u : 0u);
    EXPECT_EQ(log_of("common UviCmnBuild").size(), make ? 0u : 1u);
    // Each pass starts an application with its own switch, so the first must be closed and
    // released before the next start.
    close_and_exit();
    app_.reset();
  }
}

TEST_F(Bodies, TheStartUpWorkspaceAsksWhenTheQuestionIsOn) {
  start_with("UviManDLLStartupOpenProject=1;project_file=/w/a.prj", "");
  EXPECT_TRUE(run(33710));  // ask before the automatic start
  // Replies are used in the order asked: Yes opens the workspace, No then declines the debugger.
  answers_->message(ui::kYes);
  answers_->message(ui::kNo);
  // Declining is not a failure: the body answers 0 here, and also below where the workspace itself
  // is declined.
  EXPECT_EQ(app_->bodies().OpenWorkspace({hq::kArgValue, {}, 1}), 0);
  EXPECT_EQ(asked(), (std::vector<std::string>{"Do you want to start Workspace?", "Do you want to start debugger?"}));
  EXPECT_TRUE(log_of("debugger UxDebRunDbgStart").empty());
  // Only the replies are cleared. The log keeps the first run's open call, so a count of 1 at the
  // end shows that the second run added none.
  answers_->clear();
  answers_->message(ui::kNo);
  EXPECT_EQ(app_->bodies().OpenWorkspace({hq::kArgValue, {}, 1}), 0);
  EXPECT_EQ(log_of("manager UviManDLLStartupOpenProject").size(), 1u) << "No opens nothing";
}

TEST_F(Bodies, LoadModuleWithoutAWorkspaceCreatesOneThenAsksToDebug) {
  start_with("UviManCreateNewProject=1");
  auto& bodies = static_cast<hq::IdeCommandBodies&>(app_->bodies());
  // Yes chooses a new workspace and Cancel then refuses to begin debugging. The body therefore
  // answers -1 although the workspace was created, and no module is loaded.
  answers_->message(ui::kYes);
  answers_->message(ui::kCancel);
  EXPECT_EQ(bodies.LoadModule(), -1);
  EXPECT_EQ(asked(), (std::vector<std::string>{
                         "The Workspace is not opened. \"Yes\" select a new making, \"No\" select an opening Workspace.",
                         "Please begin debugging before loading the load module file."}));
  EXPECT_EQ(log_of("manager UviManCreateNewProject").size(), 1u);
  EXPECT_TRUE(log_of("debugger UxDebFileLoadObject").empty());
}

TEST_F(Bodies, TheRecentListsOpenByPositionNewestFirst) {
  start_with("");
  app_->recent_sources() = {"/s/old.c", "/s/mid.c", "/s/new.c"};
  // 33033 is the first English place and would open new.c; 33034 is one further, which is mid.c
  // when counted from the end of the list.
  EXPECT_TRUE(run(33034));  // the second of the English menu
  EXPECT_EQ(log_of("common UviCmnOpenFile"), std::vector<std::string>{"common UviCmnOpenFile(\"/s/mid.c\")"});
}

TEST_F(Bodies, MenuLabelsShowTheirKeys) {
  start_with("");
  // The caption goes in without a key; UpdateCommand writes the key into the entry it is given.
  ide::MenuEntry undo{33101, "&Undo", false, {}};
  app_->frame()->UpdateCommand(33101, &undo);
  EXPECT_EQ(undo.caption, "&Undo\tCtrl+Z");
  ide::MenuEntry compile{33343, "&Compile", false, {}};
  // A disabled command still gets its key text, so label and state are checked separately.
  EXPECT_FALSE(app_->frame()->UpdateCommand(33343, &compile).enabled);
  EXPECT_EQ(compile.caption, "&Compile\tF8");
}

TEST_F(Bodies, TheActiveProjectSubmenuIsRebuiltAsItOpens) {
  start_with("");
  // With no project to list, the rebuilt submenu keeps one placeholder entry instead of becoming
  // empty.
  ide::MenuEntry popup{0, "Active project", false, {{33301, "(nothing)", false, {}}}};
  EXPECT_TRUE(app_->frame()->RebuildListMenu(popup));
  ASSERT_EQ(popup.items.size(), 1u);
  EXPECT_EQ(popup.items[0].caption, "(nothing)");
  // A popup that is not one of the lists is turned down with false.
  ide::MenuEntry other{0, "x", false, {{33101, "&Undo", false, {}}}};
  EXPECT_FALSE(app_->frame()->RebuildListMenu(other));
}

// Rebuilt with the open projects, the submenu's entries can be run and the
// active project's shows its check mark.
TEST_F(Bodies, TheListSubmenusEntriesTakeTheStateTheirListGives) {
  // The active project is given as LIB and listed as lib, so the check mark depends on a
  // comparison that ignores case.
  start_with("projects=app,lib;project=LIB");
  ide::MenuEntry projects{0, "Active project", false, {{33301, "(nothing)", false, {}}}};
  ASSERT_TRUE(app_->frame()->RebuildListMenu(projects));
  ASSERT_EQ(projects.items.size(), 2u);
  const ide::CommandUpdate app = app_->frame()->UpdateCommand(33301, &projects.items[0]);
  // The second project has id 33303, not 33302: entries go up by two and so stay on the English
  // ids.
  const ide::CommandUpdate lib = app_->frame()->UpdateCommand(33303, &projects.items[1]);
  EXPECT_TRUE(app.enabled);
  EXPECT_FALSE(app.checked);
  EXPECT_TRUE(lib.enabled);
  EXPECT_TRUE(lib.checked);
}

}  // namespace
}  // namespace hq_test
