/*
 * Checks ExpandOptionText, which turns the %(NAME) macros of an option text into the values to
 * show. Each test opens the settings dialog over the fixture's workspace, runs OnInitDialog,
 * chooses projects and a configuration where it needs them, and passes the dialog's working copies
 * to the expander. The choice decides the result: a project's or a configuration's macro comes
 * back as written when no single one is chosen. The last test passes no workspace, and then the
 * text stays as it is.
 */
#include "ide/manager/project_settings/pages/common/option_text_display.h"

#include <cstdlib>
#include <filesystem>

#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/project_settings/sheet/tests/prj_set_fixture.h"
#include "ide/manager/project_settings/working_copies/prjset_internal.h"

namespace {

class OptionTextDisplayTest : public PrjSetDialogTest {
 protected:
  // The working copies are read at the call, so the selection in force at that moment decides the
  // values.
  std::string shown(CManGuiPrjSet& d, const std::string& text) {
    std::string out;
    ExpandOptionText(w, d.work(), text, out);
    return out;
  }
  std::string alpha_dir() const { return dir + "alpha"; }
};

TEST_F(OptionTextDisplayTest, OneProjectAndConfigurationShowTheWorkingCopiesValues) {
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  select(d, {alpha});
  ASSERT_EQ(d.work().SingleProject(), alpha);
  ASSERT_NE(d.work().SingleConfig(), nullptr);
  // The general page's edits, not yet applied to the model.
  CGenOptionWork& gen = d.work().Records().gen;
  // This folder ends with a backslash and the list and target folders do not; the first case
  // expects a single "/" between objs and x.
  gen.SetObjectFolder("objs\\");
  gen.SetListFolder("lists");
  gen.SetTargetFolder("out");
  gen.SetTargetName("prog.abs");
  // The edits sit in the page's record up to here. After this call the cases expect them in the
  // expanded text, while the last check still expects the configuration object without them.
  d.ApplyPageChanges(kManPageGeneral);
  CManConfig* config = d.work().SingleConfig();
  struct Case {
    std::string text, value;
  };
  // Three results are told apart: a value, nothing (a%(FILE)b gives ab), and the macro as written
  // for an unknown name, an unknown part or an ENV without a variable. An inner macro is replaced
  // even inside an unknown one, and one that is not closed does not stop those before it.
  const std::vector<Case> cases = {
      {"-o %(OBJPATH)/x", "-o " + alpha_dir() + "/objs/x"},
      {"%(LSTPATH)", alpha_dir() + "/lists"},
      {"%(ABSPATH)", alpha_dir() + "/out"},
      {"%(LOADMODULEFILE)", alpha_dir() + "/out/prog.abs"},
      {"%(LOADMODULEFILE[NAME])", "prog"},
      {"%(LOADMODULEFILE[EXT])", ".abs"},
      {"%(LOADMODULEFILE[RELPATH])", "out"},
      {"%(PRJPATH)", alpha_dir()},
      {"%(PRJFILE)", alpha_dir() + "/alpha.prj"},
      {"%(PRJFILE[NAME])", "alpha"},
      {"%(PRJFILE[PATH])", alpha_dir()},
      {"%(PRJFILE[FULLNAME])", alpha_dir() + "/alpha.prj"},
      {"%(PRJFILE[EXT])", ".prj"},
      {"%(PRJFILE[RELPATH])", "alpha"},
      {"%(WSPFILE[NAME])", ManProjectBaseName(w->GetFileName())},
      {"%(PRJCONFIG)", "Debug"},
      {"%(KQNUMBER)", "KQ51242"},
      {"%(CONFIGPATH)", [&] {
         std::string f = config->GetConfigFolder(1);
         ManRemoveTrailingBackslash(f);
         return f;
       }()},
      {"%(OPTPATH)", [&] {
         std::string f = config->GetOptionFolder(1);
         ManRemoveTrailingBackslash(f);
         return f;
       }()},
      {"a%(FILE)b", "ab"},
      {"%(FILE[PATH])", ""},
      {"%(ENV)", "%(ENV)"},
      {"%(ENV[])", "%(ENV[])"},
      {"%(FOO)", "%(FOO)"},
      {"%(prjconfig)", "%(prjconfig)"},  // names have their case
      {"%(PRJFILE[BAD])", "%(PRJFILE[BAD])"},
      {"%(FOO%(PRJCONFIG))", "%(FOODebug)"},
      {"-a %(PRJCONFIG -b", "-a %(PRJCONFIG -b"},
      {"x %(PRJCONFIG) %(OBJPATH", "x Debug %(OBJPATH"},
      {"%(PRJCONFIG)%(PRJCONFIG)", "DebugDebug"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(d, c.text), c.value) << c.text;
  // The model itself has not changed.
  EXPECT_EQ(config->GetObjectFolder(1).find("objs"), std::string::npos);
}

TEST_F(OptionTextDisplayTest, WithoutOneProjectOrConfigurationTheirMacrosStayAsWritten) {
  // With a second configuration, choosing all of them leaves no single one, which the SingleConfig
  // assertion further down relies on.
  add_config(alpha, "Release");
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  const std::vector<std::string> project_macros = {"%(PRJPATH)", "%(PRJFILE[NAME])", "%(OPTDATAFILE)"};
  const std::vector<std::string> config_macros = {"%(OBJPATH)", "%(LSTPATH)", "%(ABSPATH)",
                                                  "%(LOADMODULEFILE[NAME])", "%(KQNUMBER)", "%(PRJCONFIG)",
                                                  "%(CONFIGPATH)", "%(OPTPATH)"};
  // Two projects: none of them is shown.
  select(d, {alpha, beta});
  ASSERT_EQ(d.work().SingleProject(), nullptr);
  for (const auto* list : {&project_macros, &config_macros})
    for (const std::string& m : *list) EXPECT_EQ(shown(d, m), m);
  // The workspace does not depend on the selection, so its macro still has a value with two
  // projects selected.
  EXPECT_EQ(shown(d, "%(WSPFILE[EXT])"), ManSplitPathParts(w->GetFullPath(), kManPartExt));
  // One project in every configuration: its own macros, not the
  // configuration's.
  d.OnComboChanged(index_of(d, ManPrjSetAllConfigsText()));
  select(d, {alpha});
  ASSERT_EQ(d.work().SingleProject(), alpha);
  ASSERT_EQ(d.work().SingleConfig(), nullptr);
  EXPECT_EQ(shown(d, "%(PRJPATH)"), alpha_dir());
  EXPECT_EQ(shown(d, "%(PRJFILE[NAME])"), "alpha");
  for (const std::string& m : config_macros) EXPECT_EQ(shown(d, m), m);
}

TEST_F(OptionTextDisplayTest, EveryPartOfAFileThatExists) {
  const std::string wsp = w->GetFullPath();
  // write takes a name relative to the fixture's folder, so that folder's length is cut off the
  // full path.
  write(wsp.substr(dir.size()), "");
  ASSERT_TRUE(std::filesystem::exists(wsp));
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  const std::string folder = ManSplitPathParts(wsp, kManPartsDriveFolder);
  std::string folder_only = folder;
  ManRemoveTrailingBackslash(folder_only);
  const std::string name = ManSplitPathParts(wsp, kManPartName), ext = ManSplitPathParts(wsp, kManPartExt);
  // part is what stands between the macro's name and its closing bracket: "" asks for %(WSPFILE),
  // "[EXT]" for %(WSPFILE[EXT]).
  struct Case {
    const char* part;
    std::string value;
  };
  // The short forms are the long ones on this system.
  for (const Case& c : {Case{"", wsp}, Case{"[FULLNAME]", wsp}, Case{"[SHORTFULLNAME]", wsp}, Case{"[PATH]", folder_only},
                        Case{"[SHORTPATH]", folder_only}, Case{"[NAME]", name}, Case{"[SHORTNAME]", name},
                        Case{"[EXT]", ext}, Case{"[RELPATH]", "."}, Case{"[OTHER]", "%(WSPFILE[OTHER])"}})
    EXPECT_EQ(shown(d, std::string("%(WSPFILE") + c.part + ")"), c.value) << c.part;
}

TEST_F(OptionTextDisplayTest, EnvironmentValuesComeFromTheManagersVariablesFirst) {
  ::setenv("M513_DISPLAY_ONLY", "process", 1);
  ::setenv("M513_DISPLAY_BOTH", "process", 1);
  if (ManGetSettings() == nullptr) ManCreateSettings();
  // M513_DISPLAY_BOTH is now set in the process and in the manager with different values, so the
  // text shows which one wins.
  ManGetSettings()->SetEnvVar({"M513_DISPLAY_BOTH", "manager"});
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  // A variable set nowhere expands to nothing, so the expected text ends with the second
  // semicolon.
  EXPECT_EQ(shown(d, "%(ENV[M513_DISPLAY_ONLY]);%(ENV[M513_DISPLAY_BOTH]);%(ENV[M513_NOT_SET])"),
            "process;manager;");
  ::unsetenv("M513_DISPLAY_ONLY");
  ::unsetenv("M513_DISPLAY_BOTH");
}

TEST_F(OptionTextDisplayTest, TempFileNamesAFileItDoesNotLeave) {
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  select(d, {alpha});
  const std::string out = shown(d, "-x %(TEMPFILE) -y");
  ASSERT_GT(out.size(), 10u);
  ASSERT_EQ(out.substr(0, 4), "-x \"");
  // The four characters before the name are -x, a blank and the opening quote, so the search for
  // the closing quote starts at 4.
  const size_t end = out.find('"', 4);
  ASSERT_NE(end, std::string::npos);
  EXPECT_EQ(out.substr(end), "\" -y");
  EXPECT_FALSE(std::filesystem::exists(out.substr(4, end - 4)));
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(OptionTextDisplayTest, WithoutAWorkspaceTheTextIsShownAsWritten) {
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  // Starts with other text to show that the result replaces the string and is not added to it.
  std::string out = "old";
  ExpandOptionText(nullptr, d.work(), "%(PRJCONFIG) %(TEMPFILE)", out);
  EXPECT_EQ(out, "%(PRJCONFIG) %(TEMPFILE)");
}

}  // namespace
