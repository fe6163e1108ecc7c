/*
 * Puts the compile-option, summary and analysis-option models on Qt widgets. Each option dialog
 * follows one cycle: show_values copies the model to the widgets, take_values copies them back,
 * and the model is asked to act only after the widgets have been taken. Combo positions serve
 * directly as model values, so the item tables must keep their order. The summary window is a
 * modeless companion of the main dialog, which creates it, refreshes it and schedules its
 * deletion.
 */
#include "analyzer/cinspect/options/qt/comp_opt_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/options/qt/prepro_sheet_view.h"
#include "analyzer/cinspect/options/qt/sub_dialogs_view.h"
#include "analyzer/cinspect/options/switches.h"
#include "analyzer/cinspect/reports/qt/list_report_views.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"

namespace cinspect {

namespace {

using namespace comp_opt_ids;
using K = ui::ControlKind;

// Labels with the id -1 are passed over by show_states and so stay as they are. A label that has
// to come and go with its field, such as the one of the memory model, needs an id of its own.
constexpr ui::ControlSpec kMainControls[] = {
    {K::kLabel, -1, "Com&piler:", 8, 10, 52, 10},
    {K::kCombo, kFamily, nullptr, 67, 8, 95, 60},
    {K::kLabel, -1, "&Messages:", 176, 10, 52, 10},
    {K::kCombo, kLanguage, nullptr, 230, 8, 92, 60},
    {K::kLabel, -1, "CPU &type:", 8, 28, 52, 10},
    {K::kCombo, kCpuType, nullptr, 65, 26, 97, 80},
    {K::kLabel, -1, "C&hip series:", 176, 28, 52, 10},
    {K::kCombo, kSeries, nullptr, 230, 26, 92, 80},
    {K::kLabel, -1, "&Optimization:", 8, 46, 52, 10},
    {K::kCombo, kOptLevel, nullptr, 62, 44, 100, 90},
    {K::kLabel, -1, "O&utput:", 176, 46, 52, 10},
    {K::kCombo, kExecMode, nullptr, 230, 44, 92, 60},
    {K::kLabel, -1, "&Warning level:", 8, 64, 57, 10},
    {K::kCombo, kWarningLevel, nullptr, 67, 62, 95, 100},
    {K::kCheck, kDebugInfo, "&Debug information", 8, 82, 100, 10},
    {K::kCheck, kStackInfo, "&Stack information", 112, 82, 100, 10},
    {K::kCheck, kDefaultOptionFile, "De&fault option file", 216, 82, 106, 10},
    {K::kLabel, kMemoryLabel, "Memory mode&l:", 8, 100, 55, 10},
    {K::kCombo, kMemoryModel, nullptr, 67, 98, 65, 60},
    {K::kCheck, kRamConst, "Constants in &RAM", 140, 100, 80, 10},
    {K::kLabel, kRpLabel, "Register p&assing:", 222, 100, 69, 10},
    {K::kCombo, kRegisterPassing, nullptr, 293, 98, 29, 40},
    {K::kLabel, -1, "Other opt&ions:", 8, 118, 100, 10},
    {K::kEdit, kOtherOptions, nullptr, 8, 130, 314, 34, ui::kMultiLine},
    {K::kButton, kPreproButton, "Prepro&cessor...", 7, 172, 63, 14},
    {K::kButton, kLanguageButton, "La&nguage...", 72, 172, 60, 14},
    {K::kButton, kLevelButton, "Optimi&zation...", 135, 172, 63, 14},
    {K::kButton, kSectionButton, "S&ections...", 200, 172, 60, 14},
    {K::kButton, kRunButton, "Su&mmary...", 264, 172, 58, 14},
    {K::kDefaultButton, ui::kOk, "OK", 154, 196, 52, 14},
    {K::kButton, ui::kCancel, "Cancel", 212, 196, 52, 14},
    {K::kButton, kHelpButton, "Help", 270, 196, 52, 14},
};
constexpr ui::DialogSpec kMainTemplate = {ids::kCompOptDialog, 0, "Compile Options", "Sans Serif", 9, 330, 218,
                                          kMainControls};
const ui::TemplateRegistration kMainTemplateRegistered{kMainTemplate};

// The three custom controls have no widget of their own kind; the window's constructor makes the
// text and list widgets and places them at these ids.
constexpr ui::ControlSpec kSummaryControls[] = {
    {K::kLabel, -1, "Command:", 8, 6, 100, 10},
    {K::kCustom, 1313, nullptr, 8, 18, 264, 52},
    {K::kLabel, -1, "&Group:", 8, 78, 40, 10},
    {K::kCombo, 1312, nullptr, 50, 76, 100, 80},
    {K::kCustom, 1314, nullptr, 8, 94, 130, 100},
    {K::kCustom, 1315, nullptr, 144, 94, 128, 100},
    {K::kDefaultButton, ui::kOk, "Close", 164, 200, 52, 14},
    {K::kButton, 1233, "Help", 220, 200, 52, 14},
};
constexpr ui::DialogSpec kSummaryTemplate = {ids::kCompOptSummary, 0, "", "Sans Serif", 9, 280, 222,
                                             kSummaryControls};
const ui::TemplateRegistration kSummaryTemplateRegistered{kSummaryTemplate};

// The position in the list is the family number: show_values and take_values pass it on unchanged,
// and both option dialogs use this table.
const char* const kFamilyNames[] = {"742", "513", "318", "ANSI32"};
const char* const kLanguages[] = {"Japanese", "English"};
// The position is the level number the model stores, so Size (Z) is 5 and Speed (P) is 6.
const char* const kLevels[] = {"0", "1", "2", "3", "4", "Size (Z)", "Speed (P)"};
const char* const kExecModes[] = {"Preprocessed source (-P)", "Assembly source (-S)"};
const char* const kModels[] = {"Small", "Medium", "Compact", "Large"};
const char* const kRp[] = {"Off", "On (-rp)"};
// The summary window takes the first group_count names, so the model's count must not exceed the
// number of names here.
const char* const kGroups[] = {"General", "Preprocessor", "Language", "Optimization", "Output"};

// Items are translated one by one but never sorted or left out, which keeps each item at its table
// position.
template <size_t N>
void fill(QComboBox* c, const char* const (&items)[N]) {
  for (const char* i : items) c->addItem(ui::qt::text(ui::translated(i)));
}


QString q(const std::string& s) { return ui::qt::text(s); }
std::string b(const QString& s) { return ui::qt::to_bytes(s); }

// The CPU type and chip series lists as the model fills them.
void show_cpu_combos(QComboBox* cpu, QComboBox* series, const CpuCombos& combos, int cpu_index,
                     const std::string& cpu_text, int series_index) {
  // Both lists are emptied and filled anew, since their contents depend on the family. An index
  // beyond the new list becomes -1, no selection.
  cpu->clear();
  for (const std::string& i : combos.cpu_items) cpu->addItem(q(i));
  series->clear();
  for (const std::string& i : combos.series_items) series->addItem(q(i));
  cpu->setCurrentIndex(cpu_index < cpu->count() ? cpu_index : -1);
  // This has to follow setCurrentIndex, which puts the selected item's own text into the edit
  // field. The other way round, a CPU name typed by hand would be lost.
  cpu->setEditText(q(cpu_text));
  series->setCurrentIndex(series_index < series->count() ? series_index : -1);
}

// Each control shown and enabled as the model's rules say.
template <size_t N, class Model>
void show_states(ui::qt::Dialog& d, const ui::ControlSpec (&controls)[N], const Model& model) {
  // Works with any model that has shown and enabled for a control id. An id without a widget is
  // skipped.
  for (const ui::ControlSpec& c : controls) {
    if (c.id <= 0) continue;
    if (QWidget* w = d.control(c.id)) {
      w->setVisible(model.shown(c.id));
      w->setEnabled(model.enabled(c.id));
    }
  }
}

}  // namespace

// The order matters: the fixed lists are filled first because selecting an index in an empty combo
// has no effect, then the model is set up, then shown. The handlers are connected last, so this
// first filling cannot reach them.
CompOptMainDialog::CompOptMainDialog(CCompOptMainDlg& model, QWidget* parent)
    : Dialog(kMainTemplate, parent), model_(model) {
  fill(get<QComboBox>(kFamily), kFamilyNames);
  fill(get<QComboBox>(kLanguage), kLanguages);
  fill(get<QComboBox>(kOptLevel), kLevels);
  fill(get<QComboBox>(kExecMode), kExecModes);
  // Position and warning level are the same number, 0 to 8.
  for (int i = 0; i <= 8; ++i) get<QComboBox>(kWarningLevel)->addItem(QString::number(i));
  fill(get<QComboBox>(kMemoryModel), kModels);
  fill(get<QComboBox>(kRegisterPassing), kRp);
  get<QComboBox>(kCpuType)->setEditable(true);
  get<QComboBox>(kCpuType)->setToolTip(q(std::string(ui::text(33610))));
  model_.OnInitDialog();
  show_values();
  connect(get<QComboBox>(kFamily), &QComboBox::activated, this, [this] { family_changed(); });
  // take_values reads the CPU text but not its index, so a pick from the list is recorded here.
  // Text typed by hand leaves the index as it was.
  connect(get<QComboBox>(kCpuType), &QComboBox::activated, this, [this](int i) {
    if (!filling_) model_.values.cpu_index = i;
  });
  connect(get<QComboBox>(kSeries), &QComboBox::activated, this, [this](int i) {
    if (!filling_) model_.values.series_index = i;
  });
}

// The summary window is a child of this dialog and would otherwise be deleted by the QObject base,
// after the members of this class are gone.
CompOptMainDialog::~CompOptMainDialog() {
  if (summary_) delete summary_.data();
}

// filling_ is set while the widgets are written, so that the handlers take none of these changes
// for a choice of the user.
void CompOptMainDialog::show_values() {
  filling_ = true;
  const CompOptValues& v = model_.values;
  show_cpu_combos(get<QComboBox>(kCpuType), get<QComboBox>(kSeries), model_.combos, v.cpu_index, v.cpu_text,
                  v.series_index);
  get<QComboBox>(kFamily)->setCurrentIndex(v.family);
  get<QComboBox>(kLanguage)->setCurrentIndex(v.language);
  get<QComboBox>(kOptLevel)->setCurrentIndex(v.opt_level);
  // Any nonzero mode shows as assembly output, and take_values then stores it as 1.
  get<QComboBox>(kExecMode)->setCurrentIndex(v.exec_mode != 0 ? 1 : 0);
  get<QComboBox>(kWarningLevel)->setCurrentIndex(v.warning_level);
  get<QComboBox>(kMemoryModel)->setCurrentIndex(v.memory_model);
  get<QComboBox>(kRegisterPassing)->setCurrentIndex(v.rp == 1 ? 1 : 0);
  get<QCheckBox>(kDebugInfo)->setChecked(v.debug_info != 0);
  get<QCheckBox>(kStackInfo)->setChecked(v.stack_info != 0);
  get<QCheckBox>(kDefaultOptionFile)->setChecked(v.default_option_file != 0);
  get<QCheckBox>(kRamConst)->setChecked(v.ramconst != 0);
  get<QPlainTextEdit>(kOtherOptions)->setPlainText(q(v.other_options));
  show_states(*this, kMainControls, model_);
  filling_ = false;
}

// Nothing is checked here; a combo without a selection gives -1. The CPU index is left out on
// purpose of the handler that follows the list.
void CompOptMainDialog::take_values() {
  CompOptValues& v = model_.values;
  v.family = get<QComboBox>(kFamily)->currentIndex();
  v.language = get<QComboBox>(kLanguage)->currentIndex();
  v.cpu_text = b(get<QComboBox>(kCpuType)->currentText());
  v.series_index = get<QComboBox>(kSeries)->currentIndex();
  v.series_text = b(get<QComboBox>(kSeries)->currentText());
  v.opt_level = get<QComboBox>(kOptLevel)->currentIndex();
  v.exec_mode = get<QComboBox>(kExecMode)->currentIndex();
  v.warning_level = get<QComboBox>(kWarningLevel)->currentIndex();
  v.memory_model = get<QComboBox>(kMemoryModel)->currentIndex();
  v.rp = get<QComboBox>(kRegisterPassing)->currentIndex();
  v.debug_info = get<QCheckBox>(kDebugInfo)->isChecked() ? 1 : 0;
  v.stack_info = get<QCheckBox>(kStackInfo)->isChecked() ? 1 : 0;
  v.default_option_file = get<QCheckBox>(kDefaultOptionFile)->isChecked() ? 1 : 0;
  v.ramconst = get<QCheckBox>(kRamConst)->isChecked() ? 1 : 0;
  v.other_options = b(get<QPlainTextEdit>(kOtherOptions)->toPlainText());
}

void CompOptMainDialog::family_changed() {
  if (filling_) return;
  // The combo already shows the new family when this runs, so the choice is kept before the combo
  // is set back. Otherwise take_values would file the old family's fields under the new one.
  const int chosen = get<QComboBox>(kFamily)->currentIndex();
  // The values of the family shown until now, then the new family's.
  get<QComboBox>(kFamily)->setCurrentIndex(model_.shown_family());
  take_values();
  model_.values.family = chosen;
  model_.OnSelchangeFamily();
  show_values();
  // With the window open, toggle_run_window does not close it but refreshes it for the new family.
  if (summary_) toggle_run_window();
}

// The refusal has no message text of its own; it only names the CPU type as the field at fault.
ui::Exchange CompOptMainDialog::exchange_ok() {
  take_values();
  if (!model_.OnOK()) return ui::ExchangeRefusal{"", kCpuType};
  return std::nullopt;
}

bool CompOptMainDialog::press_other(int id) {
  if (id == kHelpButton) {
    help_on_keyword(3691);
    return false;
  }
  // This needs the ids of the five option buttons to form one unbroken run from kPreproButton to
  // kRunButton.
  if (id < kPreproButton || id > kRunButton) return false;
  // The fields are taken before the model is asked, so that the sub-dialogs start from what is on
  // the screen and not from the last values shown.
  take_values();
  // When the model refuses, no sub-dialog opens and the focus goes to the CPU type.
  if (!model_.OnOptionButton(id)) {
    control(kCpuType)->setFocus();
    return false;
  }
  if (id == kPreproButton) open_prepro_sheet();
  else if (id == kRunButton) toggle_run_window();
  else open_sub_dialog(id);
  return false;
}

// Each sub-dialog model lives on the stack for one run only and works on the data of the family by
// reference. The language dialog also gets the working record; the other two get the level or
// memory model to edit.
void CompOptMainDialog::open_sub_dialog(int id) {
  const int family = model_.sub_family;
  CCompilerData& d = model_.data(family);
  if (id == kLanguageButton) {
    CCompOptLangDlg m(d, model_.working(family));
    run_language_dialog(m, model_.title_suffix(), this);
  } else if (id == kLevelButton) {
    CCompOptLevelDlg m(d, family, model_.sub_level);
    run_level_dialog(m, model_.title_suffix(), this);
  } else if (id == kSectionButton) {
    CCompOptSectionDlg m(d, family, model_.sub_model);
    run_section_dialog(m, model_.title_suffix(), this);
  }
}

void CompOptMainDialog::open_prepro_sheet() {
  const int family = model_.values.family;
  CCompilerData& d = model_.data(family);
  PreproSheetModel sheet(model_.working(family), family, kCompOptOpener);
  sheet.prepro_flag = model_.working(family).PreproFlag;
  // The comment switch belongs to the compiler data and not to the record, so the sheet's apply
  // does not store it. It is handed in here and given back through prepro_sheet_done, together
  // with the flag, only when the sheet reports OK.
  sheet.comment_in = d.CommentIn;
  // The folder is shown on the first page and is the one folder_buttons refuses to add. The host's
  // envs pointer must be set and have an entry for each family.
  sheet.standard_folder = (*model_.host().envs)[static_cast<size_t>(family)].include_folder;
  const std::string caption = std::string(ui::text(3535)) + model_.title_suffix();
  if (run_prepro_sheet(sheet, caption, this)) model_.prepro_sheet_done(sheet.prepro_flag, sheet.comment_in);
}

// In spite of the name, a press with the window open does not close it: the window is shown again
// with fresh contents. It goes away only through its own buttons, which end in OnRunWindowClosed.
void CompOptMainDialog::toggle_run_window() {
  model_.ToggleRunWindow();
  if (summary_) {
    summary_->show();
    summary_->Refresh();
    return;
  }
  summary_ = new CompOptSummaryWindow(model_, this);
  summary_->show();
  // Placed after show, because frameGeometry includes the window frame only once the window has
  // been shown.
  place_beside();
  auto* run = get<QPushButton>(kRunButton);
  // The caption is saved before it is replaced, as OnRunWindowClosed puts it back.
  run_caption_ = run->text();
  run->setText(q(std::string(ui::text(3543))));
}

void CompOptMainDialog::place_beside() {
  // Beside the dialog, where the two can be read together: the pair is
  // moved left as far as the screen needs, never off its left edge.
  const QScreen* screen = this->screen();
  // Without a screen the rectangle is invalid, and the dialog stays where it is with the window to
  // its right.
  const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
  const QRect me = frameGeometry();
  const QSize other = summary_->frameGeometry().size();
  const int gap = 8;
  int left = me.left();
  // With a screen from 0 to 1919, a dialog 700 wide at 1000 and a window 600 wide, the pair would
  // end at 2308. It needs 1308 in all, so the dialog moves to 611 and the window starts at 1319.
  if (room.isValid() && left + me.width() + gap + other.width() > room.right())
    left = std::max(room.left(), room.right() - (me.width() + gap + other.width()));
  if (left != me.left()) move(left, me.top());
  summary_->move(left + me.width() + gap, me.top());
}

// This is called from the window's own press, so deleting it at once would destroy an object whose
// method is still running. The pointer is cleared right away, and the next press of the button
// makes a new window.
void CompOptMainDialog::OnRunWindowClosed() {
  if (!summary_) return;
  summary_->deleteLater();
  summary_ = nullptr;
  get<QPushButton>(kRunButton)->setText(run_caption_);
}

// The window is not modal, so the main dialog can be used beside it. The model is initialised
// before its group count is read, and the signals are connected after the first show_model.
CompOptSummaryWindow::CompOptSummaryWindow(CCompOptMainDlg& parent_model, CompOptMainDialog* parent)
    : Dialog(kSummaryTemplate, parent), model_(parent_model), parent_(parent) {
  setModal(false);
  setObjectName(QStringLiteral("dialog644"));
  command_ = new QPlainTextEdit(this);
  command_->setObjectName(QStringLiteral("c1313"));
  command_->setReadOnly(true);
  place(1313, command_);
  options_ = new QListWidget(this);
  options_->setObjectName(QStringLiteral("c1314"));
  place(1314, options_);
  value_ = new QPlainTextEdit(this);
  value_->setObjectName(QStringLiteral("c1315"));
  value_->setReadOnly(true);
  place(1315, value_);
  model_.OnInitDialog();
  for (int g = 0; g < model_.group_count; ++g) groups()->addItem(ui::qt::text(ui::translated(kGroups[g])));
  show_model();
  connect(groups(), &QComboBox::activated, this, [this](int g) {
    model_.OnSelchangeGroup(g);
    show_model();
  });
  connect(options_, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when the list loses its current item, and a row equal to the model's needs no
    // work.
    if (row < 0 || row == model_.option) return;
    model_.OnSelchangeOption(row);
    // Another option changes only the value pane; command and list stay, so a full show_model is
    // not needed.
    value_->setPlainText(q(model_.value_text));
  });
}

