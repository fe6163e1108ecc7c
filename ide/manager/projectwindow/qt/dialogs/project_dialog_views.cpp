// The MCU change, dependencies, new-folder, item-choice and link-order
// dialogs on the desktop: template forms over their models, registered
// with the runner by their class names.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/util/qt/desktop_guard.h"
#include "ide/manager/projectwindow/dialogs/mcu_change.h"
#include "ide/manager/projectwindow/dialogs/member_chooser.h"
#include "ide/manager/projectwindow/dialogs/project_dialogs.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"

namespace manager::qt {

namespace {

using ui::ControlKind;
using ui::ControlSpec;

// Describes six dialogs as tables of controls and gives each one a view class that mirrors a model
// held by reference. A view copies the model's state into its widgets, passes input to a handler
// of the model, then shows the lists and enable flags the handler left, so the decisions stay in
// the model. Where a view overrides exchange_ok, pressing OK runs the model's OnOK, and a refusal
// names the control to return to. Objects at namespace scope register the templates and, last, the
// views with their models and ids before any dialog can be run.
inline constexpr ControlSpec kMcuControls[] = {
    {ControlKind::kLabel, 6246, "&Current setting:", 7, 7, 80, 9},
    {ControlKind::kCombo, man_mcu_ids::kFileCombo, nullptr, 7, 18, 257, 80},
    {ControlKind::kGroupBox, 6247, "Ch&ip kind", 7, 36, 125, 30},
    {ControlKind::kCombo, man_mcu_ids::kChipCombo, nullptr, 13, 48, 113, 80},
    {ControlKind::kGroupBox, 6248, "Target &MCU", 139, 36, 125, 30},
    {ControlKind::kCombo, man_mcu_ids::kMcuCombo, nullptr, 145, 48, 113, 80},
    {ControlKind::kGroupBox, 6249, "CPU information file &list", 7, 70, 257, 55},
    {ControlKind::kCustom, man_mcu_ids::kFileList, nullptr, 13, 82, 190, 38},
    {ControlKind::kButton, man_mcu_ids::kAdd, "&Add...", 208, 82, 50, 14},
    {ControlKind::kButton, man_mcu_ids::kDelete, "&Delete", 208, 100, 50, 14},
    {ControlKind::kDefaultButton, 1, "OK", 160, 130, 50, 14},
    {ControlKind::kButton, 2, "Cancel", 214, 130, 50, 14},
};
// The last two numbers are the dialog's size and must enclose the controls: Cancel ends at 214 +
// 50 = 264 across and 130 + 14 = 144 down, inside 271 by 149. A control moved outward needs a
// larger size here.
inline constexpr ui::DialogSpec kMcuTemplate{man_mcu_ids::kDialog, 0, "MCU change", "MS Shell Dlg", 9, 271, 149,
                                             kMcuControls};
// Nothing reads this object; constructing it during static initialization is what registers the
// template. Within this source the definitions run from top to bottom, so the templates are in
// place before kRegistered adds the views.
const ui::TemplateRegistration kMcuTemplateRegistered{kMcuTemplate};

inline constexpr ControlSpec kDependControls[] = {
    {ControlKind::kLabel, 6068, "&Project:", 7, 7, 60, 9},
    {ControlKind::kCombo, man_depend_ids::kProjectCombo, nullptr, 7, 18, 180, 80},
    {ControlKind::kLabel, 6069, "&Depends on:", 7, 36, 80, 9},
    {ControlKind::kCustom, man_depend_ids::kList, nullptr, 7, 47, 180, 80},
    {ControlKind::kDefaultButton, 1, "OK", 194, 7, 50, 14},
    {ControlKind::kButton, 2, "Cancel", 194, 25, 50, 14},
};
inline constexpr ui::DialogSpec kDependTemplate{man_depend_ids::kDialog, 0, "Project dependencies", "MS Shell Dlg", 9,
                                                251, 134, kDependControls};
const ui::TemplateRegistration kDependTemplateRegistered{kDependTemplate};

namespace dir_ids = man_member_dir_ids;
inline constexpr ControlSpec kDirControls[] = {
    {ControlKind::kLabel, 6115, "&Directory:", 7, 7, 65, 9},
    {ControlKind::kEdit, dir_ids::kDirectory, nullptr, 7, 18, 200, 13},
    {ControlKind::kButton, dir_ids::kBrowse, "&Browse...", 212, 18, 50, 13},
    {ControlKind::kCheck, dir_ids::kSubFolders, "Include &sub-directories", 7, 35, 150, 10},
    {ControlKind::kLabel, 6116, "&File types:", 7, 52, 60, 9},
    {ControlKind::kCombo, dir_ids::kTypes, nullptr, 70, 50, 137, 80},
    {ControlKind::kLabel, 6110, "&Member kind:", 7, 68, 60, 9},
    {ControlKind::kCombo, dir_ids::kKinds, nullptr, 70, 66, 137, 80},
    {ControlKind::kLabel, 6112, "&Insert into:", 7, 84, 60, 9},
    {ControlKind::kCombo, dir_ids::kPlaces, nullptr, 70, 82, 137, 80},
    {ControlKind::kDefaultButton, 1, "OK", 158, 102, 50, 14},
    {ControlKind::kButton, 2, "Cancel", 212, 102, 50, 14},
};
inline constexpr ui::DialogSpec kDirTemplate{dir_ids::kDialog, 0, "Add members - directory", "MS Shell Dlg", 9, 269,
                                             122, kDirControls};
const ui::TemplateRegistration kDirTemplateRegistered{kDirTemplate};

inline constexpr ControlSpec kNewFolderControls[] = {
    {ControlKind::kLabel, 6138, "&Name of the new folder:", 7, 7, 160, 9},
    {ControlKind::kEdit, man_new_folder_ids::kName, nullptr, 7, 18, 160, 13},
    {ControlKind::kDefaultButton, 1, "OK", 174, 7, 50, 14},
    {ControlKind::kButton, 2, "Cancel", 174, 25, 50, 14},
};
inline constexpr ui::DialogSpec kNewFolderTemplate{man_new_folder_ids::kDialog, 0, "New folder", "MS Shell Dlg", 9,
                                                   231, 46, kNewFolderControls};
const ui::TemplateRegistration kNewFolderTemplateRegistered{kNewFolderTemplate};

namespace sel_ids = man_select_ids;
// The first two labels share one rectangle on purpose: SelectItemsView shows one and hides the
// other, so a change to the position of one must be made to both.
inline constexpr ControlSpec kSelectControls[] = {
    {ControlKind::kLabel, sel_ids::kTargets, "&Targets:", 7, 7, 100, 9},
    {ControlKind::kLabel, sel_ids::kConfigurations, "&Project configurations:", 7, 7, 100, 9},
    {ControlKind::kCustom, sel_ids::kList, nullptr, 7, 18, 150, 90},
    {ControlKind::kDefaultButton, 1, "OK", 164, 7, 60, 14},
    {ControlKind::kButton, 2, "Cancel", 164, 25, 60, 14},
    {ControlKind::kButton, sel_ids::kSelectAll, "&Select all", 164, 94, 60, 14},
};
inline constexpr ui::DialogSpec kSelectTemplate{sel_ids::kDialog, 0, "Export", "MS Shell Dlg", 9, 231, 115,
                                                kSelectControls};
const ui::TemplateRegistration kSelectTemplateRegistered{kSelectTemplate};

namespace order_ids = man_link_order_ids;
// Export ends level with the list: 143 + 14 = 157 and 47 + 110 = 157.
inline constexpr ControlSpec kLinkOrderControls[] = {
    {ControlKind::kLabel, 6140, "&Settings for:", 7, 7, 100, 9},
    {ControlKind::kCombo, order_ids::kCombo, nullptr, 7, 18, 180, 80},
    {ControlKind::kLabel, 5925, "&Link order:", 7, 36, 100, 9},
    {ControlKind::kCustom, order_ids::kList, nullptr, 7, 47, 180, 110},
    {ControlKind::kButton, order_ids::kUp, "&Up", 194, 47, 50, 14},
    {ControlKind::kButton, order_ids::kDown, "Do&wn", 194, 65, 50, 14},
    {ControlKind::kButton, order_ids::kExport, "&Export...", 193, 143, 55, 14},
    {ControlKind::kDefaultButton, 1, "OK", 194, 7, 50, 14},
    {ControlKind::kButton, 2, "Cancel", 194, 25, 50, 14},
};
inline constexpr ui::DialogSpec kLinkOrderTemplate{order_ids::kDialog, 0, "Link order", "MS Shell Dlg", 9, 251, 164,
                                                   kLinkOrderControls};
const ui::TemplateRegistration kLinkOrderTemplateRegistered{kLinkOrderTemplate};

// Asks the model after each change of the text whether OK may be pressed, and leaves the full
// check of the name to OnOK.
class NewFolderView : public ui::qt::Dialog {
 public:
  NewFolderView(CManGuiNewFolder& model, QWidget* parent) : ui::qt::Dialog(kNewFolderTemplate, parent), m_(model) {
    auto* name = get<QLineEdit>(man_new_folder_ids::kName);
    name->setText(ui::qt::text(m_.name));
    // The starting text was set before the signal is connected, so it is handed over here by hand.
    // Without this call ok_enabled would not reflect the name the dialog opens with.
    m_.OnNameChanged(m_.name);
    control(1)->setEnabled(m_.ok_enabled);
    connect(name, &QLineEdit::textChanged, this, [this](const QString& t) {
      m_.OnNameChanged(ui::qt::to_bytes(t));
      control(1)->setEnabled(m_.ok_enabled);
    });
  }

