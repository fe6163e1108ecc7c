// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/menu_tables.h"
#include "debugger/core/windows/window_list.h"
#include "tools/dbgwin/dialog_menus.h"
#include "tools/dbgwin/find_bar.h"
#include "tools/dbgwin/ide_stand_ins.h"
#include "tools/dbgwin/main_window.h"
#include "tools/dbgwin/menu_texts.h"
#include "tools/dbgwin/window_commands.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QAction>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCursor>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"
#include "debugger/windows/bases/kinds/command_captions.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"
#include "debugger/windows/main/command/qt/command_view.h"

namespace dbgwin {
namespace {

// The host notices' codes (0x500) the main window acts on.
inline constexpr uintptr_t kNoticeCommands = 1, kNoticePortChanged = 4, kNoticeRecentFile = 9,
                           kNoticeCommandText = 11, kNoticeEndDebugging = 13, kNoticeEndProgram = 255;
// Bit 0 of a port notice: the port writes numbers as text, not characters.
inline constexpr uintptr_t kPortAsText = 1;
inline constexpr int kPumpMs = 10, kMonitorDefaultMs = 1000;
inline constexpr int kStatusPanes = 6;

// dbgwin's own menu bar and its texts.
inline constexpr int kMenuBar = 2011;

// The layer's tables of the module's menus, made once from the core's
// command map.
struct MenuTables {
  std::vector<ui::StringEntry> strings;
  std::vector<ui::CommandInfo> commands;
  std::vector<ui::MenuEntry> entries;
  std::vector<int> ids;
};

MenuTables& menu_tables() {
  static MenuTables t;
  if (!t.entries.empty()) return t;
  using K = ui::MenuEntry::Kind;
  DialogMenuTables dialogs{t.strings, t.commands, t.entries, t.ids};
  t.entries.push_back({K::kPopup, 0, kTextFile});
  DbgwinAddFileDialogEntries(dialogs);
  t.entries.push_back({K::kCommand, kCmdExit, 0});
  t.entries.push_back({K::kEnd, 0, 0});
  t.commands.push_back({kCmdExit, kTextExit, kTextExit, nullptr, nullptr, 0, false});
  DbgwinAddEditMenu(dialogs);
  for (auto [where, text] : {std::pair{kInDebugWindows, kTextDebugWindows}, std::pair{kInDebugMenu, kTextDebug},
                             std::pair{kInSetupMenu, kTextSetup}}) {
    t.entries.push_back({K::kPopup, 0, text});
    for (const MenuCommandText* c : DebModuleMenu(where)) {
      t.entries.push_back({K::kCommand, c->id, 0});
      // The caption in the language of the texts, whichever it is.
      const char* caption = DebCommandCaption(c->id);
      t.strings.push_back({c->id, caption, caption});
      t.commands.push_back({c->id, c->id, c->id, nullptr, nullptr, 0, false});
      t.ids.push_back(c->id);
    }
    t.entries.push_back({K::kEnd, 0, 0});
  }
  DbgwinRegisterMenuTexts();
  DbgwinRegisterDialogMenuTexts();
  ui::register_strings(t.strings);
  ui::register_commands(t.commands);
  ui::register_menu({kMenuBar, t.entries});
  return t;
}

}  // namespace

MainWindow::MainWindow(const Options& options)
    : options_(options), sink_([this](const ide::HostNotice& n) { return notice(n); }) {
  setWindowTitle("dbgwin " + QString::fromStdString(options.target));
  area_ = new QMdiArea(this);
  area_->setObjectName("work_area");
  setCentralWidget(area_);
  output_ = new QPlainTextEdit;
  output_->setObjectName("output");
  output_->setReadOnly(true);
  auto* dock = new QDockWidget("Output", this);
  dock->setObjectName("output_dock");
  dock->setWidget(output_);
  addDockWidget(Qt::BottomDockWidgetArea, dock);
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
  pump_.start(kPumpMs);
  connect(&monitor_, &QTimer::timeout, this, &MainWindow::monitor_tick);
  restart_monitor();
  resize(1100, 800);
}

MainWindow::~MainWindow() {
  pump_.stop();
  monitor_.stop();
  ide::register_active_view(nullptr);
  ide::register_host(nullptr);
  ide::register_main_window(nullptr);
  DebSetWindowFrameHost(nullptr);
}

void MainWindow::build_menus() {
  const MenuTables& t = menu_tables();
  app_.on_command(kCmdExit, [this] { close(); });
  DbgwinOnDialogCommands(app_);
  for (int id : t.ids)
    app_.on_command(id, [id] { OnCmdMsg(static_cast<unsigned>(id), 0, nullptr, nullptr); });
  actions_ = new ui::qt::ActionSet(this, [this] { return ui::CommandChain({&app_}); });
  actions_->build_menu_bar(this, kMenuBar);
}

void MainWindow::command(int id) {
  if (area_ && DebRunWindowCommand(*area_, id)) return;
  if (actions_) actions_->run(id);
}

void MainWindow::output(const std::string& text) {
  QTextCursor c(output_->document());
  c.movePosition(QTextCursor::End);
  c.insertText(ui::qt::text(text));
}

void MainWindow::note_shown(const std::string& text) {
  // The message lines: "*** E..." and "*** F..." fail a run, as in the
  // console host; a piece waits for its line end.
  piece_ += text;
  size_t from = 0;
  for (size_t nl = piece_.find('\n'); nl != std::string::npos; nl = piece_.find('\n', from)) {
    const std::string line = piece_.substr(from, nl - from);
    if (line.rfind("*** E", 0) == 0 || line.rfind("*** F", 0) == 0) failed_ = true;
    from = nl + 1;
  }
  piece_.erase(0, from);
}

intptr_t MainWindow::notice(const ide::HostNotice& n) {
  switch (n.message) {
    case ide::kNoticeStopped:
      UxDebProgramStopped(static_cast<int>(n.lparam));
      restart_monitor();
      break;
    case ide::kNoticeStatusText:
      statusBar()->showMessage(ui::qt::text(n.text.value_or("")));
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
        case kNoticeEndDebugging:
        case kNoticeEndProgram:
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
  CDebKindHolder* holder = DebKindHolder(kKindCommand);
  if (!holder) return;
  if (!holder->FindDocument(nullptr)) holder->OpenWindow({}, nullptr);
  CCmnDoc* doc = holder->FindDocument(nullptr);
  CCmnFrame* frame = doc ? frames_->FrameOf(*doc) : nullptr;
  auto* view = frame ? qobject_cast<CCmdView*>(frame->widget()) : nullptr;
  if (!view) return;
  view->input()->setEditText(ui::qt::text(line));
  view->enter_button()->click();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (!ended_) {
    ended_ = true;
    if (on_close_) on_close_();
  }
  QMainWindow::closeEvent(e);
}

}  // namespace dbgwin
