// dbgwin's main window offscreen, over a session on the simulator and on
// the scripted emulator: the Windows menu lists every window kind with
// the entries greyed as the target kind asks and the reason on each, it
// brings the chosen window to the front also while another is maximised,
// and the windows a person opens from it never open at one place.
#include <gtest/gtest.h>

// Before Qt's headers: the core's records have members Qt's keywords
// would take for their own.
#include "debugger/core/dialogs/call_stack.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/core.h"
#include "debugger/windows/window_menu.h"

#include <QAction>
#include <QImage>
#include <QApplication>
#include <QFont>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/dialogs/commands/command_sheet.h"
#include "debugger/windows/dialogs/ports/port_sheet.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/main/command/command_doc.h"
#include "platform/paths.h"
#include "tests/scratch.h"
#include "tools/dbgwin/ide_stand_ins.h"
#include "tools/dbgwin/main_window.h"
#include "tools/dbgwin/menus.h"
#include "tools/dbgwin/session.h"

namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = m513_test::unique_dir("dbgwin_window_");
    std::filesystem::create_directories(dir_);
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (window_) {
      dbgwin::end_session();
      dbgwin::set_output_sink(nullptr);
      window_.reset();
    }
    unsetenv("M513_SCRIPTED_EMULATOR");
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(dir_);
  }
  // The program's start: the window shown on a screen's worth of area,
  // the session opened, the first start's windows.
  void start(const std::string& target) {
    options_.target = target;
    options_.answer_yes = true;
    window_ = std::make_unique<dbgwin::MainWindow>(options_);
    dbgwin::set_output_sink([this](const std::string& text) { window_->output(text); });
    window_->resize(1200, 800);
    window_->show();
    std::string error;
    ASSERT_TRUE(dbgwin::open_session(options_, error)) << error;
    window_->open_default_windows(!dbgwin::setup_kept_windows());
  }
  void start_emulator() {
    const std::string script = (dir_ / "emulator").string();
    std::ofstream(script) << "WvdiEnvGetMonitorID 320\nWvdiEnvGetChip 64\n";
    setenv("M513_SCRIPTED_EMULATOR", script.c_str(), 1);
    start(M513_SCRIPTED_EMULATOR_MODULE);
  }
  QMenu* windows_menu() {
    for (QAction* top : window_->menuBar()->actions())
      if (top->menu() && top->text().remove('&') == "Windows") return top->menu();
    return nullptr;
  }
  // The Windows menu as a person sees it after it opened: caption, state
  // and the status bar's text for each entry.
  struct Entry {
    bool enabled;
    std::string status;
  };
  std::map<std::string, Entry> entries() {
    QMenu* menu = windows_menu();
    std::map<std::string, Entry> out;
    if (!menu) return out;
    emit menu->aboutToShow();
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) out[a->text().remove('&').toStdString()] = {a->isEnabled(), a->statusTip().toStdString()};
    return out;
  }
  QMdiArea* area() { return window_->area(); }
  QMdiSubWindow* frame_titled(const QString& title) {
    for (QMdiSubWindow* w : area()->subWindowList())
      if (w->windowTitle() == title) return w;
    return nullptr;
  }

  std::filesystem::path dir_;
  dbgwin::Options options_;
  std::unique_ptr<dbgwin::MainWindow> window_;
};

TEST_F(MainWindowTest, TheWindowsMenuListsEveryKindAndGreysWhatTheSimulatorDoesNotOffer) {
  start("Wv513f3");
  const std::map<std::string, Entry> e = entries();
  ASSERT_EQ(e.size(), DebWindowMenuItems().size());
  for (const char* offered : {"Source", "Disassembly", "Registers", "Memory", "Local Variables", "Watch 1", "Command",
                              "Symbols"})
    EXPECT_TRUE(e.count(offered) && e.at(offered).enabled) << offered;
  ASSERT_TRUE(e.count("Call Stack..."));
  // Offered on the emulator only: greyed with the reason.
  for (const char* emulator : {"Performance", "Real-time Memory", "RAM Checker", "Sequence"}) {
    ASSERT_TRUE(e.count(emulator)) << emulator;
    EXPECT_FALSE(e.at(emulator).enabled) << emulator;
    EXPECT_NE(e.at(emulator).status.find("offered on the emulator"), std::string::npos)
        << emulator << ": " << e.at(emulator).status;
  }
  EXPECT_NE(e.at("Objects").status.find("real-time kernel"), std::string::npos) << e.at("Objects").status;
  // Offered on the simulator: its trace and coverage.
  EXPECT_TRUE(e.at("Trace").enabled);
  EXPECT_TRUE(e.at("Coverage").enabled);
  EXPECT_EQ(e.at("Registers").status, "Registers") << "an offered entry shows its prompt";
  // The host's own entry is its caption alone ("Exit", not "Exit Exit"),
  // after the debugger's file commands.
  QStringList file;
  for (QAction* top : window_->menuBar()->actions())
    if (top->menu() && top->text().remove('&') == "File")
      for (QAction* a : top->menu()->actions())
        if (!a->isSeparator()) file << a->text().remove('&');
  ASSERT_FALSE(file.isEmpty());
  for (const QString& caption : file) EXPECT_FALSE(caption.contains('\n')) << caption.toStdString();
  EXPECT_EQ(file.last(), "Exit");
  EXPECT_EQ(file.count("Exit"), 1);
}