 protected:
  ui::Exchange exchange_ok() override {
    // A false OnOK keeps the dialog open and points back at the name field, so the user can
    // correct the text and press OK again.
    if (m_.OnOK()) return std::nullopt;
    return ui::ExchangeRefusal{{}, man_new_folder_ids::kName};
  }

 private:
  // Not owned: the model must outlive the view, and it holds the result once the view is gone.
  CManGuiNewFolder& m_;
};

// Keeps two kinds of marking apart: ticks go to the model through OnCheck and decide whether OK is
// on, while highlighted rows are a matter of the list alone.
class SelectItemsView : public ui::qt::Dialog {
 public:
  SelectItemsView(CManGuiSelectItems& model, QWidget* parent) : ui::qt::Dialog(kSelectTemplate, parent), m_(model) {
    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    place(sel_ids::kList, list_);
    // The caption picks the variant. An empty one keeps the template's title and shows the targets
    // label; any other text becomes the title and brings up the configurations label instead.
    const bool captioned = !m_.caption.empty();
    control(sel_ids::kTargets)->setVisible(!captioned);
    control(sel_ids::kConfigurations)->setVisible(captioned);
    if (captioned) setWindowTitle(ui::qt::text(m_.caption));
    for (size_t i = 0; i < m_.names.size(); ++i) {
      auto* item = new QListWidgetItem(ui::qt::text(m_.names[i]), list_);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      // checks may be shorter than names, and a row without an entry starts unticked. With three
      // names and checks holding just one true, row 0 is ticked and rows 1 and 2 are not.
      item->setCheckState(i < m_.checks.size() && m_.checks[i] ? Qt::Checked : Qt::Unchecked);
    }
    control(1)->setEnabled(m_.ok_enabled);
    // Connected after the rows are built, since setting flags and check states also fires
    // itemChanged and would send the model's own values back to it as input.
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
      m_.OnCheck(list_->row(item), item->checkState() == Qt::Checked);
      control(1)->setEnabled(m_.ok_enabled);
    });
  }

