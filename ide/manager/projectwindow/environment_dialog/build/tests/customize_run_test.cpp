// The customize-build steps set in the dialog, run for real: the C example
// made by prjrun, a step before each compile and two after the link, built
// with the suite's own tools; the steps' output lands among the build's
// lines as the output window shows them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <unistd.h>
#include <string>

#include "ide/manager/store/workspace_life.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/environment_dialog/build/customize_build.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/build/engine.h"

namespace fs = std::filesystem;
namespace ids = man_cbuild_ids;

namespace {

// The output window of the IDE: a command's output becomes its lines.
class OutputWindowHost : public RecordingHost {
 public:
  std::string capture;
  int exec_command(const std::string& command, int) override {
    const int r = ManDefaultExecRedirectFile(command, capture);
    std::ifstream in(capture);
    for (std::string line; std::getline(in, line);) output_line(line);
    return r;
  }
};

class CustomizeRunTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    out.capture = dir + "captured.txt";
    // The project page: the project file's members are written from its tree.
    out.page = &page;
    project = dir + "c/";
    fs::create_directories(project);
    for (const char* f : {"main.c", "filter.c", "filter.h", "stack.asm"})
      fs::copy_file(std::string(M513_SOURCE_DIR) + "/examples/c/" + f, project + f);
    const std::string lumtra = fs::path(M513_BIN_DIR).parent_path().string();
    const std::string prjrun = "cd " + project + " && " + M513_PRJRUN + " ";
    ASSERT_EQ(std::system((prjrun + "new app.prj --chip KQ51242 >/dev/null").c_str()), 0);
    ASSERT_EQ(std::system((prjrun + "add app.prj " + lumtra +
                           "/lib/513/crt0_513.obj main.c filter.c filter.h stack.asm >/dev/null")
                              .c_str()),
              0);
    ASSERT_EQ(std::system((prjrun +
                           "options app.prj linker --other '-rg 0 -sc CODE+DCONST+CONST_*+DIRCONST+CONST+DTRANS+"
                           "DCLEAR=_ROM_1_,DIRDATA+DIRINIT+INIT+DATA+CINIT+STACK=0x190 -e __start' >/dev/null")
                              .c_str()),
              0);
    ::setenv("LUMTRA", lumtra.c_str(), 1);
    ManCreateSettings();
    ManGetSettings()->SetEnvVar({"PATH", std::string(M513_BIN_DIR) + ":/usr/bin:/bin"});
    ManGetSettings()->SetEnvVar({"LUMTRA", lumtra});
    ManInstallProjectFileReader();
    ASSERT_EQ(ManOpenWorkspace(project + "app.wsp"), 1);
  }
  void TearDown() override {
    // The build enters the project's folder.
    if (::chdir("/") != 0) ADD_FAILURE();
    ModelTest::TearDown();
  }

  // The steps as a user sets them: each an entry run in the output window.
  void set_steps(const std::vector<std::tuple<int, std::string, std::string>>& steps) {
    CManWorkspace* w = ManGetWorkspace();
    CManGuiCustomizeBuild d({w->GetActiveProject()}, &ManGetSettings()->builder());
    d.OnInitDialog();
    for (const auto& [list, program, option] : steps) {
      d.tree.OnLeftButtonDown(d.categories[static_cast<size_t>(list / 2)][static_cast<size_t>(list % 2)], 0);
      d.RefreshFields();
      d.OnNew();
      d.OnEditChanged(ids::kTitle, program);
      d.OnEditChanged(ids::kProgram, program);
      d.OnEditChanged(ids::kOption, option);
      d.OnCheckClicked(ids::kOutput);
    }
    host.answer(kManAnswerYes);  // a missing program is registered anyway
    out.answer(kManAnswerYes);
    ASSERT_TRUE(d.OnOK());
    // Saved with the project and read back as the build finds them.
    out.answer(kManAnswerYes);
    ASSERT_EQ(ManCloseWorkspace(), 1);
    ASSERT_NE(read(project + "app.prj").find("[CcBefore]"), std::string::npos);
    ASSERT_EQ(ManOpenWorkspace(project + "app.wsp"), 1);
    out.clear();
  }

  int line_of(const std::string& text) const {
    for (size_t i = 0; i < out.lines.size(); ++i)
      if (out.lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  std::string all() const {
    std::string s;
    for (const auto& l : out.lines) s += l.text + "\n";
    return s;
  }

  RecordingPage page;
  OutputWindowHost out;
  std::string project;
};

TEST_F(CustomizeRunTest, BeforeCompileAndAfterLinkStepsRunInOrderWithTheirOutputInTheBuild) {
  const std::string marker = project + "marker.txt", copy = project + "copy.abs";
  set_steps({{2, "/bin/sh", "-c \"echo BEFORE-STEP %(FILE[NAME]); echo seen >> " + marker + "\""},
             {5, "/bin/cp", "%(LOADMODULEFILE) " + copy},
             {5, "/bin/echo", "AFTER-LINK-STEP"}});
  EXPECT_EQ(ManBuild(), 0) << all();
  const int before = line_of("BEFORE-STEP main"), compile = line_of("main.c"), link = line_of("app.abs"),
            after = line_of("AFTER-LINK-STEP"), end = line_of("No errors were detected.");
  ASSERT_GE(before, 0) << all();
  EXPECT_LT(before, compile) << all();
  EXPECT_GE(line_of("BEFORE-STEP filter"), 0) << "once before each C source";
  EXPECT_LT(link, after) << all();
  EXPECT_LT(after, end) << all();
  EXPECT_EQ(read(marker), "seen\nseen\n");
  ASSERT_TRUE(fs::exists(copy));
  EXPECT_EQ(read(copy), read(project + "Debug/ABS/app.abs"));
}

TEST_F(CustomizeRunTest, AStepWhoseProgramIsMissingStopsTheBuildInTheStartFailedColour) {
  ManSetEmphasiseEndMessage(1);
  set_steps({{2, project + "no-such-step", ""}});
  EXPECT_LT(ManBuild(), 0);
  // A step before a compile never keeps the compiler from running; that it
  // could not start ends the build after that compile.
  EXPECT_GE(line_of("main.c"), 0) << all();
  EXPECT_EQ(line_of("filter.c"), -1) << all();
  EXPECT_FALSE(fs::exists(project + "Debug/ABS/app.abs")) << "the build stopped before the link";
  const int failed = line_of("The start failed.");
  ASSERT_GE(failed, 0) << all();
  EXPECT_TRUE(out.lines[static_cast<size_t>(failed)].colored);
  EXPECT_EQ(out.lines[static_cast<size_t>(failed)].color, ManGetSettings()->GetMessageColor(6));
  EXPECT_EQ(line_of("No errors were detected."), -1);
  EXPECT_EQ(out.box_codes(), std::vector<std::string>{"E4302W"});
}

}  // namespace