QComboBox* CompOptSummaryWindow::groups() const { return get<QComboBox>(1312); }

void CompOptSummaryWindow::show_model() {
  setWindowTitle(q(model_.caption));
  command_->setPlainText(q(model_.command_text));
  groups()->setCurrentIndex(model_.group);
  // Emptying and refilling the list would emit currentRowChanged and change the model's option
  // halfway through. The block lasts to the end of the function.
  const QSignalBlocker block(options_);
  options_->clear();
  for (int i = 0; i < static_cast<int>(model_.options.size()); ++i) options_->addItem(q(model_.option_name(i)));
  options_->setCurrentRow(model_.option);
  value_->setPlainText(q(model_.value_text));
}

// The model has to recompute first; show_model alone would only repeat its old texts.
void CompOptSummaryWindow::Refresh() {
  model_.Refresh();
  show_model();
}

// Close and Cancel take the same path. The window still exists when OnRunWindowClosed returns,
// since its deletion waits for the event loop.
bool CompOptSummaryWindow::press(int button) {
  if (button == ui::kOk || button == ui::kCancel) {
    parent_->OnRunWindowClosed();
    return true;
  }
  if (button == 1233) help_on_keyword(3696);
  return false;
}

namespace {
namespace a = analysis_ids;
// The ids are written with a:: because the using directive further up already brings in the main
// dialog's ids, with names such as kFamily among them.
constexpr ui::ControlSpec kAnalysisControls[] = {
    {K::kLabel, -1, "Com&piler:", 8, 10, 52, 10},
    {K::kCombo, a::kFamily, nullptr, 67, 8, 95, 60},
    {K::kLabel, -1, "&Language:", 176, 10, 52, 10},
    {K::kCombo, a::kLanguage, nullptr, 230, 8, 92, 40},
    {K::kLabel, -1, "CPU &type:", 8, 28, 52, 10},
    {K::kCombo, a::kCpuType, nullptr, 62, 26, 100, 80},
    {K::kLabel, -1, "C&hip series:", 176, 28, 52, 10},
    {K::kCombo, a::kSeries, nullptr, 230, 26, 92, 80},
    {K::kLabel, -1, "&Warning level:", 8, 46, 57, 10},
    {K::kCombo, a::kWarning, nullptr, 67, 44, 95, 80},
    {K::kCheck, a::kTavro, "&Stack analysis", 176, 46, 146, 10},
    {K::kLabel, -1, "&Options:", 8, 62, 100, 10},
    {K::kEdit, a::kOptionText, nullptr, 8, 74, 314, 28, ui::kMultiLine},
    {K::kGroupBox, -1, "Inline candidates", 8, 108, 154, 50},
    {K::kLabel, -1, "Statements up to:", 14, 122, 80, 10},
    {K::kEdit, a::kInlineSize, nullptr, 98, 120, 56, 13},
    {K::kLabel, -1, "Called up to:", 14, 140, 80, 10},
    {K::kEdit, a::kInlineCalls, nullptr, 98, 138, 56, 13},
    {K::kGroupBox, -1, "Direct placement", 168, 108, 154, 50},
    {K::kLabel, a::kDirectLabel, "Size up to:", 174, 122, 70, 10},
    {K::kEdit, a::kDirectSize, nullptr, 258, 120, 56, 13},
    {K::kCheck, a::kDirectOff, "Place nothing &directly", 174, 140, 140, 10},
    {K::kGroupBox, a::kGroup513, "513 family", 8, 162, 314, 28},
    {K::kLabel, a::kMemoryLabel, "Memory mode&l:", 14, 174, 60, 10},
    {K::kCombo, a::kMemoryModel, nullptr, 78, 172, 80, 60},
    {K::kCheck, a::kRamConst, "Constants in &RAM", 176, 174, 120, 10},
    {K::kButton, a::kPreproButton, "Prepro&cessor...", 8, 198, 64, 14},
    {K::kButton, a::kCandidateButton, "Ca&ndidates...", 78, 198, 64, 14},
    {K::kDefaultButton, ui::kOk, "OK", 158, 198, 52, 14},
    {K::kButton, ui::kCancel, "Cancel", 214, 198, 52, 14},
    {K::kButton, a::kHelpButton, "Help", 270, 198, 52, 14},
};
constexpr ui::DialogSpec kAnalysisTemplate = {kAnalysisOptOpener, 0, "Analysis Options", "Sans Serif", 9, 330, 220,
                                              kAnalysisControls};
const ui::TemplateRegistration kAnalysisTemplateRegistered{kAnalysisTemplate};
// Position 0 or 1 is stored as the language value, so the order is fixed here too.
const char* const kStrictness[] = {"Extended C", "Strict ANSI C"};
}  // namespace

