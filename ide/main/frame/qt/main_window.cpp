#include "ide/main/frame/qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/icons.h"
#include "common/ui/qt/runner.h"
#include "common/ui/qt/text.h"
#include "common/ui/qt/work_area.h"
#include "ide/main/app/ide_app.h"
#include "ide/main/frame/menu_resources.h"
#include "ide/main/dialogs/qt/ide_dialogs.h"
#include "ide/main/frame/qt/key_codes.h"
#include "common/ui/qt/splash_window.h"
#include "ide/main/splash/qt/splash_picture.h"
#include "ide/main/frame/qt/tab_strip.h"
#include "ide/main/texts/strings.h"
#include "ide/shared/ipc/qt/channel.h"
#include "ide/shared/qt/frame_widgets.h"

namespace hq::qt {
namespace {

QString q(const std::string& bytes) { return ui::qt::text(bytes); }

inline constexpr int kPaneMargin = 12;

}  // namespace

MainWindow::MainWindow(hq::MainFrame& frame, hq::CIdeApp& app) : frame_(frame), app_(app) {
  register_ide_dialogs();
  install_splash_view(this);
  // The DDE service's conversations are served from the loop; a post's
  // wait serves the window's other work, not the user's input.
  app_.dde_host().set_serve([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20); });
  auto* dde_timer = new QTimer(this);
  connect(dde_timer, &QTimer::timeout, this, [this] {
    if (app_.dde().running() && !app_.dde().waiting()) app_.dde().Poll(0);
  });
  dde_timer->start(50);
  setObjectName("ide_main_window");
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  area_ = new QMdiArea(central);
  area_->setObjectName("work_area");
  area_->setViewMode(QMdiArea::SubWindowView);
  ui::qt::follow_user_activation(*area_);
  tabs_ = new TabStrip(*area_, central);
  layout->addWidget(area_, 1);
  layout->addWidget(tabs_);
  setCentralWidget(central);
  connect(tabs_, &TabStrip::menu_requested, this, &MainWindow::open_tab_menu);

  // The status bar's panes, each as wide as its resource text.
  statusBar()->setObjectName("status_bar");
  panes_[0] = new QLabel(this);
  panes_[0]->setObjectName("pane0");
  statusBar()->addWidget(panes_[0], 1);
  for (int i = 1; i < hq::kPaneCount; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("pane%1").arg(i));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    const QString sizing = QString::fromLatin1(std::string(string_resource(hq::kPaneIds[i])).c_str());
    label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(sizing) + kPaneMargin);
    statusBar()->addPermanentWidget(label);
    panes_[static_cast<size_t>(i)] = label;
  }

  // Placement: the remembered rectangle when it is usable, else the
  // default one of the available screen.
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 1024, 768);
  const hq::FrameRect r = hq::PlaceFrame(app_.placement(), screen.width(), screen.height());
  setGeometry(screen.x() + r.left, screen.y() + r.top, r.width(), r.height());
  // A screen that changes size while the IDE runs is the one the next
  // start places the frame on.
  const auto follow = [this](QScreen* s) {
    if (!s) return;
    connect(s, &QScreen::availableGeometryChanged, this,
            [this](const QRect& g) { frame_.OnDisplayChange(g.width(), g.height()); });
  };
  follow(QGuiApplication::primaryScreen());
  connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this, follow](QScreen* s) {
    follow(s);
    if (s) frame_.OnDisplayChange(s->availableGeometry().width(), s->availableGeometry().height());
  });

  // Posts from any thread are handled here, on the window's thread.
  frame_.sink().set_wake([this] { QMetaObject::invokeMethod(this, [this] { frame_.sink().pump(); }, Qt::QueuedConnection); });
  ide::qt::register_frame_widgets(this, area_);
  qApp->installEventFilter(this);

  ide::ipc::WindowService::Handlers handlers;
  handlers.copy_data = [this](uint32_t sender, const ide::CopyData& d) -> intptr_t { return frame_.OnCopyData(sender, d); };
  handlers.message = [this](uint32_t, const std::string& name, uint64_t w, int64_t l) -> intptr_t {
    return frame_.OnRegisteredMessage(ide::register_window_message(name), static_cast<uintptr_t>(w), static_cast<intptr_t>(l));
  };
  service_ = std::make_unique<ide::ipc::WindowService>(app_.ideClassName(), 1, std::move(handlers), this);
  service_->listen();
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  frame_.sink().set_wake({});
  ide::qt::register_frame_widgets(nullptr, nullptr);
  service_.reset();
  app_.dde_host().set_serve({});
  unregister_ide_dialogs();
  ui::qt::remove_splash_view();
}

