/*
 * Shows the control's messages in a modal box and asks for a line number in a modeless one. Both
 * templates are registered when the module loads, but the message dialog can be opened by name
 * only between register_message_dialog() and the matching unregister call, which are counted per
 * view. In the jump dialog OK first parses the text through exchange_ok(), and only an accepted
 * line reaches on_ok().
 */
#include "ide/editor/control/qt/message_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/template_registry.h"
#include "common/ui/qt/runner.h"
#include "ide/editor/control/control_strings.h"
#include "ide/editor/control/jump_dialog.h"
#include "ide/editor/control/qt/cp932_text.h"
#include "ide/editor/control/uxoed_ctrl.h"

namespace uxo::qt {

namespace {

QStyle::StandardPixmap pixmap_of(MessageStyle s) {
  switch (s) {
    case kStyleStop: return QStyle::SP_MessageBoxCritical;
    case kStyleQuestion: return QStyle::SP_MessageBoxQuestion;
    case kStyleInformation: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_MessageBoxWarning;
  }
}

inline constexpr ui::ControlSpec kJumpControls[] = {
    {ui::ControlKind::kLabel, 1025, "&Jump to line:", 7, 9, 60, 8},
    {ui::ControlKind::kEdit, kJumpLineEdit, "", 70, 7, 60, 12},
    {ui::ControlKind::kDefaultButton, ui::kOk, "OK", 140, 6, 50, 14},
    {ui::ControlKind::kButton, ui::kCancel, "Cancel", 140, 23, 50, 14},
    {ui::ControlKind::kButton, kJumpHelp, "&Help", 140, 40, 50, 14},
};
// The right column ends at 140 + 50 = 190 and the last button at 40 + 14 = 54; a margin of 7 makes
// 197 by 61.
inline constexpr ui::DialogSpec kJumpSpec = {kJumpTemplate, 0, "Jump to Line", "Sans Serif", 9, 197, 61, kJumpControls};

// OK has no entry, so it keeps the template's text in both languages.
inline constexpr DialogText kJumpTexts[] = {
    {0, "Jump to Line", "指定行へｼﾞｬﾝﾌﾟ"},
    {1025, "&Jump to line:", "行番号(&J)："},
    {ui::kCancel, "Cancel", "ｷｬﾝｾﾙ"},
    {kJumpHelp, "&Help", "ﾍﾙﾌﾟ(&H)"},
};

const ui::TemplateRegistration kRegistered[] = {
    ui::TemplateRegistration{kJumpSpec, nullptr, table_text<kJumpTexts>},
    ui::TemplateRegistration{kMessageSpec},
};

// How many register calls are still open; the dialog is registered while this is above 0.
int g_registered = 0;

}  // namespace

MessageDialog::MessageDialog(const MessageRequest& request, QWidget* parent) : Dialog(kMessageSpec, parent) {
  setWindowTitle(QString::fromLatin1(kControlTitle));
  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(pixmap_of(request.style)).pixmap(32, 32));
  place(kMessageIcon, icon);
  // The template's read-only box of several lines, which scrolls.
  auto* text = get<QPlainTextEdit>(kMessageText);
  text->setReadOnly(true);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text->setPlainText(message_from_cp932(request.text));
}

JumpDialog::JumpDialog(EditorControl& control, QWidget* parent)
    : FocusDialog(control, kJumpSpec, kJumpFocus, parent) {
  apply_texts(*this, kJumpTexts, control.language());
  // line_ already holds its initial 1 here, so the box opens with "1".
  get<QLineEdit>(kJumpLineEdit)->setText(QString::number(line_));
}

// A refusal returned from here makes press() leave on_ok() uncalled, so the dialog stays open for
// another try.
ui::Exchange JumpDialog::exchange_ok() {
  return ParseJumpLine(get<QLineEdit>(kJumpLineEdit)->text().toStdString(),
                       control_.language() == ui::Language::kJapanese, line_);
}

void JumpDialog::on_ok() {
  JumpToLine(control_, line_);
  // Last, because the control takes the dialog down from here.
  control_.CloseDialog(this);
}

bool JumpDialog::press_other(int button) {
  if (button == kJumpHelp)
    ShowHelpKeyword(std::string(ControlText(kStrHelpJump, control_.language())), control_.language());
  // Help gets the same false as an unknown button, since neither ends the dialog.
  return false;
}

// With two views the first call registers and the second only counts; the dialog goes when the
// second of them unregisters.
void register_message_dialog() {
  if (g_registered++ > 0) return;
  ui::register_dialog<ui::NoModel, MessageRequest>(kMessageDialogName, [](ui::NoModel*, MessageRequest& r) {
    MessageDialog dialog(r, ui::qt::main_window());
    return dialog.run();
  });
}

void unregister_message_dialog() {
  // An extra call at 0 returns before the decrement, so the count can't go negative.
  if (g_registered == 0 || --g_registered > 0) return;
  ui::unregister_dialog(kMessageDialogName);
}

}  // namespace uxo::qt
