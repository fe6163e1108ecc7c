// The main program's dialogs offscreen, by their controls: the file-type
// list with its double click, and the version dialog's report and file
// output through the runner's answers.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <fstream>
#include <sstream>

#include "ide/main/dialogs/file_type_dialog.h"
#include "ide/main/dialogs/qt/ide_dialogs.h"
#include "ide/main/dialogs/version_dialog.h"
#include "ide/main/frame/qt/tests/window_fixture.h"

namespace hq_test {
namespace {

TEST_F(Window, TheOpenDialogListsItsKindsAndTakesADoubleClickAsOk) {
  configure("debugger", "file_entries=1;UxDebCheckDebug=1");
  configure("manager", "project=/w/a.prj");
  ASSERT_EQ(boot(), 1);
  QStringList shown;
  int current = -2;
  answers_->modal(1311, [&](const ui::ModalUnderTest& d) {
    auto* dialog = static_cast<hq::qt::FileTypeDialog*>(d.widget);
    EXPECT_EQ(dialog->windowTitle(), "Open");
    EXPECT_EQ(dialog->get<QLabel>(1452)->text(), "&File type:");
    for (int i = 0; i < dialog->list()->count(); ++i) shown << dialog->list()->item(i)->text();
    current = dialog->list()->currentRow();
    dialog->show();
    QApplication::processEvents();
    QListWidgetItem* item = dialog->list()->item(1);
    QTest::mouseDClick(dialog->list()->viewport(), Qt::LeftButton, {},
                       dialog->list()->visualItemRect(item).center());
    return ui::kOk;
  });
  clear_log();
  qt_->route(33007);
  EXPECT_EQ(shown, (QStringList{"Workspace/Project file", "Load module file", "debugger entry 0"}));
  EXPECT_EQ(current, 0);
  // The double click chose the load module, which the debugger loads.
  EXPECT_EQ(log_of("debugger UxDebFileLoadObject").size(), 1u);
}

TEST_F(Window, TheVersionDialogShowsTheReportAndWritesItOut) {
  ASSERT_EQ(boot(), 1);
  const std::string out = (dir_ / "MERIDAX_SYS.txt").string();
  QString report;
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
  std::ifstream in(out, std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), report.toStdString());
  EXPECT_TRUE(unanswered_.empty());
}

}  // namespace
}  // namespace hq_test