// The dialog keeps its own copy of the tool root, needed later to find the standard include
// folder. Filling, model set-up and connecting follow the same order as in the main dialog.
AnalysisOptionDialog::AnalysisOptionDialog(CCompileOptionDlg& model, std::string tool_root, QWidget* parent)
    : Dialog(kAnalysisTemplate, parent), model_(model), tool_root_(std::move(tool_root)) {
  fill(get<QComboBox>(a::kFamily), kFamilyNames);
  fill(get<QComboBox>(a::kLanguage), kStrictness);
  for (int i = 0; i <= 4; ++i) get<QComboBox>(a::kWarning)->addItem(QString::number(i));
  fill(get<QComboBox>(a::kMemoryModel), kModels);
  get<QComboBox>(a::kCpuType)->setEditable(true);
  get<QComboBox>(a::kCpuType)->setToolTip(q(std::string(ui::text(33610))));
  model_.OnInitDialog();
  show_values();
  connect(get<QComboBox>(a::kFamily), &QComboBox::activated, this, [this] { family_changed(); });
  // clicked comes only from the user and not from setChecked, so the show_values call in the
  // handler does not lead back here.
  connect(get<QCheckBox>(a::kTavro), &QCheckBox::clicked, this, [this] {
    model_.OnTavroClicked();
    show_values();
  });
  connect(get<QComboBox>(a::kCpuType), &QComboBox::activated, this, [this](int i) {
    if (!filling_) model_.values.cpu_index = i;
  });
}

