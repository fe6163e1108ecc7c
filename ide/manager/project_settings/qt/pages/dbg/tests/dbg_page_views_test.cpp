// The debug page offscreen inside the sheet's view, worked by control:
// the category list, the set-up list's buttons following the name field
// and the selection, and the Boot ROM list with its default folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/project_settings/pages/dbg/new_setup.h"
#include "ide/manager/project_settings/pages/dbg/tests/dbg_fixture.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"

namespace {

namespace ids = man_dbg_page_ids;

// The tests' row numbers and button states rest on what SetUp puts in the record: two set-ups with
// sim active, and two Boot ROM folders with the default one first. Changing that data means
// rechecking the expected rows in the tests.
class DbgPageViewTest : public DbgPageTest {
 protected:
  void SetUp() override {
    DbgPageTest::SetUp();
    // They are added as sim, Emu but the list shows Emu, sim, so row 1 in the tests is sim.
    listed("sim");
    listed("Emu");
    work.valid_setup_name = dir + "sim.sup";
    work.boot_rom_paths = {"/opt/m513/BootROM", "/work/roms"};
    page.SetRecord(&work);
    sheet.SetOwner(&owner);
    view = std::make_unique<manager::qt::ManToolSheetView>(sheet, nullptr);
    sheet.Open();
    view->sync();
    // Refresh brings the page's model up to date with the record and push copies the model into
    // the widgets. A test that changes work or services directly has to repeat both, in this
    // order, before it looks at a control.
    page.Refresh(kManLevelOneProject);
    view->page_view(&page)->push();
    view->resize(600, 520);
    view->show();
  }
  void TearDown() override {
    // The view was built on the fixture's sheet, so it goes before the base class tears its part
    // down.
    view.reset();
    DbgPageTest::TearDown();
  }
  QWidget* c(int id) const { return ui::qt::find_control(view.get(), id); }
  template <class W>
  W* get(int id) const {
    // The result is null when the control is missing or is of another class than W, so a caller
    // that dereferences it must name the right widget class.
    return qobject_cast<W*>(c(id));
  }
  // A control that is not found counts as disabled.
  bool enabled(int id) const { return c(id) != nullptr && c(id)->isEnabled(); }
  QStringList rows(int id) const {
    QStringList out;
    auto* l = get<QListWidget>(id);
    for (int i = 0; l != nullptr && i < l->count(); ++i) out << l->item(i)->text();
    return out;
  }

  ui::TestAnswers answers;
  std::unique_ptr<manager::qt::ManToolSheetView> view;
};

TEST_F(DbgPageViewTest, TheCategoryListShowsOneSubDialogAtATime) {
  auto* combo = get<QComboBox>(ids::kCategory);
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(0), "General");
  EXPECT_EQ(combo->itemText(2), "Boot ROM");
  // isVisibleTo looks only at what is hidden between the control and the view, so the answer tells
  // which sub-dialog is up, whatever the state of the window itself.
  EXPECT_TRUE(c(ids::kAlias)->isVisibleTo(view.get()));
  EXPECT_FALSE(c(ids::kName)->isVisibleTo(view.get()));
  ASSERT_TRUE(ui::qt::select_control(view.get(), ids::kCategory, kManDbgCategorySetup));
  EXPECT_TRUE(c(ids::kName)->isVisibleTo(view.get()));
  EXPECT_FALSE(c(ids::kAlias)->isVisibleTo(view.get()));
  // The name field's parent is the sub-dialog, and pos() is relative to what holds that: the
  // sub-dialog starts at the left edge, 40 pixels down.
  EXPECT_EQ(c(ids::kName)->parentWidget()->pos(), QPoint(0, 40));
}

