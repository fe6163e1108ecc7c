// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/core/messages/message_line.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/menu_tables.h"
#include "debugger/core/windows/window_list.h"
#include "tools/dbgwin/dialog_menus.h"
#include "tools/dbgwin/find_bar.h"
#include "tools/dbgwin/ide_stand_ins.h"
#include "tools/dbgwin/main_window.h"
#include "tools/dbgwin/menu_texts.h"
#include "tools/dbgwin/menus.h"
#include "tools/dbgwin/window_commands.h"
#include "debugger/windows/bases/kinds/placement.h"
#include "debugger/windows/window_menu.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QAction>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCursor>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"
#include "common/ui/qt/work_area.h"
#include "debugger/windows/bases/kinds/command_captions.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"
#include "debugger/windows/main/command/qt/command_view.h"

namespace dbgwin {
namespace {

// The host notices' codes (0x500) the main window acts on.
inline constexpr uintptr_t kNoticeCommands = 1, kNoticePortChanged = 4, kNoticeRunStarted = 6, kNoticeRecentFile = 9,
                           kNoticeCommandText = 11, kNoticeEndDebugging = 13, kNoticeEndProgram = 255;
// Bit 0 of a port notice: the port writes numbers as text, not characters.
inline constexpr uintptr_t kPortAsText = 1;
inline constexpr int kPumpMs = 10, kMonitorDefaultMs = 1000;
inline constexpr int kStatusPanes = 6, kStatusTextPane = 3;

// Lets the pointer rest on a greyed entry of the menus, so that the status
// bar tells why it is greyed.
class MenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* result) const override {
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, result);
  }
};

// Most of the screen, leaving its edges to the desktop.
inline constexpr int kScreenShare = 90;

// How many windows the work area holds.
int frames_of(const QMdiArea& area) { return static_cast<int>(area.subWindowList().size()); }

}  // namespace

MainWindow::MainWindow(const Options& options)
    : options_(options), sink_([this](const ide::HostNotice& n) { return notice(n); }) {
  setWindowTitle("dbgwin " + QString::fromStdString(options.target));
  area_ = new QMdiArea(this);
  area_->setObjectName("work_area");
  ui::qt::follow_user_activation(*area_);
  setCentralWidget(area_);
  output_ = new QPlainTextEdit;
  output_->setObjectName("output");
  output_->setReadOnly(true);
  output_dock_ = new QDockWidget("Output", this);
  output_dock_->setObjectName("output_dock");
  output_dock_->setWidget(output_);
  addDockWidget(Qt::BottomDockWidgetArea, output_dock_);
  // Nothing the debugger does here sends to the IDE's output window but the
  // displayed strings and the requests to open files: the pane shows once
  // one arrives.
  output_dock_->hide();
  for (int p = 0; p < kStatusPanes; ++p) {
    auto* label = new QLabel(this);
    statusBar()->addPermanentWidget(label);
    panes_[p] = label;
  }
  frames_ = std::make_unique<QtFrameHost>(*area_);
  DebRegisterWindowViews();
  DebSetWindowFrameHost(frames_.get());
  // The current child, not the active one: without a window manager the
  // main window is seldom the active window, and then no child is.
  code_view_ = std::make_unique<CCodeViewQuery>([this]() -> CCmnDoc* {
    auto* frame = dynamic_cast<CCmnFrame*>(area_->currentSubWindow());
    return frame ? frame->document() : nullptr;
  });
  ide::register_active_view(code_view_.get());
  ide::register_main_window(&sink_);
  ide::register_host(this);
  build_menus();
  DbgwinInstallFindBar(*this);
  connect(&pump_, &QTimer::timeout, this, [this] { sink_.pump(); });
  // A run the command window waits for keeps the window live.
  sink_.set_event_pump([] { QCoreApplication::processEvents(); });
  pump_.start(kPumpMs);
  connect(&monitor_, &QTimer::timeout, this, &MainWindow::monitor_tick);
  restart_monitor();
  fit_to_screen();
}

void MainWindow::fit_to_screen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const QSize size(available.width() * kScreenShare / 100, available.height() * kScreenShare / 100);
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available));
}

void MainWindow::open_default_windows(bool first_start) {
  // The work area's size as the window shows it.
  QCoreApplication::processEvents();
  const QSize area = area_->viewport()->size();
  DebSetArrangement(DebTiledArrangement(area.width(), area.height()));
  if (!first_start) return;
  for (const ArrangedPlace& p : DebTiledArrangement(area.width(), area.height())) {
    if (p.kind == kKindSource) continue;
    if (CDebKindHolder* holder = DebKindHolder(p.kind); holder && !holder->FindDocument(nullptr))
      DebOpenWindowOfKind(p.kind);
  }
}