void AnalysisOptionDialog::show_values() {
  filling_ = true;
  const AnalysisOptValues& v = model_.values;
  show_cpu_combos(get<QComboBox>(a::kCpuType), get<QComboBox>(a::kSeries), model_.combos, v.cpu_index, v.cpu_text,
                  v.series_index);
  get<QComboBox>(a::kFamily)->setCurrentIndex(v.family);
  get<QComboBox>(a::kLanguage)->setCurrentIndex(v.language);
  get<QComboBox>(a::kWarning)->setCurrentIndex(v.warning);
  get<QComboBox>(a::kMemoryModel)->setCurrentIndex(v.memory_model);
  get<QCheckBox>(a::kTavro)->setChecked(v.tavro != 0);
  get<QCheckBox>(a::kRamConst)->setChecked(v.ramconst != 0);
  get<QCheckBox>(a::kDirectOff)->setChecked(v.direct_off_check != 0);
  get<QLineEdit>(a::kInlineSize)->setText(q(v.inline_size_text));
  get<QLineEdit>(a::kInlineCalls)->setText(q(v.inline_calls_text));
  get<QLineEdit>(a::kDirectSize)->setText(q(v.direct_size_text));
  // Setting the text anew would reset the cursor and the undo history, so it is done only when the
  // text differs.
  if (get<QPlainTextEdit>(a::kOptionText)->toPlainText() != q(v.option_text))
    get<QPlainTextEdit>(a::kOptionText)->setPlainText(q(v.option_text));
  show_states(*this, kAnalysisControls, model_);
  filling_ = false;
}

