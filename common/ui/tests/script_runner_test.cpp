// The script's quit, and a close asked of the main window, while a modal
// dialog is still up: the window must outlive every modal loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

#include "common/ui/model/busy.h"
#include "common/ui/model/script.h"
#include "common/ui/qt/line_list_view.h"
#include "common/ui/qt/runner.h"

namespace {

// A main window that notes whether a dialog was still running under it
// when its close went through.
class Owner : public QWidget {
 public:
  bool in_dialog = false;
  bool closed = false;
  bool closed_under_dialog = false;
  bool guard_close = false;  // asks the runner first, as the IDE's window does

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (guard_close && !ui::qt::close_after_modals(this)) {
      e->ignore();
      return;
    }
    closed = true;
    closed_under_dialog = in_dialog;
    e->accept();
  }
};

// Runs the application's loop until something quits it (a guard ends a
// loop that would hang).
void run_loop() {
  // Only the test ends the loop: not the last window's close.
  QApplication::setQuitOnLastWindowClosed(false);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, qApp, &QApplication::quit);
  guard.start(15000);
  QApplication::exec();
  QApplication::setQuitOnLastWindowClosed(true);
  EXPECT_TRUE(guard.isActive()) << "the loop was ended by the guard";
}

struct ScriptedDialog {
  QDialog dialog;
  int result = 0;
};

// Opens the dialog once the command's step is over, as a menu's Return
// does: the script's later steps are already on their way.
void open_later(Owner& owner, ScriptedDialog& d, bool through_runner) {
  QTimer::singleShot(0, &owner, [&owner, &d, through_runner] {
    owner.in_dialog = true;
    if (through_runner) {
      ui::ModalRequest r;
      r.template_id = 900;
      r.widget = &d.dialog;
      r.press = [&d](int b) {
        d.dialog.done(b == ui::kOk ? QDialog::Accepted : QDialog::Rejected);
        return true;
      };
      d.result = ui::runner().modal(r);
    } else {
      d.result = d.dialog.exec() == QDialog::Accepted ? ui::kOk : ui::kCancel;
    }
    owner.in_dialog = false;
  });
}

struct QuitCase {
  const char* name;
  const char* script;
  bool through_runner;  // answered by the script; else a plain modal loop
  int result;           // the button that ended the dialog
};

class ScriptQuit : public ::testing::TestWithParam<QuitCase> {};