void MainWindow::route(int id) {
  ++busy_;
  frame_.RouteCommand(static_cast<unsigned>(id));
  --busy_;
}

QAction* MainWindow::action(unsigned id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::set_title(const std::string& text) { setWindowTitle(q(text)); }

void MainWindow::panes_changed() {
  for (int i = 0; i < hq::kPaneCount; ++i) panes_[static_cast<size_t>(i)]->setText(q(frame_.pane_text(i)));
}

ide::MenuEntry* MainWindow::entry_at(const std::vector<size_t>& path) {
  ide::MenuEntry* e = &frame_.menu();
  for (size_t i : path) {
    if (i >= e->items.size()) return nullptr;
    e = &e->items[i];
  }
  return e;
}

void MainWindow::fill(QMenu* menu, const std::vector<size_t>& path, const ide::MenuEntry& entry) {
  for (size_t i = 0; i < entry.items.size(); ++i) {
    const ide::MenuEntry& item = entry.items[i];
    std::vector<size_t> here = path;
    here.push_back(i);
    if (item.separator) {
      menu->addSeparator();
    } else if (item.is_popup()) {
      QMenu* sub = menu->addMenu(q(item.caption));
      sub->menuAction()->setEnabled(!item.grayed);
      paths_[sub->menuAction()] = here;
      fill(sub, here, item);
      connect(sub, &QMenu::aboutToShow, this, [this, sub] { update_menu(sub); });
    } else {
      QAction* a = menu->addAction(q(item.caption));
      const unsigned id = item.id;
      a->setData(id);
      paths_[a] = here;
      actions_[id] = a;
      connect(a, &QAction::triggered, this, [this, id] { route(static_cast<int>(id)); });
    }
  }
}

// Runs f once the window is out of every command and update pass: a
// module may run the event loop from inside them (progress boxes).
void MainWindow::when_idle(bool& due, std::function<void()> f) {
  if (due) return;
  due = true;
  QTimer::singleShot(0, this, [this, &due, f = std::move(f)] {
    due = false;
    if (busy_ > 0 || updating_ > 0) when_idle(due, f);
    else f();
  });
}

void MainWindow::menu_changed() {
  // A module may change the tree while a pass asks it about a menu that
  // is about to show, or while one of its commands runs: the menus in use
  // must live on, so the bar is remade once they are done.
  if (updating_ > 0 || busy_ > 0) {
    when_idle(rebuild_due_, [this] { menu_changed(); });
    return;
  }
  ++generation_;
  QMenuBar* bar = menuBar();
  bar->clear();
  paths_.clear();
  actions_.clear();
  const ide::MenuEntry& tree = frame_.menu();
  for (size_t i = 0; i < tree.items.size(); ++i) {
    const ide::MenuEntry& top = tree.items[i];
    if (top.separator) continue;
    QMenu* menu = bar->addMenu(q(top.caption));
    menu->setObjectName(QStringLiteral("menu%1").arg(i));
    paths_[menu->menuAction()] = {i};
    fill(menu, {i}, top);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { update_menu(menu); });
  }
}

// The update pass of one menu: every command asks the routing for its
// state; a module may relabel its item or grey a pop-up by its place.
void MainWindow::update_menu(QMenu* menu) {
  ++updating_;
  const int generation = generation_;
  // A list submenu takes its items afresh each time it opens.
  if (auto it = paths_.find(menu->menuAction()); it != paths_.end()) {
    const std::vector<size_t> path = it->second;
    if (ide::MenuEntry* e = entry_at(path); e && frame_.RebuildListMenu(*e)) {
      for (QAction* a : menu->actions()) paths_.erase(a);
      menu->clear();
      fill(menu, path, *e);
    }
  }
  for (QAction* a : menu->actions()) {
    auto it = paths_.find(a);
    if (it == paths_.end()) continue;
    const std::vector<size_t> path = it->second;
    ide::MenuEntry* e = entry_at(path);
    if (!e) continue;
    if (a->menu()) {
      frame_.UpdatePopup(*e);
      a->setEnabled(!e->grayed);
      continue;
    }
    const ide::CommandUpdate u = frame_.UpdateCommand(e->id, e);
    if (generation != generation_) break;
    a->setEnabled(u.enabled);
    a->setCheckable(u.checked || a->isCheckable());
    a->setChecked(u.checked);
    // The module may have relabelled its item, or moved the tree.
    if (ide::MenuEntry* again = entry_at(path); again && !again->is_popup()) a->setText(q(again->caption));
  }
  --updating_;
}

