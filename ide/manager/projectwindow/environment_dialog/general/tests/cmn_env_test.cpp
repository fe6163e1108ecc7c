// The environment sheet: its two pages, the variables changed only on OK,
// the switches with the two inverted boxes, and the CPU-information files
// checked again after a new tool root.
#include "ide/manager/projectwindow/environment_dialog/general/cmn_env.h"

#include <gtest/gtest.h>

#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/environment_dialog/general/end_msg_color.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/profile/settings_tables.h"

namespace {

namespace ids = man_env_ids;

// Gives each test fresh settings with known switches and two variables of different kinds: TMP
// holds a folder, LUMLANG a word from a fixed list.
class CmnEnvTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // The switches are written before ManCreateSettings, so the new settings start with them. The
    // zero and the one for the two AutoSave values let the tests tell the inverted boxes apart.
    ManAppProfileWriteInt(kManModeSection, "AutoSavePrj", 0);
    ManAppProfileWriteInt(kManModeSection, "AutoSaveCompile", 1);
    ManAppProfileWriteInt(kManModeSection, "UseMsgColor", 1);
    ManCreateSettings();
    ManGetSettings()->SetEnvVar({"TMP", dir, "%(SINGLEDIR)", "%(TMP)"});
    ManGetSettings()->SetEnvVar({"LUMLANG", "ASCII", "%(KEYWORD),ASCII,SJIS", "%(LUMLANG)"});
  }
  // The tests look rows up by name and so do not depend on the order of the list. An absent name
  // gives -1.
  static int row_of(const CManGuiCmnEnvVariable& p, const std::string& name) {
    for (size_t i = 0; i < p.rows.size(); ++i)
      if (p.rows[i].name == name) return static_cast<int>(i);
    return -1;
  }
  // The sheet opened on its first page and shown its second.
  void open(CManGuiCmnEnv& sheet) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(sheet.Open());
    ASSERT_TRUE(sheet.SetActivePage(1));
  }
};

TEST_F(CmnEnvTest, TwoPagesVariablesFirst) {
  CManGuiCmnEnv sheet("caption");
  ASSERT_EQ(sheet.GetPageCount(), 2);
  EXPECT_EQ(sheet.GetPage(0).template_id(), ids::kVariablesPage);
  EXPECT_EQ(sheet.GetPage(1).template_id(), ids::kWorkspacePage);
  EXPECT_EQ(sheet.GetPage(0).title, "Environment variables");
  EXPECT_EQ(sheet.GetPage(1).title, "Workspace");
}

TEST_F(CmnEnvTest, SelectionFillsTheEdits) {
  CManGuiCmnEnv sheet("c");
  open(sheet);
  CManGuiCmnEnvVariable& v = sheet.variables;
  ASSERT_FALSE(v.rows.empty());
  EXPECT_EQ(v.selected, 0);
  EXPECT_EQ(v.name.text, v.rows[0].name);
  v.OnSelect(row_of(v, "LUMLANG"));
  EXPECT_EQ(v.value.text, "ASCII");
  EXPECT_FALSE(v.browse_enabled);  // a keyword list
  EXPECT_FALSE(v.description.empty());
  v.OnSelect(row_of(v, "TMP"));
  EXPECT_TRUE(v.browse_enabled);
}

TEST_F(CmnEnvTest, ChangeChecksTheValueAndOkAppliesIt) {
  CManGuiCmnEnv sheet("c");
  open(sheet);
  CManGuiCmnEnvVariable& v = sheet.variables;
  v.OnSelect(row_of(v, "LUMLANG"));
  // EBCDIC is not in the list ASCII,SJIS, so Change shows one message, keeps the row's old value
  // and leaves the page unmodified.
  v.value.text = "EBCDIC";
  v.OnChange();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4703W"});
  EXPECT_EQ(v.rows[static_cast<size_t>(v.selected)].value, "ASCII");
  EXPECT_FALSE(v.modified());
  v.value.text = "SJIS";
  v.OnChange();
  EXPECT_TRUE(v.modified());
  EXPECT_EQ(ManGetSettings()->GetEnvVarValue("LUMLANG"), "ASCII") << "not before OK";
  EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_TRUE(v.changed);
  // LUMLANG is not the tool root, so the sheet reports a change without asking for the
  // CPU-information files to be checked.
  EXPECT_FALSE(v.root_changed);
  EXPECT_EQ(ManGetSettings()->GetEnvVarValue("LUMLANG"), "SJIS");
}

