// The project pane offscreen: marks by click, Ctrl and Shift, the tabs,
// a double click opening a member, the summary dialog's counts, and the
// project dialogs refusing bad names and folders.
#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "checker/cverify/model/project/ids.h"
#include "checker/cverify/model/project/project_session.h"
#include "checker/cverify/model/project/resources.h"
#include "checker/cverify/model/resources.h"
#include "checker/cverify/qt/project/project_dialogs.h"
#include "checker/cverify/qt/project/project_pane.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "platform/profile_file.h"
#include "tests/scratch.h"

namespace cverify::project::qt {

namespace fs = std::filesystem;

namespace {

// Creates missing parent folders and replaces an existing file. The stream is a temporary, so the
// text is flushed and closed by the end of the statement.
void spill(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

// A project of three sources and two headers in a scratch folder, and its
// pane on the screen.
struct Fixture {
  // Builds bottom up: settings, application, session, files, then the pane. The configuration
  // folder is redirected before the store and application exist, so that they start out in the
  // scratch folder.
  Fixture() : dir(m513_test::unique_dir("cverify_pane")) {
    ::setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
    store = std::make_unique<plat::RegistryStore>(kRegistryRoot, (dir / "c.reg").string());
    app = std::make_unique<CheckerApp>(store.get());
    app->step_option_files();
    app->step_target();
    session = std::make_unique<ProjectSession>(*app, frame);
    // Stands in for the dialog: fills in the data and still runs the real check on it, so a bad
    // scratch path would refuse the project.
    session->new_project_dialog = [this](NewProjectData& d) {
      d.name = "demo";
      d.folder = (dir / "prj").string();
      return check_new_project(d).ok();
    };
    // Answers are queued before OnNewProject runs, since its questions have nobody to answer them.
    answers.message(ui::kYes);
    answers.message(ui::kOk);
    session->OnNewProject();
    std::vector<std::string> files;
    for (const char* n : {"a.c", "b.c", "c.c", "x.h", "y.h"}) {
      files.push_back((dir / "src" / n).string());
      // Each file holds one line with one comment, which the summary test later finds as its line
      // and comment counts.
      spill(files.back(), "int v; /* one */\n");
    }
    session->AddSourceFiles(files);
    pane = std::make_unique<ProjectPane>(*session, nullptr);
    pane->resize(260, 400);
    pane->open_source = [this](const std::string& p) { opened.push_back(p); };
    pane->show();
    // Lets the show and layout events run, so that the row rectangles used for clicks are real.
    QApplication::processEvents();
  }
  // The pane goes first, because its destructor still writes to the frame, which it reaches
  // through the session. The store is flushed while its folder exists, and the folder is removed
  // last.
  ~Fixture() {
    pane.reset();
    session.reset();
    store->flush();
    fs::remove_all(dir);
  }
  // Finds a file by its label in the tree, or gives kNoItem when there is none.
  TreeItem file(const std::string& label) const {
    for (TreeItem i : frame.source_tree().files())
      if (frame.source_tree().tree().text(i) == label) return i;
    return kNoItem;
  }
  // The point is in viewport coordinates, so events using it must be sent to the viewport and not
  // to the tree widget.
  QPoint at(const std::string& label) const {
    SourceTreeWidget* v = pane->source_view();
    const QRect r = v->visualRect(v->item_model()->index_of(file(label)));
    return {r.left() + 24, r.center().y()};  // on the label, whatever the row's width
  }
  void click(const std::string& label, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseClick(pane->source_view()->viewport(), Qt::LeftButton, mods, at(label));
  }
  // Lists marked labels in tree order, whatever order they were clicked in.
  std::string marks() const {
    std::string out;
    for (TreeItem i : frame.source_tree().files())
      if (frame.source_tree().marked(i)) out += (out.empty() ? "" : " ") + frame.source_tree().tree().text(i);
    return out;
  }

  fs::path dir;
  ui::TestAnswers answers;
  // Members are destroyed in reverse order, so the application goes before the store it holds a
  // pointer to.
  std::unique_ptr<plat::RegistryStore> store;
  std::unique_ptr<CheckerApp> app;
  CPrjFrame frame;
  std::unique_ptr<ProjectSession> session;
  std::unique_ptr<ProjectPane> pane;
  std::vector<std::string> opened;
};

}  // namespace

class ProjectPaneViews : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs this once before the other slots, so the texts and dialogs are registered before
  // any fixture needs them.
  void initTestCase() {
    register_resources();
    register_project_resources();
  }