 protected:
  bool press_other(int id) override {
    if (id != sel_ids::kSelectAll) return false;
    // selectAll highlights the rows without touching their ticks, so itemChanged does not fire and
    // OK keeps its state.
    m_.OnSelectAll();
    list_->selectAll();
    return false;
  }
  // No widget is read here, because each tick reached the model when it was made.
  ui::Exchange exchange_ok() override {
    m_.OnOK();
    return std::nullopt;
  }

 private:
  CManGuiSelectItems& m_;
  QListWidget* list_;
};

// The model owns the order and the selection, and the widgets are rebuilt from it after each
// command. There is no exchange_ok here: by the time OK is pressed the model has already received
// each choice through its handlers.
class LinkOrderView : public ui::qt::Dialog {
 public:
  LinkOrderView(CManGuiLinkOrder& model, QWidget* parent) : ui::qt::Dialog(kLinkOrderTemplate, parent), m_(model) {
    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    place(order_ids::kList, list_);
    // activated fires for a user's choice only, not for setCurrentIndex, so the refill in push()
    // cannot come back here.
    connect(get<QComboBox>(order_ids::kCombo), &QComboBox::activated, this, [this](int i) {
      m_.OnEntryChosen(i);
      push();
    });
    // Sends the whole selection in ascending row order each time, not the difference. It ends with
    // buttons() and not push(), which would clear the list in the middle of its own selection
    // signal.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
      std::vector<int> rows;
      for (int r = 0; r < list_->count(); ++r)
        if (list_->item(r)->isSelected()) rows.push_back(r);
      m_.OnSelection(rows);
      buttons();
    });
    push();
  }

 protected:
  bool press_other(int id) override {
    if (id == order_ids::kUp) m_.OnUp();
    else if (id == order_ids::kDown) m_.OnDown();
    else if (id == order_ids::kExport) m_.OnExport();
    else return false;
    // The rows are redrawn from the model, not moved in the widget. With a, b, c and row 2
    // selected, Up makes the model a, c, b with row 1 selected, and push() shows both the new
    // order and the new selection.
    push();
    return false;
  }

 private:
  void push() {
    auto* combo = get<QComboBox>(order_ids::kCombo);
    {
      const QSignalBlocker block(combo);
      combo->clear();
      for (const auto& e : m_.entries) combo->addItem(ui::qt::text(e.text));
      // shown counts only while there are entries; with none, -1 leaves the combo without a
      // choice.
      combo->setCurrentIndex(m_.entries.empty() ? -1 : m_.shown);
    }
    // Holds to the end of the function. Without it clear() and setSelected() would fire
    // itemSelectionChanged, and OnSelection would receive half-built selections while the loop
    // below is still reading m_.selection.
    const QSignalBlocker block(list_);
    list_->clear();
    if (!m_.entries.empty())
      for (const std::string& r : m_.rows()) list_->addItem(ui::qt::text(r));
    // item(r) is null for a row outside the list, so a stale row number is skipped.
    for (int r : m_.selection)
      if (QListWidgetItem* item = list_->item(r)) item->setSelected(true);
    buttons();
  }
  // Kept apart from push() so that a change of selection can update the buttons without a refill.
  // push() has to call it itself, as the list's signals are blocked there.
  void buttons() {
    get<QComboBox>(order_ids::kCombo)->setEnabled(m_.combo_enabled);
    control(order_ids::kExport)->setEnabled(m_.export_enabled);
    control(order_ids::kUp)->setEnabled(m_.up_enabled);
    control(order_ids::kDown)->setEnabled(m_.down_enabled);
  }
  CManGuiLinkOrder& m_;
  QListWidget* list_;
};