// A changed variable renews every project's options; a real-time-OS
// project's kernel is built again, another project's setting stays.
TEST_F(CmnEnvTest, AChangedVariableHasTheKernelBuiltAgain) {
  CManWorkspace* w = open_workspace();
  CManProject* os = w->CreateProject(new_project("os.prj", kManProjectVantos));
  CManProject* app = w->CreateProject(new_project("app.prj"));
  ASSERT_TRUE(os && app);
  // Both projects start from 0, so the 1 expected of the real-time-OS project can only come from
  // applying the sheet.
  os->GetCurrentConfig()->SetKernelMode(0);
  app->GetCurrentConfig()->SetKernelMode(0);
  CManGuiCmnEnv sheet("c");
  open(sheet);
  CManGuiCmnEnvVariable& v = sheet.variables;
  v.OnSelect(row_of(v, "LUMLANG"));
  v.value.text = "SJIS";
  v.OnChange();
  EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(os->GetCurrentConfig()->GetKernelMode(), 1);
  EXPECT_EQ(app->GetCurrentConfig()->GetKernelMode(), 0);
}

TEST_F(CmnEnvTest, CancelLeavesVariablesAndColours) {
  {
    CManGuiCmnEnv sheet("c");
    open(sheet);
    sheet.variables.OnSelect(row_of(sheet.variables, "LUMLANG"));
    sheet.variables.value.text = "SJIS";
    sheet.variables.OnChange();
    // This touches the working copy in the shared object, which outlives the sheet. Cancel must
    // keep it out of the settings, where colour 1 is still 0.
    ManGetEnvSettings().SetColor(CManEnvSettings::kAbort, 0x111111u);
    EXPECT_EQ(sheet.PressCancel(), ui::PropertySheet::Result::kCancel);
  }
  EXPECT_EQ(ManGetSettings()->GetEnvVarValue("LUMLANG"), "ASCII");
  EXPECT_EQ(ManGetSettings()->GetMessageColor(1), 0u);
}

// AutoSavePrj is 0, so the ask-on-close box is ticked; AutoSaveCompile is 1, so ask-on-compile is
// clear. UseMsgColor is shown as stored.
TEST_F(CmnEnvTest, AskingBoxesAreTheInverseOfTheStoredValues) {
  CManGuiCmnEnv sheet("c");
  open(sheet);
  CManGuiCmnEnvPrj& p = sheet.workspace;
  // In the order open-last, options, ask-on-close, ask-on-compile, colour, close editors.
  EXPECT_EQ(p.checks, (std::array<bool, 6>{false, false, true, false, true, false}));
  // Ticking this box must store the opposite, taking auto_save_compile from 1 to 0, while
  // unticking the emphasis stores a plain 0.
  p.OnCheck(ids::kAskOnCompile, true);
  p.OnCheck(ids::kEmphasise, false);
  EXPECT_TRUE(p.modified());
  // Kept by OK, unlike in the cancel test: warning is colour 3, which is read back from the
  // settings below.
  ManGetEnvSettings().SetColor(CManEnvSettings::kWarning, 0x00FF00u);
  EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(ManGetSettings()->switches().auto_save_compile, 0);
  EXPECT_EQ(ManGetSettings()->switches().auto_save_prj, 0);
  EXPECT_EQ(ManGetSettings()->switches().use_msg_color, 0);
  EXPECT_EQ(ManGetSettings()->GetMessageColor(3), 0x00FF00u);
}