TEST_F(MainWindowTest, OnTheEmulatorItsOwnWindowsAreOfferedAndThePortWindowsAreNot) {
  start_emulator();
  const std::map<std::string, Entry> e = entries();
  for (const char* window : {"Coverage", "Performance"}) EXPECT_TRUE(e.at(window).enabled) << window;
  for (const char* window : {"Real-time Memory", "RAM Checker", "Sequence"})
    EXPECT_EQ(e.at(window).status, window) << "the program has it";
  EXPECT_TRUE(e.at("Disassembly").enabled);
  EXPECT_TRUE(e.at("Registers").enabled);
}

// Chosen from the menu as a person chooses: the action's trigger.
TEST_F(MainWindowTest, TheChosenWindowComesToTheFrontWhileAnotherIsMaximised) {
  start("Wv513f3");
  QMdiSubWindow* command = frame_titled("Command");
  ASSERT_NE(command, nullptr);
  command->showMaximized();
  area()->setActiveSubWindow(command);
  QMenu* menu = windows_menu();
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  auto choose = [menu](const QString& caption) {
    for (QAction* a : menu->actions())
      if (a->text().remove('&') == caption) return a->trigger(), true;
    return false;
  };
  for (auto [caption, title] : {std::pair{"Disassembly", "Disassembly"}, std::pair{"Registers", "Register"},
                                std::pair{"Command", "Command"}}) {
    ASSERT_TRUE(choose(caption)) << caption;
    ASSERT_NE(area()->activeSubWindow(), nullptr) << caption;
    EXPECT_EQ(area()->activeSubWindow()->windowTitle().toStdString(), title) << caption;
    EXPECT_TRUE(area()->activeSubWindow()->isVisible()) << caption;
  }
}

// Windows > Memory opens a first memory window at the address of the
// current context, the program counter's, not at address 0.
TEST_F(MainWindowTest, TheMemoryWindowOpensAtTheProgramCounter) {
  start("Wv513f3");
  UxDebExecCommand("SET REGISTER PC=1234");
  uint32_t pc = 0;
  ASSERT_TRUE(DebContextAddress(pc));
  ASSERT_EQ(pc & 0xFFFF, 0x1234u);
  QMenu* menu = windows_menu();
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  for (QAction* a : menu->actions())
    if (a->text().remove('&') == "Memory") a->trigger();
  CDebWindowKind* memory = DebGetCore()->window_list().Kind(kKindMemory);
  ASSERT_NE(memory, nullptr);
  DebWindowQuery q;
  q.code = kQuerySelection;
  ASSERT_EQ(memory->Query(q), 1);
  EXPECT_EQ(q.address, pc);
}

// The call-stack entry opens its dialog and no window: that is no failure.
TEST_F(MainWindowTest, TheCallStackEntryOpensItsDialogWithoutAComplaint) {
  start("Wv513f3");
  window_->type_line(std::string("LOAD \"") + M513_CORE_PROGRAMS + "/runs.abs\"");
  // From a window whose own commands have no call stack, as the command
  // window's are.
  QMdiSubWindow* command = frame_titled("Command");
  ASSERT_NE(command, nullptr);
  area()->setActiveSubWindow(command);
  window_->statusBar()->clearMessage();
  window_->command(35610);
  ASSERT_NE(DebDialogSet().call_stack(), nullptr);
  EXPECT_TRUE(DebDialogSet().call_stack()->open);
  EXPECT_EQ(window_->statusBar()->currentMessage().toStdString(), "");
}