// The directory goes to the model on each change because OK depends on it; the check box and the
// three combos are read only when OK is pressed.
class MemberDirView : public ui::qt::Dialog {
 public:
  MemberDirView(CManGuiPrjMbrDir& model, QWidget* parent) : ui::qt::Dialog(kDirTemplate, parent), m_(model) {
    // Editable, so the file types may be typed freely; exchange_ok therefore takes this combo's
    // text and not its index.
    get<QComboBox>(dir_ids::kTypes)->setEditable(true);
    // Must be connected before push(), so that a directory already in the model passes through
    // OnDirectoryChanged when push() sets it.
    connect(get<QLineEdit>(dir_ids::kDirectory), &QLineEdit::textChanged, this, [this](const QString& t) {
      m_.OnDirectoryChanged(ui::qt::to_bytes(t));
      control(1)->setEnabled(m_.ok_enabled);
    });
    push();
  }

 protected:
  bool press_other(int id) override {
    if (id != dir_ids::kBrowse) return false;
    m_.OnBrowse();
    push();
    return false;
  }
  // The fields have to be stored before OnOK, which takes no arguments and sees just the model. A
  // combo with nothing chosen stores -1.
  ui::Exchange exchange_ok() override {
    m_.sub_folders = get<QCheckBox>(dir_ids::kSubFolders)->isChecked();
    m_.types_text = ui::qt::to_bytes(get<QComboBox>(dir_ids::kTypes)->currentText());
    m_.kinds.sel = get<QComboBox>(dir_ids::kKinds)->currentIndex();
    m_.places.sel = get<QComboBox>(dir_ids::kPlaces)->currentIndex();
    if (m_.OnOK()) return std::nullopt;
    return ui::ExchangeRefusal{{}, dir_ids::kDirectory};
  }

