// The compiler environment dialog offscreen, and a compile of the real
// qcc513s whose error line in the log opens the source at that line.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "checker/cverify/model/check_options/texts.h"
#include "checker/cverify/model/compile_options/app_host.h"
#include "checker/cverify/model/compile_options/compile_option_store.h"
#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/resources.h"
#include "checker/cverify/model/run/compile_ids.h"
#include "checker/cverify/model/run/compile_resources.h"
#include "checker/cverify/model/run/compile_run.h"
#include "checker/cverify/model/run/run_resources.h"
#include "checker/cverify/qt/compile_options/compiler_env_dialog.h"
#include "checker/cverify/qt/log/log_view.h"
#include "checker/cverify/qt/main_window.h"
#include "checker/cverify/qt/source/source_windows.h"
#include "checker/cverify/qt/tests/checker_program.h"
#include "common/srcgui/editor/qt/interim_editor.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/fields.h"
#include "common/ui/qt/text.h"
#include "tests/scratch.h"

namespace cverify {

namespace fs = std::filesystem;

namespace {

// The window opens in the test, after the compiler is set up.
struct Program : testing::CheckerProgram {
  // The target is set before any dialog opens, which is why the environment dialog is expected to
  // start on the 513 family.
  explicit Program(const fs::path& d) : CheckerProgram(d) { app->set_target(compopt::k513); }
};

// What failed inside a modal dialog's step, told after it closed.
QStringList failures;
// Notes the failure and carries on, so the step still reaches its last press and the dialog gets
// closed.
#define CHECK_IN_DIALOG(cond) \
  if (!(cond)) failures << QStringLiteral("line %1: %2").arg(__LINE__).arg(QStringLiteral(#cond))

QWidget* control(const ui::ModalUnderTest& m, int id) {
  return ui::qt::find_control(static_cast<QWidget*>(m.widget), id);
}

}  // namespace

class CompileViews : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    register_resources();
    run::register_run_resources();
    run::register_compile_resources();
    chkopt::register_check_option_texts();
  }
  void the_environment_dialog_refuses_and_stores();
  void a_compiler_error_in_the_log_opens_its_line();
};

// One session goes through two refusals, an added and then replaced variable, a set folder and OK;
// a second one adds a variable and cancels. The profile is read after each to see what was stored.
void CompileViews::the_environment_dialog_refuses_and_stores() {
  Program p(m513_test::unique_dir("cverify_compenv_view"));
  const fs::path tools = p.dir / "tools";
  fs::create_directories(tools / "bin");
  // A tiny script, made executable below, gives the tools folder a bin/qcc513s. Its path serves
  // first as a folder that must be refused, then its grandparent as one that is accepted.
  std::ofstream(tools / "bin" / "qcc513s") << "#!/bin/sh\n";
  ::chmod((tools / "bin" / "qcc513s").c_str(), 0755);
  namespace id = compopt::env_ids;
  ui::TestAnswers answers;
  answers.modal(id::kDialog, [&](const ui::ModalUnderTest& m) {
    auto* dialog = static_cast<QWidget*>(m.widget);
    auto* family = qobject_cast<QComboBox*>(control(m, id::kFamily));
    CHECK_IN_DIALOG((family->currentIndex()) == (compopt::k513));
    CHECK_IN_DIALOG((family->count()) == (4));
    CHECK_IN_DIALOG(!(control(m, id::kSet)->isEnabled()));
    // The folder a file: refused on OK, the dialog stays.
    ui::qt::set_control_text(dialog, id::kFolder, QString::fromStdString((tools / "bin" / "qcc513s").string()));
    CHECK_IN_DIALOG(control(m, id::kSet)->isEnabled());
    // The answer must be queued before the press, since the model's message comes up during it.
    // press() gives false because the refused exchange keeps the dialog open.
    answers.message(ui::kOk);
    CHECK_IN_DIALOG(!(m.press(ui::kOk)));
    // And a switch of family with it returns to the 513 family.
    answers.message(ui::kOk);
    ui::qt::select_control(dialog, id::kFamily, compopt::k318);
    // The user's pick had already moved the combo; the refresh puts it back to the family the
    // model kept.
    CHECK_IN_DIALOG((family->currentIndex()) == (compopt::k513));
    // The trailing slash is deliberate: the tool list and the stored folder below are both
    // expected without it.
    ui::qt::set_control_text(dialog, id::kFolder, QString::fromStdString(tools.string() + "/"));
    auto* tools_list = qobject_cast<QListWidget*>(control(m, id::kToolList));
    // A variable added, the button's caption following a known name.
    ui::qt::set_control_text(dialog, id::kName, "TMPDIR");
    ui::qt::set_control_text(dialog, id::kValue, "/tmp/x");
    CHECK_IN_DIALOG(control(m, id::kAddReplace)->isEnabled());
    ui::qt::click_control(dialog, id::kAddReplace);
    auto* vars = qobject_cast<QListWidget*>(control(m, id::kVariables));
    CHECK_IN_DIALOG((vars->count()) == (1));
    // The name is still TMPDIR, which the list already holds, so the next press replaces the value
    // instead of adding a second row.
    ui::qt::set_control_text(dialog, id::kValue, "/tmp/y");
    CHECK_IN_DIALOG((qobject_cast<QPushButton*>(control(m, id::kAddReplace))->text()) == (ui::qt::text(run::ids::kReplaceVariable)));
    ui::qt::click_control(dialog, id::kAddReplace);
    CHECK_IN_DIALOG((vars->item(0)->text()) == (QStringLiteral("TMPDIR=/tmp/y")));
    ui::qt::click_control(dialog, id::kSet);
    // The list shows values derived from the folder once Set is pressed: for a folder T typed as
    // T/, row 1 reads INC513=T/lib/513/include. Set is then disabled, as nothing is left to apply.
    CHECK_IN_DIALOG((tools_list->item(1)->text()) == (QString::fromStdString("INC513=" + tools.string() + "/lib/513/include")));
    CHECK_IN_DIALOG(!(control(m, id::kSet)->isEnabled()));
    return m.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  failures.clear();
  QVERIFY(compopt::run_compiler_environment(*p.app, nullptr));
  QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
  // One message for the refused OK and one for the refused family switch; any further one would be
  // unexpected.
  QCOMPARE(answers.messages().size(), size_t{2});
  QCOMPARE(QString::fromStdString(p.app->profile().get_string("Options\\CompOptQcc513", "CompInsDir", "")),
           QString::fromStdString(tools.string()));
  QCOMPARE(p.app->profile().get_string("Options\\OptCommon513", "User_Env0", ""), std::string("TMPDIR=/tmp/y"));

  // Cancel after nothing: nothing changes.
  const std::string before = p.app->profile().get_string("Options\\OptCommon513", "User_Env0", "");
  answers.modal(id::kDialog, [&](const ui::ModalUnderTest& m) {
    ui::qt::set_control_text(static_cast<QWidget*>(m.widget), id::kName, "OTHER");
    ui::qt::set_control_text(static_cast<QWidget*>(m.widget), id::kValue, "1");
    ui::qt::click_control(static_cast<QWidget*>(m.widget), id::kAddReplace);
    m.press(ui::kCancel);
    return ui::kCancel;
  });
  QVERIFY(!compopt::run_compiler_environment(*p.app, nullptr));
  // OTHER was added inside the dialog only: after Cancel the count is still 1 and the first
  // variable is unchanged.
  QCOMPARE(p.app->profile().get_int("Options\\OptCommon513", "EnvCnt", 0), 1);
  QCOMPARE(p.app->profile().get_string("Options\\OptCommon513", "User_Env0", ""), before);
}

// Runs a whole compile from an open source window to the log, then follows the error line back to
// the editor. It needs the built compiler in M513_BUILD_DIR.
void CompileViews::a_compiler_error_in_the_log_opens_its_line() {
  Program p(m513_test::unique_dir("cverify_compile_view"));
  p.app->m_strInstallDir = M513_BUILD_DIR;
  p.app->profile().write_string("Options\\CompOptQcc513", "CompInsDir", M513_BUILD_DIR);
  {
    compopt::CheckerAppHost host(*p.app);
    compopt::CompileOptionStore options(host);
    // Loading comes first because SaveAllOptions writes the whole set; this way CpuType is the one
    // value changed by the test.
    options.load_all();
    options.m_opt513.CpuType = "KQ51242";
    QVERIFY(options.SaveAllOptions());
  }
  fs::create_directories(p.dir / "src");
  const std::string source = (p.dir / "src" / "bad.c").string();
  std::ofstream(source) << "int a;\nint b(void) {\n  return 1\n}\n";
  p.show();
  QVERIFY(p.window->source_windows().open_at(source, 1, false) != nullptr);
  p.window->compile_run().OnCompileCurrent();
  // The compile goes on after the call returns. The macro keeps the event loop running until the
  // flag drops, and fails after 20000 ms.
  QTRY_VERIFY_WITH_TIMEOUT(!p.app->m_bCompileRunning, 20000);
  auto* log = p.window->findChild<qt::LogView*>(QStringLiteral("w59508"));
  QVERIFY(log != nullptr);
  const std::string want = "*** " + source + "(4) E4062C: syntax error near `}'";
  // Compares whole lines, so a row that merely contains the text does not count.
  auto rows_of = [log](const std::string& line) {
    std::vector<size_t> rows;
    for (size_t r = 0; r < log->list().count(); ++r)
      if (log->list().line(r) == line) rows.push_back(r);
    return rows;
  };
  const std::vector<size_t> hits = rows_of(want);
  // The error must appear exactly once; otherwise the whole log is printed to show what the
  // compiler said instead.
  QVERIFY2(hits.size() == 1, qPrintable(QString::fromStdString(log->text())));
  // The compiler refused the file: it is not called compiled.
  QVERIFY(!rows_of(source + std::string(ui::text(run::ids::kNotCompiled))).empty());
  // In the success line the text stands before the path, in the failure line after it, hence the
  // two ways of joining them.
  QVERIFY(rows_of(std::string(ui::text(run::ids::kCompiled)) + source).empty());
  // Away from line 4 first, so the jump shows.
  p.window->source_windows().open_at(source, 1, false);
  // The row has to be in view first, as the double click is sent to its place in the viewport.
  log->scroll_to_row(hits[0]);
  QTest::mouseDClick(log->viewport(), Qt::LeftButton, {}, log->row_rect(hits[0]).center());
  srcgui::qt::EditorWindow* w = p.window->source_windows().editors().active();
  QVERIFY(w != nullptr);
  QCOMPARE(QString::fromStdString(w->doc().path()), QString::fromStdString(source));
  QCOMPARE(w->control()->textCursor().blockNumber() + 1, 4);
}

}  // namespace cverify

// Its .moc include is needed here too, as CompileViews is defined in this .cpp file.
QTEST_MAIN(cverify::CompileViews)
#include "compiler_env_dialog_qt_test.moc"
