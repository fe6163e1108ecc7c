/*
 * Ties one document, its view, the menus and the stored settings together. Commands are registered
 * by id on the document, the frame and the application, and the action set finds them through
 * chain(). The file dialog, the recent list and drops meet in open_document_file, which loads the
 * log, brings the view up to date and then adjusts title, recent list and command states. A close
 * event writes the layout, closes the document and flushes the store; the destructor closes and
 * flushes if no such event came.
 */
#include "ramview/qt/main_window.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/icons.h"
#include "common/ui/qt/printing.h"
#include "common/ui/qt/text.h"
#include "platform/paths.h"
#include "platform/spawn.h"
#include "ramview/model/ids.h"
#include "ramview/model/resources.h"
#include "ramview/qt/dialogs.h"
#include "ramview/qt/log_view_widget.h"

namespace ramview {

namespace {

constexpr const char* kRegistryRoot = "Software\\Kelvora\\Meridax\\RamView";

// The name is appended without a separator, so the directory has to end with one. Both the help
// file lookup and the restart in refresh() start from this path.
std::string program_path() { return plat::program_dir() + "ramview"; }

}  // namespace

// A store passed in is used but not owned; without one, own_store_ creates and owns it. The
// initialisers depend on the declaration order in the class: own_store_ before store_, and store_
// before the profile, records and recent list built on it.
MainWindow::MainWindow(plat::RegistryStore* store, std::string layout_file)
    : own_store_(store == nullptr ? std::make_unique<plat::RegistryStore>(kRegistryRoot) : nullptr),
      store_(store != nullptr ? store : own_store_.get()),
      profile_(store_),
      records_(profile_),
      recent_(profile_),
      layout_path_(layout_file.empty() ? layout_path() : std::move(layout_file)) {
  // Resources and icons are registered before the first lookup by id, which is the window title
  // below.
  register_resources();
  register_icons();
  setObjectName(QStringLiteral("mainFrame"));
  setWindowTitle(ui::qt::text(ids::kWindowTitle));
  setWindowIcon(ui::qt::icon(ids::kAppIcon));
  setAcceptDrops(true);
  // Loaded before the view and the bars are built, because the colours and the visibility of both
  // bars come from it. The result is kept for the placement further down.
  const bool had_layout = load_layout(layout_path_, layout_);
  flags_.lost_view_mode = lost_view_mode(profile_);
  recent_.load();

  doc_ = std::make_unique<LogDocument>(flags_, records_);
  view_ = new LogViewWidget(*doc_, flags_, layout_.colours, this);
  setCentralWidget(view_);
  view_->on_status = [this](uint32_t period, int64_t count) { set_pane_values(period, count); };

  // The chain is handed over as a function, so it is put together from the current pointers
  // whenever it is asked for.
  actions_ = new ui::qt::ActionSet(this, [this] { return chain(); });
  view_->set_actions(actions_);
  register_commands();
  actions_->build_menu_bar(this, ids::kMainMenu);
  QToolBar* bar = actions_->build_toolbar(ids::kToolBar, this);
  bar->setAllowedAreas(Qt::AllToolBarAreas);
  bar->setMovable(true);
  addToolBar(Qt::TopToolBarArea, bar);
  bar->setVisible(layout_.toolbar);
  update_recent_menu();

  // Pane 0 the prompts; panes 1 and 2 as wide as their blank strings.
  panes_[0] = new QLabel(this);
  statusBar()->setObjectName(QStringLiteral("statusbar"));
  statusBar()->addWidget(panes_[0], 1);
  for (int i = 1; i <= 2; ++i) {
    panes_[i] = new QLabel(this);
    panes_[i]->setObjectName(QStringLiteral("pane%1").arg(i));
    panes_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const QString blanks = ui::qt::text(i == 1 ? ids::kPaneWidth1 : ids::kPaneWidth2);
    panes_[i]->setMinimumWidth(QFontMetrics(panes_[i]->font()).horizontalAdvance(blanks));
    statusBar()->addPermanentWidget(panes_[i]);
  }
  statusBar()->setVisible(layout_.statusbar);
  // A cleared message arrives as an empty string, which empties the pane too.
  connect(statusBar(), &QStatusBar::messageChanged, panes_[0], &QLabel::setText);

  // The stored right and bottom lie one past the last pixel, so left 100 and right 1000 give a
  // width of 900. Without a layout, or with a placement that is rejected, the window gets a fixed
  // size.
  if (had_layout && placement_usable(layout_.placement)) {
    const Placement& p = layout_.placement;
    setGeometry(p.left, p.top, p.right - p.left, p.bottom - p.top);
  } else {
    resize(900, 640);
  }
  // A help file that exists is handed to the desktop's viewer for it; one
  // that does not is named in the help hook's notice.
  ui::set_help_file(help_file(program_path(), ui::language() == ui::Language::kJapanese));
  ui::set_help_viewer([](const ui::HelpRequest& r) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(r.file.c_str())));
  });
  actions_->update_all();
}