TEST_P(ScriptQuit, TheWindowClosesOnlyOnceTheDialogIsOver) {
  const QuitCase& c = GetParam();
  const QString shot = QDir::temp().filePath(QStringLiteral("script_quit_%1.png").arg(QCoreApplication::applicationPid()));
  std::string text = c.script;
  if (const size_t at = text.find("SHOT"); at != std::string::npos) text.replace(at, 4, shot.toStdString());
  ui::ScriptParse p = ui::parse_script(text);
  ASSERT_TRUE(p.error.empty()) << p.error;
  Owner owner;
  owner.resize(200, 100);
  owner.show();
  ScriptedDialog d;
  ui::qt::ScriptRunner runner(std::move(p.steps), &owner, [&](int id) {
    if (id == 1) open_later(owner, d, c.through_runner);
  });
  ui::Runner* previous = ui::set_runner(&runner);
  runner.start();
  run_loop();
  ui::set_runner(previous);
  QFile::remove(shot);
  EXPECT_TRUE(owner.closed);
  EXPECT_FALSE(owner.closed_under_dialog);
  EXPECT_FALSE(owner.in_dialog) << "the dialog's caller never came back";
  EXPECT_EQ(d.result, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ScriptQuit,
    ::testing::Values(
        // The answer's shot lets the quit step come round before the
        // answer's button is pressed.
        QuitCase{"AnswerTakingAShot", "answer dialog 900 shot SHOT ok\ncommand 1\nquit\n", true, ui::kOk},
        QuitCase{"ScriptEndsUnderTheAnswer", "answer dialog 900 shot SHOT ok\ncommand 1\n", true, ui::kOk},
        // A modal loop no answer ends is ended as Escape ends it.
        QuitCase{"UnansweredModalLoop", "command 1\nwait 100\nquit\n", false, ui::kCancel}),
    [](const ::testing::TestParamInfo<QuitCase>& i) { return std::string(i.param.name); });

// An until step holds the script until the text shows, in a label the
// program fills later; one whose text never shows is told and the script
// ends there: no step after it runs on windows in another state.
TEST(ScriptUntil, TheNextStepWaitsForTheTextAndABoundThatPassesIsTold) {
  for (const bool shows : {true, false}) {
    Owner owner;
    auto* label = new QLabel(&owner);
    owner.show();
    if (shows) QTimer::singleShot(300, &owner, [label] { label->setText(QStringLiteral("Build: 0 warnings, all done")); });
    ui::ScriptParse p =
        ui::parse_script(shows ? "until 10000 0 warnings, all\ncommand 1\nquit\n" : "until 100 never\ncommand 1\nquit\n");
    ASSERT_TRUE(p.error.empty()) << p.error;
    QString seen = QStringLiteral("not run");
    ui::qt::ScriptRunner runner(std::move(p.steps), &owner, [&](int) { seen = label->text(); });
    testing::internal::CaptureStderr();
    runner.start();
    run_loop();
    const std::string told = testing::internal::GetCapturedStderr();
    if (shows) {
      EXPECT_EQ(seen.toStdString(), "Build: 0 warnings, all done");
      EXPECT_EQ(told, "");
    } else {
      EXPECT_EQ(seen.toStdString(), "not run") << "a step ran after a wait in vain";
      EXPECT_NE(told.find("line 1: \"never\" did not show within 100 ms"), std::string::npos) << told;
    }
  }
}

// What a wait waits for comes later, as a busy program's windows do: the
// step after it runs once it is there; a wait for what never comes is told
// and the step after it never runs. A pop-up menu of the items a person
// reads (the & marks left out), a busy line that goes, a sub-window's
// title.
struct LaterCase {
  const char* name;
  const char* wait;  // the wait step, its bound left to the case
  std::function<void(QWidget& owner)> later;  // what the program does meanwhile
  std::function<bool(QWidget& owner)> state;  // what the next step must find
  bool comes;
  const char* told;
};

class ScriptLater : public ::testing::TestWithParam<LaterCase> {};

TEST_P(ScriptLater, TheNextStepRunsOnceTheStateIsThere) {
  const LaterCase& c = GetParam();
  Owner owner;
  owner.resize(300, 200);
  auto* label = new QLabel(QStringLiteral("Building app..."), &owner);
  label->setObjectName(QStringLiteral("busy"));
  auto* area = new QMdiArea(&owner);
  area->setObjectName(QStringLiteral("area"));
  area->move(0, 30);
  auto* menu = new QMenu(&owner);
  menu->setObjectName(QStringLiteral("menu"));
  menu->addAction(QStringLiteral("&Build"));
  menu->addAction(QStringLiteral("Add &Member(s)..."));
  owner.show();
  // The windows that are to close are open from the start.
  if (std::string(c.wait).rfind("until-closed", 0) == 0) menu->popup(owner.mapToGlobal(QPoint(20, 20)));
  QTimer::singleShot(300, &owner, [&owner, &c] { c.later(owner); });
  ui::ScriptParse p = ui::parse_script(std::string(c.wait) + "\ncommand 1\nquit\n");
  ASSERT_TRUE(p.error.empty()) << p.error;
  int ran = 0;
  bool found = false;
  ui::qt::ScriptRunner runner(std::move(p.steps), &owner, [&](int) {
    ++ran;
    found = c.state(owner);
  });
  testing::internal::CaptureStderr();
  runner.start();
  run_loop();
  const std::string told = testing::internal::GetCapturedStderr();
  menu->close();
  if (c.comes) {
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(found) << "the step ran before the state was there";
    EXPECT_EQ(told.find("did not show"), std::string::npos) << told;
  } else {
    EXPECT_EQ(ran, 0) << "a step ran after a wait in vain";
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
  }
}

QMenu* menu_of(QWidget& owner) { return owner.findChild<QMenu*>(QStringLiteral("menu")); }

// Sub-windows "first", "second"... of the owner's work area, shown.
QMdiArea* add_sub_windows(QWidget& owner, int count) {
  auto* area = owner.findChild<QMdiArea*>(QStringLiteral("area"));
  const char* names[] = {"first", "second", "third"};
  for (int i = 0; i < count && i < 3; ++i) {
    QMdiSubWindow* sub = area->addSubWindow(new QWidget);
    sub->setObjectName(QString::fromLatin1(names[i]));
    sub->resize(120, 80);
    sub->show();
  }
  return area;
}

QMdiSubWindow* sub_window(QWidget& owner, const char* name) {
  return owner.findChild<QMdiSubWindow*>(QString::fromLatin1(name));
}

INSTANTIATE_TEST_SUITE_P(
    Waits, ScriptLater,
    ::testing::Values(
        LaterCase{"MenuWithTheItem", "until-menu 10000 Add Member(s)...",
                  [](QWidget& o) { menu_of(o)->popup(o.mapToGlobal(QPoint(20, 20))); },
                  [](QWidget& o) { return menu_of(o)->isVisible(); }, true, ""},
        LaterCase{"AnyMenu", "until-menu 10000", [](QWidget& o) { menu_of(o)->popup(o.mapToGlobal(QPoint(20, 20))); },
                  [](QWidget& o) { return menu_of(o)->isVisible(); }, true, ""},
        LaterCase{"AnotherMenu", "until-menu 600 Remove", [](QWidget& o) { menu_of(o)->popup(o.mapToGlobal(QPoint(20, 20))); },
                  [](QWidget&) { return false; }, false, "line 1: a pop-up menu with \"Remove\" did not show within 600 ms"},
        LaterCase{"NoMenu", "until-menu 400", [](QWidget&) {}, [](QWidget&) { return false; }, false,
                  "line 1: a pop-up menu did not show within 400 ms"},
        LaterCase{"BusyLineGoes", "until-gone 10000 Building app",
                  [](QWidget& o) { o.findChild<QLabel*>(QStringLiteral("busy"))->setText(QStringLiteral("Build done")); },
                  [](QWidget& o) { return o.findChild<QLabel*>(QStringLiteral("busy"))->text() == QStringLiteral("Build done"); },
                  true, ""},
        LaterCase{"BusyLineStays", "until-gone 400 Building app", [](QWidget&) {}, [](QWidget&) { return false; }, false,
                  "line 1: the end of \"Building app\" did not show within 400 ms"},
        LaterCase{"WindowCloses", "until-closed 10000 menu",
                  [](QWidget& o) { menu_of(o)->close(); }, [](QWidget& o) { return !menu_of(o)->isVisible(); }, true,
                  ""},
        LaterCase{"WindowOpens", "until-open 10000 menu",
                  [](QWidget& o) { menu_of(o)->popup(o.mapToGlobal(QPoint(20, 20))); },
                  [](QWidget& o) { return menu_of(o)->isVisible(); }, true, ""},
        LaterCase{"WindowNeverOpens", "until-open 400 menu", [](QWidget&) {}, [](QWidget&) { return false; }, false,
                  "line 1: the window menu did not show within 400 ms"},
        LaterCase{"ListDroppedDown", "until-menu 10000 mean",
                  [](QWidget& o) {
                    auto* list = new QWidget(&o, Qt::Popup);
                    list->setObjectName(QStringLiteral("list"));
                    (new QLabel(QStringLiteral("average, mean"), list))->show();
                    list->show();
                  },
                  [](QWidget& o) { return o.findChild<QWidget*>(QStringLiteral("list"))->isVisible(); }, true, ""},
        LaterCase{"WindowStays", "until-closed 400 menu", [](QWidget&) {}, [](QWidget&) { return false; }, false,
                  "line 1: the close of menu did not show within 400 ms"},
        LaterCase{"SubWindowTitle", "until 10000 Memory [2]",
                  [](QWidget& o) {
                    auto* area = o.findChild<QMdiArea*>(QStringLiteral("area"));
                    QMdiSubWindow* sub = area->addSubWindow(new QWidget);
                    sub->setWindowTitle(QStringLiteral("Memory [2]"));
                    sub->show();
                  },
                  [](QWidget& o) { return !o.findChild<QMdiArea*>(QStringLiteral("area"))->subWindowList().isEmpty(); }, true,
                  ""},
        LaterCase{"SubWindowOpens", "until-open 10000 debugWindow4111",
                  [](QWidget& o) {
                    auto* area = o.findChild<QMdiArea*>(QStringLiteral("area"));
                    QMdiSubWindow* sub = area->addSubWindow(new QWidget);
                    sub->setObjectName(QStringLiteral("debugWindow4111"));
                    sub->show();
                  },
                  [](QWidget& o) { return !o.findChild<QMdiArea*>(QStringLiteral("area"))->subWindowList().isEmpty(); }, true,
                  ""},
        LaterCase{"LogLine", "until 10000 The check of all files is complete.",
                  [](QWidget& o) {
                    auto* log = new ui::qt::LineListView(ui::LineList::kNoCapacity, &o);
                    log->setObjectName(QStringLiteral("log"));
                    log->move(0, 100);
                    log->show();
                    log->list().append("The check of all files is complete.");
                  },
                  [](QWidget& o) { return o.findChild<ui::qt::LineListView*>(QStringLiteral("log")) != nullptr; }, true,
                  ""},
        LaterCase{"SubWindowComesToTheFront", "until-active 10000 second",
                  [](QWidget& o) { add_sub_windows(o, 2)->setActiveSubWindow(sub_window(o, "second")); },
                  [](QWidget& o) { return sub_window(o, "second") == o.findChild<QMdiArea*>()->activeSubWindow(); }, true,
                  ""},
        LaterCase{"AnotherSubWindowStaysInFront", "until-active 400 second",
                  [](QWidget& o) { add_sub_windows(o, 2)->setActiveSubWindow(sub_window(o, "first")); },
                  [](QWidget&) { return false; }, false, "line 1: the active sub-window second did not show within 400 ms"}),
    [](const ::testing::TestParamInfo<LaterCase>& i) { return std::string(i.param.name); });

// A widget that counts the keys it gets.
class Keys : public QWidget {
 public:
  explicit Keys(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
  int keys = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// Keys meant for a tree go to it only once it has the focus: the focus
// comes to it later (a page the program fills), and a pop-up menu open
// over it takes the keys, so the wait goes on until the menu is gone.
TEST(ScriptFocus, KeysWaitForTheWidgetToHaveTheFocus) {
  for (const bool comes : {true, false}) {
    SCOPED_TRACE(comes ? "the focus comes" : "the focus stays");
    Owner owner;
    owner.resize(300, 200);
    auto* first = new Keys(&owner);
    first->setObjectName(QStringLiteral("first"));
    auto* page = new QWidget(&owner);
    page->setObjectName(QStringLiteral("page"));
    auto* tree = new Keys(page);
    tree->setObjectName(QStringLiteral("tree"));
    auto* menu = new QMenu(&owner);
    menu->addAction(QStringLiteral("Open"));
    owner.show();
    first->setFocus();
    QTimer::singleShot(200, &owner, [&] { menu->popup(owner.mapToGlobal(QPoint(10, 10))); });
    if (comes) {
      QTimer::singleShot(300, &owner, [tree] { tree->setFocus(); });
      QTimer::singleShot(600, &owner, [menu] { menu->close(); });
    }
    ui::ScriptParse p = ui::parse_script(comes ? "until-focus 10000 page/tree\nkey Down\nkey Down\nquit\n"
                                               : "until-focus 700 page/tree\nkey Down\nquit\n");
    ASSERT_TRUE(p.error.empty()) << p.error;
    ui::qt::ScriptRunner runner(std::move(p.steps), &owner, [](int) {});
    testing::internal::CaptureStderr();
    runner.start();
    run_loop();
    const std::string told = testing::internal::GetCapturedStderr();
    menu->close();
    EXPECT_EQ(first->keys, 0) << "a key went to the widget before";
    EXPECT_EQ(tree->keys, comes ? 2 : 0);
    if (comes) EXPECT_EQ(told.find("did not show"), std::string::npos) << told;
    else EXPECT_NE(told.find("line 1: the focus on page/tree did not show within 700 ms"), std::string::npos) << told;
  }
}

// An until-file step holds the script until the program's log has grown.
TEST(ScriptUntil, TheNextStepWaitsForTheFileToGrow) {
  const QString log = QDir::temp().filePath(QStringLiteral("script_until_%1.log").arg(QCoreApplication::applicationPid()));
  QFile::remove(log);
  Owner owner;
  owner.show();
  QTimer::singleShot(300, &owner, [log] {
    QFile f(log);
    if (f.open(QIODevice::WriteOnly)) f.write("0123456789");
  });
  ui::ScriptParse p = ui::parse_script("until-file 10000 10 " + log.toStdString() + "\ncommand 1\nquit\n");
  ASSERT_TRUE(p.error.empty()) << p.error;
  qint64 seen = -1;
  ui::qt::ScriptRunner runner(std::move(p.steps), &owner, [&](int) { seen = QFileInfo(log).size(); });
  runner.start();
  run_loop();
  QFile::remove(log);
  EXPECT_EQ(seen, 10);
}

// An until-holds step holds the script until the file, there before,
// holds the text: the program writes it anew.
TEST(ScriptUntil, TheNextStepWaitsForTheFileToHoldTheText) {
  const QString file = QDir::temp().filePath(QStringLiteral("script_holds_%1.ini").arg(QCoreApplication::applicationPid()));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Base]\n");
  }
  Owner owner;
  owner.show();
  QTimer::singleShot(300, &owner, [file] {
    QFile f(file);
    if (f.open(QIODevice::WriteOnly)) f.write("[Base]\nCount=2\n");
  });
  ui::ScriptParse p = ui::parse_script("until-holds 10000 " + file.toStdString() + " Count=2\ncommand 1\nquit\n");
  ASSERT_TRUE(p.error.empty()) << p.error;
  qint64 seen = -1;
  ui::qt::ScriptRunner runner(std::move(p.steps), &owner, [&](int) { seen = QFileInfo(file).size(); });
  runner.start();
  run_loop();
  QFile::remove(file);
  EXPECT_EQ(seen, 15);
}

// A question asked before the script has come to its answer waits for it,
// the script going on meanwhile (a busy program's box comes before the
// step that answers it), and the step after the answer runs only once the
// question has taken it: a box a command's step asks, one the program's
// loop asks later, and a dialog.
struct LateAnswerCase {
  const char* script;
  enum class Ask { kBoxInStep, kBoxLater, kDialogLater } ask;
  int result;
};

TEST(ScriptAnswers, AQuestionWaitsForTheAnswerTheScriptGivesLater) {
  using Ask = LateAnswerCase::Ask;
  const LateAnswerCase cases[] = {
      {"command 1\nwait 100\nanswer message no\ncommand 2\nquit\n", Ask::kBoxInStep, ui::kNo},
      {"command 1\nwait 100\nanswer message yes\ncommand 2\nquit\n", Ask::kBoxLater, ui::kYes},
      {"command 1\nwait 100\nanswer dialog 900 ok\ncommand 2\nquit\n", Ask::kDialogLater, ui::kOk},
  };
  for (const LateAnswerCase& c : cases) {
    SCOPED_TRACE(c.script);
    ui::ScriptParse p = ui::parse_script(c.script);
    ASSERT_TRUE(p.error.empty()) << p.error;
    Owner owner;
    owner.show();
    ScriptedDialog d;
    int got = -1;
    bool taken_before_next = false;
    auto ask = [&got] { got = ui::runner().message_box("Go on?", ui::Icon::kQuestion, ui::Buttons::kYesNo); };
    ui::qt::ScriptRunner runner(std::move(p.steps), &owner, [&](int id) {
      if (id == 2) {
        taken_before_next = (c.ask == Ask::kDialogLater ? d.result : got) == c.result;
        return;
      }
      if (c.ask == Ask::kBoxInStep) ask();
      else if (c.ask == Ask::kBoxLater) QTimer::singleShot(0, &owner, ask);
      else open_later(owner, d, true);
    });
    ui::Runner* previous = ui::set_runner(&runner);
    runner.start();
    run_loop();
    ui::set_runner(previous);
    EXPECT_EQ(c.ask == Ask::kDialogLater ? d.result : got, c.result);
    EXPECT_TRUE(taken_before_next) << "the step after the answer ran before the question took it";
  }
}

// A font chooser a command opens takes the font answer the script gives
// after the command (or its Cancel), as a box does: the command's caller
// gets the face, size and styles the script named.
TEST(ScriptAnswers, AFontChooserTakesTheScriptsFontAnswer) {
  struct Case {
    const char* script;
    std::optional<ui::FontChoice> want;
  };
  const Case cases[] = {
      {"command 1\nwait 100\nanswer font 12 bold DejaVu Sans Mono\ncommand 2\nquit\n",
       ui::FontChoice{"DejaVu Sans Mono", 12, true, false}},
      {"command 1\nanswer font cancel\ncommand 2\nquit\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ui::ScriptParse p = ui::parse_script(c.script);
    ASSERT_TRUE(p.error.empty()) << p.error;
    Owner owner;
    owner.show();
    bool asked = false, taken_before_next = false;
    std::optional<ui::FontChoice> got;
    ui::qt::ScriptRunner runner(std::move(p.steps), &owner, [&](int id) {
      if (id == 2) {
        taken_before_next = asked;
        return;
      }
      got = ui::runner().font_dialog(ui::FontChoice{"Sans Serif", 9});
      asked = true;
    });
    ui::Runner* previous = ui::set_runner(&runner);
    runner.start();
    run_loop();
    ui::set_runner(previous);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(taken_before_next) << "the step after the answer ran before the chooser took it";
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (got) {
      EXPECT_EQ(got->face, c.want->face);
      EXPECT_EQ(got->point_size, c.want->point_size);
      EXPECT_EQ(got->bold, c.want->bold);
      EXPECT_EQ(got->italic, c.want->italic);
    }
  }
}

// An until-answered step holds the script until the box the command's
// program asks after its own events has taken the answer given before.
TEST(ScriptAnswered, TheNextStepWaitsForTheAnswerToBeTaken) {
  ui::ScriptParse p = ui::parse_script("answer message yes\ncommand 1\nuntil-answered 10000\ncommand 2\nquit\n");
  ASSERT_TRUE(p.error.empty()) << p.error;
  Owner owner;
  owner.show();
  int got = -1, seen_at_next = -1;
  ui::qt::ScriptRunner runner(std::move(p.steps), &owner, [&](int id) {
    if (id == 2) {
      seen_at_next = got;
      return;
    }
    QTimer::singleShot(400, &owner, [&got] { got = ui::runner().message_box("Go on?", ui::Icon::kQuestion, ui::Buttons::kYesNo); });
  });
  ui::Runner* previous = ui::set_runner(&runner);
  runner.start();
  run_loop();
  ui::set_runner(previous);
  EXPECT_EQ(seen_at_next, ui::kYes) << "the step after ran before the box took its answer";
}

// A layout step records the sub-windows where a cascade or a tile put
// them, the minimized ones left out.
TEST(ScriptLayout, TheSubWindowsPlacesAreRecorded) {
  const QString file = QDir::temp().filePath(QStringLiteral("script_layout_%1.txt").arg(QCoreApplication::applicationPid()));
  QFile::remove(file);
  Owner owner;
  owner.resize(500, 400);
  auto* area = new QMdiArea(&owner);
  area->setObjectName(QStringLiteral("area"));
  area->resize(500, 400);
  owner.show();
  add_sub_windows(owner, 3);
  sub_window(owner, "third")->showMinimized();
  ui::ScriptParse p = ui::parse_script("command 1\nlayout tiled " + file.toStdString() + "\nquit\n");
  ASSERT_TRUE(p.error.empty()) << p.error;
  ui::qt::ScriptRunner runner(std::move(p.steps), &owner, [&](int) {
    sub_window(owner, "first")->setGeometry(0, 0, 250, 400);
    sub_window(owner, "second")->setGeometry(250, 0, 250, 400);
  });
  runner.start();
  run_loop();
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().toStdString(), "tiled: layout first 0,0 250x400; second 250,0 250x400\n");
  f.close();
  QFile::remove(file);
}

// The steps after a command go on while its dialog's answer takes its
// shot; an until-closed without a name holds them until the dialog is
// over, one whose dialog stays is told.
TEST(ScriptClosed, TheStepAfterWaitsForTheDialogsToBeOver) {
  for (const bool answered : {true, false}) {
    SCOPED_TRACE(answered ? "answered" : "left open");
    const QString shot = QDir::temp().filePath(QStringLiteral("script_closed_%1.png").arg(QCoreApplication::applicationPid()));
    const std::string script = answered ? "answer dialog 900 shot " + shot.toStdString() + " ok\ncommand 1\nuntil-closed 10000\ncommand 2\nquit\n"
                                        : "command 1\nuntil-closed 400\ncommand 2\nquit\n";
    ui::ScriptParse p = ui::parse_script(script);
    ASSERT_TRUE(p.error.empty()) << p.error;
    Owner owner;
    owner.resize(200, 100);
    owner.show();
    ScriptedDialog d;
    bool over_before_next = false, next_ran = false;
    ui::qt::ScriptRunner runner(std::move(p.steps), &owner, [&](int id) {
      if (id == 1) open_later(owner, d, answered);
      if (id == 2) {
        next_ran = true;
        over_before_next = !owner.in_dialog && d.result == ui::kOk;
      }
    });
    ui::Runner* previous = ui::set_runner(&runner);
    testing::internal::CaptureStderr();
    runner.start();
    run_loop();
    const std::string told = testing::internal::GetCapturedStderr();
    ui::set_runner(previous);
    QFile::remove(shot);
    if (answered) {
      EXPECT_TRUE(over_before_next) << "the step ran while the dialog was up";
    } else {
      EXPECT_FALSE(next_ran) << "a step ran after a wait in vain";
      EXPECT_NE(told.find("line 2: the end of the dialogs did not show within 400 ms"), std::string::npos) << told;
    }
  }
}

// A run the program has under way holds the script until it ends; one
// that never ends is told.
TEST(ScriptIdle, TheStepAfterWaitsForTheRunToEnd) {
  for (const bool ends : {true, false}) {
    SCOPED_TRACE(ends ? "the run ends" : "the run goes on");
    bool running = true;
    ui::set_busy_probe([&running] { return running; });
    Owner owner;
    owner.show();
    if (ends) QTimer::singleShot(300, &owner, [&running] { running = false; });
    ui::ScriptParse p = ui::parse_script(ends ? "until-idle 10000\ncommand 1\nquit\n" : "until-idle 400\ncommand 1\nquit\n");
    ASSERT_TRUE(p.error.empty()) << p.error;
    int ran = 0;
    bool ended_before = false;
    ui::qt::ScriptRunner runner(std::move(p.steps), &owner, [&](int) {
      ++ran;
      ended_before = !running;
    });
    testing::internal::CaptureStderr();
    runner.start();
    run_loop();
    const std::string told = testing::internal::GetCapturedStderr();
    ui::set_busy_probe(nullptr);
    if (ends) {
      EXPECT_EQ(ran, 1);
      EXPECT_TRUE(ended_before) << "the step ran during the run";
    } else {
      EXPECT_EQ(ran, 0) << "a step ran after a wait in vain";
      EXPECT_NE(told.find("line 1: the end of the run did not show within 400 ms"), std::string::npos) << told;
    }
  }
}

// A widget that counts the double clicks it gets.
class Target : public QWidget {
 public:
  using QWidget::QWidget;
  int doubles = 0;

 protected:
  void mouseDoubleClickEvent(QMouseEvent*) override { ++doubles; }
};

// A step on a widget the program has not made yet waits for it.
TEST(ScriptAppear, AStepOnAWidgetWaitsForItToBeMade) {
  Owner owner;
  owner.resize(200, 100);
  owner.show();
  Target* later = nullptr;
  QTimer::singleShot(400, &owner, [&owner, &later] {
    later = new Target(&owner);
    later->setObjectName(QStringLiteral("later"));
    later->resize(50, 50);
    later->show();
  });
  ui::ScriptParse p = ui::parse_script("double later 5 5\nquit\n");
  ASSERT_TRUE(p.error.empty()) << p.error;
  ui::qt::ScriptRunner runner(std::move(p.steps), &owner, [](int) {});
  runner.start();
  run_loop();
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->doubles, 1);
}