TEST_F(CmnEnvTest, DetailsOkMarksThePage) {
  CManGuiCmnEnv sheet("c");
  open(sheet);
  // The callback plays the user: it receives the dialog object through data, sets the first
  // button, which is colour 1, and closes with OK.
  host.answer_modal([](const ManModalRequest& r) {
    EXPECT_EQ(r.template_id, man_end_msg_color_ids::kDialog);
    auto* d = static_cast<CManGuiEndMsgColor*>(r.data);
    d->buttons[0].color = 0x0000FFu;
    return kManAnswerOk;
  });
  sheet.workspace.OnDetails();
  EXPECT_TRUE(sheet.workspace.modified());
  EXPECT_EQ(ManGetEnvSettings().GetColor(CManEnvSettings::kAbort), 0x0000FFu);
}

class CpuRecheckTest : public CmnEnvTest {
 protected:
  void SetUp() override {
    CmnEnvTest::SetUp();
    // The tool root is set before the project is created, and the tests rely on the project's
    // CPU-information file lying below it.
    ManGetSettings()->SetEnvVar({"LUMTRA", M513_SOURCE_DIR});
    ManInstallProjectFileReader();
    ASSERT_EQ(ManNewWorkspace(dir + "w", "w"), 1);
    ASSERT_EQ(ManCreateNewProject(new_project("p"), 1), 1);
    p = ManGetWorkspace()->GetActiveProject();
    ASSERT_NE(p, nullptr);
  }
  CManProject* p = nullptr;
};

TEST_F(CpuRecheckTest, TenLabelsAndAContinuationLine) {
  // Eleven configurations join the one the project starts with, which makes the twelve expected in
  // kept.
  for (int i = 0; i < 11; ++i)
    ASSERT_EQ(ManAddProjectConfig(p->GetName(), p->GetCurrentConfigName(), "c" + std::to_string(i)), 1);
  ManCpuInfoRecheck found = ManCollectCpuInfoRecheck();
  ASSERT_EQ(found.kept.size(), 12u) << "the series' own file below the root";
  EXPECT_TRUE(found.missing.empty());
  // Another root has none of the files.
  ManGetSettings()->SetEnvVar({"LUMTRA", dir});
  const ManCpuInfoRecheck missing = ManCollectCpuInfoRecheck();
  EXPECT_TRUE(missing.kept.empty());
  // Counting starts at 1 because the text does not end in a line break. Ten labels and the
  // continuation line need ten breaks, so 11 lines stand for 12 missing files.
  size_t lines = 1;
  for (char c : missing.missing) lines += c == '\n';
  EXPECT_EQ(lines, 11u);
  // The last eight characters are the break, six spaces and the colon of the continuation line.
  EXPECT_EQ(missing.missing.substr(missing.missing.size() - 8), "\n      :");
  EXPECT_EQ(missing.missing.substr(0, 7), "\"p.prj\"");
}

TEST_F(CpuRecheckTest, FoundConfigurationsAreOfferedAReset) {
  // Answering No declines the offered reset; the test is about which message appears.
  host.answer(kManAnswerNo);
  ManRecheckCpuInfoFiles();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"I0226W"});
  // Missing files are reported only when the series has several.
  host.clear();
  // With the root moved to a folder without the files, no configuration is found, so there is no
  // reset to offer either.
  ManGetSettings()->SetEnvVar({"LUMTRA", dir});
  ManRecheckCpuInfoFiles();
  EXPECT_TRUE(host.boxes.empty());
  // The switch takes effect at the next call, without the settings being created again.
  ManAppProfileWriteInt(kManModeSection, "MultiCpuFile", 1);
  ManRecheckCpuInfoFiles();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4404W"});
}

TEST_F(CpuRecheckTest, ANewRootOnOkRechecks) {
  CManGuiCmnEnv sheet("c");
  open(sheet);
  CManGuiCmnEnvVariable& v = sheet.variables;
  v.OnSelect(row_of(v, "LUMTRA"));
  // The added slash makes the value a different text for the same folder, so the root counts as
  // changed while the files are still found. The one message expected is therefore the reset
  // offer, not the report of missing files.
  v.value.text = std::string(M513_SOURCE_DIR) + "/";
  v.OnChange();
  host.answer(kManAnswerNo);
  EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_TRUE(v.root_changed);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"I0226W"});
}

}  // namespace
