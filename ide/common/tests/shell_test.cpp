#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "common/ui/model/answers.h"
#include "ide/common/runner/cmd_runner.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/tests/cmn_fixture.h"
#include "platform/tests/test_dir.h"

namespace {

// A workspace opened (event 7): each "path:line" the manager kept opens at
// its line, the path ending at the last colon; files no longer there stay
// shut. A workspace closed (event 8) closes the documents.
TEST(Shell, AnOpenedWorkspaceReopensItsFilesAtTheirLines) {
  plat_test::TestDir dir;
  const std::string odd = dir.file("a:b.c"), plain = dir.file("main.c");
  std::ofstream(odd) << "x";
  std::ofstream(plain) << "y";
  const std::string states = odd + ":12|" + dir.file("gone.c") + ":3|" + plain + ":7";
  setenv("M513_STAND_IN_EDIT_STATES", states.c_str(), 1);
  cmn_test::StandInManager manager;
  cmn_test::RecordingEditor editor;
  cmn::UpdateManagerInfo(7);
  unsetenv("M513_STAND_IN_EDIT_STATES");
  EXPECT_EQ(editor.opened, (std::vector<std::pair<std::string, int>>{{odd, 12}, {plain, 7}}));
  cmn::UpdateManagerInfo(8);
  EXPECT_EQ(editor.closed, 1);
}

// The IDE does not close while a tool runs: the module says why.
TEST(Shell, TheModuleVetoesTheCloseWhileACommandRuns) {
  plat_test::TestDir config;
  setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  cmn::InitDLL("513", 9);
  ui::TestAnswers answers;
  answers.message(1);
  int while_running = -1;
  cmn::runner()->set_launcher_dir(M513_LAUNCHER_DIR);
  cmn::runner()->set_display([&](const std::string&) {
    if (while_running < 0) while_running = cmn::CanCloseModule();
  });
  std::string command = "\"";
  command += M513_TEST_TOOL;
  command += "\" write a\\n";
  EXPECT_EQ(cmn::runner()->Run(command, "", true), 0);
  EXPECT_EQ(while_running, 0);
  EXPECT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(cmn::CanCloseModule(), 1) << "once it ended";
  cmn::ExitDLL();
}

}  // namespace
