#include "debugger/windows/dialogs/qt/dialog_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QSizeGrip>

#include "common/ui/model/prompts.h"
#include "common/ui/qt/runner.h"

QWidget* DebDialogParent() {
  if (QWidget* main = ui::qt::main_window()) return main;
  return QApplication::activeWindow();
}

DebDialogView::DebDialogView(DebModalDialog& model, QWidget* parent, Kind kind)
    : ui::qt::Dialog(model.Template(), parent), model_(model), kind_(kind) {
  binding_ = new DebControlBinding(form(), *this, model, [this](const std::function<void()>& f) { step(f); });
  if (kind == Kind::kModeless) setModal(false);
  anchors_ = model.Anchors();
  if (!anchors_.empty()) make_resizable();
}

void DebDialogView::make_resizable() {
  made_ = form().size();
  for (const ControlAnchor& a : anchors_)
    if (QWidget* c = control(a.id)) made_places_[a.id] = c->geometry();
  setMinimumSize(made_);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // The corner a person drags where no window manager gives a frame.
  setSizeGripEnabled(true);
  if (auto* grip = findChild<QSizeGrip*>()) grip->setObjectName(QStringLiteral("size_grip"));
}

void DebDialogView::resizeEvent(QResizeEvent* event) {
  ui::qt::Dialog::resizeEvent(event);
  for (const ControlAnchor& a : anchors_) {
    QWidget* c = control(a.id);
    const auto made = made_places_.find(a.id);
    if (c == nullptr || made == made_places_.end()) continue;
    const QRect& m = made->second;
    const ui::Rect r = DebFollowSize({m.left(), m.top(), m.left() + m.width(), m.top() + m.height()},
                                     {made_.width(), made_.height()}, {width(), height()}, a);
    c->setGeometry(r.left, r.top, r.width(), r.height());
  }
}

// A dialog that stays open beside the windows goes while shown (the
// session ends): its window hides only after the controls are gone.
DebDialogView::~DebDialogView() { binding_->stop(); }

bool DebDialogView::step(const std::function<void()>& call) {
  DebRunStep(*binding_, call);
  return end_if_asked();
}

bool DebDialogView::end_if_asked() {
  const int end = model_.end_with;
  if (end == 0) return false;
  model_.end_with = 0;
  if (kind_ == Kind::kModeless) {
    hide();
    return true;
  }
  done(end == ui::kCancel ? QDialog::Rejected : QDialog::Accepted);
  setResult(end);
  return true;
}

int DebDialogView::run(bool set_up) {
  if (set_up) model_.OnInitDialog();
  binding_->push();
  binding_->apply_focus();
  const int answer = ui::qt::Dialog::run();
  return answer;
}

void DebDialogView::show_modeless(bool centred) {
  binding_->push();
  if (centred) {
    if (QWidget* main = DebDialogParent(); main && main != this) {
      const QPoint centre = main->frameGeometry().center();
      move(centre.x() - width() / 2, centre.y() - height() / 2);
    }
  }
  show();
  raise();
  activateWindow();
  binding_->apply_focus();
}

ui::Exchange DebDialogView::exchange_ok() {
  bool ok = false;
  DebRunStep(*binding_, [&] { ok = model_.OnOK(); });
  if (ok) return std::nullopt;
  // The model has shown why; the focus is where it put it.
  return ui::ExchangeRefusal{};
}

bool DebDialogView::press(int button) {
  if (button == ui::kCancel) {
    step([this] { model_.OnCancel(); });
    if (model_.cancel_refused) {
      model_.cancel_refused = false;
      return false;
    }
    if (kind_ == Kind::kModeless) {
      hide();
      return true;
    }
    return ui::qt::Dialog::press(button);
  }
  if (button == ui::kOk) {
    const bool closed = ui::qt::Dialog::press(button);
    return end_if_asked() || closed;
  }
  return press_other(button);
}

bool DebDialogView::press_other(int id) { return step([&] { model_.OnCommand(id); }); }

void DebDialogView::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && model_.default_button != 0) {
    press(model_.default_button);
    return;
  }
  ui::qt::Dialog::keyPressEvent(event);
}
