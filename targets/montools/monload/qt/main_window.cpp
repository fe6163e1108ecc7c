#include "targets/montools/monload/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/icons.h"
#include "common/ui/qt/runner.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"
#include "platform/input_file.h"
#include "platform/paths.h"
#include "targets/montools/frame_qt/frame_commands.h"
#include "targets/montools/monload/messages.h"
#include "targets/montools/monload/qt/detail_dialog.h"
#include "targets/montools/monload/qt/resources.h"

namespace monload {
namespace {

inline constexpr ui::ControlSpec kAboutControls[] = {
    {ui::ControlKind::kCustom, 1100, nullptr, 10, 10, 20, 20},
    {ui::ControlKind::kLabel, -1, "Monitor Loader V04L08", 40, 14, 120, 8},
    {ui::ControlKind::kDefaultButton, ui::kOk, "OK", 70, 34, 50, 14},
};
inline constexpr ui::DialogSpec kAbout{ids::kAboutDialog, 0, "Version information", "Sans Serif", 9, 190, 56,
                                       kAboutControls};
const ui::TemplateRegistration kAboutRegistered{kAbout};

inline constexpr ui::ControlSpec kCompleteControls[] = {
    {ui::ControlKind::kLabel, 2014, "Complete.", 20, 12, 100, 8},
    {ui::ControlKind::kDefaultButton, ui::kOk, "OK", 45, 30, 50, 14},
};
inline constexpr ui::DialogSpec kComplete{ids::kCompleteDialog, 0, "Complete", "Sans Serif", 9, 140, 52,
                                          kCompleteControls};
const ui::TemplateRegistration kCompleteRegistered{kComplete};

QString q(std::string_view s) { return ui::qt::text(s); }

// The tool's section of the user's guide.
inline constexpr char kGuideSection[] = "monload-the-monitor-loader";

// Whether a file opens for reading, as opening it as the document asks;
// when not, the message box naming it. A FIFO, a device or a folder is no
// document: refused without waiting for it.
bool opens(const std::string& path) {
  plat::InputFileOptions options;
  options.note = false;
  plat::InputFault fault = plat::InputFault::kNone;
  if (std::FILE* f = plat::open_input_stream(path, options, fault)) {
    std::fclose(f);
    return true;
  }
  const int error = errno;
  ui::message_box(path + (fault == plat::InputFault::kMissing
                              ? " was not found."
                              : " cannot be opened: " + plat::input_fault_reason(fault, error) + "."),
                  ui::Icon::kWarning, ui::Buttons::kOk);
  return false;
}

}  // namespace

MainWindow::MainWindow(const ProgramStart& start, std::string root, plat::RegistryStore* store)
    : start_(start),
      root_(std::move(root)),
      own_store_(store ? nullptr : std::make_unique<plat::RegistryStore>(std::string(kSettingsKey))),
      store_(store ? store : own_store_.get()),
      engine_(*this),
      calls_(engine_),
      detail_engine_(engine_) {
  register_resources();
  engine_.set_protocol(start_.line.protocol);
  engine_.set_log_path(start_.log_path);
  engine_.set_patch(patch_request(start_.line));
  form_ = std::make_unique<MonloadForm>(calls_, *store_, *this);
  guide_ = montools::installed_guide(root_);

  setWindowTitle(ui::qt::text(ids::kTitle));
  // No sizing border and no maximise box.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint |
                  Qt::WindowCloseButtonHint | Qt::WindowTitleHint) &
                 ~Qt::WindowMaximizeButtonHint);
  view_ = new FormView(*form_, this);
  view_->set_busy(&busy_);
  setCentralWidget(view_);

  actions_ = new ui::qt::ActionSet(this, [this] { return chain(); });
  register_commands();
  actions_->build_menu_bar(this, ids::kMenu);
  QToolBar* bar = actions_->build_toolbar(ids::kToolBar, this);
  bar->setObjectName(QStringLiteral("toolbar128"));
  bar->setAllowedAreas(Qt::AllToolBarAreas);
  addToolBar(Qt::TopToolBarArea, bar);
  auto* pane = new QLabel(this);
  statusBar()->setObjectName(QStringLiteral("statusbar"));
  statusBar()->addWidget(pane, 1);
  connect(statusBar(), &QStatusBar::messageChanged, pane, &QLabel::setText);
  pane->setText(QStringLiteral("Ready"));
  int k = 0;
  for (const char* indicator : {"KANA", "CAP", "NUM", "SCRL"}) {
    auto* l = new QLabel(QString::fromLatin1(indicator), this);
    l->setObjectName(QString::fromLatin1(indicator));
    l->setEnabled(false);
    statusBar()->addPermanentWidget(l);
    indicators_[k++] = l;
  }
  // The locks change outside the program too (another window, the
  // console): the indicators follow them as the idle time of the frame
  // would.
  connect(&indicator_timer_, &QTimer::timeout, this, &MainWindow::update_indicators);
  indicator_timer_.start(250);
  update_indicators();
  recent_.load(
      [this](const std::string& name) { return store_->get_string(ui::kRecentFileSection, name).value_or(""); });
  update_recent_menu();

  const auto x = store_->get_string("POSITION", "X"), y = store_->get_string("POSITION", "Y");
  if (x && y && !x->empty() && !y->empty()) move(std::atoi(x->c_str()), std::atoi(y->c_str()));
  actions_->update_all();
}

MainWindow::~MainWindow() {
  progress_close();
  wait_close();
}