// Family and stack check box are not taken here: the first is passed to OnSelchangeFamily and the
// second is handled by OnTavroClicked.
void AnalysisOptionDialog::take_values() {
  AnalysisOptValues& v = model_.values;
  v.language = get<QComboBox>(a::kLanguage)->currentIndex();
  v.warning = get<QComboBox>(a::kWarning)->currentIndex();
  v.cpu_text = b(get<QComboBox>(a::kCpuType)->currentText());
  v.series_index = get<QComboBox>(a::kSeries)->currentIndex();
  v.series_text = b(get<QComboBox>(a::kSeries)->currentText());
  v.memory_model = get<QComboBox>(a::kMemoryModel)->currentIndex();
  v.ramconst = get<QCheckBox>(a::kRamConst)->isChecked() ? 1 : 0;
  v.direct_off_check = get<QCheckBox>(a::kDirectOff)->isChecked() ? 1 : 0;
  v.inline_size_text = b(get<QLineEdit>(a::kInlineSize)->text());
  v.inline_calls_text = b(get<QLineEdit>(a::kInlineCalls)->text());
  v.direct_size_text = b(get<QLineEdit>(a::kDirectSize)->text());
  v.option_text = b(get<QPlainTextEdit>(a::kOptionText)->toPlainText());
}