MainWindow::~MainWindow() {
  pump_.stop();
  sink_.set_event_pump({});
  monitor_.stop();
  ide::register_active_view(nullptr);
  ide::register_host(nullptr);
  ide::register_main_window(nullptr);
  DebSetWindowFrameHost(nullptr);
}

void MainWindow::build_menus() {
  register_menus();
  app_.on_command(kCmdExit, [this] { close(); });
  DbgwinOnDialogCommands(app_);
  for (int id : menu_commands()) {
    auto run = [this, id] {
      if (is_window_entry(id)) run_window_entry(id);
      else OnCmdMsg(static_cast<unsigned>(id), ide::kCommandRun, nullptr, nullptr);
    };
    app_.on_command(id, run, [this, id](ui::CommandState& state) {
      std::string status;
      update_menu_command(id, state, status);
      if (actions_) actions_->action(id)->setStatusTip(ui::qt::text(status));
    });
  }
  actions_ = new ui::qt::ActionSet(this, [this] { return ui::CommandChain({&app_}); });
  actions_->build_menu_bar(this, kMenuBar);
  auto* style = new MenuStyle;
  style->setParent(this);
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setStyle(style);
}

void MainWindow::run_window_entry(int id) {
  const int before = frames_of(*area_);
  QMdiSubWindow* active = area_->activeSubWindow();
  bool shown = false;
  if (id == kCmdShowSource) shown = DebShowSourceAtPc() != 0;
  else shown = DebRunWindowCommand(*area_, id);
  if (!shown) OnCmdMsg(static_cast<unsigned>(id), ide::kCommandRun, nullptr, nullptr);
  shown = shown || DebWindowMenuDialogOpen(id);
  // A window kind this program has opens or comes to the front; say so
  // when nothing came of the entry.
  if (frames_of(*area_) == before && area_->activeSubWindow() == active && !shown)
    statusBar()->showMessage(ui::qt::text(format_text(kTextOpenedNothing, plain_caption(id))));
}

void MainWindow::command(int id) {
  if (is_window_entry(id)) {
    run_window_entry(id);
    if (actions_) actions_->schedule_update();
    return;
  }
  if (area_ && DebRunWindowCommand(*area_, id)) return;
  // A command no menu of this program lists (the source window's go to
  // definition, which its pop-up menu offers) ends at the module, as the
  // class library's routing ends at the application.
  if (!app_.lists(id)) {
    if (DebIsCommandEnabled(id)) OnCmdMsg(static_cast<unsigned>(id), ide::kCommandRun, nullptr, nullptr);
    return;
  }
  if (!actions_) return;
  // A greyed entry run by its number (a key assignment, a script) runs
  // nothing; the status bar tells why, as it does while the pointer rests
  // on the entry.
  actions_->update_all();
  if (QAction* a = actions_->action(id); a && !a->isEnabled()) {
    statusBar()->showMessage(a->statusTip());
    return;
  }
  actions_->run(id);
}

void MainWindow::show_running(bool running) {
  if (running) statusBar()->showMessage(ui::qt::text(ui::text(kTextRunning)));
  else statusBar()->clearMessage();
  if (actions_) actions_->schedule_update();
}

void MainWindow::output(const std::string& text) {
  if (text.empty()) return;
  output_dock_->show();
  QTextCursor c(output_->document());
  c.movePosition(QTextCursor::End);
  c.insertText(ui::qt::text(text));
}

void MainWindow::note_shown(const std::string& text) {
  // Each message line judged as the console host judges it; a piece waits
  // for its line end.
  piece_ += text;
  size_t from = 0;
  for (size_t nl = piece_.find('\n'); nl != std::string::npos; nl = piece_.find('\n', from)) {
    judge_message_line(std::string_view(piece_).substr(from, nl - from), failed_, fatal_line_);
    from = nl + 1;
  }
  piece_.erase(0, from);
}