bool MainWindow::initial_update() {
  BusyScope busy(busy_);
  if (!open_command_line_file()) {
    close_program();
    return false;
  }
  auto source = list_files(root_ + "lib/");
  bool ok = form_->initial_update(*source, start_.line.file);
  view_->from_fields();
  adjustSize();
  setFixedSize(sizeHint());
  actions_->update_all();
  return ok;
}

bool MainWindow::open_command_line_file() {
  const std::string& file = start_.line.file;
  if (file.empty()) return true;
  if (!opens(file)) return false;
  recent_.add(file);
  save_recent();
  update_recent_menu();
  return true;
}

void MainWindow::open_recent(size_t index) {
  if (index >= recent_.paths().size()) return;
  const std::string path = recent_.paths()[index];
  if (opens(path)) {
    recent_.add(path);
    view_->run([this, &path] { form_->open_file(path); });
  } else {
    // A file that no longer opens leaves the list.
    recent_.remove(index);
  }
  save_recent();
  update_recent_menu();
}

void MainWindow::save_recent() {
  recent_.save([this](const std::string& name, const std::string* value) {
    if (value) store_->set_string(ui::kRecentFileSection, name, *value);
    else store_->remove_value(ui::kRecentFileSection, name);
  });
  store_->flush();
}

void MainWindow::update_recent_menu() {
  std::vector<QString> paths;
  for (const std::string& p : recent_.paths()) paths.push_back(QString::fromLocal8Bit(p.c_str()));
  actions_->set_recent_files(ids::kRecentFirst, paths);
}

void MainWindow::set_leds_dir(std::string dir) {
  leds_dir_ = std::move(dir);
  update_indicators();
}

void MainWindow::update_indicators() {
  const ui::LockStates s = ui::read_lock_states(leds_dir_);
  // An indicator shows its name when its lock is on, greyed when off.
  const bool on[4] = {false, s.caps, s.num, s.scroll};
  for (int i = 0; i < 4; ++i)
    if (indicators_[i]) indicators_[i]->setEnabled(on[i]);
}

ui::CommandChain MainWindow::chain() { return ui::CommandChain({&frame_}); }

void MainWindow::register_commands() {
  frame_.on_command(ids::kSelectFile, [this] { view_->run([this] { form_->choose_file(); }); });
  frame_.on_command(ids::kLoadStart, [this] { view_->run_busy([this] { form_->start(); }); });
  for (size_t i = 0; i < kRecentFileCount; ++i)
    frame_.on_command(ids::kRecentFirst + static_cast<int>(i), [this, i] { open_recent(i); });
  frame_.on_command(ids::kAppAbout, [this] { about(); });
  montools::add_frame_commands(frame_, this, montools::guide_path(root_), kGuideSection);
}

void MainWindow::about() {
  ui::qt::Dialog d(kAbout, this);
  auto* icon = new QLabel(&d);
  icon->setPixmap(ui::qt::icon(ids::kAppAbout).pixmap(32, 32));
  d.place(1100, icon);
  d.run();
}

void MainWindow::message(int number) {
  ui::message_box(ui::text(number), ui::Icon::kWarning, ui::Buttons::kOk);
}

bool MainWindow::ask(int number) {
  return ui::message_box(ui::text(number), ui::Icon::kQuestion, ui::Buttons::kYesNo) == ui::kYes;
}

void MainWindow::progress_open(int text_number) {
  progress_close();
  progress_ = new ProgressDialog(this);
  progress_->set_text(q(ui::text(text_number)));
  // Modeless, but the only window that takes input while a load runs.
  progress_->setWindowModality(Qt::ApplicationModal);
  progress_->show();
  progress_->move(geometry().center() - progress_->rect().center());
  progress_->repaint();
}

void MainWindow::progress_set(int percent) {
  if (progress_) progress_->set_percent(percent);
}

bool MainWindow::progress_pump() {
  QApplication::processEvents(QEventLoop::AllEvents);
  return progress_ && progress_->take_abort();
}

void MainWindow::progress_close() {
  if (progress_) delete progress_.data();
}

void MainWindow::wait_open(std::string_view text) {
  wait_close();
  wait_ = new WaitDialog(this);
  if (!text.empty()) wait_->set_text(q(text));
  wait_->setWindowModality(Qt::ApplicationModal);
  wait_->show();
  wait_->move(geometry().center() - wait_->rect().center());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::processEvents();
}

void MainWindow::wait_close() {
  if (!wait_) return;
  delete wait_.data();
  QApplication::restoreOverrideCursor();
}

void MainWindow::completion() {
  ui::qt::Dialog d(kComplete, this);
  d.run();
}

void MainWindow::wait_ms(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

std::optional<std::string> MainWindow::choose_file(const std::string& folder) {
  ui::FileRequest r;
  r.filter = std::string(ui::text(ids::kFileFilter));
  r.default_ext = "hex";
  r.initial = folder.empty() ? std::string("*.hex;*.mhx") : folder + "/*.hex;*.mhx";
  return ui::runner().file_dialog(r);
}

bool MainWindow::detail_dialog(DetailFrame& frame) {
  DetailModel model(frame, detail_engine_, *this);
  DetailDialog d(model, this);
  return d.run();
}

void MainWindow::close_program() { QTimer::singleShot(0, this, &QWidget::close); }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!position_saved_ && !isMinimized()) {
    store_->set_string("POSITION", "X", std::to_string(x()));
    store_->set_string("POSITION", "Y", std::to_string(y()));
    store_->flush();
    position_saved_ = true;
  }
  QMainWindow::closeEvent(event);
}

}  // namespace monload