void MainWindow::update_menus() {
  const int generation = generation_;
  for (QAction* a : menuBar()->actions()) {
    QMenu* m = a->menu();
    if (!m) continue;
    update_menu(m);
    for (QMenu* sub : m->findChildren<QMenu*>()) {
      if (generation != generation_) return;
      update_menu(sub);
    }
    if (generation != generation_) return;
  }
}

bool MainWindow::start_timer(int id, int ms) {
  kill_timer(id);
  const int t = startTimer(ms);
  if (t == 0) return false;
  timers_[id] = t;
  return true;
}

void MainWindow::kill_timer(int id) {
  if (auto it = timers_.find(id); it != timers_.end()) {
    killTimer(it->second);
    timers_.erase(it);
  }
}

void MainWindow::timerEvent(QTimerEvent* e) {
  for (const auto& [id, t] : timers_)
    if (t == e->timerId()) {
      frame_.OnTimer(id);
      return;
    }
  QMainWindow::timerEvent(e);
}

void MainWindow::show_frame(int show_command) {
  if (show_command == hq::kShowMinimized) showMinimized();
  else if (show_command == hq::kShowMaximized) showMaximized();
  else show();
}

void MainWindow::close_frame() {
  closing_ = true;
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // A close asked while a modal dialog runs (the window manager's, a
  // script's) waits for it: the dialogs end first, and the workspace goes
  // only once no modal loop is left to come back to it.
  if (!ui::qt::close_after_modals(this)) {
    e->ignore();
    return;
  }
  if (!closing_) {
    // The close box asks the modules; a veto keeps the IDE open.
    e->ignore();
    frame_.CloseIde();
    return;
  }
  const QRect g = geometry();
  frame_.OnDestroyWindow(isMinimized(), isMaximized(), {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()},
                         isMinimized() ? hq::kShowMinimized : isMaximized() ? hq::kShowMaximized : hq::kShowNormal);
  e->accept();
}

void MainWindow::bring_to_front() {
  activateWindow();
  raise();
}

bool MainWindow::menu_tracking() const { return QApplication::activePopupWidget() != nullptr; }

void MainWindow::open_help(unsigned context) {
  ui::request_help({ui::HelpRequest::Kind::kContext, ui::help_file(), context});
}

std::string MainWindow::bar_state() const {
  const QByteArray s = saveState();
  return std::string(s.constData(), static_cast<size_t>(s.size()));
}

bool MainWindow::restore_bar_state(const std::string& state) {
  return restoreState(QByteArray(state.data(), static_cast<qsizetype>(state.size())));
}

QMdiSubWindow* MainWindow::window_at(int index) const {
  const std::vector<QMdiSubWindow*> w = tabs_->windows();
  return index >= 0 && static_cast<size_t>(index) < w.size() ? w[static_cast<size_t>(index)] : nullptr;
}

std::vector<hq::TabWindow> MainWindow::tab_windows() const {
  std::vector<hq::TabWindow> out;
  for (int i = 0; i < tabs_->count(); ++i) {
    QMdiSubWindow* w = window_at(i);
    if (!w) continue;
    hq::TabWindow t;
    t.title = ui::qt::to_bytes(w->windowTitle());
    t.path = ui::qt::to_bytes(w->windowFilePath());
    t.minimised = w->isMinimized();
    t.maximised = w->isMaximized();
    t.close_enabled = w->windowFlags().testFlag(Qt::WindowCloseButtonHint) || !w->windowFlags().testFlag(Qt::CustomizeWindowHint);
    out.push_back(std::move(t));
  }
  return out;
}

void MainWindow::restore_window(int index) {
  if (QMdiSubWindow* w = window_at(index)) w->showNormal();
}
void MainWindow::minimise_window(int index) {
  if (QMdiSubWindow* w = window_at(index)) w->showMinimized();
}
void MainWindow::maximise_window(int index) {
  if (QMdiSubWindow* w = window_at(index)) w->showMaximized();
}
void MainWindow::close_window(int index) {
  if (QMdiSubWindow* w = window_at(index)) QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
}

void MainWindow::close_document_windows(bool active_only) {
  // The common module's editor frames, as the file-close command finds
  // them: each window's close asks its own question.
  for (QMdiSubWindow* w : area_->subWindowList())
    if (w->objectName() == QLatin1String("UxoEdChildFrm") && (!active_only || w == area_->activeSubWindow())) w->close();
}

void MainWindow::close_active_window() {
  if (QMdiSubWindow* w = area_->activeSubWindow()) w->close();
}

