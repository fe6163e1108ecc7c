/*
 * Builds a modal message dialog from a fixed template and turns the button that closes it into a
 * ui answer code. The constructor fills the controls from the model and, by its box type, leaves
 * either OK or the Yes and No pair enabled; press later goes by that enabled state to decide which
 * buttons count. run_details runs the dialog through ui::runner() and returns the answer press
 * stored. Once install_details_dialog has run, the details box reaches all this through one
 * function that takes only the model.
 */
#include "common/srcgui/qt/details_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace srcgui::qt {

namespace {

using ui::ControlKind;
// The three buttons stand 55 units apart in one row, at x 117, 172 and 227, so the constructor can
// shift Yes and No one place right by handing on rectangles.
constexpr ui::ControlSpec kControls[] = {
    {ControlKind::kCustom, kDetailsIcon, nullptr, 7, 7, 21, 21},
    {ControlKind::kCustom, kDetailsMessage, nullptr, 34, 7, 243, 32},
    {ControlKind::kCustom, kDetailsLines, nullptr, 7, 44, 270, 96},
    {ControlKind::kCheck, kDetailsCheck, "&Do not show this message again", 7, 146, 160, 10},
    {ControlKind::kButton, kDetailsYes, "&Yes", 117, 160, 50, 14},
    {ControlKind::kButton, kDetailsNo, "&No", 172, 160, 50, 14},
    {ControlKind::kDefaultButton, ui::kOk, "OK", 227, 160, 50, 14},
};
constexpr ui::DialogSpec kTemplate = {kDetailsTemplate, 0, "", "Sans Serif", 9, 284, 181, kControls};

// Icons without a case of their own, kNone among them, come out as the information picture, so the
// constructor tests for kNone before it calls this.
QStyle::StandardPixmap pixmap_of(ui::Icon icon) {
  switch (icon) {
    case ui::Icon::kError: return QStyle::SP_MessageBoxCritical;
    case ui::Icon::kQuestion: return QStyle::SP_MessageBoxQuestion;
    case ui::Icon::kWarning: return QStyle::SP_MessageBoxWarning;
    default: return QStyle::SP_MessageBoxInformation;
  }
}

QPlainTextEdit* text_box(QWidget* parent, bool framed) {
  auto* e = new QPlainTextEdit(parent);
  e->setReadOnly(true);
  e->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Without frame and fill the box looks like a label on the dialog, yet a long message can still
  // be scrolled.
  if (!framed) {
    e->setFrameShape(QFrame::NoFrame);
    e->viewport()->setAutoFillBackground(false);
    e->setBackgroundRole(QPalette::Window);
  }
  return e;
}

}  // namespace

DetailsDialog::DetailsDialog(CMessageDetailsDlg& model, QWidget* parent) : Dialog(kTemplate, parent), model_(model) {
  setWindowTitle(QApplication::applicationDisplayName());
  icon_ = new QLabel(this);
  place(kDetailsIcon, icon_);
  message_ = text_box(this, false);
  place(kDetailsMessage, message_);
  details_ = text_box(this, true);
  place(kDetailsLines, details_);

  const ui::Icon icon = details_icon(model.box_type);
  if (icon != ui::Icon::kNone) icon_->setPixmap(style()->standardIcon(pixmap_of(icon)).pixmap(32, 32));
  auto* check = get<QCheckBox>(kDetailsCheck);
  check->setVisible(model.show_check);
  check->setChecked(model.do_not_show != 0);
  QWidget* ok = control(ui::kOk);
  QWidget* yes = control(kDetailsYes);
  QWidget* no = control(kDetailsNo);
  if (details_buttons(model.box_type).yes_no) {
    // Yes takes No's place and No OK's, Yes the default.
    const QRect ok_place = ok->geometry(), no_place = no->geometry();
    // Disabling is needed besides hiding, because press tests isEnabled and would otherwise still
    // accept an OK asked for by id.
    ok->setEnabled(false);
    ok->hide();
    no->setGeometry(ok_place);
    yes->setGeometry(no_place);
    static_cast<QPushButton*>(ok)->setDefault(false);
    static_cast<QPushButton*>(yes)->setDefault(true);
    yes->setFocus();
  } else {
    for (QWidget* w : {yes, no}) {
      w->setEnabled(false);
      w->hide();
    }
    ok->setFocus();
  }
  message_->setPlainText(ui::qt::text(model.message));
  details_->setPlainText(ui::qt::text(model.details));
  message_->moveCursor(QTextCursor::Start);
  details_->moveCursor(QTextCursor::Start);
}

int DetailsDialog::default_button() const { return details_buttons(model_.box_type).yes_no ? kDetailsYes : ui::kOk; }

// Returns true only when the button closed the dialog. A button the box type has disabled leaves
// answer at 0: kDetailsYes in an OK box gives false and the dialog stays open. Cancel has no
// control in the template, so it is accepted without a test.
bool DetailsDialog::press(int button) {
  int answer = 0;
  if (button == ui::kOk && control(ui::kOk)->isEnabled()) answer = ui::kOk;
  else if (button == kDetailsYes && control(kDetailsYes)->isEnabled()) answer = ui::kYes;
  else if (button == kDetailsNo && control(kDetailsNo)->isEnabled()) answer = ui::kNo;
  else if (button == ui::kCancel) answer = ui::kCancel;
  if (answer == 0) return false;
  // Cancel leaves the model's word as it was. Other answers store 1 or 0, so a word that came in
  // as 5 goes back as 1 if the box stays checked.
  if (answer != ui::kCancel) model_.do_not_show = get<QCheckBox>(kDetailsCheck)->isChecked() ? 1 : 0;
  answer_ = answer;
  done(answer == ui::kCancel ? QDialog::Rejected : QDialog::Accepted);
  return true;
}

void DetailsDialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    press(default_button());
    return;
  }
  Dialog::keyPressEvent(e);
}

int DetailsDialog::run_details() {
  // Set before the dialog runs, so a close that never passes through press reads as Cancel.
  answer_ = ui::kCancel;
  ui::ModalRequest r;
  r.template_id = kDetailsTemplate;
  r.widget = this;
  r.show = [this] {
    exec();
    return answer_;
  };
  r.press = [this](int b) { return press(b); };
  ui::runner().modal(r);
  // Taken from the member, so an answer given through r.press counts the same as one given while
  // show runs.
  return answer_;
}

void install_details_dialog() {
  set_details_shower([](CMessageDetailsDlg& model) {
    // The dialog lives only for this call, so the model it refers to need last no longer than
    // that.
    DetailsDialog d(model, QApplication::activeWindow());
    return d.run_details();
  });
}

const ui::DialogSpec& details_template() { return kTemplate; }

}  // namespace srcgui::qt