// closed_ shows that closeEvent has already closed the document and flushed the store. The view
// holds references to the document and flags, so it is deleted here; left to QMainWindow it would
// outlive those members.
MainWindow::~MainWindow() {
  if (!closed_) {
    doc_->on_close_document();
    store_->flush();
  }
  delete view_;
  view_ = nullptr;
}

// Lists the targets from the innermost outwards: view model, document, frame, application. The
// view's place is null before it is created and after the destructor has deleted it.
ui::CommandChain MainWindow::chain() {
  return ui::CommandChain({view_ ? &view_->model() : nullptr, doc_.get(), &frame_, &app_});
}

// Gives each command its handler and, where its menu item can be disabled or ticked, a second
// function that fills in that state.
void MainWindow::register_commands() {
  // The document's command.
  doc_->on_command(ids::kFileSaveAs, [this] {
    SaveDialogAsker asker(this, flags_);
    doc_->save_as(asker, view_->progress());
  }, [this](ui::CommandState& s) { s.enabled = doc_->channel_count() != 0; });

  frame_.on_command(ids::kFileOpen, [this] {
    ui::FileRequest r;
    r.filter = std::string(str(ids::kFileFilter));
    r.default_ext.assign(1, '*');
    if (auto path = ui::runner().file_dialog(r)) open_document_file(*path);
  });
  frame_.on_command(ids::kSetColor, [this] { set_colour(); });
  frame_.on_command(ids::kRefresh, [this] { refresh(); }, [this](ui::CommandState& s) { s.enabled = !last_path_.empty(); });
  // Flips each tool bar separately, while the tick follows the first one found.
  frame_.on_command(ids::kViewToolbar, [this] {
    for (QToolBar* t : findChildren<QToolBar*>()) t->setVisible(!t->isVisible());
  }, [this](ui::CommandState& s) {
    const auto bars = findChildren<QToolBar*>();
    s.checked = !bars.isEmpty() && bars.front()->isVisible();
  });
  frame_.on_command(ids::kViewStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
                    [this](ui::CommandState& s) { s.checked = statusBar()->isVisible(); });

  app_.on_command(ids::kFileNew, [this] {
    doc_->on_new_document();
    view_->model().on_initial_update();
    setWindowTitle(ui::qt::text(ids::kWindowTitle));
  });
  app_.on_command(ids::kPrintSetup, [this] { ui::qt::print_setup(this); });
  // Recent commands have consecutive ids, one per slot. A slot beyond the list does nothing: with
  // two paths, slots 0 and 1 open a file and the later ones return.
  for (int i = 0; i < kRecentFiles; ++i)
    app_.on_command(ids::kRecentFirst + i, [this, i] {
      if (static_cast<size_t>(i) < recent_.paths().size()) open_document_file(recent_.paths()[static_cast<size_t>(i)]);
    });
  app_.on_command(ids::kAppAbout, [this] {
    AboutDialog d(this);
    d.run();
  });
  app_.on_command(ids::kAppExit, [this] { close(); });
  app_.on_command(ids::kHelpFinder, [] {
    ui::request_help({ui::HelpRequest::Kind::kContents, help_file(program_path(), ui::language() == ui::Language::kJapanese), 0});
  });
  app_.on_command(ids::kHelp, [] {
    ui::request_help({ui::HelpRequest::Kind::kContext, help_file(program_path(), ui::language() == ui::Language::kJapanese), 0});
  });
}

