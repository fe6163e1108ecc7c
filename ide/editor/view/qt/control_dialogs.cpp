/*
 * Builds the control's three modal windows from their template specs and text tables, and
 * registers under each dialog's name a function that creates the window on the stack, runs it and
 * returns a button number. Input arrives in a request structure. The answer goes back as that
 * number, and the converted-load question also writes its two check boxes into the request. A
 * shared count of views decides when the names are registered and withdrawn.
 */
#include "ide/editor/view/qt/control_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStyle>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/template_registry.h"
#include "common/ui/qt/runner.h"
#include "ide/editor/control/qt/cp932_text.h"

namespace uxo::qt {

namespace {

// The label is a child of the dialog, so Qt deletes it along with the dialog.
void place_icon(ui::qt::Dialog& dialog, int id, const QIcon& icon) {
  auto* label = new QLabel(&dialog);
  label->setPixmap(icon.pixmap(32, 32));
  dialog.place(id, label);
}

int g_views = 0;

const ui::TemplateRegistration kRegistered[] = {
    ui::TemplateRegistration{kAboutSpec, nullptr, table_text<kAboutTexts>},
    ui::TemplateRegistration{kInvalidCharSpec, nullptr, table_text<kInvalidCharTexts>},
    ui::TemplateRegistration{kOpenConvertedSpec, nullptr, table_text<kOpenConvertedTexts>},
};

}  // namespace

AboutDialog::AboutDialog(const AboutRequest& request, QWidget* parent) : Dialog(kAboutSpec, parent) {
  // The control's icon: the host's when it set one.
  const QIcon host = QApplication::windowIcon();
  place_icon(*this, kAboutIcon, host.isNull() ? style()->standardIcon(QStyle::SP_MessageBoxInformation) : host);
  apply_texts(*this, kAboutTexts, request.language);
}

InvalidCharDialog::InvalidCharDialog(const InvalidCharRequest& request, QWidget* parent)
    : Dialog(kInvalidCharSpec, parent) {
  place_icon(*this, kInvalidCharIcon, style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  apply_texts(*this, kInvalidCharTexts, request.language);
  auto* text = get<QLabel>(kInvalidCharText);
  // Set after apply_texts, so a table text for this label cannot replace the request's message.
  text->setText(message_from_cp932(request.text));
  text->setWordWrap(true);
}

ui::Exchange InvalidCharDialog::exchange_ok() {
  answer_ = kConvertButton;
  return std::nullopt;
}

// Quit also ends as Accepted, so the caller reads answer() for it just as for Convert All. Other
// buttons return false and leave the dialog open.
bool InvalidCharDialog::press_other(int button) {
  if (button != kConvertAllButton && button != kAbortLoadButton) return false;
  answer_ = button;
  done(QDialog::Accepted);
  return true;
}

OpenConvertedDialog::OpenConvertedDialog(OpenConvertedRequest& request, QWidget* parent)
    : Dialog(kOpenConvertedSpec, parent), request_(request) {
  place_icon(*this, kConvertedIcon, style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  apply_texts(*this, kOpenConvertedTexts, request.language);
  get<QLabel>(kConvertedText)->setWordWrap(true);
}

ui::Exchange OpenConvertedDialog::exchange_ok() {
  // request_ refers to the caller's structure, which must therefore outlive the dialog.
  request_.allow_edit = get<QAbstractButton>(kAllowEditCheck)->isChecked();
  request_.allow_overwrite = get<QAbstractButton>(kAllowOverwriteCheck)->isChecked();
  return std::nullopt;
}

void register_control_dialogs() {
  // The old count is tested: the first call sees 0 and registers, a second sees 1 and returns.
  if (g_views++ > 0) return;
  ui::register_dialog<ui::NoModel, AboutRequest>(kAboutDialogName, [](ui::NoModel*, AboutRequest& r) {
    AboutDialog dialog(r, ui::qt::main_window());
    return dialog.run();
  });
  ui::register_dialog<ui::NoModel, InvalidCharRequest>(kInvalidCharDialogName, [](ui::NoModel*, InvalidCharRequest& r) {
    InvalidCharDialog dialog(r, ui::qt::main_window());
    // Closed by the title bar or Escape, it aborts.
    return dialog.run() == ui::kCancel ? kAbortLoadButton : dialog.answer();
  });
  ui::register_dialog<ui::NoModel, OpenConvertedRequest>(kOpenConvertedDialogName,
                                                         [](ui::NoModel*, OpenConvertedRequest& r) {
                                                           OpenConvertedDialog dialog(r, ui::qt::main_window());
                                                           return dialog.run();
                                                         });
}

void unregister_control_dialogs() {
  // With two views, the first call lowers 2 to 1 and returns, the second reaches 0 and withdraws
  // the names. Testing for zero first keeps an unmatched call from driving the count negative.
  if (g_views == 0 || --g_views > 0) return;
  ui::unregister_dialog(kAboutDialogName);
  ui::unregister_dialog(kInvalidCharDialogName);
  ui::unregister_dialog(kOpenConvertedDialogName);
}

}  // namespace uxo::qt
