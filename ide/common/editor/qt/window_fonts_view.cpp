/*
 * Shows a list of windows with their fonts and lets the user change one or reset them all. The
 * dialog works on a CWindowFonts it does not own: run_window_font_dialog loads it, the button
 * presses edit it, and exchange_ok applies it. After each change show_entry copies the chosen
 * entry into the labels, so the labels follow the model.
 */
#include "ide/common/editor/qt/window_fonts_view.h"

#include <QLabel>
#include <QMainWindow>

#include "common/ui/qt/text.h"
#include "ide/common/docking/qt/find_dialogs_view.h"
#include "ide/common/shell/texts.h"
#include "ide/shared/qt/frame_widgets.h"

namespace cmn::qt {

WindowFontDialog::WindowFontDialog(CWindowFonts& fonts, QWidget* parent)
    : ui::qt::Dialog(kWindowFontSpec, parent), fonts_(fonts) {
  relabel(*this);
  setWindowTitle(ui::qt::text(cmn::text(kStrFontsCaption)));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("c%1").arg(kFontList));
  for (const WindowFontEntry& e : fonts_.entries()) list_->addItem(ui::qt::text(std::string_view(e.name)));
  place(kFontList, list_);
  if (auto* l = get<QLabel>(kFontListLabel)) l->setBuddy(list_);
  // The row is chosen before the signal is connected, so show_entry is called by hand below for
  // the first entry.
  if (list_->count() > 0) list_->setCurrentRow(0);
  QObject::connect(list_, &QListWidget::currentRowChanged, this, [this] { show_entry(); });
  QObject::connect(list_, &QListWidget::itemDoubleClicked, this, [this] { press(kFontChange); });
  show_entry();
}

void WindowFontDialog::show_entry() {
  const int row = list_->currentRow();
  auto* face = get<QLabel>(kFontFace);
  auto* size = get<QLabel>(kFontSize);
  auto* sample = get<QLabel>(kFontSample);
  // Qt gives row -1 when nothing is selected, as with an empty list; the labels then keep what
  // they show.
  if (row < 0 || static_cast<size_t>(row) >= fonts_.entries().size()) return;
  const WindowFontEntry& e = fonts_.entries()[static_cast<size_t>(row)];
  if (face) face->setText(QString::fromUtf8(e.face.c_str()));
  if (size) size->setText(QString::number(e.size));
  if (sample) {
    QFont f(QString::fromUtf8(e.face.c_str()));
    // Qt takes only point sizes above zero; for others the sample keeps the font's default size.
    if (e.size > 0) f.setPointSize(e.size);
    sample->setFont(f);
  }
}

bool WindowFontDialog::press_other(int id) {
  if (id == kFontChange) {
    const int row = list_->currentRow();
    if (row >= 0 && fonts_.ChooseFont(static_cast<size_t>(row))) show_entry();
    return false;
  }
  if (id == kFontResetAll) {
    fonts_.ResetAll();
    show_entry();
    return false;
  }
  return false;
}

ui::Exchange WindowFontDialog::exchange_ok() {
  fonts_.Apply();
  return std::nullopt;
}

void run_window_font_dialog() {
  CWindowFonts fonts;
  fonts.Load();
  WindowFontDialog dialog(fonts, ide::qt::frame_widgets().main);
  dialog.run();
}

}  // namespace cmn::qt
