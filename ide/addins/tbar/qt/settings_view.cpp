/*
 * Describes two dialogs as control tables and ties their widgets to model objects that hold the
 * data. In the settings dialog, push() writes the model into the widgets and pull() reads the
 * editable ones back; a button press pulls, acts on the model and then pushes, so the model stays
 * the one source of what is shown. The tool dialog writes the chosen row straight into its
 * request. install_settings_dialogs() registers a runner for each, which builds the view for the
 * length of one call.
 */
#include "ide/addins/tbar/qt/settings_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTreeWidget>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/prompts.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"
#include "ide/addins/tbar/model/texts.h"
#include "ide/shared/qt/frame_widgets.h"

namespace tbar::qt {
namespace {

using ui::ControlKind;

// Three groups share the space below the entry line: the batch controls start visible, the menu
// and tool ones start hidden, and show_kind() swaps them. A control added to a group needs its id
// in show_kind() too, or it keeps its first state whatever the kind.
inline constexpr ui::ControlSpec kSettingsControls[] = {
    {ControlKind::kLabel, 12553, "Sett&ings:", 7, 5, 80, 9},
    {ControlKind::kList, kRowList, nullptr, 7, 16, 300, 96},
    {ControlKind::kLabel, 12532, "&Number:", 7, 119, 40, 9},
    {ControlKind::kCombo, kNumberCombo, nullptr, 50, 117, 40, 80},
    {ControlKind::kLabel, 12537, "&Kind of entry:", 96, 119, 57, 9},
    {ControlKind::kCombo, kKindCombo, nullptr, 155, 117, 47, 60},
    {ControlKind::kLabel, -1, "En&try:", 7, 137, 40, 9},
    {ControlKind::kEdit, kEntryEdit, nullptr, 50, 135, 200, 13},
    {ControlKind::kButton, kBrowseButton, "&Browse...", 255, 135, 52, 14},
    {ControlKind::kGroupBox, 12546, "Batch File", 7, 153, 300, 52},
    {ControlKind::kLabel, 12552, "&Parameter:", 14, 166, 40, 9},
    {ControlKind::kEdit, kParameterEdit, nullptr, 57, 164, 243, 13},
    {ControlKind::kCheck, kDialogCheck, "Show the parameter dialog(&C)", 14, 181, 140, 10},
    {ControlKind::kCheck, kIconCheck, "Run minimised(&I)", 160, 181, 120, 10},
    {ControlKind::kGroupBox, 12550, "Menu description", 7, 153, 300, 52, ui::kHidden},
    {ControlKind::kLabel, kDescription, nullptr, 14, 166, 286, 30, ui::kHidden},
    {ControlKind::kGroupBox, 12600, "Tool", 7, 153, 300, 72, ui::kHidden},
    {ControlKind::kLabel, 12601, "Pro&gram:", 14, 166, 60, 9, ui::kHidden},
    {ControlKind::kEdit, kToolProgram, nullptr, 80, 164, 220, 13, ui::kHidden | ui::kReadOnly},
    {ControlKind::kLabel, 12603, "&Options:", 14, 181, 60, 9, ui::kHidden},
    {ControlKind::kEdit, kToolOptions, nullptr, 80, 179, 220, 13, ui::kHidden | ui::kReadOnly},
    {ControlKind::kLabel, 12605, "Run in &directory:", 14, 196, 77, 9, ui::kHidden},
    {ControlKind::kEdit, kToolDirectory, nullptr, 93, 194, 207, 13, ui::kHidden | ui::kReadOnly},
    {ControlKind::kCheck, kToolAsk, "Ask for more options(&T)", 14, 211, 130, 10, ui::kHidden | ui::kDisabled},
    {ControlKind::kCheck, kToolOutput, "Use the output window(&W)", 150, 211, 130, 10, ui::kHidden | ui::kDisabled},
    {ControlKind::kButton, kUpButton, "&Up", 315, 16, 50, 14},
    {ControlKind::kButton, kDownButton, "&Down", 315, 34, 50, 14},
    {ControlKind::kDefaultButton, kAddButton, "&Add", 315, 135, 50, 14},
    {ControlKind::kButton, kDeleteButton, "D&elete", 315, 153, 50, 14},
    {ControlKind::kButton, kCloseButton, "Close", 315, 211, 50, 14},
};
// 372 by 232 leaves a margin of 7 past the outermost controls: the right-hand buttons end at 315 +
// 50 = 365 and the tool group at 153 + 72 = 225.
inline constexpr ui::DialogSpec kSettingsSpec{kSettingsTemplate, 0, "Custom bar", nullptr, 9, 372, 232,
                                              kSettingsControls};
const ui::TemplateRegistration kSettingsSpecRegistered{kSettingsSpec, register_template_texts};

// The custom control only reserves a rectangle; the ToolSelectView constructor puts a list widget
// there. Id 1 is looked up again to switch OK on and off.
inline constexpr ui::ControlSpec kToolControls[] = {
    {ControlKind::kLabel, 12614, "Tool &list:", 7, 5, 80, 9},
    {ControlKind::kCustom, kToolList, nullptr, 7, 16, 180, 90},
    {ControlKind::kDefaultButton, 1, "OK", 195, 16, 60, 14},
    {ControlKind::kButton, 2, "Cancel", 195, 34, 60, 14},
    {ControlKind::kButton, 12613, "Tool &settings", 195, 60, 60, 14},
};
inline constexpr ui::DialogSpec kToolSpec{kToolTemplate, 0, "Tools", nullptr, 9, 262, 112, kToolControls};
const ui::TemplateRegistration kToolSpecRegistered{kToolSpec, register_template_texts};

// Model strings are bytes and pass through here on their way to a widget; ui::qt::to_bytes() is
// the way back.
QString q(std::string_view bytes) { return ui::qt::text(bytes); }

}  // namespace

// Items and connections are set up before the closing push(), which selects combo items by index
// and so needs them present. The model is held by reference and must outlive the view.
SettingsView::SettingsView(CCustomBarDlg& model, QWidget* parent)
    : ui::qt::Dialog(kSettingsSpec, parent), model_(model) {
  // Without a module object the title is not replaced, and the column headings and kind names are
  // empty strings.
  const addins::ModuleTexts* texts = module_object() ? &module_object()->texts() : nullptr;
  if (texts) setWindowTitle(q(texts->text(kStrBarTitle)));
  if (auto* list = get<QTreeWidget>(kRowList)) {
    list->setColumnCount(2);
    list->setHeaderLabels({texts ? q(texts->text(kStrColumnNumber)) : QString(),
                           texts ? q(texts->text(kStrColumnEntry)) : QString()});
    list->setRootIsDecorated(false);
    list->setColumnWidth(0, 40);
    // push() clears the list and so deletes the clicked item: its index is taken first, and item
    // must not be used afterwards.
    connect(list, &QTreeWidget::itemClicked, this, [this, list](QTreeWidgetItem* item) {
      model_.show_row(list->indexOfTopLevelItem(item));
      push();
    });
  }
  if (auto* c = get<QComboBox>(kNumberCombo)) {
    for (int n = 1; n <= kButtons; ++n) c->addItem(QString::number(n));
    // Index i stands for button number i + 1, so the fourth item gives 3 + 1 = 4. activated comes
    // from a user's choice only, so the setCurrentIndex() in push() does not mark the row as
    // edited.
    connect(c, &QComboBox::activated, this, [this](int i) {
      model_.number = i + 1;
      model_.edited();
    });
  }
  if (auto* c = get<QComboBox>(kKindCombo)) {
    // The index is used as the kind itself, here and in push(), so these items must stand in the
    // order of the kind values.
    for (int id : {kStrKindBatch, kStrKindMenu, kStrKindTool}) c->addItem(texts ? q(texts->text(id)) : QString());
    connect(c, &QComboBox::activated, this, [this](int i) {
      // What was typed goes into the model before the switch; otherwise push() would overwrite it
      // with the older values.
      pull();
      model_.switch_kind(i);
      push();
    });
  }
  if (auto* e = get<QLineEdit>(kEntryEdit)) {
    e->setMaxLength(259);
    // textEdited is not emitted by setText(), so push() does not count as an edit. The text itself
    // reaches the model in pull().
    connect(e, &QLineEdit::textEdited, this, [this] { model_.edited(); });
  }
  if (auto* e = get<QLineEdit>(kParameterEdit)) {
    e->setMaxLength(259);
    connect(e, &QLineEdit::textEdited, this, [this](const QString& t) { model_.set_parameter(ui::qt::to_bytes(t)); });
  }
  for (int id : {kDialogCheck, kIconCheck})
    if (auto* c = get<QCheckBox>(id)) connect(c, &QCheckBox::clicked, this, [this] { model_.edited(); });
  push();
}

// Each id stands in one list, so one group at most is visible. A kind that matches none of the
// three hides them all and leaves the entry read-only.
void SettingsView::show_kind() {
  const int kind = model_.kind;
  for (int id : {12546, 12552, kParameterEdit, kDialogCheck, kIconCheck})
    if (QWidget* w = control(id)) w->setVisible(kind == kKindBatch);
  for (int id : {12550, kDescription})
    if (QWidget* w = control(id)) w->setVisible(kind == kKindMenu);
  for (int id : {12600, 12601, kToolProgram, 12603, kToolOptions, 12605, kToolDirectory, kToolAsk, kToolOutput})
    if (QWidget* w = control(id)) w->setVisible(kind == kKindTool);
  if (auto* e = get<QLineEdit>(kEntryEdit)) e->setReadOnly(kind != kKindBatch);
}

void SettingsView::push() {
  pushing_ = true;
  if (auto* list = get<QTreeWidget>(kRowList)) {
    list->clear();
    for (int i = 0; i < kButtons; ++i)
      list->addTopLevelItem(new QTreeWidgetItem({QString::number(i + 1), q(model_.rows[static_cast<size_t>(i)].entry)}));
    // A negative selection means no row; the list was just cleared, so it then has no current
    // item.
    if (model_.selected >= 0) list->setCurrentItem(list->topLevelItem(model_.selected));
  }
  if (auto* c = get<QComboBox>(kNumberCombo)) c->setCurrentIndex(model_.number - 1);
  if (auto* c = get<QComboBox>(kKindCombo)) c->setCurrentIndex(model_.kind);
  if (auto* e = get<QLineEdit>(kEntryEdit)) e->setText(q(model_.entry));
  if (auto* e = get<QLineEdit>(kParameterEdit)) e->setText(q(model_.parameter));
  if (auto* l = get<QLabel>(kDescription)) l->setText(q(model_.description));
  if (auto* c = get<QCheckBox>(kDialogCheck)) c->setChecked(model_.dlg_check);
  if (auto* c = get<QCheckBox>(kIconCheck)) c->setChecked(model_.icon_check);
  if (auto* e = get<QLineEdit>(kToolProgram)) e->setText(q(model_.tool.program));
  if (auto* e = get<QLineEdit>(kToolOptions)) e->setText(q(model_.tool.options));
  if (auto* e = get<QLineEdit>(kToolDirectory)) e->setText(q(model_.tool.directory));
  if (auto* c = get<QCheckBox>(kToolAsk)) c->setChecked(model_.tool.ask_options);
  if (auto* c = get<QCheckBox>(kToolOutput)) c->setChecked(model_.tool.use_output);
  show_kind();
  pushing_ = false;
}

// Reads back only what the user can edit here. The kind, the description and the tool fields are
// display only; a new kind reaches the model through switch_kind().
void SettingsView::pull() {
  if (auto* c = get<QComboBox>(kNumberCombo)) model_.number = c->currentIndex() + 1;
  if (auto* e = get<QLineEdit>(kEntryEdit)) model_.entry = ui::qt::to_bytes(e->text());
  if (auto* e = get<QLineEdit>(kParameterEdit)) model_.parameter = ui::qt::to_bytes(e->text());
  if (auto* c = get<QCheckBox>(kDialogCheck)) model_.dlg_check = c->isChecked();
  if (auto* c = get<QCheckBox>(kIconCheck)) model_.icon_check = c->isChecked();
}

// Pulls before any action, so that the model works on what is on the screen. The cases handled
// here return true only once the dialog has ended.
bool SettingsView::press(int button) {
  pull();
  switch (button) {
    case kBrowseButton: model_.browse(); break;
    case kAddButton: model_.add(); break;
    case kDeleteButton: model_.remove(); break;
    case kUpButton: model_.up(); break;
    case kDownButton: model_.down(); break;
    case ui::kOk:
      // Enter presses the default button, Add.
      model_.add();
      break;
    case kCloseButton:
    case ui::kCancel:
      // The model may refuse to close; the dialog then stays open and shows the model's present
      // state.
      if (!model_.close()) {
        push();
        return false;
      }
      // Cancel and the close box end with kOk as well, so the result does not tell how the dialog
      // was closed.
      done(ui::kOk);
      return true;
    default: return ui::qt::Dialog::press(button);
  }
  push();
  return false;
}

// The signal is connected before fill(), and the list has to be placed under kToolList first
// because fill() finds it by that id.
ToolSelectView::ToolSelectView(ToolSelectRequest& request, QWidget* parent)
    : ui::qt::Dialog(kToolSpec, parent), request_(request) {
  auto* list = new QListWidget(this);
  place(kToolList, list);
  connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
    request_.selected = row;
    if (QWidget* ok = control(1)) ok->setEnabled(row >= 0);
  });
  fill();
}