TEST(CloseAfterModals, AWindowManagersCloseEndsTheDialogAndThenTheWindow) {
  Owner owner;
  owner.guard_close = true;
  owner.show();
  ScriptedDialog d;
  open_later(owner, d, false);
  // The close box pressed while the dialog runs.
  QTimer::singleShot(100, &owner, [&owner] { owner.close(); });
  QTimer::singleShot(600, &owner, [] { QApplication::quit(); });
  run_loop();
  EXPECT_TRUE(owner.closed);
  EXPECT_FALSE(owner.closed_under_dialog);
  EXPECT_EQ(d.result, ui::kCancel);
  EXPECT_EQ(ui::qt::modal_depth(), 0);
}

TEST(CloseAfterModals, WaitsWhileARunnerIsStillAnswering) {
  // A question whose answer runs the loop (a dialog's own loop, a script's
  // shot) while the close arrives: nothing Qt sees as modal is up.
  Owner owner;
  owner.guard_close = true;
  owner.show();
  ui::qt::QtRunner qt_runner(&owner);
  ui::Runner* previous = ui::set_runner(&qt_runner);
  QTimer::singleShot(0, &owner, [&owner] {
    owner.in_dialog = true;
    ui::ModalRequest r;
    r.show = [] {
      ui::qt::settle(300);
      return static_cast<int>(ui::kOk);
    };
    EXPECT_EQ(ui::runner().modal(r), ui::kOk);
    owner.in_dialog = false;
  });
  QTimer::singleShot(100, &owner, [&owner] { owner.close(); });
  QTimer::singleShot(800, &owner, [] { QApplication::quit(); });
  run_loop();
  ui::set_runner(previous);
  EXPECT_TRUE(owner.closed);
  EXPECT_FALSE(owner.closed_under_dialog);
}

}  // namespace