  void clicks_mark() {
    Fixture f;
    // Adding the files leaves the first one marked without a click.
    QCOMPARE(QString::fromStdString(f.marks()), QStringLiteral("a.c"));
    f.click("b.c");
    f.click("x.h", Qt::ControlModifier);
    QCOMPARE(QString::fromStdString(f.marks()), QStringLiteral("b.c x.h"));
    f.click("y.h", Qt::ShiftModifier);
    // The range runs from b.c, the last plain click, and not from x.h: c.c is included, so the
    // Ctrl click did not move the range's start.
    QCOMPARE(QString::fromStdString(f.marks()), QStringLiteral("b.c c.c x.h y.h"));
    f.click("a.c");
    QCOMPARE(QString::fromStdString(f.marks()), QStringLiteral("a.c"));
  }

  void tabs_switch_pages() {
    Fixture f;
    QVERIFY(f.pane->source_view()->isVisible());
    // The tabs are painted, not widgets, so the click goes to the pane at the tab's rectangle.
    QTest::mouseClick(f.pane.get(), Qt::LeftButton, {}, f.pane->tab_rect(2).center());
    QVERIFY(f.pane->summary_view()->isVisible());
    QVERIFY(!f.pane->source_view()->isVisible());
    QTest::mouseClick(f.pane.get(), Qt::LeftButton, {}, f.pane->tab_rect(1).center());
    QVERIFY(f.pane->source_view()->isVisible());
    // Closed, the project leaves one tab: the second's place does nothing.
    f.session->CloseProject();
    QTest::mouseClick(f.pane.get(), Qt::LeftButton, {}, f.pane->tab_rect(2).center());
    QVERIFY(f.pane->source_view()->isVisible());
  }

  void double_click_opens() {
    Fixture f;
    // Leaves a.c and b.c marked, to show that the double click opens only c.c and reduces the
    // marks to it.
    f.click("b.c", Qt::ControlModifier);
    QTest::mouseDClick(f.pane->source_view()->viewport(), Qt::LeftButton, {}, f.at("c.c"));
    QCOMPARE(f.opened.size(), size_t(1));
    QCOMPARE(QString::fromStdString(f.opened[0]), QString::fromStdString((f.dir / "src/c.c").string()));
    QCOMPARE(QString::fromStdString(f.marks()), QStringLiteral("c.c"));
  }

