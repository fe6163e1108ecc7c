// The main program's dialogs offscreen, by their controls: the file-type
// list with its double click, and the version dialog's report and file
// output through the runner's answers.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <sstream>

#include "ide/main/dialogs/file_type_dialog.h"
#include "ide/main/dialogs/key_dialogs.h"
#include "ide/main/dialogs/qt/ide_dialogs.h"
#include "ide/main/dialogs/version_dialog.h"
#include "ide/main/frame/qt/tests/window_fixture.h"
#include "common/ui/model/splash.h"
#include "common/ui/qt/splash_window.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/resources.h"

namespace hq_test {
namespace {

TEST_F(Window, TheOpenDialogListsItsKindsAndTakesADoubleClickAsOk) {
  configure("debugger", "file_entries=1;UxDebCheckDebug=1");
  configure("manager", "project=/w/a.prj");
  ASSERT_EQ(boot(), 1);
  QStringList shown;
  // -2 is neither a row nor Qt's -1 for "no current row", so a handler that never ran cannot pass
  // for a result.
  int current = -2;
  answers_->modal(1311, [&](const ui::ModalUnderTest& d) {
    auto* dialog = static_cast<hq::qt::FileTypeDialog*>(d.widget);
    EXPECT_EQ(dialog->windowTitle(), "Open");
    EXPECT_EQ(dialog->get<QLabel>(1452)->text(), "&File type:");
    for (int i = 0; i < dialog->list()->count(); ++i) shown << dialog->list()->item(i)->text();
    // Read before the click, so it is the row the dialog opened with and not the one the double
    // click chooses.
    current = dialog->list()->currentRow();
    // The list needs to be shown and laid out first; otherwise visualItemRect would give no usable
    // place to click.
    dialog->show();
    QApplication::processEvents();
    QListWidgetItem* item = dialog->list()->item(1);
    // Item views receive their mouse events in the viewport, and visualItemRect is in viewport
    // coordinates, so the click is sent there and not to the list itself.
    QTest::mouseDClick(dialog->list()->viewport(), Qt::LeftButton, {},
                       dialog->list()->visualItemRect(item).center());
    return ui::kOk;
  });
  // Empties the log of what boot wrote, so that the single entry expected below belongs to this
  // command.
  clear_log();
  qt_->route(33007);
  EXPECT_EQ(shown, (QStringList{"Workspace/Project file", "Load module file", "debugger entry 0"}));
  EXPECT_EQ(current, 0);
  // The double click chose the load module, which the debugger loads.
  EXPECT_EQ(log_of("debugger UxDebFileLoadObject").size(), 1u);
}

// The Cancel rule looks at the template's own text: a module of the
// process that translates "Cancel" does not turn it into Close.
TEST_F(Window, InJapaneseTheFileTypeDialogsCancelReadsCancelEvenWhenAModuleTranslatesIt) {
  static const ui::Translation kModuleTexts[] = {{"Cancel", "ｷｬﾝｾﾙ"}};
  // Registered before the program starts, so the translation is already in force when the dialog's
  // widgets are made.
  ui::register_translations(kModuleTexts);
  configure("manager", "project=/w/a.prj");
  add_standard_modules();
  ASSERT_EQ(start({"-@J"}), 1);
  QApplication::processEvents();
  pump();
  QString cancel;
  answers_->modal(1310, [&](const ui::ModalUnderTest& d) {
    auto* dialog = static_cast<hq::qt::FileTypeDialog*>(d.widget);
    // By now the constructor has run localise(). Its rule picks between Cancel and Close by the
    // template's text, which Texts::control_text returns as "Cancel" even though the widget
    // already shows the translation.
    cancel = dialog->get<QPushButton>(2)->text();
    return ui::kCancel;
  });
  qt_->route(33000);
  EXPECT_EQ(cancel, ui::qt::from_sjis("ｷｬﾝｾﾙ"));
}

TEST_F(Window, TheVersionDialogShowsTheReportAndWritesItOut) {
  ASSERT_EQ(boot(), 1);
  const std::string out = (dir_ / "MERIDAX_SYS.txt").string();
  QString report;
  // Dialog 1200 gets two answers: this one presses the file output button, the later one ends it
  // with OK. The file name queued between them serves the question that the button raises.
  answers_->modal(1200, [&](const ui::ModalUnderTest& d) {
    auto* dialog = static_cast<hq::qt::VersionDialog*>(d.widget);
    report = dialog->report()->toPlainText();
    EXPECT_TRUE(dialog->report()->isReadOnly());
    EXPECT_EQ(dialog->windowTitle(), "Version information");
    return static_cast<int>(hq::kFileOutputButton);
  });
  answers_->file(out);
  answers_->modal(1200, ui::kOk);
  qt_->route(33607);
  EXPECT_TRUE(report.startsWith("Z4QN-16 Family MERIDAX Duzidazed V")) << report.toStdString();
  EXPECT_TRUE(report.contains(" hq_common\n")) << report.toStdString();
  // Opened in binary mode so that the line ends count in the comparison. VersionDialog removes the
  // CRs from the text it shows, so the file has to hold bare LFs too.
  std::ifstream in(out, std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), report.toStdString());
  EXPECT_TRUE(unanswered_.empty());
}

TEST_F(Window, TheKeyDialogRecordsKeysAndDeletesOnlyASelectedOne) {
  ASSERT_EQ(boot(), 1);
  answers_->modal(1330, [&](const ui::ModalUnderTest& d) -> int {
    auto* dialog = static_cast<hq::qt::KeyDefineDialog*>(d.widget);
    dialog->show();
    QApplication::processEvents();
    EXPECT_EQ(dialog->windowTitle(), "Key Definition");
    EXPECT_EQ(dialog->kinds()->count(), 5);
    // Choosing the row by the widget also runs the model's SelectKind, which is why the function
    // list, the description and the keys can be checked straight after it.
    dialog->kinds()->setCurrentRow(1);  // Edit: EditUndo first
    EXPECT_EQ(dialog->functions()->currentItem()->text(), "EditUndo");
    EXPECT_EQ(dialog->get<QLabel>(1559)->text(), "Undo");
    EXPECT_EQ(dialog->keys()->count(), 1);
    // item(0) is null for an empty list. The expectation above does not stop the handler, so it
    // leaves here before the pointer is used.
    if (dialog->keys()->count() != 1) return ui::kCancel;
    EXPECT_EQ(dialog->keys()->item(0)->text(), "Ctrl+Z");
    auto* del = dialog->get<QPushButton>(hq::kKeyDeleteButton);
    EXPECT_FALSE(del->isEnabled()) << "no key selected";
    dialog->keys()->item(0)->setSelected(true);
    EXPECT_TRUE(del->isEnabled());
    // The field records one key with its modifiers.
    dialog->hot_key()->setFocus();
    QTest::keyClick(dialog->hot_key(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialog->hot_key()->text(), "Shift+Ctrl+K");
    // The second key replaces the first in the field; it is not added to it. Only Ctrl+K is
    // therefore there for Set to assign.
    QTest::keyClick(dialog->hot_key(), Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(dialog->hot_key()->text(), "Ctrl+K") << "Alt alone becomes Ctrl";
    // Set leaves the dialog open, so the handler can go on and see the new key beside Ctrl+Z.
    d.press(hq::kKeySetButton);
    EXPECT_EQ(dialog->keys()->count(), 2);
    return ui::kCancel;
  });
  qt_->route(33409);
  // Cancel takes nothing back: what Set assigned is already in the table. No question about
  // changes comes up either, as the empty unanswered_ below confirms.
  EXPECT_EQ(app_->key_table()->GetCommand('K', false, true, false), 33100);
  EXPECT_TRUE(unanswered_.empty());
  // The menu shows the command's first key in the table's order.
  qt_->update_menus();
  // The keys belong to 33100, the even number of the pair, while the menu item carries the odd
  // 33101; the menu has to find the key through the pair. The text after the tab is the shortcut
  // column.
  EXPECT_EQ(qt_->action(33101)->text(), "&Undo\tCtrl+K");
}

TEST_F(Window, TheKeyListAndTheMenuListShowTheTable) {
  ASSERT_EQ(boot(), 1);
  QString list;
  answers_->modal(1331, [&](const ui::ModalUnderTest& d) {
    list = static_cast<hq::qt::KeyListDialog*>(d.widget)->text()->toPlainText();
    return ui::kCancel;
  });
  qt_->route(33411);
  // The list text ends its lines with CR LF, but toPlainText() gives them back with LF alone.
  EXPECT_TRUE(list.contains("Ctrl+Z          : Undo\n")) << list.toStdString();
  answers_->modal(1332, [&](const ui::ModalUnderTest& d) {
    auto* dialog = static_cast<hq::qt::MenuListDialog*>(d.widget);
    dialog->kinds()->setCurrentRow(3);
    for (int i = 0; i < dialog->functions()->count(); ++i)
      if (dialog->functions()->item(i)->text() == "PrjBuild") dialog->functions()->setCurrentRow(i);
    // The label follows the current row, so it shows that the loop found PrjBuild; otherwise it
    // would describe another function.
    EXPECT_EQ(dialog->get<QLabel>(1572)->text(), "Build");
    return static_cast<int>(hq::kMenuListSetButton);
  });
  std::string name, description;
  EXPECT_TRUE(app_->bodies().ChooseMenuFunction(name, description));
  EXPECT_EQ(name, "PrjBuild");
  EXPECT_EQ(description, "Build");
}

TEST_F(Window, TheSplashClosesOnAKeyThatStillReachesTheWindowAndAfterTwoSeconds) {
  ASSERT_EQ(boot(), 1);
  ASSERT_NE(ui::qt::shown_splash(), nullptr) << "shown as the frame is made";
  EXPECT_TRUE(ui::qt::shown_splash()->windowFlags().testFlag(Qt::SplashScreen));
  // Shift+Ctrl+Alt+S switches the start-up question: the key closes the
  // splash and is still sent.
  const int ask = app_->switches().askBeforeAutoStart;
  // Sent to the main window and not to the splash: the splash has to notice a key that is meant
  // for another window, and let it through.
  QTest::keyClick(qt_.get(), Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_FALSE(ui::splash().shown());
  EXPECT_EQ(ui::qt::shown_splash(), nullptr);
  EXPECT_NE(app_->switches().askBeforeAutoStart, ask);
  // Shown again, it goes by itself.
  ui::splash().Enable(true);
  ui::splash().Show();
  ASSERT_TRUE(ui::splash().shown());
  // The macro keeps the event loop running while it waits, which the splash's timer needs. The
  // 5000 ms are only an upper limit for the two seconds.
  QTRY_VERIFY_WITH_TIMEOUT(!ui::splash().shown(), 5000);
}

TEST_F(Window, TheWindowMenuArrangesThreeWindows) {
  ASSERT_EQ(boot(), 1);
  qt_->resize(900, 700);
  qt_->show();
  QMdiSubWindow* a = add_window("a");
  QMdiSubWindow* b = add_window("b");
  QMdiSubWindow* c = add_window("c");
  // Kept as a copy and used for all the arrangements below, so the window must not be resized from
  // here on.
  const QRect area = qt_->area()->viewport()->rect();
  qt_->route(33507);  // one above the other
  // The height is divided as an integer. With 602 pixels, a covers 0 to 199, b starts at 200, and
  // c has to end at 601, the bottom edge, so the remainder leaves no gap below it.
  EXPECT_EQ(a->geometry(), QRect(0, 0, area.width(), area.height() / 3));
  EXPECT_EQ(b->y(), area.height() / 3);
  EXPECT_EQ(c->geometry().bottom(), area.bottom());
  qt_->route(33509);  // side by side
  EXPECT_EQ(a->geometry(), QRect(0, 0, area.width() / 3, area.height()));
  EXPECT_EQ(c->geometry().right(), area.right());
  qt_->route(33505);  // cascade: each below and right of the one before
  EXPECT_LT(a->pos().y(), b->pos().y());
  EXPECT_LT(b->pos().x(), c->pos().x());
  // Minimised windows line up along the bottom.
  a->showMinimized();
  b->showMinimized();
  QApplication::processEvents();
  // The events are processed first, so that both windows have really become minimised before they
  // are arranged.
  qt_->route(33503);
  EXPECT_EQ(a->geometry().bottom(), area.bottom());
  EXPECT_EQ(b->geometry().bottom(), area.bottom());
  // QRect::right() is the last pixel inside the rectangle, so the next window begins at right() +
  // 1 when the two touch without a gap.
  EXPECT_EQ(b->x(), a->geometry().right() + 1);
}

}  // namespace
}  // namespace hq_test