 private:
  void push() {
    auto* e = get<QLineEdit>(dir_ids::kDirectory);
    // Left alone when the text already matches, since setText would move the cursor to the end and
    // clear the undo history.
    if (e->text() != ui::qt::text(m_.directory)) e->setText(ui::qt::text(m_.directory));
    get<QCheckBox>(dir_ids::kSubFolders)->setChecked(m_.sub_folders);
    show_combo(get<QComboBox>(dir_ids::kTypes), m_.types);
    show_combo(get<QComboBox>(dir_ids::kKinds), m_.kinds);
    show_combo(get<QComboBox>(dir_ids::kPlaces), m_.places);
    control(1)->setEnabled(m_.ok_enabled);
  }
  CManGuiPrjMbrDir& m_;
};

// The choice of file or chip kind can change what the other controls offer, so both handlers
// finish with a full push().
class McuChangeView : public ui::qt::Dialog {
 public:
  McuChangeView(CManGuiMcuChange& model, QWidget* parent) : ui::qt::Dialog(kMcuTemplate, parent), m_(model) {
    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    place(man_mcu_ids::kFileList, list_);
    get<QComboBox>(man_mcu_ids::kMcuCombo)->setEditable(true);
    connect(get<QComboBox>(man_mcu_ids::kFileCombo), &QComboBox::activated, this, [this](int i) {
      // The index is stored first because OnFileChanged takes no argument and can learn the choice
      // only from the model. The chip kind below works the same way.
      m_.files.sel = i;
      m_.OnFileChanged();
      push();
    });
    connect(get<QComboBox>(man_mcu_ids::kChipCombo), &QComboBox::activated, this, [this](int i) {
      m_.chip_kinds.sel = i;
      m_.OnChipKindChanged();
      push();
    });
    // Nothing else shown here depends on the MCU, so the index is stored without a refill.
    connect(get<QComboBox>(man_mcu_ids::kMcuCombo), &QComboBox::activated, this, [this](int i) { m_.mcus.sel = i; });
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
      std::vector<int> rows;
      for (int r = 0; r < list_->count(); ++r)
        if (list_->item(r)->isSelected()) rows.push_back(r);
      m_.OnListSelection(rows);
      get<QPushButton>(man_mcu_ids::kDelete)->setEnabled(m_.delete_enabled);
    });
    // This view fills its model itself; the others in this source expect one already prepared. It
    // must come before push(), which would otherwise show empty lists.
    m_.OnInitDialog();
    push();
  }

 protected:
  bool press_other(int id) override {
    if (id == man_mcu_ids::kAdd) m_.OnAdd();
    else if (id == man_mcu_ids::kDelete) m_.OnDelete();
    else return false;
    push();
    return false;
  }
  ui::Exchange exchange_ok() override {
    auto* mcu = get<QComboBox>(man_mcu_ids::kMcuCombo);
    const std::string typed = ui::qt::to_bytes(mcu->currentText());
    // Text that differs from the model's choice counts as typed by hand: with KQ51242 chosen and
    // KQ51243 in the field, sel becomes -1 and mcu_text carries KQ51243. Matching text leaves the
    // choice as it is.
    if (m_.mcus.text() != typed) {
      m_.mcus.sel = -1;
      m_.mcu_text = typed;
    }
    if (m_.OnOK()) return std::nullopt;
    // The model names the control to return to, as more than one field can be the cause of a
    // refusal.
    return ui::ExchangeRefusal{{}, m_.focus};
  }

 private:
  void push() {
    show_combo(get<QComboBox>(man_mcu_ids::kFileCombo), m_.files);
    show_combo(get<QComboBox>(man_mcu_ids::kChipCombo), m_.chip_kinds);
    show_combo(get<QComboBox>(man_mcu_ids::kMcuCombo), m_.mcus);
    // Keeps clear() from reporting a lost selection to OnListSelection during the refill, which is
    // why Delete is set by hand below.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const auto& e : m_.list) list_->addItem(ui::qt::text(e.path));
    get<QPushButton>(man_mcu_ids::kDelete)->setEnabled(m_.delete_enabled);
  }
  CManGuiMcuChange& m_;
  QListWidget* list_;
};