  void file_summary_shows_its_counts() {
    Fixture f;
    CPrjSumTree& s = f.frame.summary_tree();
    const TreeItem item = s.tree().children(s.src_folder())[1];  // b.sum
    plat::ProfileFile sum(*s.path(item));
    // The existing file is read before three values are changed and saved, so its line and comment
    // counts stay as they were.
    sum.load();
    sum.set_int(kSummarySection, "Error", 3);
    sum.set_int(kSummarySection, "Warning", 4);
    sum.set_int(kSummarySection, "Information", 5);
    sum.save();
    QStringList seen;
    f.answers.modal(ids::kFileSummaryDialog, [&](const ui::ModalUnderTest& d) {
      auto* w = static_cast<QWidget*>(d.widget);
      // Collects the fields c900 to c905 in order. A missing field is skipped, which shortens the
      // list and fails the comparison.
      for (int i = 0; i < 6; ++i)
        if (auto* e = w->findChild<QLineEdit*>(QStringLiteral("c%1").arg(900 + i))) seen << e->text();
      return ui::kOk;
    });
    QTest::mouseClick(f.pane.get(), Qt::LeftButton, {}, f.pane->tab_rect(2).center());
    SummaryTreeWidget* v = f.pane->summary_view();
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->item_model()->index_of(item)).topLeft() + QPoint(24, 4));
    // Errors, lines, information, warnings, comment lines, the path.
    QCOMPARE(seen, (QStringList{"3", "1", "5", "4", "1", QString::fromStdString(*s.path(item))}));
  }

  void dialogs_refuse_bad_names_and_folders() {
    const fs::path dir = m513_test::unique_dir("cverify_dlgv");
    struct Case {
      QString name, folder;
      int message, focus;
    };
    const QString base = QString::fromStdString(dir.string());
    // Each case breaks one rule and keeps the other field acceptable, so the message and the
    // focused field can be tied to that rule.
    const Case cases[] = {
        {"", base + "/p", ids::kNameEmpty, kNameEdit},
        {"a|b", base + "/p", ids::kNameBad, kNameEdit},
        {"ok", "", ids::kFolderEmpty, kFolderEdit},
        {"ok", base + "//p", ids::kFolderBad, kFolderEdit},
        {"ok", "p/q", ids::kFolderNotAbsolute, kFolderEdit},
    };
    for (const Case& c : cases) {
      ui::TestAnswers answers;
      // Read while the dialog lives: its controls go with it.
      QString focused;
      // Starts as true so that the test also fails if the dialog never opens and the callback
      // never runs.
      bool closed = true;
      answers.modal(ids::kNewProjectDialog, [&](const ui::ModalUnderTest& d) {
        auto* w = static_cast<QWidget*>(d.widget);
        w->findChild<QLineEdit*>(QStringLiteral("c%1").arg(kNameEdit))->setText(c.name);
        w->findChild<QLineEdit*>(QStringLiteral("c%1").arg(kFolderEdit))->setText(c.folder);
        closed = d.press(ui::kOk);
        if (QWidget* f = w->focusWidget()) focused = f->objectName();
        // The refused dialog is still open; cancelling ends it and makes the run function return
        // false.
        return ui::kCancel;
      });
      answers.message(ui::kOk);
      NewProjectData d;
      QVERIFY(!run_new_project_dialog(d, dir.string() + "/", nullptr));
      QVERIFY(!closed);
      QCOMPARE(answers.messages().size(), size_t(1));
      QCOMPARE(QString::fromStdString(answers.messages()[0]), QString::fromLatin1(ui::text(c.message).data()));
      QCOMPARE(focused, QStringLiteral("c%1").arg(c.focus));
    }
    // The rename dialog refuses a dot.
    ui::TestAnswers answers;
    // Starts as true for the same reason as in the cases above.
    bool closed = true;
    answers.modal(ids::kRenameDialog, [&](const ui::ModalUnderTest& d) {
      static_cast<QWidget*>(d.widget)->findChild<QLineEdit*>(QStringLiteral("c%1").arg(kNameEdit))->setText("old.prj");
      closed = d.press(ui::kOk);
      return ui::kCancel;
    });
    answers.message(ui::kOk);
    std::string name;
    QVERIFY(!run_rename_dialog("demo", name, nullptr));
    QVERIFY(!closed);
    fs::remove_all(dir);
  }

  // Help of the new-project and convert dialogs asks the dialog's topic in
  // the help file's secondary window; the notice answers without the file.
  void project_dialogs_help_asks_their_topics() {
    const std::string before = ui::help_file();
    // The path does not exist, so pressing Help brings up the notice, while the request is still
    // recorded for the comparison.
    ui::set_help_file("/nowhere/lib/cverifye.hlp");
    struct Case {
      int dialog, help;
      unsigned context;
    };
    for (const Case c : {Case{ids::kNewProjectDialog, 236, 131894}, Case{ids::kConvertDialog, 404, 131903}}) {
      ui::TestAnswers answers;
      answers.modal(c.dialog, [&answers, &c](const ui::ModalUnderTest& d) {
        // The answer to the notice must be queued before the press, which raises it.
        answers.message(ui::kOk);
        d.press(c.help);
        return ui::kCancel;
      });
      NewProjectData d;
      if (c.dialog == ids::kNewProjectDialog) run_new_project_dialog(d, "/tmp/", nullptr);
      else run_convert_dialog(d, nullptr);
      QCOMPARE(answers.messages(), std::vector<std::string>{ui::no_help_notice("/nowhere/lib/cverifye.hlp")});
      QCOMPARE(ui::last_help_request().file, std::string("/nowhere/lib/cverifye.hlp>SUBW2"));
      QCOMPARE(ui::last_help_request().context, c.context);
    }
    ui::set_help_file(before);
  }

  void file_info_follows_the_file() {
    Fixture f;
    f.click("b.c");
    f.pane->ShowFileInfo();
    QVERIFY(f.pane->file_info()->isVisible());
    QCOMPARE(f.pane->file_info()->path_text(), QString::fromStdString((f.dir / "src/b.c").string()));
    QVERIFY(!f.pane->file_info()->time_text().isEmpty());
    // ShowFileInfo is not called again: the click alone changes the text, through the pane's
    // on_anchor_moved callback.
    f.click("x.h");
    QCOMPARE(f.pane->file_info()->path_text(), QString::fromStdString((f.dir / "src/x.h").string()));
    // A file that does not exist gets a fixed text in place of its time.
    const auto [path, time] = file_info_texts((f.dir / "gone.c").string());
    QCOMPARE(QString::fromStdString(time), QStringLiteral("was not found."));
  }
};

}  // namespace cverify::project::qt

// Supplies a main with a QApplication. The moc output is included below because the test class is
// declared in this source file.
QTEST_MAIN(cverify::project::qt::ProjectPaneViews)
#include "project_pane_qt_test.moc"