intptr_t MainWindow::notice(const ide::HostNotice& n) {
  switch (n.message) {
    case ide::kNoticeStopped:
      UxDebProgramStopped(static_cast<int>(n.lparam));
      show_running(false);
      restart_monitor();
      break;
    case ide::kNoticeStatusText:
      // The run's status text has the pane the module gives it at a stop;
      // the note that the target runs stays beside it.
      if (n.text) set_pane_text(kStatusTextPane, *n.text);
      break;
    case ide::kNoticeStatus:
      switch (n.wparam & 0xFF) {
        case kNoticeCommands:
          if (actions_) actions_->schedule_update();
          break;
        case kNoticePortChanged:
        case kNoticePortChanged | kPortAsText:
          // An output port routed to the terminal: the IDE hands its value
          // to the terminal window, as a character or as a number in the
          // port's size (the size code above the low byte).
          if (n.wparam & kPortAsText) UxDebPutTerminalBinary(static_cast<int>((n.wparam >> 8) & 0xFF), static_cast<int>(n.lparam));
          else UxDebPutTerminalAscii(static_cast<int>(n.lparam));
          break;
        case kNoticeRecentFile: output("recent " + n.text.value_or("") + "\n"); break;
        case kNoticeCommandText: note_shown(n.text.value_or("")); break;
        case kNoticeRunStarted: show_running(true); break;
        case kNoticeEndDebugging:
        case kNoticeEndProgram:
          // Not an EXIT typed: the module gave the session up after a
          // fatal message, which the host tells before it closes.
          if (!fatal_line_.empty()) {
            session_lost_ = fatal_line_;
            const std::string told = format_text(kTextSessionEnded, fatal_line_);
            statusBar()->showMessage(ui::qt::text(told));
            if (!options_.answer_yes) ui::message_box(told, ui::Icon::kError, ui::Buttons::kOk);
          }
          end_requested_ = true;
          QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
          break;
        default: break;
      }
      restart_monitor();
      break;
    default: break;
  }
  return 1;
}

void MainWindow::restart_monitor() {
  const int period = UxDebCheckDebug() ? UxDebMonitoringGetElapse() : 0;
  const int ms = period > 0 ? period : kMonitorDefaultMs;
  if (monitor_.interval() != ms || !monitor_.isActive()) monitor_.start(ms);
}

void MainWindow::monitor_tick() {
  if (monitoring_enabled() && UxDebCheckDebug() && UxDebIsExecuting()) UxDebMonitoringNotify();
}

int MainWindow::message_box(const ide::BoxRequest& request) {
  output(request.text + "\n");
  note_shown(request.text + "\n");
  if (options_.answer_yes) {
    const bool yes = *options_.answer_yes;
    switch (request.style) {
      case ide::kBoxYesNo:
      case ide::kBoxYesNoCancel: return yes ? ide::kAnswerYes : ide::kAnswerNo;
      case ide::kBoxOkCancel: return yes ? ide::kAnswerOk : ide::kAnswerCancel;
      default: return ide::kAnswerOk;
    }
  }
  ui::Buttons buttons = ui::Buttons::kOk;
  switch (request.style) {
    case ide::kBoxOkCancel: buttons = ui::Buttons::kOkCancel; break;
    case ide::kBoxYesNo: buttons = ui::Buttons::kYesNo; break;
    case ide::kBoxYesNoCancel: buttons = ui::Buttons::kYesNoCancel; break;
    default: break;
  }
  return ui::message_box(request.text, ui::Icon::kNone, buttons);
}

void MainWindow::set_pane_text(int pane, const std::string& text) {
  if (auto it = panes_.find(pane); it != panes_.end()) it->second->setText(ui::qt::text(text));
}

void MainWindow::command_line(const std::string& line) {
  output(line + "\n");
  note_shown(line + "\n");
}

void MainWindow::type_line(const std::string& line) {
  fatal_line_.clear();
  CDebKindHolder* holder = DebKindHolder(kKindCommand);
  if (!holder) return;
  if (!holder->FindDocument(nullptr)) holder->OpenWindow({}, nullptr);
  CCmnDoc* doc = holder->FindDocument(nullptr);
  CCmnFrame* frame = doc ? frames_->FrameOf(*doc) : nullptr;
  auto* view = frame ? qobject_cast<CCmdView*>(frame->widget()) : nullptr;
  if (!view) return;
  // A person types in the window in front; a stop the line makes may
  // bring the source window before it again.
  frames_->ActivateFrame(*doc);
  view->input()->setEditText(ui::qt::text(line));
  view->OnEnter();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // The session cannot end under a run the command window waits for: the
  // run is stopped and the close comes again once the wait is over.
  if (CDebCore* core = DebGetCore(); !ended_ && core && core->IsWaitingForRun()) {
    e->ignore();
    core->StopExecution(1);
    QTimer::singleShot(kPumpMs, this, &QWidget::close);
    return;
  }
  if (!ended_) {
    ended_ = true;
    if (on_close_) on_close_();
  }
  QMainWindow::closeEvent(e);
}

}  // namespace dbgwin
