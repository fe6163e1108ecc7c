/*
 * Shows the loader's progress box, wait box, abort question and completion dialog as Qt widgets.
 * The progress and wait boxes are opened without blocking while the caller goes on working, so the
 * caller must keep calling progress_pump for events to run and for a press of Abort to be seen.
 * The question and the completion dialog go through the shared prompt layer and return once
 * answered. Opening a box closes an earlier one of its kind, and the destructor closes both.
 */
#include "targets/montools/wvboot/qt_ui.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ui/model/prompts.h"
#include "common/ui/qt/text.h"

namespace wvboot {
namespace {

inline constexpr int kCompleteTemplate = 13002;
inline constexpr int kProgressTemplate = 13003;
inline constexpr int kWaitTemplate = 13004;

QString local(const std::string& s) { return ui::qt::text(std::string_view(s)); }

// Works from the current size. A 400x200 widget on a free area of 1920x1080 at the origin goes to
// 959-199, 539-99, that is (760, 440).
void centre(QWidget* w) {
  if (QScreen* s = QGuiApplication::primaryScreen()) w->move(s->availableGeometry().center() - w->rect().center());
}

}  // namespace

// The cast also gives null for a missing application object or one without widget support.
bool host_runs_qt() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

QtBootUi::~QtBootUi() {
  progress_close();
  wait_close();
}

void QtBootUi::progress_open(const std::string& text) {
  progress_close();
  monload::ProgressLook look{kProgressTemplate,
                             ui::qt::from_sjis(japanese_ ? "モニタのロード" : "Loading of monitor"),
                             13011,
                             13012,
                             ui::qt::from_sjis(japanese_ ? "中断(&A)" : "&Abort"),
                             monload::module_progress};
  progress_ = new monload::ProgressDialog(QApplication::activeWindow(), look);
  progress_->set_text(local(text));
  progress_->setWindowModality(Qt::ApplicationModal);
  progress_->show();
  centre(progress_);
  // Draws at once, since no event loop runs until the first pump.
  progress_->repaint();
}

void QtBootUi::progress_set(int percent) {
  if (progress_) progress_->set_percent(percent);
}

// Events run first, so a click already queued counts in this same call; they may also destroy the
// dialog, hence the test afterwards.
bool QtBootUi::progress_pump() {
  QApplication::processEvents(QEventLoop::AllEvents);
  return progress_ && progress_->take_abort();
}

void QtBootUi::progress_close() {
  if (progress_) delete progress_.data();
}

void QtBootUi::wait_open(const std::string& text) {
  wait_close();
  wait_ = new monload::WaitDialog(QApplication::activeWindow(), kWaitTemplate,
                                  ui::qt::from_sjis(japanese_ ? "モニタの初期化" : "Initialize of monitor"),
                                  13013, local(text));
  wait_->setWindowModality(Qt::ApplicationModal);
  wait_->show();
  centre(wait_);
  // Qt stacks override cursors: wait_close takes off this one, and returns early when no box is
  // open so as not to take off another's.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::processEvents();
}

void QtBootUi::wait_close() {
  if (!wait_) return;
  delete wait_.data();
  QApplication::restoreOverrideCursor();
}

bool QtBootUi::ask_abort() {
  return ui::message_box("Do you abort loading?", ui::Icon::kQuestion, ui::Buttons::kYesNo) == ui::kYes;
}

// The request's functions refer to the dialog on this stack, so they are valid only during the
// runner's call. A press other than OK is refused and leaves the dialog open.
void QtBootUi::completion() {
  QDialog d(QApplication::activeWindow());
  d.setObjectName(QString::number(kCompleteTemplate));
  d.setWindowTitle(ui::qt::from_sjis(japanese_ ? "ロードの終了" : "Load complete"));
  auto* text = new QLabel(ui::qt::from_sjis(japanese_ ? "ロードが正常に終了しました。" : kTextComplete), &d);
  text->setObjectName(QStringLiteral("13015"));
  auto* ok = new QPushButton(QStringLiteral("OK"), &d);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  auto* v = new QVBoxLayout(&d);
  v->addWidget(text);
  v->addWidget(ok, 0, Qt::AlignHCenter);
  ui::ModalRequest r;
  r.template_id = kCompleteTemplate;
  r.widget = &d;
  r.show = [&d] {
    centre(&d);
    return d.exec() == QDialog::Accepted ? ui::kOk : ui::kCancel;
  };
  r.press = [&d](int b) {
    if (b != ui::kOk) return false;
    d.accept();
    return true;
  };
  ui::runner().modal(r);
}

// A local event loop instead of a sleep keeps open dialogs painting during the wait.
void QtBootUi::wait_ms(int ms) {
  if (!real_waits_) return;
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace wvboot