TEST_F(DbgPageViewTest, TheSetupButtonsFollowTheNameAndTheSelection) {
  ASSERT_TRUE(ui::qt::select_control(view.get(), ids::kCategory, kManDbgCategorySetup));
  EXPECT_EQ(rows(ids::kList), (QStringList{"Emu", "sim"}));
  EXPECT_EQ(get<QComboBox>(ids::kActive)->currentText(), "sim");
  // The name field is still empty and no row is selected, so none of the buttons has anything to
  // work on.
  for (int id : {ids::kNew, ids::kCopy, ids::kRename, ids::kWizard, ids::kRemove}) EXPECT_FALSE(enabled(id)) << id;
  ASSERT_TRUE(ui::qt::set_control_text(view.get(), ids::kName, "abc"));
  EXPECT_TRUE(enabled(ids::kNew));
  EXPECT_TRUE(enabled(ids::kCopy));
  // A typed name is enough for New and Copy; Rename stays off until a row is selected as well.
  EXPECT_FALSE(enabled(ids::kRename));
  ASSERT_TRUE(ui::qt::select_control(view.get(), ids::kList, 1));
  // Selecting a row replaces the typed "abc" with the row's own name.
  EXPECT_EQ(get<QLineEdit>(ids::kName)->text(), "sim");
  for (int id : {ids::kNew, ids::kCopy, ids::kRename, ids::kWizard, ids::kRemove}) EXPECT_TRUE(enabled(id)) << id;
  // Removing the active one: the other becomes active, in the combo too.
  ASSERT_TRUE(ui::qt::click_control(view.get(), ids::kRemove));
  EXPECT_EQ(rows(ids::kList), QStringList{"Emu"});
  EXPECT_EQ(get<QComboBox>(ids::kActive)->currentText(), "Emu");
  // The record keeps the active set-up as a full path with its extension, while the combo shows
  // just the name.
  EXPECT_EQ(work.valid_setup_name, dir + "Emu.sup");
  EXPECT_FALSE(enabled(ids::kRemove));
  // Several configurations: the whole list is disabled.
  work.setup_base_path.clear();
  page.Refresh(kManLevelProjects);
  view->page_view(&page)->push();
  EXPECT_FALSE(enabled(ids::kList));
  EXPECT_FALSE(enabled(ids::kName));
  EXPECT_FALSE(enabled(ids::kActive));
}

// While the set-up name field has the focus New is the button Enter
// presses, drawn so, and the dialog's OK gets its look back afterwards.
TEST_F(DbgPageViewTest, TheNameFieldTakesTheDefaultLookFromOkAndGivesItBack) {
  QDialog dialog;
  view->setParent(&dialog);
  view->setGeometry(0, 0, 600, 520);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  // Controls are looked up by an object name made of "c" and their id, so this button is found as
  // control 1, the id OK has in the new set-up dialog below too.
  ok->setObjectName(QStringLiteral("c1"));
  ok->setDefault(true);
  ok->setGeometry(400, 530, 80, 26);
  dialog.resize(600, 570);
  dialog.show();
  dialog.activateWindow();
  // Focus events reach a widget only in an active window; without this wait the setFocus calls
  // below might change nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  // The name field must be showing before it can take the focus.
  ASSERT_TRUE(ui::qt::select_control(view.get(), ids::kCategory, kManDbgCategorySetup));
  auto* fresh = get<QPushButton>(ids::kNew);
  ASSERT_NE(fresh, nullptr);
  get<QLineEdit>(ids::kName)->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(fresh->isDefault());
  EXPECT_FALSE(ok->isDefault());
  get<QListWidget>(ids::kList)->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(fresh->isDefault());
  EXPECT_TRUE(ok->isDefault());
  // The dialog is on the stack and deletes its children when it goes, but the view belongs to the
  // fixture's unique_ptr. Detaching it here keeps it from being deleted twice.
  view->setParent(nullptr);
}

TEST_F(DbgPageViewTest, TheBootRomListKeepsItsDefaultFolder) {
  ASSERT_TRUE(ui::qt::select_control(view.get(), ids::kCategory, kManDbgCategoryBootRom));
  EXPECT_EQ(rows(ids::kPathList), (QStringList{"/opt/m513/BootROM", "/work/roms"}));
  EXPECT_EQ(get<QComboBox>(ids::kRunMode)->currentIndex(), 1);
  ASSERT_TRUE(ui::qt::select_control(view.get(), ids::kPathList, 0));
  EXPECT_EQ(get<QLineEdit>(ids::kPath)->text(), "/opt/m513/BootROM");
  // Row 0 is the default folder: it may be moved but not deleted. Up is off because it is the
  // first row, Down is on because another follows.
  EXPECT_FALSE(enabled(ids::kPathDelete));
  EXPECT_FALSE(enabled(ids::kPathUp));
  EXPECT_TRUE(enabled(ids::kPathDown));
  ASSERT_TRUE(ui::qt::click_control(view.get(), ids::kPathDown));
  EXPECT_EQ(rows(ids::kPathList), (QStringList{"/work/roms", "/opt/m513/BootROM"}));
  // The move reaches the record at once, with no separate apply step.
  EXPECT_EQ(work.boot_rom_paths.back(), "/opt/m513/BootROM");
  ASSERT_TRUE(ui::qt::set_control_text(view.get(), ids::kPath, "/new/roms"));
  EXPECT_TRUE(enabled(ids::kPathAdd));
  ASSERT_TRUE(ui::qt::click_control(view.get(), ids::kPathAdd));
  EXPECT_EQ(rows(ids::kPathList).size(), 3);
  // Another chip family: everything is disabled.
  services.boot_rom_chip = false;
  page.Refresh(kManLevelOneProject);
  view->page_view(&page)->push();
  for (int id : {ids::kPath, ids::kPathAdd, ids::kPathList, ids::kRunMode, ids::kPathBrowse}) EXPECT_FALSE(enabled(id)) << id;
}