void ToolSelectView::fill() {
  auto* list = qobject_cast<QListWidget*>(control(kToolList));
  if (!list) return;
  list->clear();
  for (const ToolChoice& t : request_.tools) list->addItem(q(t.title));
  list->setCurrentRow(-1);
  // Set by hand because currentRowChanged is silent when the row was already -1, as on the first
  // fill. A selection already in the request is dropped.
  request_.selected = -1;
  if (QWidget* ok = control(1)) ok->setEnabled(false);
}

// The tools are read again after SetTool() so that the list shows its changes. Refilling drops the
// selection, so OK is off until a row is picked again.
bool ToolSelectView::press_other(int id) {
  if (id != 12613) return false;
  if (CustomBar* bar = module_object()) {
    bar->links().SetTool();
    request_.tools = user_tools(bar->links());
  }
  fill();
  return false;
}

void install_settings_dialogs() {
  register_template_texts();
  // The main window is looked up at each run, not here, so the dialogs can be installed before the
  // frame's widgets are registered.
  ui::register_dialog<CCustomBarDlg, CCustomBarDlg>(kSettingsDialog, [](CCustomBarDlg* m, CCustomBarDlg&) {
    SettingsView view(*m, ide::qt::frame_widgets().main);
    return view.run();
  });
  ui::register_dialog<CustomBar, ToolSelectRequest>(kToolSelectDialog, [](CustomBar*, ToolSelectRequest& r) {
    ToolSelectView view(r, ide::qt::frame_widgets().main);
    return view.run();
  });
}

}  // namespace tbar::qt