// The terminal window shares the I/O-port set-up's command, which must
// still open the port sheet, from the menu and from a script alike.
TEST_F(MainWindowTest, TheIoPortCommandOpensThePortSheetAndNoTerminal) {
  start("Wv513f3");
  QMenu* setup = nullptr;
  for (QAction* top : window_->menuBar()->actions())
    if (top->menu() && top->text().remove('&') == "Setup") setup = top->menu();
  ASSERT_NE(setup, nullptr);
  emit setup->aboutToShow();
  QAction* ports = nullptr;
  for (QAction* a : setup->actions())
    if (a->data().toInt() == 35703) ports = a;
  ASSERT_NE(ports, nullptr);
  EXPECT_TRUE(ports->isEnabled());
  ui::TestAnswers answers;
  int shown = 0;
  auto count = [&shown](const ui::ModalUnderTest&) { return ++shown, ui::kCancel; };
  answers.modal(kTemplateInPort, count);
  answers.modal(kTemplateInPort, count);
  ports->trigger();
  window_->command(35703);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(frame_titled("Terminal"), nullptr);
}

// A module command no menu of this program lists (a pop-up menu's, a
// script's) still reaches its body.
TEST_F(MainWindowTest, ACommandNoMenuListsReachesTheModule) {
  start("Wv513f3");
  ui::TestAnswers answers;
  QString tab;
  answers.modal(kTemplateAliasPage, [&tab](const ui::ModalUnderTest& d) {
    auto* tabs = static_cast<QWidget*>(d.widget)->findChild<QTabWidget*>();
    if (tabs) tab = tabs->tabText(tabs->currentIndex());
    return ui::kCancel;
  });
  window_->command(35481);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(tab.toStdString(), "Macro");
}

// A greyed entry run by its number runs nothing and says why, as the
// entry's tip does: the access width, which no debugger offers, and the
// target file's load, which needs a debug project.
TEST_F(MainWindowTest, AGreyedEntryRunByItsNumberTellsWhyInTheStatusBar) {
  start("Wv513f3");
  for (auto [id, why] : {std::pair{35725, "Not offered on any target"}, std::pair{35575, "Not available now"}}) {
    ui::CommandState s;
    std::string status;
    dbgwin::update_menu_command(id, s, status);
    ASSERT_FALSE(s.enabled) << id;
    EXPECT_EQ(status, why) << id;
    window_->statusBar()->clearMessage();
    ui::TestAnswers answers;
    window_->command(id);
    EXPECT_EQ(answers.asked().size(), 0u) << id;
    EXPECT_EQ(window_->statusBar()->currentMessage().toStdString(), why) << id;
  }
}

// A run that does not end by itself: while it runs the status bar says
// so, the steps are greyed and the stop is offered, until the stop.
TEST_F(MainWindowTest, ARunShowsThatTheTargetRunsUntilItStops) {
  start("Wv513f3");
  window_->type_line(std::string("LOAD \"") + M513_CORE_PROGRAMS + "/runs.abs\"");
  auto state = [](int id) {
    ui::CommandState s;
    std::string status;
    dbgwin::update_menu_command(id, s, status);
    return s.enabled;
  };
  EXPECT_TRUE(state(35552));
  EXPECT_FALSE(state(35570));
  window_->command(35550);
  for (int i = 0; i < 100 && !UxDebIsExecuting(); ++i) QTest::qWait(10);
  ASSERT_TRUE(UxDebIsExecuting());
  QTest::qWait(50);
  EXPECT_EQ(window_->statusBar()->currentMessage().toStdString(), "The target runs");
  EXPECT_FALSE(state(35552)) << "no step while it runs";
  EXPECT_TRUE(state(35570)) << "the stop is offered";
  window_->command(35570);
  for (int i = 0; i < 200 && UxDebIsExecuting(); ++i) QTest::qWait(10);
  QTest::qWait(50);
  EXPECT_FALSE(UxDebIsExecuting());
  EXPECT_NE(window_->statusBar()->currentMessage().toStdString(), "The target runs");
  EXPECT_TRUE(state(35552));
}

