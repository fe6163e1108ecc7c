/*
 * Connects the print settings window to its model. The constructor fills the widgets from the
 * request, clicks on the header, footer and emphasis switches go through read(), the model and
 * show_values(), and OK has the model check the margins before the values are assigned to
 * request_. That member refers to the caller's object, which must outlive the dialog. Widgets are
 * found by id, so the control table, the text table and the code must agree on the ids. The dialog
 * is registered by name under a count, and each call by name builds a new one.
 */
#include "ide/editor/print/qt/print_set_dialog_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/template_registry.h"
#include "common/ui/qt/printing.h"
#include "common/ui/qt/runner.h"
#include "ide/editor/control/control_strings.h"
#include "ide/editor/control/editor_module.h"
#include "ide/editor/control/qt/cp932_text.h"
#include "ide/editor/control/qt/focus_dialog.h"
#include "ide/editor/control/qt/message_filter.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/print/qt/print_job.h"

namespace uxo::qt {

namespace {

using ui::ControlKind;

// The four column radios need consecutive ids from kColumn1 up, because show_values() and read()
// reach them by adding 0 to 3.
inline constexpr ui::ControlSpec kControls[] = {
    {ControlKind::kGroupBox, 1100, "Columns", 7, 4, 225, 28},
    {ControlKind::kRadio, kColumn1, "&1 column", 12, 16, 50, 10, ui::kGroupStart},
    {ControlKind::kRadio, kColumn1 + 1, "&2 columns", 64, 16, 59, 10},
    {ControlKind::kRadio, kColumn1 + 2, "&3 columns", 125, 16, 52, 10},
    {ControlKind::kRadio, kColumn1 + 3, "&4 columns", 179, 16, 52, 10},
    {ControlKind::kCheck, kHeaderCheck, "Print h&eader", 7, 37, 95, 10},
    {ControlKind::kGroupBox, 1101, "Header", 7, 49, 95, 46},
    {ControlKind::kCheck, kHeaderName, "File name", 14, 60, 80, 10},
    {ControlKind::kCheck, kHeaderDate, "Date and time", 14, 71, 80, 10},
    {ControlKind::kCheck, kHeaderPage, "Page", 14, 82, 80, 10},
    {ControlKind::kCheck, kFooterCheck, "Print &footer", 108, 37, 102, 10},
    {ControlKind::kGroupBox, 1102, "Footer", 108, 49, 102, 46},
    {ControlKind::kCheck, kFooterName, "File name", 115, 60, 87, 10},
    {ControlKind::kCheck, kFooterDate, "Date and time", 115, 71, 87, 10},
    {ControlKind::kCheck, kFooterPage, "Page", 115, 82, 87, 10},
    {ControlKind::kCheck, kNumbersCheck, "Print line &numbers", 7, 100, 127, 10},
    {ControlKind::kLabel, 1103, "&Top margin", 7, 116, 50, 10},
    {ControlKind::kEdit, kTopMarginEdit, "", 58, 114, 30, 12},
    {ControlKind::kLabel, 1104, "mm", 90, 116, 14, 10},
    {ControlKind::kLabel, 1105, "Left margin", 108, 116, 57, 10},
    {ControlKind::kEdit, kLeftMarginEdit, "", 166, 114, 30, 12},
    {ControlKind::kLabel, 1106, "mm", 198, 116, 14, 10},
    {ControlKind::kGroupBox, 1107, "Keyword emphasis", 7, 131, 225, 42},
    {ControlKind::kCheck, kEmphasisCheck, "Print keywords emphasi&sed", 14, 142, 157, 10},
    {ControlKind::kLabel, 1108, "&Keyword kind", 14, 157, 60, 10},
    {ControlKind::kCombo, kKindCombo, nullptr, 76, 155, 127, 60},
    {ControlKind::kDefaultButton, ui::kOk, "OK", 50, 179, 50, 14},
    {ControlKind::kButton, ui::kCancel, "Cancel", 105, 179, 57, 14},
    {ControlKind::kButton, kPrintSetHelp, "&Help", 167, 179, 50, 14},
};
inline constexpr ui::DialogSpec kSpec = {kPrintSetTemplate, 0, "Print Settings", "Sans Serif", 9, 239, 199, kControls};

// Rows are matched to controls by id, with the English text before the Japanese. The two mm labels
// and OK have no row here, so one text serves both languages.
inline constexpr DialogText kTexts[] = {
    {0, "Print Settings", "印刷設定"},
    {1100, "Columns", "段組"},
    {kColumn1, "&1 column", "&1段"},
    {kColumn1 + 1, "&2 columns", "&2段(袋とじ)"},
    {kColumn1 + 2, "&3 columns", "&3段"},
    {kColumn1 + 3, "&4 columns", "&4段"},
    {kHeaderCheck, "Print h&eader", "ﾍｯﾀﾞ印刷(&E)"},
    {1101, "Header", "ﾍｯﾀﾞ設定"},
    {kHeaderName, "File name", "ﾌｧｲﾙ名"},
    {kHeaderDate, "Date and time", "日時"},
    {kHeaderPage, "Page", "ﾍﾟｰｼﾞ数"},
    {kFooterCheck, "Print &footer", "ﾌｯﾀ印刷(&F)"},
    {1102, "Footer", "ﾌｯﾀ設定"},
    {kFooterName, "File name", "ﾌｧｲﾙ名"},
    {kFooterDate, "Date and time", "日時"},
    {kFooterPage, "Page", "ﾍﾟｰｼﾞ数"},
    {kNumbersCheck, "Print line &numbers", "行番号印刷(&N)"},
    {1103, "&Top margin", "上端ﾏｰｼﾞﾝ(&T)"},
    {1105, "Left margin", "左端ﾏｰｼﾞﾝ(L)"},
    {1107, "Keyword emphasis", "ｷｰﾜｰﾄﾞ強調印刷"},
    {kEmphasisCheck, "Print keywords emphasi&sed", "ｷｰﾜｰﾄﾞを強調印刷する(&S)"},
    {1108, "&Keyword kind", "ｷｰﾜｰﾄﾞ種別(&K)"},
    {ui::kCancel, "Cancel", "ｷｬﾝｾﾙ"},
    {kPrintSetHelp, "&Help", "ﾍﾙﾌﾟ(&H)"},
};

// Constructed during static initialisation, so the template and its texts are handed over without
// waiting for register_print_dialogs().
const ui::TemplateRegistration kRegistered{kSpec, nullptr, table_text<kTexts>};

ui::Language language_of(const PrintSetRequest& r) { return r.japanese ? ui::Language::kJapanese : ui::Language::kEnglish; }

// Registrations not yet undone. The dialog name is registered when this leaves 0 and unregistered
// when it returns to 0.
int g_registered = 0;

}  // namespace

PrintSetDialog::PrintSetDialog(PrintSetRequest& request, QWidget* parent)
    : Dialog(kSpec, parent), request_(request), model_(request.values, request.kind_names, request.japanese) {
  apply_texts(*this, kTexts, language_of(request));
  auto* combo = get<QComboBox>(kKindCombo);
  // The items must be in the combo before show_values() runs, since setCurrentIndex() can select
  // only an item that exists.
  for (const KindItem& item : model_.items()) combo->addItem(from_cp932(item.text), item.data);
  show_values();
  // Set once here and not in show_values(), which also runs after clicks and would overwrite a
  // half-typed margin.
  get<QLineEdit>(kTopMarginEdit)->setText(QString::number(model_.values().top_mm));
  get<QLineEdit>(kLeftMarginEdit)->setText(QString::number(model_.values().left_mm));
  for (int id : {int(kHeaderCheck), int(kFooterCheck), int(kEmphasisCheck)}) {
    // clicked is emitted for a user's click but not for setChecked(), so the show_values() call in
    // this handler cannot start it again.
    connect(get<QAbstractButton>(id), &QAbstractButton::clicked, this, [this] {
      // Everything on screen goes into the model first. Without this, show_values() would put back
      // old states for boxes ticked since the last read.
      read();
      model_.Refresh();
      show_values();
    });
  }
  // activated reports a user's choice and not a change made by code, so moving the combo below
  // does not call Select() a second time.
  connect(combo, &QComboBox::activated, this, [this, combo](int index) {
    const int moved = model_.Select(index);
    if (moved != index) combo->setCurrentIndex(moved);
  });
}

void PrintSetDialog::show_values() {
  const PrintSetValues& v = model_.values();
  // The clamp keeps the id within the four radios: a choice of -1 checks the first and 7 checks
  // the fourth.
  get<QAbstractButton>(kColumn1 + std::clamp(v.column_choice, 0, 3))->setChecked(true);
  const std::pair<int, bool> checks[] = {
      {kHeaderCheck, v.header},       {kHeaderName, v.header_name}, {kHeaderDate, v.header_date},
      {kHeaderPage, v.header_page},   {kFooterCheck, v.footer},     {kFooterName, v.footer_name},
      {kFooterDate, v.footer_date},   {kFooterPage, v.footer_page}, {kNumbersCheck, v.numbers},
      {kEmphasisCheck, v.emphasise},
  };
  for (const auto& [id, on] : checks) get<QAbstractButton>(id)->setChecked(on);
  // The parts keep their ticks while disabled, so turning the header off and on again brings the
  // earlier choice back.
  for (int id : {int(kHeaderName), int(kHeaderDate), int(kHeaderPage)}) control(id)->setEnabled(v.header);
  for (int id : {int(kFooterName), int(kFooterDate), int(kFooterPage)}) control(id)->setEnabled(v.footer);
  // The margins stay as typed: they are read on OK.
  auto* combo = get<QComboBox>(kKindCombo);
  combo->setEnabled(model_.kind_combo_enabled());
  combo->setCurrentIndex(v.kind_index);
}

// Copies the widgets' state into the model, disabled boxes included. The margins are left out, as
// exchange_ok() passes their text on separately.
void PrintSetDialog::read() {
  PrintSetValues& v = model_.values();
  // If no radio is checked, column_choice keeps its earlier value.
  for (int i = 0; i < 4; ++i)
    if (get<QAbstractButton>(kColumn1 + i)->isChecked()) v.column_choice = i;
  const auto on = [this](int id) { return get<QAbstractButton>(id)->isChecked(); };
  v.header = on(kHeaderCheck);
  v.header_name = on(kHeaderName);
  v.header_date = on(kHeaderDate);
  v.header_page = on(kHeaderPage);
  v.footer = on(kFooterCheck);
  v.footer_name = on(kFooterName);
  v.footer_date = on(kFooterDate);
  v.footer_page = on(kFooterPage);
  v.numbers = on(kNumbersCheck);
  v.emphasise = on(kEmphasisCheck);
  v.kind_index = get<QComboBox>(kKindCombo)->currentIndex();
}

// An empty result means the values were accepted. Otherwise the result from the model is passed on
// and request_ is left alone.
ui::Exchange PrintSetDialog::exchange_ok() {
  read();
  // Room for text on the printer a print would go to.
  std::unique_ptr<QPrinter> printer = ui::qt::measuring_printer();
  PrintSettings base;
  // Tries a layout with the candidate values. The lambda holds references to printer and base, so
  // it must not be kept beyond this function.
  const PrintSetModel::Fits fits = [&](const PrintSetValues& v) {
    // Without a printer there is nothing to measure against, so the room check lets the values
    // pass.
    if (!printer) return true;
    // Work on a copy, so that one trial cannot leave its values in base for the next.
    PrintSettings s = base;
    StoreValues(v, s);
    const PrintFonts fonts = MakePrintFonts(s, printer->logicalDpiY(), EditorControl::font_charset());
    return ComputeLayout(s, MeasurePrinter(*printer, fonts.text)).has_value();
  };
  ui::Exchange r = model_.Ok(get<QLineEdit>(kTopMarginEdit)->text().toStdString(),
                             get<QLineEdit>(kLeftMarginEdit)->text().toStdString(), fits,
                             std::string(ControlText(kStrNoRoomForText, language_of(request_))));
  if (!r) request_.values = model_.values();
  return r;
}

bool PrintSetDialog::press_other(int button) {
  if (button == kPrintSetHelp)
    ShowHelpKeyword(std::string(ControlText(kStrHelpPrintSet, language_of(request_))), language_of(request_));
  return false;
}

void PrintSetDialog::done(int result) {
  // The base class finishes the dialog before focus is posted to the preview's frame. With no
  // preview bar or no frame, nothing more happens.
  Dialog::done(result);
  // The preview's Settings button comes back to life.
  if (auto* bar = static_cast<PreviewAccelerators*>(CEditorModule::instance().preview_bar()))
    if (auto* w = qobject_cast<QWidget*>(bar->frame())) PostFocusToItem(w, 1045);
}

// Calls nest: after two registrations, the first unregister_print_dialogs() leaves the name in
// place and the second removes it.
void register_print_dialogs() {
  if (g_registered++ > 0) return;
  ui::register_dialog<ui::NoModel, PrintSetRequest>(kPrintSetDialogName, [](ui::NoModel*, PrintSetRequest& r) {
    PrintSetDialog dialog(r, ui::qt::main_window());
    return dialog.run();
  });
}

void unregister_print_dialogs() {
  // A call with the count already at 0 returns before the decrement, so the count cannot go
  // negative.
  if (g_registered == 0 || --g_registered > 0) return;
  ui::unregister_dialog(kPrintSetDialogName);
}

}  // namespace uxo::qt