// Shows one project at a time with a tick for each project it may depend on. Ticks reach the model
// at once, and with no exchange_ok here the caller acts on the model after the dialog closes.
class DependView : public ui::qt::Dialog {
 public:
  DependView(CManGuiPrjDepend& model, QWidget* parent) : ui::qt::Dialog(kDependTemplate, parent), m_(model) {
    list_ = new QListWidget(this);
    place(man_depend_ids::kList, list_);
    connect(get<QComboBox>(man_depend_ids::kProjectCombo), &QComboBox::activated, this, [this](int i) {
      m_.OnProjectChosen(i);
      push();
    });
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
      m_.OnCheck(list_->row(item), item->checkState() == Qt::Checked);
    });
    push();
  }

 private:
  void push() {
    show_combo(get<QComboBox>(man_depend_ids::kProjectCombo), m_.projects);
    // Creating a row and setting its tick fires itemChanged; unblocked, each row would be sent to
    // OnCheck as if the user had ticked it.
    const QSignalBlocker block(list_);
    list_->clear();
    for (size_t i = 0; i < m_.entries.size(); ++i) {
      auto* item = new QListWidgetItem(ui::qt::text(m_.entries[i]), list_);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      // checks must be at least as long as entries, as it is indexed here without a test of its
      // length.
      item->setCheckState(m_.checks[i] ? Qt::Checked : Qt::Unchecked);
    }
  }
  CManGuiPrjDepend& m_;
  QListWidget* list_;
};

// The lambda runs once during static initialization, and the bool exists only to make that happen.
// Each string must equal the class name the caller gives ManRunDialog, and each id must be that of
// the view's template. The MCU change has a request type of its own; the others share
// ManDialogRequest.
const bool kRegistered = [] {
  ManRegisterDialogTexts();
  register_view<CManGuiMcuChange, ManMcuChangeRequest, McuChangeView>("CManGuiMcuChange", man_mcu_ids::kDialog);
  register_view<CManGuiPrjMbrDir, ManDialogRequest, MemberDirView>("CManGuiPrjMbrDir", man_member_dir_ids::kDialog);
  register_view<CManGuiPrjDepend, ManDialogRequest, DependView>("CManGuiPrjDepend", man_depend_ids::kDialog);
  register_view<CManGuiNewFolder, ManDialogRequest, NewFolderView>("CManGuiNewFolder", man_new_folder_ids::kDialog);
  register_view<CManGuiSelectItems, ManDialogRequest, SelectItemsView>("CManGuiSelectItems", man_select_ids::kDialog);
  register_view<CManGuiLinkOrder, ManDialogRequest, LinkOrderView>("CManGuiLinkOrder", man_link_order_ids::kDialog);
  return true;
}();

}  // namespace

}  // namespace manager::qt