void AnalysisOptionDialog::family_changed() {
  if (filling_) return;
  const int chosen = get<QComboBox>(a::kFamily)->currentIndex();
  // The fields on the screen still belong to the old family. Since take_values leaves the family
  // alone, the combo need not be set back first as in the main dialog.
  take_values();
  if (std::optional<RangeRefusal> r = model_.OnSelchangeFamily(chosen)) {
    // The family stays until the field holds a number of its range.
    ui::message_box(r->message, ui::Icon::kWarning);
    // The combo already shows the refused family; this returns it to the one the model still holds
    // before the focus moves to the field at fault.
    show_values();
    if (QWidget* w = control(r->control)) w->setFocus();
    return;
  }
  show_values();
}

// Unlike in the main dialog, the refusal brings the message to show along with the control.
ui::Exchange AnalysisOptionDialog::exchange_ok() {
  take_values();
  if (std::optional<RangeRefusal> r = model_.OnOK()) return ui::ExchangeRefusal{r->message, r->control};
  return std::nullopt;
}

bool AnalysisOptionDialog::press_other(int id) {
  if (id == a::kHelpButton) {
    help_on_keyword(3700);
    return false;
  }
  if (id == a::kCandidateButton) {
    // The conditions are edited in a copy, and only OK writes them back to the model's values.
    CSelectCandidateDlg conditions;
    conditions.fields = model_.values.candidates;
    if (CandidateConditionsDialog(conditions, this).run() == ui::kOk) model_.values.candidates = conditions.fields;
    return false;
  }
  if (id != a::kPreproButton) return false;
  take_values();
  if (!model_.OnPreproButton()) {
    control(a::kCpuType)->setFocus();
    return false;
  }
  const int family = model_.values.family;
  // The opener makes the sheet drop its comment check box and use the help pages 3694 and 3695.
  PreproSheetModel sheet(model_.working(family), family, kAnalysisOptOpener);
  GetCompilerLibDir(sheet.standard_folder, tool_root_, family);
  // The answer is not needed: on OK the sheet itself has put the lists and the flag into the
  // working record, and there is no comment switch to hand back.
  run_prepro_sheet(sheet, ui::format_text(3572, CCompileOptionDlg::compiler_name(family)), this);
  return false;
}

}  // namespace cinspect