TEST_F(DbgPageViewTest, EachCategoryAsItShows) {
  const QString shots = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
  QDir().mkpath(shots);
  // The order must match the category list, since the index selects the category and names the
  // picture as well.
  const char* names[] = {"general", "setup", "bootrom"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(ui::qt::select_control(view.get(), ids::kCategory, i));
    EXPECT_TRUE(view->grab().save(shots + "/settings-debug-" + names[i] + "-offscreen.png"));
  }
}

// The project tree's "Add set-up > New" on a project of a workspace: the
// dialog's OK follows the name, a name the project has is refused in the
// dialog, and the new member is there once the wizard finished.
class NewSetupViewTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // When this fails gtest skips the test body, so project is not used while null.
    ASSERT_EQ(new_workspace_with({"app"}), 1);
    project = ManGetWorkspace()->GetActiveProject();
    ManSetSetupWizardHook(finished_wizard);
  }
  void TearDown() override {
    // The hook is set outside the fixture and would otherwise stay in place for the tests that run
    // afterwards.
    ManSetSetupWizardHook(nullptr);
    ModelTest::TearDown();
  }
  CManProject* project = nullptr;
  DbgServices services;
  ui::TestAnswers answers;
};

TEST_F(NewSetupViewTest, OkFollowsTheNameAndANameTheProjectHasIsRefusedInTheDialog) {
  const std::string own = ManSplitPathParts(ManGetFirstSetupFile(project->GetCurrentConfig())->GetFullPath(),
                                            kManPartName);
  // Nothing in here runs yet: the function is kept until ManRunNewSetup opens the dialog below,
  // and what it returns is the answer that closes it.
  answers.modal(man_new_setup_ids::kDialog, [&](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    auto* name = qobject_cast<QLineEdit*>(ui::qt::find_control(w, man_new_setup_ids::kName));
    EXPECT_FALSE(ui::qt::find_control(w, 1)->isEnabled());
    // A name of blanks alone counts as no name.
    EXPECT_TRUE(ui::qt::set_control_text(w, man_new_setup_ids::kName, "   "));
    EXPECT_FALSE(ui::qt::find_control(w, 1)->isEnabled());
    EXPECT_TRUE(ui::qt::set_control_text(w, man_new_setup_ids::kName, QString::fromStdString(own)));
    // A name already taken still enables OK; the clash is found only when OK is pressed, which
    // shows the message and leaves the dialog open for another name.
    EXPECT_TRUE(ui::qt::find_control(w, 1)->isEnabled());
    EXPECT_FALSE(u.press(ui::kOk)) << "a set-up of that name is there";
    EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4230W"});
    EXPECT_TRUE(ui::qt::set_control_text(w, man_new_setup_ids::kName, "sim"));
    EXPECT_EQ(name->text(), "sim");
    return ui::kOk;
  });
  EXPECT_EQ(ManRunNewSetup(*project, services), 1);
  // The typed "sim" has become the file sim.sup, both as a member of the configuration and on disk
  // in the project's folder.
  EXPECT_NE(project->GetCurrentConfig()->FindSetupFile("sim.sup"), nullptr);
  EXPECT_TRUE(std::filesystem::exists(project->GetFolder() + "sim.sup"));
  // Without a project the tree's command asks nothing.
  EXPECT_EQ(PrjRunDialog("CManGuiNewSetup", man_new_setup_ids::kDialog, nullptr), kManAnswerCancel);
  // The single prepared answer was used up by the first dialog, so none is left waiting.
  EXPECT_EQ(answers.pending(), 0u);
}

}  // namespace
