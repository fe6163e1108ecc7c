// The compile-option dialog offscreen: each sub-dialog opens from its
// button, Cancel changes nothing, a sub-dialog's OK changes the dialog's
// record and nothing stored, and the summary window follows the family
// and closes on its OK.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "checker/cverify/model/check_options/check_store.h"
#include "checker/cverify/model/check_options/texts.h"
#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/compile_options/dialog_ids.h"
#include "checker/cverify/model/compile_options/dialog_texts.h"
#include "checker/cverify/model/resources.h"
#include "checker/cverify/qt/compile_options/compile_option_dialog.h"
#include "checker/cverify/model/ids.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/fields.h"
#include "platform/registry_store.h"
#include "tests/scratch.h"

namespace cverify::compopt {

namespace fs = std::filesystem;

namespace {

QStringList failures;
// QVERIFY returns from the function it stands in, which does not suit a step that owes the runner
// an end code. Failures are gathered here instead, the step goes on, and the test looks at the
// list once the dialog has closed.
#define CHECK(c) \
  if (!(c)) failures << QStringLiteral(#c " (line %1)").arg(__LINE__)

// A scratch program state for one test: a registry file, the profile over it and a host over the
// profile, all inside one unique folder. They are built in that order because each of the later
// two is given the one before.
struct Place {
  Place() : dir(m513_test::unique_dir("cverify_compopt_view")) {
    fs::create_directories(dir / "settings");
    fs::create_directories(dir / "root");
    registry = std::make_unique<plat::RegistryStore>(kRegistryRoot, (dir / "c.reg").string());
    profile = std::make_unique<plat::AppProfile>(registry.get());
    host = std::make_unique<chkopt::PlainCheckHost>(*profile);
    host->plain.settings_folder = (dir / "settings").string() + "/";
    host->root = (dir / "root").string();
  }
  // Members would be destroyed after this body, so the three are released by hand, users first,
  // before the folder with c.reg is removed.
  ~Place() {
    host.reset();
    profile.reset();
    registry.reset();
    fs::remove_all(dir);
  }
  // The dialog on a family through the runner, the step run while it shows.
  int run(int family, const std::function<int(CompileOptionDialog&)>& step) {
    // The failure list is shared by the whole program, so it starts empty for each run. The model
    // is new as well: what a dialog changed without storing is gone at the next run. The step is
    // queued under the main dialog's id before run() shows it, and its return value is the end
    // that run() reports.
    failures.clear();
    host->family = family;
    CCompOptDlg model(*host);
    CompileOptionDialog dialog(model, host->root, nullptr);
    answers.modal(ids::kMainDlg, [&](const ui::ModalUnderTest&) { return step(dialog); });
    return dialog.run();
  }
  // Loads a fresh store from the host's options, so it tells what has been saved, not what an open
  // dialog holds in its record.
  CompileOptionStore stored() {
    CompileOptionStore s(host->options());
    s.load_all();
    return s;
  }
  fs::path dir;
  std::unique_ptr<plat::RegistryStore> registry;
  std::unique_ptr<plat::AppProfile> profile;
  std::unique_ptr<chkopt::PlainCheckHost> host;
  ui::TestAnswers answers;
};

// The template ids of the modal dialogs asked so far.
std::vector<int> modals(const ui::TestAnswers& a) {
  // Kept in the order asked, with messages and other kinds left out, so a test can compare the
  // whole sequence at once.
  std::vector<int> out;
  for (const auto& q : a.asked())
    if (q.kind == ui::AnswerQueue::Asked::Kind::kModal) out.push_back(q.template_id);
  return out;
}

}  // namespace

class CompileOptionViews : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls this once before the first test. The texts must be registered by then, since the
  // tests compare captions and notices.
  void initTestCase() {
    register_resources();
    chkopt::register_check_option_texts();
    register_dialog_texts();
  }
  void every_sub_dialog_opens_from_its_button_and_cancel_changes_nothing();
  void a_sub_dialogs_ok_writes_the_record_only();
  void summary_follows_a_family_switch_and_closes_on_ok();
  void help_asks_the_checkers_help_file_and_says_when_it_is_missing();
  void each_detail_and_output_dialog_has_its_own_help_button();
};

void CompileOptionViews::every_sub_dialog_opens_from_its_button_and_cancel_changes_nothing() {
  struct Case {
    int family;
    std::vector<int> opened;  // by 202, 203, 204, 205
  };
  // The last family lists one dialog: its first three buttons are pressed too and must open
  // nothing, which leaves the main dialog and the sheet as its full sequence.
  const Case cases[] = {
      {k742, {ids::kLanguageDlg, ids::kLevelDlg742, ids::kOutputDlg742, ids::kPreproSheet}},
      {k513, {ids::kLanguageDlg, ids::kLevelDlg513, ids::kOutputDlg513, ids::kPreproSheet}},
      {k318, {ids::kLanguageDlg, ids::kLevelDlg318, ids::kOutputDlg318, ids::kPreproSheet}},
      {kAnsi32, {ids::kPreproSheet}},
  };
  for (const Case& c : cases) {
    Place p;
    const CompileOptionStore before = p.stored();
    const int end = p.run(c.family, [&](CompileOptionDialog& d) {
      // The Cancel answers are queued in the order of the presses. None pending afterwards means
      // that each expected dialog did open.
      for (int id : c.opened) p.answers.modal(id, ui::kCancel);
      for (int b : {ids::kLanguageButton, ids::kLevelButton, ids::kOutputButton, ids::kPreproButton})
        ui::qt::click_control(&d, b);
      CHECK(p.answers.pending() == 0);
      return ui::kCancel;
    });
    QCOMPARE(end, int(ui::kCancel));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    // The main dialog is itself asked through the runner, so it comes first.
    std::vector<int> expected = {ids::kMainDlg};
    expected.insert(expected.end(), c.opened.begin(), c.opened.end());
    QCOMPARE(modals(p.answers), expected);
    const CompileOptionStore after = p.stored();
    QVERIFY(after.m_opt742 == before.m_opt742 && after.m_opt513 == before.m_opt513 &&
            after.m_opt318 == before.m_opt318 && after.m_optAnsi32 == before.m_optAnsi32);
  }
}

void CompileOptionViews::a_sub_dialogs_ok_writes_the_record_only() {
  Place p;
  // The stored values are read before the dialog opens, so the test flips whatever is there and
  // does not depend on a particular default.
  const int level = p.stored().m_opt513.OptimizeLevel;
  const int eopt = p.stored().m_opt513.OptLev[static_cast<size_t>(level)].OptEopt;
  p.run(k513, [&](CompileOptionDialog& d) {
    p.answers.modal(ids::kLevelDlg513, [&](const ui::ModalUnderTest& m) {
      auto* w = static_cast<QWidget*>(m.widget);
      CHECK(w->windowTitle().endsWith(QStringLiteral(" - qcc513s Compiler")));
      // Ticks the box when the stored value is 0 and clears it otherwise, so the record must end
      // at the opposite: 0 gives 1, and 1 gives 0.
      ui::qt::check_control(w, ids::kEopt, eopt == 0);
      return int(ui::kOk);
    });
    ui::qt::click_control(&d, ids::kLevelButton);
    CHECK(d.model().store().m_opt513.OptLev[static_cast<size_t>(level)].OptEopt == (eopt == 0 ? 1 : 0));
    // The sub-dialog's OK has changed the record inside the model, while a fresh load still finds
    // the old value.
    CHECK(p.stored().m_opt513.OptLev[static_cast<size_t>(level)].OptEopt == eopt);
    // The sheet's switch reaches the record on its OK, and only then.
    p.answers.modal(ids::kPreproSheet, [&](const ui::ModalUnderTest& m) {
      auto* w = static_cast<QWidget*>(m.widget);
      w->findChild<QCheckBox*>(QStringLiteral("c%1").arg(ids::kCppComment))->click();
      // The click has changed the check box alone; the record stays 0 until the sheet's OK copies
      // it, and the check after the sheet closes expects 1.
      CHECK(d.model().store().m_opt513.CppComment == 0);
      return int(ui::kOk);
    });
    ui::qt::click_control(&d, ids::kPreproButton);
    CHECK(d.model().store().m_opt513.CppComment == 1);
    CHECK(p.stored().m_opt513.CppComment == 0);
    return ui::kCancel;
  });
  QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
  // The main dialog ended with Cancel, so the flipped level option must not have been saved on the
  // way out either.
  QCOMPARE(p.stored().m_opt513.OptLev[static_cast<size_t>(level)].OptEopt, eopt);
}

void CompileOptionViews::summary_follows_a_family_switch_and_closes_on_ok() {
  Place p;
  p.run(k742, [&](CompileOptionDialog& d) {
    auto* button = d.findChild<QPushButton*>(QStringLiteral("c%1").arg(ids::kCommandLineButton));
    const QString caption = button->text();
    ui::qt::click_control(&d, ids::kCommandLineButton);
    SummaryWindow* s = d.summary();
    CHECK(s != nullptr && s->isVisible());
    // CHECK does not leave the step, so a missing window has to end it here before s is used.
    if (!s) return int(ui::kCancel);
    auto* items = s->findChild<QListWidget*>(QStringLiteral("c%1").arg(ids::kItems));
    CHECK(items->count() == 10);
    CHECK(button->text() != caption);
    // The summary is modeless, so the main dialog still takes input while it is open. After the
    // switch from k742 to k513 and another press of the button, the same window must be there, its
    // item count gone from 10 to 13 and its title naming the new family.
    ui::qt::select_control(&d, ids::kTarget, k513);
    ui::qt::click_control(&d, ids::kCommandLineButton);
    CHECK(d.summary() == s);
    CHECK(items->count() == 13);
    CHECK(s->model().family() == k513);
    CHECK(s->windowTitle().endsWith(QStringLiteral(" - qcc513s Compiler")));
    // The window goes with this press, so s is not used after it; summary() must be null and the
    // button must carry its first caption again.
    s->press(ui::kOk);
    CHECK(d.summary() == nullptr);
    CHECK(button->text() == caption);
    return int(ui::kCancel);
  });
  QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

// The checker's start names its help file; Help asks it in its secondary
// window, and the checker's notice answers while the file is not there.
void CompileOptionViews::help_asks_the_checkers_help_file_and_says_when_it_is_missing() {
  Place p;
  CheckerApp app(p.registry.get());
  // The program path is given as bin/cverify under the scratch folder, and the help file is
  // expected in lib beside bin, with the name that belongs to language C.
  const ProgramPlace place{(p.dir / "bin" / "cverify").string(), "", "C"};
  app.step_install_folder(place);
  app.step_language(place);
  const std::string file = (p.dir / "lib" / "cverifye.hlp").string();
  QCOMPARE(app.m_strHelpFile, file);
  // An answer for the notice is queued only when one is expected, so the answers and the messages
  // can be checked exactly.
  auto press_help = [&p](int family, bool notice) {
    p.run(family, [&p, notice](CompileOptionDialog& d) {
      if (notice) p.answers.message(ui::kOk);
      ui::qt::click_control(&d, ids::kHelpButton);
      return int(ui::kCancel);
    });
  };
  press_help(k513, true);
  QCOMPARE(p.answers.messages(), std::vector<std::string>{ui::format_text(cverify::ids::kNoHelp, file)});
  // The file now exists, though it holds no real help: its presence is enough to keep the notice
  // away.
  fs::create_directories(p.dir / "lib");
  std::ofstream(file) << "help";
  // Drops the first run's notice, so the empty message list below speaks for the second press
  // alone.
  p.answers.clear();
  press_help(k742, false);
  QVERIFY(p.answers.messages().empty());
  const ui::HelpRequest& r = ui::last_help_request();
  // The request carries the secondary window's name after the file name, joined by ">".
  QCOMPARE(r.file, file + ">SUBW2");
  QCOMPARE(r.context, ids::kMainHelp);
}

// Each family's detail and output dialog answers Help on its own button
// with its own topic (0x20000 plus its template).
void CompileOptionViews::each_detail_and_output_dialog_has_its_own_help_button() {
  // The help column is the id of the Help button inside the sub-dialog, which differs from case to
  // case.
  struct Case {
    int family, button, dialog, help;
  };
  const Case cases[] = {
      {k742, ids::kLevelButton, ids::kLevelDlg742, 242},   {k513, ids::kLevelButton, ids::kLevelDlg513, 239},
      {k318, ids::kLevelButton, ids::kLevelDlg318, 400},   {k742, ids::kOutputButton, ids::kOutputDlg742, 243},
      {k513, ids::kOutputButton, ids::kOutputDlg513, 240}, {k318, ids::kOutputButton, ids::kOutputDlg318, 238},
  };
  for (const Case& c : cases) {
    Place p;
    // Stays false both when the sub-dialog never opens and when it has no such button, so one
    // check after the run covers both.
    bool clicked = false;
    p.run(c.family, [&](CompileOptionDialog& d) {
      p.answers.modal(c.dialog, [&](const ui::ModalUnderTest& m) {
        p.answers.message(ui::kOk);  // no help file here: the notice
        clicked = ui::qt::click_control(static_cast<QWidget*>(m.widget), c.help);
        return int(ui::kCancel);
      });
      ui::qt::click_control(&d, c.button);
      return int(ui::kCancel);
    });
    QVERIFY2(clicked, qPrintable(QStringLiteral("no Help button %1 in dialog %2").arg(c.help).arg(c.dialog)));
    QCOMPARE(ui::last_help_request().context, 0x20000u + static_cast<unsigned>(c.dialog));
  }
}

}  // namespace cverify::compopt

// The .moc include below has to stay, because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(cverify::compopt::CompileOptionViews)
#include "compile_option_dialog_test.moc"
