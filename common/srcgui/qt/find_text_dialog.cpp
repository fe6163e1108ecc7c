#include "common/srcgui/qt/find_text_dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/ui/qt/text.h"

namespace srcgui::qt {

namespace {

using ui::ControlKind;
constexpr int kText = 1027, kUp = 1028, kDown = 1029, kMatchCase = 1031;
constexpr ui::ControlSpec kControls[] = {
    {ControlKind::kLabel, -1, "Find &what:", 6, 8, 50, 10},
    {ControlKind::kEdit, kText, nullptr, 58, 6, 130, 13},
    {ControlKind::kCheck, kMatchCase, "Match &case", 6, 28, 80, 12},
    {ControlKind::kGroupBox, -1, "Direction", 92, 22, 96, 28},
    {ControlKind::kRadio, kUp, "&Up", 98, 34, 40, 12, ui::kGroupStart},
    {ControlKind::kRadio, kDown, "&Down", 140, 34, 44, 12},
    {ControlKind::kDefaultButton, ui::kOk, "OK", 196, 6, 50, 14},
    {ControlKind::kButton, ui::kCancel, "Cancel", 196, 24, 50, 14},
};
constexpr ui::DialogSpec kTemplate = {608, 0, "Find", "Sans Serif", 9, 252, 56, kControls};

}  // namespace

CFindTextDlg::CFindTextDlg(QWidget* parent) : Dialog(kTemplate, parent) {}

int CFindTextDlg::DoModal() {
  if (!up_caption.empty()) get<QRadioButton>(kUp)->setText(ui::qt::text(up_caption));
  if (!down_caption.empty()) get<QRadioButton>(kDown)->setText(ui::qt::text(down_caption));
  get<QCheckBox>(kMatchCase)->setChecked(match_case != 0);
  // Any direction but up, -1 included, shows as down.
  get<QRadioButton>(direction == 0 ? kUp : kDown)->setChecked(true);
  get<QLineEdit>(kText)->setText(ui::qt::text(search_text));
  return run();
}

ui::Exchange CFindTextDlg::exchange_ok() {
  match_case = get<QCheckBox>(kMatchCase)->isChecked() ? 1 : 0;
  direction = get<QRadioButton>(kUp)->isChecked() ? 0 : 1;
  search_text = ui::qt::to_bytes(get<QLineEdit>(kText)->text());
  return std::nullopt;
}

}  // namespace srcgui::qt
