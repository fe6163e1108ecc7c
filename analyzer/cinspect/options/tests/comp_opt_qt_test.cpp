// The compile-option dialog, its summary window and the preprocessor
// sheet offscreen, driven by their controls.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/main_frame.h"
#include "analyzer/cinspect/app/option_commands.h"
#include "analyzer/cinspect/app/qt/combo_bar.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/app/tests/test_store.h"
#include "analyzer/cinspect/options/family_defaults.h"
#include "analyzer/cinspect/options/qt/comp_opt_dialogs.h"
#include "analyzer/cinspect/options/qt/prepro_sheet_view.h"
#include "analyzer/cinspect/options/qt/sub_dialogs_view.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/fields.h"
#include "common/ui/qt/text.h"
#include "tests/scratch.h"

namespace cinspect {

namespace fs = std::filesystem;
using namespace comp_opt_ids;

// An open project of the four families with their data files written.
struct Project {
  // The folder must exist before the loop, which writes a data file into it for each family.
  // ResetToFamilyDefaults runs on the record before Load reads it, so the compiler object and its
  // data file start from the same values as the project's options.
  Project() : dir(m513_test::unique_dir("cinspect_optqt")), app(s.store.get()), frame(app, false) {
    app.project_open = true;
    app.project_folder = dir.string();
    app.tool_root = "/no/tool/root";
    app.project.family = FAMILY_742;
    for (int f = 0; f < kFamilyCount; ++f) {
      CCompOptSettings& r = app.project.options[static_cast<size_t>(f)];
      r = default_settings(f, false);
      ResetToFamilyDefaults(r, f);
      app.compilers[static_cast<size_t>(f)] = std::make_unique<CCompilerData>(f);
      app.compilers[static_cast<size_t>(f)]->Load(r, dir.string(), 0);
      app.compilers[static_cast<size_t>(f)]->WriteDataFile();
    }
    app.setup_tool_envs();
  }
  // This body runs before the members are destroyed, so the folder is removed while app and frame
  // still exist.
  ~Project() { fs::remove_all(dir); }
  // Members are built in the order declared here: app takes the store out of s, and frame takes
  // app, so neither may move above what it uses.
  fs::path dir;
  ScratchStore s;
  CInspectApp app;
  CMainFrame frame;
};

// The focus may sit on a child of the control, such as the edit field inside an editable combo
// box, so a descendant counts too. focusWidget() is asked of the dialog and not of the
// application, which also works when the window is not active.
bool focus_in(QWidget* dialog, int id) {
  QWidget* c = ui::qt::find_control(dialog, id);
  QWidget* f = dialog->focusWidget();
  return c != nullptr && f != nullptr && (f == c || c->isAncestorOf(f));
}

// Each test slot builds a Project of its own, so no options or files pass from one to the next.
// Dialogs and messages run inside the call that raises them; their answers must therefore be
// queued in TestAnswers before that call.
class CompOptViews : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls this slot once, ahead of the first test.
  void initTestCase() { register_resources(); }

  void controls_follow_the_family() {
    Project p;
    ui::TestAnswers answers;
    CompileOptionsCommand command(p.app, p.frame);
    CompOptMainDialog d(command.dialog(), nullptr);
    QVERIFY(d.control(kOptLevel)->isEnabled());
    // isHidden() depends on the control's own state, while isVisible() would also be false just
    // because the dialog around it is not shown.
    QVERIFY(d.control(kMemoryModel)->isHidden());
    QVERIFY(ui::qt::select_control(&d, kFamily, FAMILY_ANSI32));
    for (int id : kNotForAnsi32) QVERIFY2(!d.control(id)->isEnabled(), qPrintable(QString::number(id)));
    QVERIFY(!d.control(kCpuType)->isEnabled());
    // The field is disabled for ANSI32 but still shows a CPU type, so the text is checked as well
    // as the state.
    QCOMPARE(d.get<QComboBox>(kCpuType)->currentText(), QStringLiteral("KQ62101"));
    QCOMPARE(d.get<QComboBox>(kSeries)->currentText(), QStringLiteral("QT"));
    QVERIFY(d.control(kPreproButton)->isEnabled());
    QVERIFY(d.control(kRunButton)->isEnabled());
    // The 513 family shows its own controls (the version check finds no
    // compiler here and says so).
    answers.message(ui::kOk);
    QVERIFY(ui::qt::select_control(&d, kFamily, FAMILY_513));
    QVERIFY(!d.control(kMemoryModel)->isHidden());
    QVERIFY(!d.control(kRegisterPassing)->isEnabled());
    QVERIFY(d.control(kOptLevel)->isEnabled());
    // The compiler's name is filled into text 3569, so this also shows that the message speaks of
    // the family just chosen.
    QCOMPARE(answers.messages().back(), ui::format_text(3569, "QCC513s"));
  }

