#include "ide/editor/view/qt/control_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStyle>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/qt/runner.h"

namespace uxo::qt {

namespace {

// The template's texts in the control's language.
void apply_texts(ui::qt::Dialog& dialog, std::span<const DialogText> texts, ui::Language language) {
  for (const DialogText& t : texts) {
    const QString s = QString::fromUtf8(language == ui::Language::kJapanese ? t.japanese : t.english);
    if (t.id == 0) {
      dialog.setWindowTitle(s);
    } else if (auto* label = dialog.get<QLabel>(t.id)) {
      label->setText(s);
    } else if (auto* button = dialog.get<QAbstractButton>(t.id)) {
      button->setText(s);
    }
  }
}

void place_icon(ui::qt::Dialog& dialog, int id, const QIcon& icon) {
  auto* label = new QLabel(&dialog);
  label->setPixmap(icon.pixmap(32, 32));
  dialog.place(id, label);
}

int g_views = 0;

}  // namespace

AboutDialog::AboutDialog(const AboutRequest& request, QWidget* parent) : Dialog(kAboutSpec, parent) {
  // The control's icon: the host's when it set one.
  const QIcon host = QApplication::windowIcon();
  place_icon(*this, kAboutIcon, host.isNull() ? style()->standardIcon(QStyle::SP_MessageBoxInformation) : host);
  apply_texts(*this, kAboutTexts, request.language);
}

OpenConvertedDialog::OpenConvertedDialog(OpenConvertedRequest& request, QWidget* parent)
    : Dialog(kOpenConvertedSpec, parent), request_(request) {
  place_icon(*this, kConvertedIcon, style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  apply_texts(*this, kOpenConvertedTexts, request.language);
  get<QLabel>(kConvertedText)->setWordWrap(true);
}

ui::Exchange OpenConvertedDialog::exchange_ok() {
  request_.allow_edit = get<QAbstractButton>(kAllowEditCheck)->isChecked();
  request_.allow_overwrite = get<QAbstractButton>(kAllowOverwriteCheck)->isChecked();
  return std::nullopt;
}

void register_control_dialogs() {
  if (g_views++ > 0) return;
  ui::register_dialog<ui::NoModel, AboutRequest>(kAboutDialogName, [](ui::NoModel*, AboutRequest& r) {
    AboutDialog dialog(r, ui::qt::main_window());
    return dialog.run();
  });
  ui::register_dialog<ui::NoModel, OpenConvertedRequest>(kOpenConvertedDialogName,
                                                         [](ui::NoModel*, OpenConvertedRequest& r) {
                                                           OpenConvertedDialog dialog(r, ui::qt::main_window());
                                                           return dialog.run();
                                                         });
}

void unregister_control_dialogs() {
  if (g_views == 0 || --g_views > 0) return;
  ui::unregister_dialog(kAboutDialogName);
  ui::unregister_dialog(kOpenConvertedDialogName);
}

}  // namespace uxo::qt