// A step by line typed in the command window, from a start-up without
// line information that runs long: while it runs the window goes on
// serving its events (a timer fires, the menu's stop is taken) and the
// stop ends the run, the window telling why it stopped.
TEST_F(MainWindowTest, AStepTypedInTheCommandWindowLeavesTheWindowLiveUntilTheStopEndsIt) {
  start("Wv513f3");
  window_->type_line(std::string("LOAD \"") + M513_DBGWIN_PROGRAMS + "/slow_start.abs\"");
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
  ticker.start(5);
  // The line is typed and the stop chosen from the event loop, as a
  // person's Enter and click come: a window that stops serving events
  // while the step runs never takes the stop, and the step never ends.
  bool typed = false, stopped = false, ran = false;
  int ticks_at_stop = 0;
  QTimer::singleShot(0, window_.get(), [this, &typed] {
    window_->type_line("STEP/LINE");
    typed = true;
  });
  QTimer::singleShot(300, window_.get(), [&] {
    ran = UxDebIsExecuting() != 0;
    ticks_at_stop = ticks;
    window_->command(35570);
    stopped = true;
  });
  for (int i = 0; i < 1000 && !typed; ++i) QTest::qWait(10);
  ASSERT_TRUE(stopped);
  ASSERT_TRUE(typed);
  EXPECT_TRUE(ran) << "the start-up was still running when the stop came";
  EXPECT_GT(ticks_at_stop, 10) << "the timer fires while the step runs";
  EXPECT_FALSE(UxDebIsExecuting());
  CDebKindHolder* holder = DebKindHolder(kKindCommand);
  CCmnDoc* doc = holder ? holder->FindDocument(nullptr) : nullptr;
  auto* command = doc ? dynamic_cast<CCmdDoc*>(doc) : nullptr;
  ASSERT_NE(command, nullptr);
  const std::string shown = command->output_text();
  EXPECT_NE(shown.find("by command abort request"), std::string::npos) << shown;
}

// Closing the window while the typed step runs stops the run first; the
// window closes once the wait for it is over.
TEST_F(MainWindowTest, ClosingTheWindowDuringATypedStepStopsTheRunBeforeItCloses) {
  start("Wv513f3");
  window_->type_line(std::string("LOAD \"") + M513_DBGWIN_PROGRAMS + "/slow_start.abs\"");
  bool typed = false, closed_during_run = true;
  QTimer::singleShot(0, window_.get(), [&] {
    window_->type_line("STEP/LINE");
    typed = true;
  });
  QTimer::singleShot(300, window_.get(), [&] {
    window_->close();
    closed_during_run = !window_->isVisible();
  });
  for (int i = 0; i < 1000 && (!typed || window_->isVisible()); ++i) QTest::qWait(10);
  ASSERT_TRUE(typed);
  EXPECT_FALSE(closed_during_run) << "the window stays until the run has stopped";
  EXPECT_FALSE(UxDebIsExecuting());
  EXPECT_FALSE(window_->isVisible());
}

// The same step as a procedure file's first line: the window stays live
// while it runs, and the file's next line runs only once the stop has
// ended the step.
TEST_F(MainWindowTest, AProcedureFileRunsItsLinesInOrderAroundAStepThatIsStopped) {
  start("Wv513f3");
  window_->type_line(std::string("LOAD \"") + M513_DBGWIN_PROGRAMS + "/slow_start.abs\"");
  const std::string file = (dir_ / "steps.prc").string();
  std::ofstream(file) << "STEP/LINE\nSHOW REG\n";
  bool typed = false, stopped = false, ran = false;
  QTimer::singleShot(0, window_.get(), [&] {
    window_->type_line("BATCH \"" + file + "\"");
    typed = true;
  });
  QTimer::singleShot(300, window_.get(), [&] {
    ran = UxDebIsExecuting() != 0;
    window_->command(35570);
    stopped = true;
  });
  for (int i = 0; i < 1000 && !typed; ++i) QTest::qWait(10);
  ASSERT_TRUE(stopped);
  ASSERT_TRUE(typed);
  EXPECT_TRUE(ran);
  CDebKindHolder* holder = DebKindHolder(kKindCommand);
  auto* command = holder ? dynamic_cast<CCmdDoc*>(holder->FindDocument(nullptr)) : nullptr;
  ASSERT_NE(command, nullptr);
  const std::string shown = command->output_text();
  const size_t stop = shown.find("by command abort request"), registers = shown.find("PC = ");
  ASSERT_NE(stop, std::string::npos) << shown;
  ASSERT_NE(registers, std::string::npos) << shown;
  EXPECT_LT(stop, registers) << shown;
}