  // OK, the preprocessor button and the run button must each refuse an empty CPU type with message
  // 3562 and put the focus back on the field.
  void an_empty_cpu_type_keeps_the_dialog_open() {
    Project p;
    ui::TestAnswers answers;
    CompileOptionsCommand command(p.app, p.frame);
    CompOptMainDialog d(command.dialog(), nullptr);
    QVERIFY(ui::qt::set_control_text(&d, kCpuType, QString()));
    // The braces around ui::kOk make it an int, so that the list has a single element type. One
    // answer is queued per round because each press raises one message.
    for (int button : {int{ui::kOk}, kPreproButton, kRunButton}) {
      answers.message(ui::kOk);
      QVERIFY(!d.press(button));
      QCOMPARE(answers.messages().back(), std::string(ui::text(3562)));
      QVERIFY2(focus_in(&d, kCpuType), qPrintable(QString::number(button)));
    }
    // press() also returns false when the run button works, as the dialog then stays open; the
    // missing window is what shows that this press was refused.
    QVERIFY(d.summary() == nullptr);
  }

  void cancel_restores_every_family_from_its_data_file() {
    Project p;
    ui::TestAnswers answers;
    // The level is noted before the dialog exists, since choosing another family there writes into
    // this same object.
    const int level742 = p.app.compilers[FAMILY_742]->OptimizeLevel;
    {
      CompileOptionsCommand command(p.app, p.frame);
      CompOptMainDialog d(command.dialog(), nullptr);
      QVERIFY(ui::qt::select_control(&d, kOptLevel, 6));
      QVERIFY(ui::qt::select_control(&d, kFamily, FAMILY_318));  // the 742 values go into its data
      QVERIFY(ui::qt::check_control(&d, kDebugInfo, true));
      // Leaving the 318 family stores its values too, so both objects now hold edits that cancel
      // has to undo: level 6 in one and DebugInfo 1 in the other.
      QVERIFY(ui::qt::select_control(&d, kFamily, FAMILY_742));
      QCOMPARE(p.app.compilers[FAMILY_742]->OptimizeLevel, 6);
      QCOMPARE(p.app.compilers[FAMILY_318]->DebugInfo, 1);
      QVERIFY(d.press(ui::kCancel));
      // The test calls cancel() itself once the dialog has accepted the press. Afterwards the
      // level is back at level742, DebugInfo is 0 and the project is not marked as modified.
      command.cancel();
    }
    QCOMPARE(p.app.compilers[FAMILY_742]->OptimizeLevel, level742);
    QCOMPARE(p.app.compilers[FAMILY_318]->DebugInfo, 0);
    QVERIFY(!p.app.project.modified);
  }

  void the_summary_window_beside_the_dialog() {
    Project p;
    ui::TestAnswers answers;
    CompileOptionsCommand command(p.app, p.frame);
    CompOptMainDialog d(command.dialog(), nullptr);
    // The button's first text is kept because it changes while the summary window is open and must
    // return when that window closes.
    const QString run = d.get<QPushButton>(kRunButton)->text();
    QVERIFY(!d.press(kRunButton));
    QVERIFY(d.summary() != nullptr);
    QCOMPARE(d.get<QPushButton>(kRunButton)->text(), ui::qt::text(ui::text(3543)));
    CompOptSummaryWindow* s = d.summary();
    QCOMPARE(s->groups()->count(), 5);
    QCOMPARE(s->options()->count(), 10);  // the 742 family's general options
    QVERIFY(s->command()->toPlainText().contains(QStringLiteral("-cpu KQ62101")));
    // Choosing group 1 fills the option list anew, from ten entries down to four.
    QVERIFY(ui::qt::select_control(s, 1312, 1));
    QCOMPARE(s->options()->count(), 4);
    // The CPU type typed anew reaches the command text at the next press.
    QVERIFY(ui::qt::set_control_text(&d, kCpuType, QStringLiteral("KQ62999")));
    // With the window already open, a second press refreshes it in place: s stays valid and group
    // 1 stays selected.
    QVERIFY(!d.press(kRunButton));
    QVERIFY(s->command()->toPlainText().contains(QStringLiteral("-cpu KQ62999")));
    QCOMPARE(s->groups()->currentIndex(), 1);
    s->press(ui::kOk);
    QCOMPARE(d.get<QPushButton>(kRunButton)->text(), run);
  }

