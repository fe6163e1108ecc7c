/*
 * Moves a find dialog's values between its fields and its controls, for a template and control ids
 * passed in. show_fields fills the controls and exchange_ok copies them back. An id of 0 for the
 * symbol box or a direction button means there is no such control, and the code steps around it.
 * CFindTextDlg brings its own template and converts its int and string members to fields before
 * run() and back after OK.
 */
#include "common/srcgui/qt/find_text_dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/ui/qt/text.h"

namespace srcgui::qt {

namespace {

using ui::ControlKind;
constexpr FindTextIds kIds = {1027, 1031, 1028, 1029};
constexpr ui::ControlSpec kControls[] = {
    {ControlKind::kLabel, -1, "Find &what:", 6, 8, 73, 10},
    {ControlKind::kEdit, kIds.text, nullptr, 81, 6, 137, 13},
    {ControlKind::kCheck, kIds.match_case, "Match &case", 6, 28, 107, 12},
    {ControlKind::kGroupBox, -1, "Direction", 119, 22, 99, 28},
    {ControlKind::kRadio, kIds.up, "&Up", 125, 34, 43, 12, ui::kGroupStart},
    {ControlKind::kRadio, kIds.down, "&Down", 170, 34, 44, 12},
    {ControlKind::kDefaultButton, ui::kOk, "OK", 226, 6, 50, 14},
    {ControlKind::kButton, ui::kCancel, "Cancel", 226, 24, 50, 14},
};
constexpr ui::DialogSpec kTemplate = {608, 0, "Find", "Sans Serif", 9, 282, 56, kControls};

}  // namespace

FindTextView::FindTextView(const ui::DialogSpec& spec, const FindTextIds& ids, FindTextFields initial,
                           QWidget* parent)
    : Dialog(spec, parent), fields(std::move(initial)), ids_(ids) {
  // The clicked signal comes from the user's clicks and not from setChecked, so show_fields can
  // set the box without coming back here.
  if (ids_.symbol != 0)
    connect(get<QCheckBox>(ids_.symbol), &QCheckBox::clicked, this, [this](bool on) {
      // Stored at once instead of on OK, because follow_symbol asks the fields, not the check box,
      // whether match case is enabled.
      fields.symbol = on;
      follow_symbol();
    });
  show_fields();
}

void FindTextView::show_fields() {
  get<QLineEdit>(ids_.text)->setText(ui::qt::text(fields.text));
  get<QCheckBox>(ids_.match_case)->setChecked(fields.match_case);
  // Checking one button is enough, since radio buttons in a group exclude each other.
  if (ids_.up != 0 && ids_.down != 0) get<QRadioButton>(fields.down ? ids_.down : ids_.up)->setChecked(true);
  if (ids_.symbol != 0) get<QCheckBox>(ids_.symbol)->setChecked(fields.symbol);
  follow_symbol();
  get<QLineEdit>(ids_.text)->setFocus();
}

void FindTextView::follow_symbol() { get<QCheckBox>(ids_.match_case)->setEnabled(fields.case_enabled()); }

// No value is tested, so an empty search text passes too.
ui::Exchange FindTextView::exchange_ok() {
  fields.text = ui::qt::to_bytes(get<QLineEdit>(ids_.text)->text());
  fields.match_case = get<QCheckBox>(ids_.match_case)->isChecked();
  if (ids_.down != 0) fields.down = get<QRadioButton>(ids_.down)->isChecked();
  if (ids_.symbol != 0) fields.symbol = get<QCheckBox>(ids_.symbol)->isChecked();
  return std::nullopt;
}

// Starts from default fields; the caller's values arrive in DoModal, which shows the fields again.
CFindTextDlg::CFindTextDlg(QWidget* parent) : FindTextView(kTemplate, kIds, {}, parent) {}

int CFindTextDlg::DoModal() {
  // An empty caption keeps the button's present text, at first the template's.
  if (!up_caption.empty()) get<QRadioButton>(kIds.up)->setText(ui::qt::text(up_caption));
  if (!down_caption.empty()) get<QRadioButton>(kIds.down)->setText(ui::qt::text(down_caption));
  fields.text = search_text;
  fields.match_case = match_case != 0;
  // Any direction but up, -1 included, shows as down.
  fields.down = direction != 0;
  show_fields();
  const int answer = run();
  // Any answer but OK leaves the caller's remembered values untouched. After OK they are
  // normalized: a direction of -1, shown as down and not changed, comes back as 1.
  if (answer != ui::kOk) return answer;
  match_case = fields.match_case ? 1 : 0;
  direction = fields.down ? 1 : 0;
  search_text = fields.text;
  return answer;
}

const ui::DialogSpec& find_text_template() { return kTemplate; }

}  // namespace srcgui::qt