// The path is remembered before the attempt, so Refresh is enabled even after a failed open. The
// title and the recent list change on success alone.
bool MainWindow::open_document_file(const std::string& path) {
  last_path_ = path;
  const bool ok = doc_->on_open_document(path);
  // The view follows whatever the document holds now: the new log, the
  // previous one again, or nothing.
  view_->model().on_initial_update();
  if (ok) {
    // The file's name is the system's (UTF-8), whatever the texts' code.
    setWindowTitle(ui::qt::text(ids::kTitlePrefix) + QString::fromLocal8Bit(plat::name_of(doc_->file_path()).c_str()));
    recent_.add(path);
    recent_.save();
    update_recent_menu();
  }
  // Runs after a failure too, since last_path_ and perhaps the channel count have changed, and
  // Refresh and Save As are enabled by them.
  actions_->update_all();
  return ok;
}

void MainWindow::update_recent_menu() {
  std::vector<QString> paths;
  for (const std::string& p : recent_.paths()) paths.push_back(QString::fromLocal8Bit(p.c_str()));
  actions_->set_recent_files(ids::kRecentFirst, paths);
}

void MainWindow::set_pane_values(uint32_t period, int64_t count) {
  panes_[1]->setText(QString::fromStdString(period_text(period)));
  panes_[2]->setText(QString::fromStdString(count_text(static_cast<uint64_t>(count))));
}

// The accepted table is stored in the layout, so a close that writes the layout keeps the new
// colours.
void MainWindow::set_colour() {
  ColourDialog d(layout_.colours, this);
  if (d.run() != ui::kOk) return;
  layout_.colours = d.model().table();
  view_->model().refit();
  update();
}

// With channels loaded the model does the work. Otherwise a new process is started first and this
// window closes only once that has succeeded.
void MainWindow::refresh() {
  if (doc_->channel_count() != 0) {
    view_->model().refresh();
    return;
  }
  // No log to recount: the program starts again on the last path, and
  // this frame closes without writing its layout.
  const std::string program = program_path();
  // A program that cannot be started again keeps this one open.
  if (plat::start_program(program, {program, last_path_}) < 0) return;
  // Must be cleared before close(), which delivers closeEvent before it returns.
  save_layout_on_close_ = false;
  close();
}

// closed_ keeps a second close event from closing the document again. The store is flushed last,
// so that anything written to it by closing the document or saving the recent list is included.
void MainWindow::closeEvent(QCloseEvent* e) {
  if (save_layout_on_close_) {
    Placement& p = layout_.placement;
    const QRect g = geometry();
    // Maximised is tested first, so a window that has both states is stored as 3.
    p.show = isMaximized() ? 3 : isMinimized() ? 2 : 1;
    p.left = g.left();
    p.top = g.top();
    // QRect::right() is one less than left plus width: for left 100 and width 900 it gives 999,
    // where the layout file needs 1000.
    p.right = g.left() + g.width();
    p.bottom = g.top() + g.height();
    const auto bars = findChildren<QToolBar*>();
    layout_.toolbar = !bars.isEmpty() && bars.front()->isVisible();
    layout_.statusbar = statusBar()->isVisible();
    save_layout(layout_path_, layout_);
  }
  if (!closed_) {
    doc_->on_close_document();
    recent_.save();
    store_->flush();
    closed_ = true;
  }
  e->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
  if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
  if (isMinimized()) return;
  drop_files(e->mimeData()->urls());
  e->acceptProposedAction();
}

// Skips links that are not local files and stops after the first local one, even if it fails to
// open. A web link followed by files A and B opens A.
void MainWindow::drop_files(const QList<QUrl>& urls) {
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) continue;
    // Only the first dropped file is opened.
    open_document_file(url.toLocalFile().toLocal8Bit().toStdString());
    break;
  }
}

}  // namespace ramview