  void the_preprocessor_sheet_takes_a_folder_and_a_macro() {
    Project p;
    fs::create_directories(p.dir / "inc");
    CCompOptSettings& r = p.app.project.options[FAMILY_513];
    PreproSheetModel m(r, FAMILY_513, kCompOptOpener);
    m.standard_folder = p.app.tool_envs[FAMILY_513].include_folder;
    ui::TestAnswers answers;
    bool seen = false;
    // The callback is registered first and runs while run_prepro_sheet is inside its modal loop.
    // It gathers its findings in flags because QVERIFY leaves by a plain return, which a function
    // returning int cannot do.
    answers.modal(1457, [&](const ui::ModalUnderTest& t) {
      auto* w = static_cast<QWidget*>(t.widget);
      QWidget* add = ui::qt::find_control(w, 1295);
      ui::qt::set_control_text(w, 1300, QStringLiteral("relative"));
      const bool refused = !add->isEnabled();
      // The folder is typed with a closing slash, but IncludeList is expected to hold it without
      // one.
      ui::qt::set_control_text(w, 1300, QString::fromStdString((p.dir / "inc").string() + "/"));
      ui::qt::click_control(w, 1295);
      ui::qt::select_control(w, 12320, 1);
      ui::qt::set_control_text(w, 1307, QStringLiteral("__COMPILER_QCC513__"));
      // The compiler's own macro name leaves button 1303 disabled. The name BOARD with the value 2
      // is then accepted and stored as the single entry "BOARD=2".
      const bool reserved = !ui::qt::find_control(w, 1303)->isEnabled();
      ui::qt::set_control_text(w, 1307, QStringLiteral("BOARD"));
      ui::qt::set_control_text(w, 1309, QStringLiteral("2"));
      ui::qt::click_control(w, 1303);
      ui::qt::check_control(w, 1457, true);
      seen = refused && reserved && ui::qt::find_control(w, 1151) != nullptr;
      return t.press(ui::kOk) ? int{ui::kOk} : int{ui::kCancel};
    });
    QVERIFY(run_prepro_sheet(m, "Preprocessor", nullptr));
    QVERIFY(seen);
    QCOMPARE(r.IncludeList, std::vector<std::string>{(p.dir / "inc").string()});
    QCOMPARE(r.MacroList, std::vector<std::string>{"BOARD=2"});
    QCOMPARE(m.prepro_flag, 1);
  }

  void the_analysis_options_refuse_a_limit_out_of_range() {
    Project p;
    ui::TestAnswers answers;
    AnalysisOptionsCommand command(p.app, p.frame);
    AnalysisOptionDialog d(command.dialog(), "/no/tool/root", nullptr);
    namespace a = analysis_ids;
    QVERIFY(!d.control(a::kDirectSize)->isEnabled());  // the 742 family places nothing directly
    QVERIFY(!d.control(a::kCandidateButton)->isVisible() || !d.control(a::kCandidateButton)->isEnabled());
    // 40000 lies above the limit of 32767, which the message names.
    QVERIFY(ui::qt::set_control_text(&d, a::kInlineSize, QStringLiteral("40000")));
    answers.message(ui::kOk);
    QVERIFY(!d.press(ui::kOk));
    QCOMPARE(answers.messages().back(), ui::format_text(3701, "32767"));
    QVERIFY(focus_in(&d, a::kInlineSize));
    // Nor does the family change while the field is out of range.
    answers.message(ui::kOk);
    QVERIFY(ui::qt::select_control(&d, a::kFamily, FAMILY_513));
    // select_control still reports success, so the refusal shows only in the list having gone back
    // to the 742 family.
    QCOMPARE(d.get<QComboBox>(a::kFamily)->currentIndex(), int{FAMILY_742});
    QVERIFY(ui::qt::set_control_text(&d, a::kInlineSize, QStringLiteral("20")));
    QVERIFY(ui::qt::select_control(&d, a::kFamily, FAMILY_513));
    QVERIFY(d.control(a::kDirectSize)->isEnabled());
    QVERIFY(!d.control(a::kMemoryModel)->isHidden());
    QVERIFY(d.press(ui::kOk));
    command.finish();
    QCOMPARE(p.app.project.family, int{FAMILY_513});
    // The 20 was typed while the 742 family was selected, so finish() must leave it under that
    // family although the project now belongs to 513.
    QCOMPARE(p.app.project.analysis.InlineSentence[FAMILY_742], 20);
  }

