/*
 * Shows a long operation's progress and lets the user stop it without a nested event loop. The
 * operation calls the setters, and the calls that report a position or progress also run Qt's
 * waiting events while the dialog is visible. A click handled there goes through press, which sets
 * the flag that ShowProgress returns. Nothing here clears that flag, so an aborted dialog cannot
 * be shown again through Show.
 */
#include "debugger/windows/bases/services/qt/abort_dialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace {

QString tr_text(const char* en) {
  // The static makes the registration run once, before the first text is looked up.
  static const bool registered = (DebRegisterAbortTexts(), true);
  (void)registered;
  return ui::qt::text(ui::translated(en));
}

}  // namespace

QtAbortDialog::QtAbortDialog(int two_buttons, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr_text("Abort Dialog"));
  // Input goes to this dialog alone while the operation runs.
  setWindowModality(Qt::ApplicationModal);
  message_ = new QLabel(tr_text("Processing"), this);
  text_ = new QLabel(this);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, 100);
  // A new QProgressBar reads -1, so zero is set for OffsetPos and StepIt to count from.
  bar_->setValue(0);
  first_ = new QPushButton(tr_text("&Abort"), this);
  second_ = new QPushButton(tr_text("A&bort"), this);
  cancel_ = new QPushButton(tr_text("Cancel"), this);
  message_->setObjectName(QString::number(kAbortMessage));
  text_->setObjectName(QString::number(kAbortText));
  bar_->setObjectName(QString::number(kAbortBar));
  first_->setObjectName(QString::number(kAbortFirst));
  second_->setObjectName(QString::number(kAbortSecond));
  auto* column = new QVBoxLayout(this);
  column->addWidget(message_);
  column->addWidget(text_);
  column->addWidget(bar_);
  auto* row = new QHBoxLayout;
  row->addWidget(second_);
  row->addWidget(first_);
  row->addWidget(cancel_);
  column->addLayout(row);
  connect(first_, &QPushButton::clicked, this, [this] { press(1); });
  connect(second_, &QPushButton::clicked, this, [this] { press(1); });
  connect(cancel_, &QPushButton::clicked, this, [this] { press(2); });
  show_bar(false);
  text_->hide();
  SetButtons(two_buttons, 1);
}

QPushButton* QtAbortDialog::button(int id) const {
  switch (id) {
    case kAbortFirst: return first_;
    case kAbortSecond: return second_;
    default: return cancel_;
  }
}

void QtAbortDialog::press(int which) {
  DebNotifyAbortPressed();
  aborted_ = 1;
  pressed_ = which;
  hide();
}

// Escape and the window's close button reach a QDialog through reject, so both count as Cancel,
// even in the one-button form.
void QtAbortDialog::reject() { press(2); }

void QtAbortDialog::pump() {
  if (!isVisible()) return;
  QCoreApplication::processEvents();
}

void QtAbortDialog::show_bar(bool bar) {
  bar_->setVisible(bar);
  text_->setVisible(!bar);
}

void QtAbortDialog::SetTitle(const std::string& text) {
  if (!text.empty()) setWindowTitle(ui::qt::text(text));
}

void QtAbortDialog::SetMessage(const std::string& text) { message_->setText(ui::qt::text(text)); }

void QtAbortDialog::SetText(const std::string& text, int bar) {
  message_->show();
  // With the bar shown the text goes to the message line, since show_bar hides the text line.
  show_bar(bar == 1);
  (bar == 1 ? message_ : text_)->setText(ui::qt::text(text));
}

void QtAbortDialog::SetRange(int low, int high) {
  show_bar(true);
  bar_->setRange(low, high);
}

void QtAbortDialog::SetStep(int step) {
  show_bar(true);
  step_ = step;
}

int QtAbortDialog::SetPos(int position) {
  show_bar(true);
  pump();
  int previous = bar_->value();
  // QProgressBar ignores a value outside its range: at 95 of 0 to 100, StepIt with the default
  // step of 10 asks for 105 and the bar stays at 95.
  bar_->setValue(position);
  return previous;
}

int QtAbortDialog::OffsetPos(int delta) { return SetPos(bar_->value() + delta); }
int QtAbortDialog::StepIt() { return SetPos(bar_->value() + step_); }

void QtAbortDialog::SetButtons(int two_buttons, int enable) {
  second_->setVisible(two_buttons);
  cancel_->setVisible(two_buttons);
  first_->setVisible(!two_buttons);
  if (two_buttons) second_->setEnabled(enable);
}

int QtAbortDialog::ShowProgress(int bar) {
  show_bar(bar == 1);
  // Events run before the flag is read, so a click that was waiting is already in this answer.
  pump();
  return aborted_;
}

void QtAbortDialog::Show(bool shown) {
  // An aborted dialog stays hidden, so a late report cannot bring it back.
  if (shown && !aborted_) {
    show();
  } else if (!shown) {
    hide();
  }
}

void DebInstallQtProgressBoxes() {
  DebSetAbortDialogMaker([](int two_buttons) { return std::make_unique<QtAbortDialog>(two_buttons); });
  DebInstallProgressBoxes();
}
