// The forwarders to the other modules: what a call does when the other
// module has the function, when it lacks it, and the command runner's
// refusal after an abort.
#include <gtest/gtest.h>

#include "ide/manager/forward/forwarders.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/shell/forward/module_host.h"
#include "ide/manager/shell/manager/tests/shell_fixture.h"
#include "ide/manager/shell/manager/tests/stand_in_common.h"

namespace {

class ForwardTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    stand_in() = {};
  }
  void bind() { ManCreateDLLFuncWrap(stand_in_handle()); }
};

TEST_F(ForwardTest, TableFindsTheCommonModulesNamesAndNoneOfAnEmptySlot) {
  bind();
  const CDLLFuncWrap& t = *ManGetDLLFuncWrap();
  EXPECT_NE(t.address("UviCmnMake"), nullptr);
  EXPECT_EQ(t.address("UviCmnRefreshFile"), nullptr);
  EXPECT_EQ(t.os_manager_instance(), nullptr);
  // The program exports UxDebCheckDebug, but with slot 6 empty the
  // debugger's names are not looked for.
  EXPECT_EQ(t.debugger_instance(), nullptr);
  EXPECT_EQ(t.address("UxDebCheckDebug"), nullptr);

  stand_in().with_debugger = true;
  bind();
  EXPECT_NE(ManGetDLLFuncWrap()->address("UxDebCheckDebug"), nullptr);
  EXPECT_EQ(ManDebCheckDebug(), 1);
}

// What each missing function answers and which message it shows.
struct MissingCase {
  const char* what;
  int (*call)();
  int answer;
  const char* code;  // nullptr: no message
  const char* name;  // shown in parentheses on the message's last line
};

const MissingCase kMissing[] = {
    {"refresh after source control", [] { return ManCmnRefreshFile("a.c", "b.c"), 0; }, 0, "E4013W",
     "UviCmnRefreshFile"},
    {"debug mode of the program", [] { return ManFrmGetDebugMode(); }, 0, "E4012W", "UviFrmGetDebugMode"},
    {"load into the debugger", [] { return ManUviDebLoadTargetFile(); }, -1, "E4012W", "UviDebLoadTargetFile"},
    {"save before a build", [] { return ManCmnFileSaveAllAskMode(1); }, 0, "E4013W", "UviCmnFileSaveAllAskMode"},
    {"configurator walk without the OS manager", [] { return static_cast<int>(ManRcfGetFirstFilename(0)); }, 0,
     "E4014W", nullptr},
    {"configurator check", [] { return ManRcfAddProjectType(nullptr, nullptr, 0); }, 0, nullptr, nullptr},
    {"debugger session", [] { return ManDebCheckDebug(); }, 0, nullptr, nullptr},
    {"debugger start", [] { return ManDebRunDbgStart(0); }, -1, nullptr, nullptr},
    {"backup", [] { return ManCmnCreateBackupFile("SIMPRJ", "a.prj"); }, 0, nullptr, nullptr},
};

TEST_F(ForwardTest, MissingFunctionsAnswerTheirFallbackWithTheirMessage) {
  bind();
  for (const MissingCase& c : kMissing) {
    SCOPED_TRACE(c.what);
    host.clear();
    EXPECT_EQ(c.call(), c.answer);
    if (c.code == nullptr) {
      EXPECT_TRUE(host.boxes.empty());
      continue;
    }
    ASSERT_EQ(host.box_codes(), std::vector<std::string>{c.code});
    EXPECT_EQ(host.boxes[0].style & kManButtonMask, kManBoxOk);
    if (c.name != nullptr) {
      const std::string& text = host.boxes[0].text;
      EXPECT_EQ(text.substr(text.rfind('\n') + 1), std::string("(") + c.name + ")");
    }
  }
}

TEST_F(ForwardTest, ConfiguratorCallsWaitForItsProjectType) {
  stand_in().with_os_manager = true;
  bind();
  ManModuleHost module_host;
  ManHost* before = ManSetHost(&module_host);
  ManResetRcfAvailability();
  // Found, but the configurator offers nothing yet.
  EXPECT_EQ(ManRcfGetFirstFilename(0), 0);
  stand_in().rtos_offers = 1;
  EXPECT_EQ(ManRcfGetFirstFilename(0), 7);
  // Once offered it stays offered.
  stand_in().rtos_offers = 0;
  EXPECT_EQ(ManRcfGetFirstFilename(0), 7);
  ManResetRcfAvailability();
  ManSetHost(before);
  EXPECT_EQ(stand_in().calls, (std::vector<std::string>{"GetFirstFilename", "GetFirstFilename"}));
}

TEST_F(ForwardTest, WithoutATableEveryCallIsMissing) {
  EXPECT_EQ(ManCmnMake(), -1);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4013W"});
  EXPECT_EQ(ManCmnExecCommand("qcc513s a.c", 1), -1);
}

TEST_F(ForwardTest, WithoutTheDebuggerItsTypeIsEmptiedQuietly) {
  bind();
  char type[16] = "stale";
  EXPECT_EQ(ManDebGetDebuggerDLLType(type), type);
  EXPECT_STREQ(type, "");
  EXPECT_EQ(ManDebGetDebuggerDLLType(nullptr), nullptr);
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ForwardTest, ColouredTextGoesOutPlainWithoutTheColouredCall) {
  bind();
  ManModuleHost module_host;
  ManHost* before = ManSetHost(&module_host);
  module_host.output_color_line("1 Error(s)", 0x0000FF);
  module_host.output_line("done");
  ManSetHost(before);
  EXPECT_EQ(stand_in().output, "1 Error(s)\ndone\n");
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ForwardTest, AnAbortedBuildRunsNoFurtherCommand) {
  bind();
  stand_in().exec_answer = 3;
  ASSERT_TRUE(builder().BeginOperation(kManOpMake));
  EXPECT_EQ(ManCmnExecCommand("qcc513s a.c", 1), 3);
  builder().SetAbortFlag();
  EXPECT_EQ(ManCmnExecCommand("qasm513s a.asm", 1), -1);
  EXPECT_EQ(ManCmnExecRedirectFile("qlnk513s", "out.txt"), -1);
  EXPECT_EQ(stand_in().calls, std::vector<std::string>{"ExecCommand qcc513s a.c 1"});
  // Once the build is over, a command outside a build runs again.
  builder().EndOperation();
  EXPECT_EQ(ManCmnExecCommand("qcc513s -V", 0), 3);
  EXPECT_TRUE(host.boxes.empty());
}

}  // namespace

namespace {

// The wait cursor in the IDE: shown for the life of the work, and lifted
// while a question of that work is asked.
TEST_F(ForwardTest, TheWaitCursorGivesWayToAQuestion) {
  std::vector<bool> shown;
  ManSetWaitCursorShow([&](bool on) { shown.push_back(on); });
  ManModuleHost module_host;
  ManHost* before = ManSetHost(&module_host);
  {
    ManWaitCursor outer;
    ManWaitCursor inner;
    ManBoxRequest box;
    box.text = "asked";
    module_host.message_box(box);
  }
  ManSetHost(before);
  ManSetWaitCursorShow(nullptr);
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, true, true, false, false}));
}

}  // namespace