  void the_level_dialog_clears_the_other_inline_choice() {
    Project p;
    // The dialog model gets the live compiler object and level 2, which is why the result is read
    // from LevelData[2] below.
    CCompOptLevelDlg m(*p.app.compilers[FAMILY_742], FAMILY_742, 2);
    ui::TestAnswers answers;
    bool ok = false;
    answers.modal(638, [&ok](const ui::ModalUnderTest& t) {
      auto* w = static_cast<QWidget*>(t.widget);
      ui::qt::check_control(w, 1150, true);  // all functions
      const bool listed_off = !ui::qt::find_control(w, 1159)->isEnabled() && !ui::qt::find_control(w, 1367)->isEnabled();
      // The choice for all functions must be cleared first, because while it is on, 1159 and 1367
      // are disabled.
      ui::qt::check_control(w, 1150, false);
      ui::qt::check_control(w, 1159, true);
      ui::qt::set_control_text(w, 1367, QStringLiteral("one, two\nthree"));
      ok = listed_off && !ui::qt::find_control(w, 1150)->isEnabled() && ui::qt::find_control(w, 1367)->isEnabled();
      return t.press(ui::kOk) ? int{ui::kOk} : int{ui::kCancel};
    });
    QVERIFY(run_level_dialog(m, " - qcc742s Compiler", nullptr));
    QVERIFY(ok);
    // The text is split at blanks and line ends only, so the comma stays part of "one,".
    QCOMPARE(p.app.compilers[FAMILY_742]->LevelData[2].SpecifyFuncs, (std::vector<std::string>{"one,", "two", "three"}));
  }

  void the_compiler_bar_menu_opens_beside_its_lists() {
    Project p;
    // The project is closed before the model and the bar are built, so the lists start out in
    // their disabled state.
    p.app.project_open = false;
    CComboToolBar model(p.app, p.frame);
    QToolBar bar;
    int menus = 0;
    // The factory counts its calls, which shows whether a right click asked for a menu at all. The
    // parent given to the menu owns it.
    ComboBar combo(model, &bar, [&menus](QWidget* parent) {
      ++menus;
      return new QMenu(parent);
    });
    bar.resize(900, 40);
    bar.show();
    // The clicks are aimed by geometry, so the bar has to be shown and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QComboBox* language = combo.list(combo_ids::kLanguage);
    QVERIFY(language != nullptr);
    QVERIFY(!combo.right_click(language->geometry().center()));
    QCOMPARE(menus, 0);
    // At 900 by 40 this point is (895, 20), close to the right edge and clear of the lists.
    QVERIFY(combo.right_click(QPoint(bar.width() - 5, bar.height() / 2)));
    QCOMPARE(menus, 1);
    if (combo.last_menu()) combo.last_menu()->close();
    // The lists follow the program: no open project, the view list off.
    QVERIFY(!combo.list(combo_ids::kView)->isEnabled());
    QVERIFY(!combo.list(combo_ids::kRp)->isEnabled());
    p.app.project_open = true;
    // The flag was set directly in the program object, so the bar is told to read it again.
    combo.update();
    QVERIFY(combo.list(combo_ids::kView)->isEnabled());
  }
};

}  // namespace cinspect

// QtTest finds the private slots through the meta-object. As the class is defined in a source
// file, the moc output has to be included here.
QTEST_MAIN(cinspect::CompOptViews)
#include "comp_opt_qt_test.moc"
