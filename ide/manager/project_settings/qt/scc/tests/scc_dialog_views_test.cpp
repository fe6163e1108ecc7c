// The source-control dialogs offscreen over the stand-in provider, run by
// the source-control operations and the change command as the module
// runs them, answered by control.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/fields.h"
#include "ide/manager/scc/scc_api.h"
#include "ide/manager/project_settings/scc/tests/scc_fixture.h"

namespace {

namespace ids = man_scc_ids;

// Runs source-control operations and the connection command against the fixture's provider and
// answers the dialogs they open. A test sets up files with their status, queues its answers and
// then makes the call, which does not return until its dialogs are answered; an answer must
// therefore be queued before the call that needs it. The checks inside an answer run while the
// dialog is open. Two answers for the same dialog id are used in the order they were queued. What
// the operation did is checked afterwards by its result, the provider's log or the workspace.
class SccViewTest : public SccFixture {
 protected:
  void TearDown() override {
    // The language is shared by the whole process; resetting it here keeps the Japanese test from
    // affecting later ones, even if it fails halfway.
    ui::set_language(ui::Language::kEnglish);
    SccFixture::TearDown();
  }
  static void shoot(QWidget* w, const char* name) {
    const QString dir = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
    QDir().mkpath(dir);
    w->grab().save(dir + "/" + name);
  }
  static QWidget* at(const ui::ModalUnderTest& u, int id) {
    return ui::qt::find_control(static_cast<QWidget*>(u.widget), id);
  }
  ui::TestAnswers answers;
};

TEST_F(SccViewTest, CheckOutWithoutCommentsIsShortenedAndTakesTheCheckedFiles) {
  // Files with status 0x1 alone are offered for check-out; c.c also has 0x2 and is left out.
  start({{"a.c", 0x1}, {"b.c", 0x1}, {"c.c", 0x2 | 0x1}}, 0xFF);
  // Takes the height of the first dialog, the one without comments, which the second must exceed.
  int full_height = 0;
  answers.modal(ids::kOperationDialog, [&](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    EXPECT_TRUE(at(u, ids::kComment)->isHidden());
    EXPECT_TRUE(at(u, ids::kCommentLabel)->isHidden());
    EXPECT_TRUE(at(u, ids::kKeep)->isHidden());
    EXPECT_TRUE(at(u, ids::kCheckList)->isHidden());
    EXPECT_TRUE(at(u, ids::kList)->isHidden());
    full_height = w->height();
    auto* tree = qobject_cast<QTreeWidget*>(at(u, ids::kTree));
    QList<QTreeWidgetItem*> files;
    // Items without children are the files; the items above them are left out of the count.
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
      if ((*it)->childCount() == 0) files << *it;
    EXPECT_EQ(files.size(), 2);  // c.c is checked out already
    for (QTreeWidgetItem* f : files) EXPECT_EQ(f->checkState(0), Qt::Checked);
    // Set from code, the check still raises itemChanged as a click would, so it passes through the
    // model, which then marks the parent as partly checked.
    files[0]->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(files[0]->parent()->checkState(0), Qt::PartiallyChecked);
    EXPECT_EQ(files[0]->text(0), "a.c");
    EXPECT_EQ(files[0]->text(3).toStdString(), dir + "one/");
    shoot(w, "scc-checkout.png");
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  provider("log", 0);
  ManPtrMapPair map = files({"a.c", "b.c", "c.c"});
  ASSERT_EQ(ManSccDoCheckout(0, map, 1), 0);
  // b.c was left checked and a.c was not; the line break right after the path makes b.c the last
  // file on the log line.
  EXPECT_NE(log().find("SccCheckout " + dir + "one/b.c\n"), std::string::npos) << log();
  // With comments the dialog keeps its comment and is taller.
  provider("caps", 0xFF | 0x800);
  // Started again after its capabilities changed, so that the next check-out offers a comment.
  ASSERT_EQ(ManSccInitProvider(), 1);
  answers.modal(ids::kOperationDialog, [&](const ui::ModalUnderTest& u) {
    EXPECT_FALSE(at(u, ids::kComment)->isHidden());
    EXPECT_TRUE(at(u, ids::kKeep)->isHidden());
    EXPECT_GT(static_cast<QWidget*>(u.widget)->height(), full_height);
    auto* comment = qobject_cast<QPlainTextEdit*>(at(u, ids::kComment));
    // A long text pasted is cut to the provider's limit at once.
    comment->setPlainText(QString(200000, QLatin1Char('x')));
    // The provider's limit is 64 bytes and x takes one, so 64 of the 200000 letters remain.
    EXPECT_EQ(comment->toPlainText(), QString(64, QLatin1Char('x')));
    comment->setPlainText("because");
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  ManPtrMapPair again = files({"a.c"});
  EXPECT_EQ(ManSccDoCheckout(0, again, 1), 0);
}

TEST_F(SccViewTest, UncheckingEverythingKeepsTheDialogOpen) {
  start({{"a.c", 0x3}});
  answers.modal(ids::kOperationDialog, [&](const ui::ModalUnderTest& u) {
    auto* tree = qobject_cast<QTreeWidget*>(at(u, ids::kTree));
    // The workspace's check takes its files with it.
    tree->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    // OK is refused because no file is left checked: the press reports false, the message appears
    // and the dialog can still be worked. Cancel then ends the operation with kSccCancelled.
    EXPECT_FALSE(u.press(ui::kOk));
    EXPECT_EQ(host.box_codes(), std::vector<std::string>{"I0232W"});
    EXPECT_FALSE(at(u, ids::kKeep)->isHidden());
    return u.press(ui::kCancel) ? ui::kCancel : ui::kOk;
  });
  ManPtrMapPair map = files({"a.c"});
  EXPECT_EQ(ManSccDoCheckin(0, map, 1, 0), kSccCancelled);
}

TEST_F(SccViewTest, TheFilesThatDifferWithCloseInPlaceOfOk) {
  start({{"a.c", 0x1}, {"b.c", 0x1}});
  // Of the two files only b.c is marked as different, so the second dialog's two lines are the
  // project and b.c.
  provider("differs", 1, dir + "one/b.c");
  // The command opens two dialogs, one to choose the files and one to list those that differ; the
  // count proves that both came up.
  int runs = 0;
  answers.modal(ids::kOperationDialog, [&](const ui::ModalUnderTest& u) {
    ++runs;
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  answers.modal(ids::kOperationDialog, [&](const ui::ModalUnderTest& u) {
    ++runs;
    EXPECT_TRUE(at(u, 2)->isHidden());
    EXPECT_EQ(qobject_cast<QPushButton*>(at(u, 1))->text(), "Close");
    auto* list = qobject_cast<QListWidget*>(at(u, ids::kList));
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "one");
    // The project's line is no file to compare.
    list->setCurrentRow(0);
    // The button follows the current line through the model: off on the project's line, on for the
    // file below it.
    EXPECT_FALSE(at(u, ids::kDiff)->isEnabled());
    list->setCurrentRow(1);
    EXPECT_TRUE(at(u, ids::kDiff)->isEnabled());
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  ManPtrMapPair map = files({"a.c", "b.c"});
  EXPECT_EQ(ManSccShowChangedFiles(0, map), 0);
  EXPECT_EQ(runs, 2);
}

TEST_F(SccViewTest, TheConnectionListConnectsAndRunsItsToolbar) {
  start({{"a.c", 0x1}, {"b.c", 0x3}});
  // The stored path has a quoted part and a remark after it; the list is expected to show just the
  // quoted part, $/one.
  ManSccBindingOf(project->GetFullPath()).server_path = "\"$/one\" (stand-in)";
  ManSccBindingOf(project->GetFullPath()).server_name = "server:1";
  answers.modal(ids::kConnectionDialog, [&](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    auto* rows = qobject_cast<QTreeWidget*>(at(u, ids::kRows));
    // Row 0 is the workspace and row 1 the project.
    EXPECT_EQ(rows->topLevelItemCount(), 2);
    EXPECT_EQ(rows->topLevelItem(0)->text(3), "Disabled");
    EXPECT_EQ(rows->topLevelItem(1)->text(2), "$/one");
    EXPECT_EQ(rows->topLevelItem(1)->text(3), "Enabled");
    // Nothing is selected yet, so there is nothing to connect.
    EXPECT_FALSE(at(u, ids::kConnect)->isEnabled());
    auto* checkin = w->findChild<QAction*>("c37085");
    EXPECT_EQ(checkin->toolTip(), "Check in");
    EXPECT_FALSE(checkin->isEnabled());
    rows->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(at(u, ids::kConnect)->isEnabled());
    EXPECT_TRUE(at(u, ids::kDisconnect)->isEnabled());
    EXPECT_TRUE(checkin->isEnabled());
    shoot(w, "scc-connection.png");
    // The workspace connected from the dialog.
    rows->topLevelItem(1)->setSelected(false);
    rows->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(ui::qt::click_control(w, ids::kConnect));
    EXPECT_EQ(rows->topLevelItem(0)->text(3), "Enabled");
    EXPECT_EQ(rows->topLevelItem(0)->text(2), "$/stand-in");
    return u.press(ui::kCancel) ? ui::kCancel : ui::kOk;
  });
  // Connecting offers the workspace file to add.
  answers.modal(ids::kOperationDialog, [&](const ui::ModalUnderTest& u) {
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  // Both answers are queued by now. Connect opens the operation dialog while the connection dialog
  // is still open, so the second answer is used inside the first. Close then ends the command with
  // kCancel.
  EXPECT_EQ(ManSccRunConnectionDialog(), ui::kCancel);
  EXPECT_NE(ManGetWorkspace()->GetSourceControlContext(), nullptr);
}

TEST_F(SccViewTest, InJapanese) {
  // Set before any dialog is built, because captions and headings are translated during
  // construction; the host has its own language setting, changed along with it.
  ui::set_language(ui::Language::kJapanese);
  host.language = kManLanguageJapanese;
  start({{"a.c", 0x1}});
  answers.modal(ids::kConnectionDialog, [&](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ｿｰｽ管理の変更"));
    auto* rows = qobject_cast<QTreeWidget*>(at(u, ids::kRows));
    EXPECT_EQ(rows->headerItem()->text(3), QStringLiteral("接続"));
    // The workspace has no server yet, so its row shows the word for none and counts as disabled.
    EXPECT_EQ(rows->topLevelItem(0)->text(1), QStringLiteral("なし"));
    EXPECT_EQ(rows->topLevelItem(0)->text(3), QStringLiteral("無効"));
    EXPECT_EQ(rows->topLevelItem(1)->text(3), QStringLiteral("有効"));
    EXPECT_EQ(qobject_cast<QPushButton*>(at(u, ids::kConnect))->text(), QStringLiteral("接続(&C)..."));
    EXPECT_EQ(w->findChild<QAction*>("c37089")->toolTip(), QStringLiteral("相違点の表示"));
    shoot(w, "scc-connection-ja.png");
    return u.press(ui::kCancel) ? ui::kCancel : ui::kOk;
  });
  EXPECT_EQ(ManSccRunConnectionDialog(), ui::kCancel);
  answers.modal(ids::kOperationDialog, [&](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ﾌｧｲﾙのﾁｪｯｸｲﾝ"));
    EXPECT_EQ(qobject_cast<QCheckBox*>(at(u, ids::kKeep))->text(), QStringLiteral("ﾁｪｯｸｱｳﾄ状態を保持(&K)"));
    shoot(w, "scc-checkin-ja.png");
    return u.press(ui::kCancel) ? ui::kCancel : ui::kOk;
  });
  // a.c started with 0x1, not checked out. The provider now reports 0x3, and the refresh brings
  // that status in before the check-in looks for files to offer.
  provider("status", 0x3, dir + "one/a.c");
  ManPtrMapPair map = files({"a.c"});
  ManSccRefreshStatus(map, 0, 0);
  EXPECT_EQ(ManSccDoCheckin(0, map, 1, 0), kSccCancelled);
}

}  // namespace
