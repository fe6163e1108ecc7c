// The project dialogs offscreen: the new-project dialog's refusals, its
// folder after Browse and a name change, and the configuration list.
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <filesystem>

#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/options/qt/project_dialogs.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "ide/manager/store/ide_project_import.h"
#include "tests/scratch.h"

namespace cinspect {

namespace fs = std::filesystem;

// Qt Test runs the private slots one after another as tests, with initTestCase ahead of the
// others, so the message texts are registered by the time a case looks one up through ui::text.
class ProjectDialogs : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { register_resources(); }

  void new_project_refuses_names_and_existing_folders() {
    const fs::path dir = m513_test::unique_dir("cinspect_dlg");
    fs::create_directories(dir / "taken");
    CNewProjectDlg model(dir.string());
    NewProjectDialog dialog(model, nullptr);
    ui::TestAnswers answers;
    struct Case {
      const char* name;
      int message;
    };
    // Each refused name makes press return false, and the newest message tells why. "a:b" and
    // "x/y" share 3498, a name of no characters gives 3209, and "taken" gives 3210 because that
    // folder was created above.
    for (const Case& c : {Case{"a:b", 3498}, Case{"x/y", 3498}, Case{"", 3209}, Case{"taken", 3210}}) {
      dialog.name_edit()->setText(QString::fromLatin1(c.name));
      // The answer has to be waiting before press, since the message is answered while press runs.
      answers.message(ui::kOk);
      QVERIFY2(!dialog.press(ui::kOk), c.name);
      // The first ten characters tell which text was shown, and the check does not depend on what
      // follows them.
      QCOMPARE(answers.messages().back().substr(0, 10), std::string(ui::text(c.message)).substr(0, 10));
    }
    QVERIFY(!fs::exists(dir / "a:b"));
    // A name whose project file could not be named is told as it is typed
    // and emptied; one that fits stays.
    answers.message(ui::kOk);
    const size_t told = answers.messages().size();
    dialog.name_edit()->setText(QString(static_cast<int>(CNewProjectDlg::kNameLimit) + 1, QLatin1Char('n')));
    // setText alone brought this message; OK was not pressed for it.
    QCOMPARE(answers.messages().size(), told + 1);
    QCOMPARE(answers.messages().back(), std::string(ui::text(3212)));
    QVERIFY(dialog.name_edit()->text().isEmpty());
    // Emptying the name also takes its part off the folder, which is the parent again.
    QCOMPARE(dialog.folder_edit()->text(), QString::fromStdString(dir.string()));
    // A name of exactly kNameLimit characters is still accepted, so the message count stays at
    // told + 1.
    dialog.name_edit()->setText(QString(static_cast<int>(CNewProjectDlg::kNameLimit), QLatin1Char('n')));
    QCOMPARE(answers.messages().size(), told + 1);
    QCOMPARE(dialog.name_edit()->text().size(), static_cast<int>(CNewProjectDlg::kNameLimit));
    dialog.name_edit()->setText(QStringLiteral("fresh"));
    QCOMPARE(dialog.folder_edit()->text(), QString::fromStdString((dir / "fresh").string()));
    QVERIFY(dialog.press(ui::kOk));
    QVERIFY(fs::is_directory(dir / "fresh"));
    fs::remove_all(dir);
  }

  void browse_then_rename_gives_one_separator() {
    const fs::path dir = m513_test::unique_dir("cinspect_dlg");
    fs::create_directories(dir / "parent");
    CNewProjectDlg model(dir.string());
    NewProjectDialog dialog(model, nullptr);
    dialog.name_edit()->setText(QStringLiteral("P"));
    ui::TestAnswers answers;
    // The answer ends in a separator, so plain joining would give parent//P.
    answers.file((dir / "parent").string() + "/");
    dialog.browse();
    QCOMPARE(dialog.folder_edit()->text(), QString::fromStdString((dir / "parent" / "P").string()));
    // The new name replaces the last part of the folder: parent/P turns into parent/Q, not
    // parent/P/Q.
    dialog.name_edit()->setText(QStringLiteral("Q"));
    QCOMPARE(dialog.folder_edit()->text(), QString::fromStdString((dir / "parent" / "Q").string()));
    // The root keeps its one separator.
    CNewProjectDlg root("/tmp");
    root.set_name("P");
    root.browsed("/");
    root.set_name("Q");
    QCOMPARE(QString::fromStdString(root.folder()), QStringLiteral("/Q"));
    fs::remove_all(dir);
  }

  void configuration_list_without_selection_answers_empty() {
    // The active name "None" is not among the two listed, so nothing is preselected.
    ide_project::Configurations f{{"Debug", "Release with a rather long configuration name"}, "None"};
    CPrjConfigSelectDlg model(f);
    QCOMPARE(model.selected, -1);
    ConfigSelectDialog dialog(model, nullptr);
    QCOMPARE(dialog.list()->count(), 2);
    QVERIFY(dialog.list()->selectedItems().isEmpty());
    QVERIFY(dialog.press(ui::kOk));
    QCOMPARE(QString::fromStdString(model.chosen()), QString());
    // The active one selected; OK answers it.
    f.active = "Debug";
    CPrjConfigSelectDlg active(f);
    ConfigSelectDialog chosen(active, nullptr);
    QVERIFY(chosen.press(ui::kOk));
    QCOMPARE(QString::fromStdString(active.chosen()), QStringLiteral("Debug"));
  }
};

}  // namespace cinspect

// QTEST_MAIN supplies main() and the application object that widgets need. The .moc include after
// it brings in the meta-object code, which a Q_OBJECT class declared in a .cpp file needs to link.
QTEST_MAIN(cinspect::ProjectDialogs)
#include "dialogs_qt_test.moc"