// The emulator with the real-time monitor, its set-up asking that the
// real-time memory window follow the runs: while a go runs, the window's
// pane shows its area's values change (each read of the area finds its
// first byte one up), and once the run is over it shows the last.
TEST_F(MainWindowTest, TheRealtimeMemoryWindowShowsItsAreaChangeWhileTheProgramRuns) {
  std::ofstream script(dir_ / "emulator");
  script << "WvdiEnvGetMonitorID 328\nWvdiEnvGetChip 64\nWvdi16MemReadRealtimeMonMap 0 1=0xF000,0,0\n"
         << "Wvdi16MemReadRealtimeMonValidFlag 0 1=255,255,255,255\n";
  for (int i = 1; i <= 250; ++i) script << "Wvdi16MemReadRealtimeMonMem 0 1=" << i << "\n";
  for (int i = 0; i < 100; ++i) script << "WvdiExecReadStatusMCU 0 0=10\n";
  script << "WvdiExecReadStatusMCU 0 0=2\n";
  script.close();
  setenv("M513_SCRIPTED_EMULATOR", (dir_ / "emulator").c_str(), 1);
  const std::string module = M513_SCRIPTED_EMULATOR_MODULE;
  options_.setup = (dir_ / "emu.sup").string();
  std::ofstream(options_.setup)
      << "[Debug Type]\r\nType=0\r\nVirtual CPU File=" << module.substr(module.rfind('/') + 1)
      << "\r\nMonitor Load=0\r\nMonitor Combination Version=10100\r\n[Device]\r\nCommunication=USB\r\n"
      << "[Monitor Environment]\r\nFlag=Enable\r\nRealtimeMemoryWindow=1\r\n";
  start(module);
  window_->command(35492);
  QTest::qWait(50);
  GridWidget* pane = nullptr;
  for (GridWidget* w : area()->findChildren<GridWidget*>())
    if (w->objectName() == "realtime_pane" && w->isVisible() && !pane) pane = w;
  ASSERT_NE(pane, nullptr);
  const auto first_byte = [pane] { return pane->grid().GetGridText(8, 1, 2); };
  const auto shown = [pane] { return pane->viewport()->grab().toImage(); };
  const std::string before = first_byte();
  const QImage before_image = shown();
  window_->command(35550);
  for (int i = 0; i < 100 && !UxDebIsExecuting(); ++i) QTest::qWait(10);
  ASSERT_TRUE(UxDebIsExecuting());
  std::set<std::string> running;
  int repainted = 0;
  for (int i = 0; i < 1000 && UxDebIsExecuting(); ++i) {
    QTest::qWait(20);
    if (!UxDebIsExecuting()) break;
    running.insert(first_byte());
    if (shown() != before_image) ++repainted;
  }
  EXPECT_FALSE(UxDebIsExecuting());
  running.erase(before);
  EXPECT_GE(running.size(), 2u) << "before the go: " << before;
  EXPECT_GT(repainted, 0) << "the pane was drawn anew while the program ran";
  QTest::qWait(50);
  EXPECT_EQ(running.count(first_byte()), 0u) << "after the run: " << first_byte();
}

// With the machine's fonts and with a font much larger than any desktop's
// (frames of other sizes, a cascade that leaves the area sooner).
class MainWindowPlaces : public MainWindowTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    if (GetParam() > 0) {
      QFont font = QApplication::font();
      font.setPointSize(GetParam());
      QApplication::setFont(font);
    }
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    QApplication::setFont(kept_);
  }
  const QFont kept_ = QApplication::font();
};

TEST_P(MainWindowPlaces, TheFirstStartsWindowsAndEveryOneOpenedLaterHaveAPlaceOfTheirOwn) {
  start("Wv513f3");
  // The first start opened its tiled windows.
  for (const char* title : {"Command", "Disassembly", "Register", "Local", "Watch 1"})
    EXPECT_NE(frame_titled(title), nullptr) << title;
  for (const WindowMenuItem& item : DebWindowMenuItems()) {
    ui::CommandState state;
    std::string status;
    dbgwin::update_menu_command(item.command, state, status);
    if (state.enabled) window_->command(item.command);
  }
  std::set<std::pair<int, int>> corners;
  for (QMdiSubWindow* w : area()->subWindowList()) {
    const QRect r = w->geometry();
    EXPECT_TRUE(corners.insert({r.left(), r.top()}).second)
        << w->windowTitle().toStdString() << " at " << r.left() << "," << r.top();
    EXPECT_TRUE(area()->viewport()->rect().contains(r)) << w->windowTitle().toStdString();
  }
  EXPECT_GE(corners.size(), 7u);
}
INSTANTIATE_TEST_SUITE_P(Fonts, MainWindowPlaces, ::testing::Values(0, 20),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return i.param == 0 ? std::string("MachineFont") : "Points" + std::to_string(i.param);
                         });

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