std::unique_ptr<QMenu> MainWindow::make_tab_menu(int index) {
  frame_.SetTabUnderPointer(index);
  auto menu = std::make_unique<QMenu>(this);
  menu->setObjectName("tab_menu");
  const ide::MenuEntry tree = hq::tab_menu(app_.englishUi() != 0);
  for (const ide::MenuEntry& item : tree.items) {
    if (item.separator) {
      menu->addSeparator();
      continue;
    }
    QAction* a = menu->addAction(q(item.caption));
    const unsigned id = item.id;
    a->setData(id);
    a->setEnabled(frame_.UpdateCommand(id).enabled);
    connect(a, &QAction::triggered, this, [this, id] { route(static_cast<int>(id)); });
  }
  return menu;
}

void MainWindow::open_tab_menu(int index, QPoint global) {
  // Shown as the other pop-up menus are, without a loop of its own: the
  // right click returns at once and the menu goes when it closes.
  QMenu* menu = make_tab_menu(index).release();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(global);
}

void MainWindow::schedule_update() { when_idle(update_due_, [this] { update_menus(); }); }

bool MainWindow::create_bar(const ide::BarRequest& request) {
  if (bars_.count(request.control_id) || docks_.count(request.control_id)) return true;
  if (request.kind == ide::BarRequest::Kind::kDialogBar) {
    // A dialog bar is a dock its module fills; out of sight until then.
    auto* dock = new QDockWidget(q(request.text), this);
    dock->setObjectName(QStringLiteral("bar%1").arg(request.control_id));
    dock->setWidget(new QWidget(dock));
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    docks_[request.control_id] = dock;
    return true;
  }
  auto* bar = new QToolBar(q(request.text), this);
  bar->setObjectName(QStringLiteral("bar%1").arg(request.control_id));
  // Buttons of a tool bar the UI layer holds, routed as menu commands.
  if (const ui::ToolBarResource* buttons = ui::toolbar(static_cast<int>(request.resource)))
    for (const ui::ToolBarEntry& b : buttons->entries) {
      if (b.command == 0) {
        bar->addSeparator();
        continue;
      }
      const ui::CommandInfo* info = ui::command_info(b.command);
      QAction* a = bar->addAction(ui::qt::icon(info ? info->icon_id : 0), ui::qt::text(b.command));
      const int id = b.command;
      connect(a, &QAction::triggered, this, [this, id] { route(id); });
    }
  for (const ide::BarCombo& c : request.combos) {
    auto* combo = new QComboBox(bar);
    combo->setObjectName(QStringLiteral("combo%1").arg(c.id));
    combo->setEditable(!c.edit_read_only);
    if (c.width > 0) combo->setMinimumWidth(c.width);
    bar->addWidget(combo);
  }
  addToolBar(Qt::TopToolBarArea, bar);
  // A bar with nothing on it yet stays out of sight until it is asked for.
  bar->setVisible(!bar->actions().isEmpty());
  bars_[request.control_id] = bar;
  return true;
}

bool MainWindow::bar_visible(uint32_t id) {
  if (id == hq::kStatusBarId) return statusBar()->isVisible();
  if (auto it = docks_.find(id); it != docks_.end()) return it->second->isVisible();
  auto it = bars_.find(id);
  return it != bars_.end() && it->second->isVisible();
}

void MainWindow::show_bar(uint32_t id, bool show) {
  if (id == hq::kStatusBarId) statusBar()->setVisible(show);
  else if (auto it = bars_.find(id); it != bars_.end()) it->second->setVisible(show);
  else if (auto d = docks_.find(id); d != docks_.end()) d->second->setVisible(show);
}

void MainWindow::set_bar_text(uint32_t id, const std::string& text) {
  for (auto& [bar_id, bar] : bars_)
    if (auto* combo = bar->findChild<QComboBox*>(QStringLiteral("combo%1").arg(id))) combo->setEditText(q(text));
}

// Until the common module brings its output window, the debugger's lines
// show in the message pane.
void MainWindow::command_line(const std::string& line) { frame_.SetStatusText(line); }

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
  if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
  if (drop(*e->mimeData())) e->acceptProposedAction();
}

bool MainWindow::drop(const QMimeData& data) {
  std::vector<std::string> paths;
  for (const QUrl& u : data.urls())
    if (u.isLocalFile()) paths.push_back(QFile::encodeName(u.toLocalFile()).toStdString());
  if (paths.empty()) return false;
  frame_.OnDropFiles(paths);
  return true;
}

void MainWindow::paintEvent(QPaintEvent* e) {
  QMainWindow::paintEvent(e);
  frame_.OnPaint();
}

void MainWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  QTimer::singleShot(0, this, [this] { frame_.OnPaint(); });
}

// The bars the modules give by handle are their tool-bar widgets.
bool MainWindow::handle_visible(void* bar) const { return bar && static_cast<QWidget*>(bar)->isVisible(); }

void MainWindow::show_handle(void* bar, bool show) {
  if (bar) static_cast<QWidget*>(bar)->setVisible(show);
}

bool MainWindow::child_active() const { return area_->activeSubWindow() != nullptr; }
bool MainWindow::tab_attached() const { return !tabs_->isHidden(); }
void MainWindow::attach_tabs(bool attach) { tabs_->setVisible(attach); }

bool MainWindow::clipboard_has_text() const {
  const QClipboard* c = QGuiApplication::clipboard();
  return c && !c->text().isEmpty();
}

// Icons along the bottom, cascade, or tiles in a direction the area's own
// tiling lacks: 0 icons, 1 cascade, 2 one above the other, 3 side by side.
void MainWindow::arrange(int kind) {
  const QList<QMdiSubWindow*> all = area_->subWindowList();
  const QRect r = area_->viewport()->rect();
  if (kind == 1) {
    cascade(all, r);
    return;
  }
  if (kind == 0) {
    int x = 0;
    for (QMdiSubWindow* w : all) {
      if (!w->isMinimized()) continue;
      const QSize s = w->size();
      w->move(x, r.height() - s.height());
      x += s.width();
    }
    return;
  }
  QList<QMdiSubWindow*> shown;
  for (QMdiSubWindow* w : all)
    if (!w->isMinimized() && w->isVisible()) shown.push_back(w);
  const int n = static_cast<int>(shown.size());
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* w = shown[i];
    w->showNormal();
    if (kind == 2) {
      const int h = r.height() / n;
      w->setGeometry(0, i * h, r.width(), i == n - 1 ? r.height() - i * h : h);
    } else {
      const int wd = r.width() / n;
      w->setGeometry(i * wd, 0, i == n - 1 ? r.width() - i * wd : wd, r.height());
    }
  }
}

void MainWindow::cascade(const QList<QMdiSubWindow*>& all, const QRect& r) {
  // Each window a title bar's height down and right of the one before and
  // as large as the area leaves the last of them, the active one in front
  // (the toolkit's own cascade shrinks them to their smallest size); a run
  // whose steps would pass a third of the area starts again at its corner.
  QMdiSubWindow* const active = area_->activeSubWindow();
  QList<QMdiSubWindow*> shown;
  for (QMdiSubWindow* w : all)
    if (!w->isMinimized() && w->isVisible() && w != active) shown.push_back(w);
  if (active && !active->isMinimized() && active->isVisible()) shown.push_back(active);
  if (shown.isEmpty()) return;
  const int step = std::max(area_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, shown.front()), 8);
  const int room = std::min(r.width(), r.height()) / 3;
  const int per_run = std::max(1, room / step + 1);
  const int in_run = std::min(static_cast<int>(shown.size()), per_run);
  const int width = r.width() - (in_run - 1) * step, height = r.height() - (in_run - 1) * step;
  for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
    QMdiSubWindow* w = shown[i];
    w->showNormal();
    const int k = i % per_run;
    w->setGeometry(k * step, k * step, width, height);
    w->raise();
  }
  if (active) area_->setActiveSubWindow(active);
}

// Key presses in the IDE's windows go to the modules and the key table
// first, as the window system's messages would.
bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  // Any key or button press closes the splash and still goes on.
  ui::qt::close_splash_on_input(e);
  if (e->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && (w == this || isAncestorOf(w)) && !QApplication::activePopupWidget()) {
      auto* k = static_cast<QKeyEvent*>(e);
      const Qt::KeyboardModifiers mods = k->modifiers();
      const bool shift = mods.testFlag(Qt::ShiftModifier), ctrl = mods.testFlag(Qt::ControlModifier),
                 alt = mods.testFlag(Qt::AltModifier);
      // The keypad's keys have no row in the key table.
      const uint16_t vk = mods.testFlag(Qt::KeypadModifier) ? 0 : virtual_key(k->key());
      if (alt && !k->text().isEmpty()) {
        if (frame_.OnKey(ide::kMessageSysChar, static_cast<uint16_t>(k->text().at(0).unicode()), vk, shift, ctrl, alt))
          return true;
      } else if (vk) {
        if (frame_.OnKey(ide::kMessageKeyDown, vk, vk, shift, ctrl, alt)) return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, e);
}

}  // namespace hq::qt
