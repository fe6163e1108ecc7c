// The configuration dialogs offscreen, run through the registry as the
// module runs them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTreeWidget>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/configs/construct_dialogs.h"
#include "ide/manager/store/project_file.h"

namespace {

namespace ids = man_construct_ids;

// Every test starts from a workspace of two projects. The names are read back instead of assumed:
// p holds whichever project is active, and the first test expects q.prj in the dialog opened from
// its row.
class ConstructViewTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ASSERT_EQ(new_workspace_with({"p", "q"}), 1);
    p = ManGetWorkspace()->GetActiveProject()->GetName();
  }
  static QTreeWidget* tree(QWidget* w, int id) { return qobject_cast<QTreeWidget*>(ui::qt::find_control(w, id)); }
  // The folder is made first, since save() does not create missing directories.
  static void shot(QWidget* w, const char* name) {
    const QString d = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
    QDir().mkpath(d);
    w->grab().save(d + "/" + name);
  }
  ui::TestAnswers answers;
  std::string p;  // the active project
};

// Covers the whole path: Add in the edit dialog opens the second dialog, its new row becomes
// current, and OK brings the configuration into the project.
TEST_F(ConstructViewTest, AddedRowAppearsAndOkCopiesTheConfiguration) {
  // The answer is set before the run, because the dialog blocks until it is closed. The lambda
  // returns a value, so it uses EXPECT; ASSERT needs a void function. That is why the null checks
  // on current are repeated.
  answers.modal(ids::kEditDialog, [this](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    QTreeWidget* t = tree(w, ids::kTree);
    EXPECT_EQ(t->topLevelItemCount(), 2);
    QTreeWidgetItem* current = t->currentItem();
    EXPECT_NE(current, nullptr);
    EXPECT_TRUE(current != nullptr && current->font(0).bold()) << "the active row";
    EXPECT_TRUE(current != nullptr && current->parent()->font(0).bold());
    // At most one of the two projects may be bold.
    EXPECT_FALSE(t->topLevelItem(0)->font(0).bold() && t->topLevelItem(1)->font(0).bold());
    // The new configuration's dialog: a refused name keeps it open.
    answers.modal(ids::kNewDialog, [](const ui::ModalUnderTest& n) {
      auto* nw = static_cast<QWidget*>(n.widget);
      EXPECT_EQ(qobject_cast<QLineEdit*>(ui::qt::find_control(nw, ids::kProjectName))->text().toStdString(), "q.prj");
      ui::qt::set_control_text(nw, ids::kName, "bad name");
      EXPECT_FALSE(n.press(ui::kOk));
      ui::qt::set_control_text(nw, ids::kName, "Second");
      return n.press(ui::kOk) ? ui::kOk : ui::kCancel;
    });
    // The click returns only after the inner dialog has closed, so that dialog's answer had to be
    // set above. The tree has been rebuilt by then: the current item is fetched anew, and the
    // earlier pointer is no longer valid.
    EXPECT_TRUE(ui::qt::click_control(w, ids::kAdd));
    EXPECT_EQ(t->currentItem()->text(0).toStdString(), "Second");
    shot(w, "construct-edit.png");
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  ASSERT_EQ(ManRunConstructEdit(), ui::kOk);
  std::string name;
  std::vector<std::string> configs;
  // A first of 0 starts the listing and 1 continues it. The new configuration is expected last.
  for (int first = 0; ManGetNextProjectConfigName(first, p, name); first = 1) configs.push_back(name);
  EXPECT_EQ(configs.back(), "Second");
  // One box for the whole run, though a bad and a good name were both tried.
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4661W"});
}

TEST_F(ConstructViewTest, DeleteStaysDisabledOnAnOlderProject) {
  // The format is set before the dialog runs, so that its model sees it when the button states are
  // first shown.
  ManGetWorkspace()->FindProject(p)->SetFileFormat(1);
  answers.modal(ids::kEditDialog, [](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    EXPECT_FALSE(ui::qt::find_control(w, ids::kDelete)->isEnabled());
    EXPECT_TRUE(ui::qt::find_control(w, ids::kAdd)->isEnabled());
    // A failed press returns the opposite answer, which makes the check on the result fail as
    // well.
    return u.press(ui::kCancel) ? ui::kCancel : ui::kOk;
  });
  EXPECT_EQ(ManRunConstructEdit(), ui::kCancel);
}

// No project is linked here, so the tree shows its single line of text and both combos are
// disabled.
TEST_F(ConstructViewTest, BuildDialogWithoutSubProjectsShowsOneText) {
  answers.modal(ids::kBuildDialog, [](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    EXPECT_FALSE(ui::qt::find_control(w, ids::kProjectList)->isEnabled());
    EXPECT_FALSE(ui::qt::find_control(w, ids::kConfigList)->isEnabled());
    EXPECT_EQ(tree(w, ids::kOptionTree)->topLevelItemCount(), 1);
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  EXPECT_EQ(ManRunConstructBuild(), ui::kOk);
}

TEST_F(ConstructViewTest, CheckingARadioItemLinksThatConfiguration) {
  CManWorkspace* w = ManGetWorkspace();
  std::string q;
  // GetNextProject moves pos on, so the header has no step of its own. With two projects, the one
  // whose name differs from p is the one to link.
  for (ManPos pos = w->GetFirstProjectPos(); pos;)
    if (CManProject* x = w->GetNextProject(pos); x->GetName() != p) q = x->GetName();
  // A second configuration gives the sub-project two radio items, so there is another one to
  // check.
  ASSERT_EQ(ManAddProjectConfig(q, w->FindProject(q)->GetCurrentConfigName(), "Other"), 1);
  ASSERT_EQ(ManLinkSubProjectByName(p, q), 1);
  answers.modal(ids::kBuildDialog, [](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    QTreeWidget* t = tree(w, ids::kOptionTree);
    QTreeWidgetItem* sub = t->topLevelItem(0)->child(0);
    EXPECT_EQ(sub->childCount(), 2);
    EXPECT_EQ(sub->child(0)->checkState(0), Qt::Checked);
    // itemChanged fires within this call: the view reports sub-project 0, radio 1, and rebuilds
    // the tree before the next line, so sub must be looked up again.
    sub->child(1)->setCheckState(0, Qt::Checked);
    sub = t->topLevelItem(0)->child(0);  // rebuilt
    EXPECT_EQ(sub->child(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(sub->child(1)->checkState(0), Qt::Checked);
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  ASSERT_EQ(ManRunConstructBuild(), ui::kOk);
  std::string sub, sub_config;
  ASSERT_EQ(ManGetNextSubProjectLink(0, p, ManGetWorkspace()->FindProject(p)->GetCurrentConfigName(), sub, sub_config), 1);
  EXPECT_EQ(sub_config, "Other");
}

}  // namespace
