// The MCU change, dependencies, new-folder, item-choice and link-order
// dialogs offscreen, run through the registry as the module runs them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QListWidget>

#include "common/ui/model/answers.h"
#include "common/ui/model/dialog_registry.h"
#include "common/ui/qt/fields.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/dialogs/mcu_change.h"
#include "ide/manager/projectwindow/dialogs/member_chooser.h"
#include "ide/manager/projectwindow/dialogs/project_dialogs.h"
#include "ide/manager/store/project_file.h"

namespace {

// Drives the project dialogs offscreen through the calls that look them up by name, then checks
// what the models and the workspace hold. Each test prepares a model, registers a callback under
// the dialog's template id and runs the dialog; the callback works the widgets and its return
// value becomes the result. Tests that need projects first create the settings, install the
// project file reader and open a workspace, in that order. The fake service here offers one
// installed CPU information file, reports no added ones and ignores what it is asked to store.
class Files : public ManMcuChangeServices {
 public:
  std::vector<std::string> installed_files() override { return {installed}; }
  std::vector<std::string> added_files() override { return {}; }
  void store_added_files(const std::vector<std::string>&) override {}
  std::string installed;
};

class DialogViewTest : public ModelTest {
 protected:
  ui::TestAnswers answers;
};

TEST_F(DialogViewTest, TheMcuChosenInTheComboIsTheResult) {
  Files files;
  // Set before the model is built from the service, so that the list of files is ready when the
  // view initializes the model.
  files.installed = cpu_info_file();
  CManGuiMcuChange d(files);
  answers.modal(man_mcu_ids::kDialog, [](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    auto* mcu = qobject_cast<QComboBox*>(ui::qt::find_control(w, man_mcu_ids::kMcuCombo));
    // Two entries are the least this test can use, since it picks index 1 and compares the result
    // with items[1].
    EXPECT_GE(mcu->count(), 2);
    EXPECT_TRUE(ui::qt::select_control(w, man_mcu_ids::kMcuCombo, 1));
    // No row of the file list is selected yet, so there is nothing to delete.
    EXPECT_FALSE(ui::qt::find_control(w, man_mcu_ids::kDelete)->isEnabled());
    const QString dir = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
    QDir().mkpath(dir);
    w->grab().save(dir + "/mcu-change.png");
    // press() tells whether OK was accepted. A refusal is turned into kCancel, which closes the
    // dialog and fails the assertion on the result instead of leaving the run open.
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  ASSERT_EQ(ManRunMcuChange(d), ui::kOk);
  EXPECT_EQ(d.cpu_info_file, files.installed);
  EXPECT_FALSE(d.mcu.empty());
  // Index 1 and not 0, so a result that merely kept the first entry would not pass.
  EXPECT_EQ(d.mcu, d.mcus.items[1]);
}

TEST_F(DialogViewTest, ACheckedDependencyIsLinkedOnOk) {
  ManCreateSettings();
  ManInstallProjectFileReader();
  ASSERT_EQ(ManNewWorkspace(dir + "w", "w"), 1);
  // Two projects are needed, because a project is not offered as a dependency of itself.
  for (const char* n : {"p", "q"}) ASSERT_EQ(ManCreateNewProject(new_project(n), 1), 1);
  CManGuiPrjDepend d;
  // DependView shows the model as it finds it, so the model is filled before the run.
  d.OnInitDialog();
  answers.modal(man_depend_ids::kDialog, [](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    auto* list = qobject_cast<QListWidget*>(ui::qt::find_control(w, man_depend_ids::kList));
    EXPECT_EQ(list->count(), 1);  // the other project alone
    // Changing the state in code fires itemChanged just as a click does, and that carries the tick
    // to the model.
    list->item(0)->setCheckState(Qt::Checked);
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  ASSERT_EQ(ManRunDialog("CManGuiPrjDepend", man_depend_ids::kDialog, d), ui::kOk);
  // The view only passes ticks on; OnOK on the model turns them into links between the projects.
  d.OnOK();
  std::string sub;
  ASSERT_EQ(ManGetNextSubProjectName(0, d.projects.text(), sub), 1);
  // The linked project must be the other one, not the project whose list was shown.
  EXPECT_NE(ManProjectBaseName(sub), ManProjectBaseName(d.projects.text()));
}

TEST_F(DialogViewTest, TheMemberChooserOffersKindsAndPlacesBelowItsList) {
  RecordingPage page;
  host.page = &page;
  ManCreateSettings();
  ManInstallProjectFileReader();
  ASSERT_EQ(ManNewWorkspace(dir + "w", "w"), 1);
  for (const char* n : {"app", "lib"}) ASSERT_EQ(ManCreateNewProject(new_project(n), 1), 1);
  // Written to disk so that the chooser is given the path of a real file.
  const std::string source = write("src/sum.asm", "\n");
  answers.modal(man_member_ids::kTemplate, [&](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    auto* kinds = qobject_cast<QComboBox*>(ui::qt::find_control(w, man_member_ids::kKindCombo));
    auto* places = qobject_cast<QComboBox*>(ui::qt::find_control(w, man_member_ids::kPlaceCombo));
    EXPECT_EQ(kinds->count(), 8);
    EXPECT_GE(places->count(), 2);
    // Projects stand in the place list in quotes, and findText matches the whole text, so the
    // quotes belong to the search.
    const int lib = places->findText("\"lib\"");
    EXPECT_TRUE(ui::qt::select_control(w, man_member_ids::kPlaceCombo, lib));
    EXPECT_TRUE(ui::qt::select_control(w, man_member_ids::kKindCombo, 2));  // assembler source
    EXPECT_TRUE(ui::qt::set_control_text(w, ui::kFileNameControl, QString::fromStdString(source)));
    const QString dir = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
    QDir().mkpath(dir);
    w->grab().save(dir + "/member-chooser.png");
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  EXPECT_EQ(ManRunAddMemberDialog(nullptr), 1);
  // Looked up in lib and not in app, which shows that the chosen place decided where the member
  // went.
  EXPECT_NE(ManFindProjectMember(ManFindProjectByName("lib.prj"), source, 0), nullptr);
}

TEST_F(DialogViewTest, TheFolderDialogKeepsOkOffUntilADirectoryIsTyped) {
  CManGuiPrjMbrDir d;
  d.OnInitDialog();
  answers.modal(man_member_dir_ids::kDialog, [&](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    // The directory is still empty here; the text set next reaches the model through textChanged,
    // which turns OK on.
    EXPECT_FALSE(ui::qt::find_control(w, 1)->isEnabled());
    EXPECT_TRUE(ui::qt::set_control_text(w, man_member_dir_ids::kDirectory, QString::fromStdString(dir)));
    EXPECT_TRUE(ui::qt::find_control(w, 1)->isEnabled());
    return ui::kCancel;
  });
  EXPECT_EQ(ManRunDialog("CManGuiPrjMbrDir", man_member_dir_ids::kDialog, d), ui::kCancel);
  // Kept although the dialog was cancelled, since the directory is stored on each change and not
  // on OK.
  EXPECT_EQ(d.directory, dir);
}

TEST_F(DialogViewTest, TheFolderPickerIsTheChooserInFolderMode) {
  const std::string folder = mkdir("picked");
  // The chooser model serves both ways: mode and starting directory go in, and the picked path is
  // read from it after the run.
  ui::FileChooserModel chooser;
  chooser.mode = ui::FileChooserModel::Mode::kFolder;
  chooser.directory = dir;
  answers.modal(ui::kFileChooserTemplate, [&](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    EXPECT_TRUE(ui::qt::set_control_text(w, ui::kFileNameControl, QString::fromStdString(folder)));
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  ui::NoModel request;
  // show_dialog returns an optional, so a run without a result fails here as well as a cancelled
  // one.
  ASSERT_EQ(ui::show_dialog("ManBrowseForFolder", &chooser, request), std::optional<int>(ui::kOk));
  EXPECT_EQ(chooser.path(), folder);
}

void save_screenshot(QWidget* w, const char* name) {
  const QString dir = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
  QDir().mkpath(dir);
  w->grab().save(dir + "/" + name);
}

// Lists the rows from top to bottom, so one comparison checks both the content and the order.
QStringList rows(QListWidget* list) {
  QStringList out;
  for (int r = 0; r < list->count(); ++r) out << list->item(r)->text();
  return out;
}

TEST_F(DialogViewTest, ANewFolderNameIsCheckedBeforeTheFolderIsMade) {
  // Collects the names that reach the step that makes the folder; returning true reports success
  // to the model.
  std::vector<std::string> made;
  CManGuiNewFolder d([&](const std::string& name) {
    made.push_back(name);
    return true;
  });
  answers.modal(man_new_folder_ids::kDialog, [](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    EXPECT_FALSE(ui::qt::find_control(w, ui::kOk)->isEnabled());
    // Spaces alone count as no name, so OK stays off.
    ui::qt::set_control_text(w, man_new_folder_ids::kName, "  ");
    EXPECT_FALSE(ui::qt::find_control(w, ui::kOk)->isEnabled());
    // Typing checks only for a blank name. The forbidden character is left to OnOK, so OK is on
    // here and the press is what gets refused.
    ui::qt::set_control_text(w, man_new_folder_ids::kName, "bad*name");
    EXPECT_TRUE(ui::qt::find_control(w, ui::kOk)->isEnabled());
    EXPECT_FALSE(u.press(ui::kOk));  // refused with E4213W, still open
    ui::qt::set_control_text(w, man_new_folder_ids::kName, "src");
    return ui::kOk;
  });
  ASSERT_EQ(ManRunDialog("CManGuiNewFolder", man_new_folder_ids::kDialog, d), ui::kOk);
  // A single entry shows that the refused name never reached the callback, and the one box code
  // below that the user was told once.
  EXPECT_EQ(made, std::vector<std::string>{"src"});
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4213W"});
}

TEST_F(DialogViewTest, LinkOrderMovesRowsAndExportsThroughTheItemChoice) {
  ManCreateSettings();
  ManInstallProjectFileReader();
  ASSERT_EQ(ManNewWorkspace(dir + "w", "w"), 1);
  ASSERT_EQ(ManCreateNewProject(new_project("p"), 1), 1);
  CManProject* p = ManFindProjectByName("p");
  for (const char* f : {"a.c", "b.asm", "c.obj"})
    ASSERT_NE(ManAddMember(*p, write(std::string("p/") + f), 0, nullptr), nullptr);
  // Adds a second configuration, so that there is one besides the current to export the order to.
  ASSERT_EQ(ManAddProjectConfig(p->GetName(), p->GetCurrentConfigName(), "Release"), 1);
  CManGuiLinkOrder d(p);
  answers.modal(man_link_order_ids::kDialog, [](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    auto* list = qobject_cast<QListWidget*>(ui::qt::find_control(w, man_link_order_ids::kList));
    EXPECT_EQ(rows(list), (QStringList{"a.c", "b.asm", "c.obj"}));
    // Nothing is selected yet. With row 2 of three selected, Up becomes possible while Down stays
    // off, as the last row cannot go lower.
    EXPECT_FALSE(ui::qt::find_control(w, man_link_order_ids::kUp)->isEnabled());
    list->item(2)->setSelected(true);
    EXPECT_TRUE(ui::qt::find_control(w, man_link_order_ids::kUp)->isEnabled());
    EXPECT_FALSE(ui::qt::find_control(w, man_link_order_ids::kDown)->isEnabled());
    ui::qt::click_control(w, man_link_order_ids::kUp);
    EXPECT_EQ(rows(list), (QStringList{"a.c", "c.obj", "b.asm"}));
    // The selection travels with the moved row, from 2 to 1, so pressing Up again would move the
    // same member.
    EXPECT_TRUE(list->item(1)->isSelected());
    // Opens the item choice from inside this callback. Its answer is registered further down, but
    // still before the outer dialog runs.
    ui::qt::click_control(w, man_link_order_ids::kExport);
    save_screenshot(w, "link-order.png");
    return ui::kOk;
  });
  answers.modal(man_select_ids::kDialog, [](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    auto* list = qobject_cast<QListWidget*>(ui::qt::find_control(w, man_select_ids::kList));
    // The one row offered is the added configuration; the current one is not a target of its own
    // export.
    EXPECT_EQ(list->count(), 1);
    EXPECT_FALSE(ui::qt::find_control(w, ui::kOk)->isEnabled());
    ui::qt::click_control(w, man_select_ids::kSelectAll);
    EXPECT_FALSE(ui::qt::find_control(w, ui::kOk)->isEnabled());  // selecting is not checking
    list->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(ui::qt::find_control(w, ui::kOk)->isEnabled());
    save_screenshot(w, "link-order-export.png");
    return ui::kOk;
  });
  ASSERT_EQ(ManRunDialog("CManGuiLinkOrder", man_link_order_ids::kDialog, d), ui::kOk);
  // The view hands the moves to the model, and OnOK brings the result to the project, where the
  // loop below looks for it.
  d.OnOK();
  // GetNextConfig moves c on, so the loop has no step of its own, and the member loop works the
  // same way. Each configuration must show the new order: the current one through the move,
  // Release through the export.
  for (ManPos c = p->GetFirstConfigPos(); c != nullptr;) {
    CManConfig* config = p->GetNextConfig(c);
    std::vector<std::string> names;
    for (ManPos m = config->GetFirstMemberPos(); m != nullptr;) names.push_back(config->GetNextMember(m)->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"a.c", "c.obj", "b.asm"})) << config->GetName(0);
  }
}

}  // namespace
