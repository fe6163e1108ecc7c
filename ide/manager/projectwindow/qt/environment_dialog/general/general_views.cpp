// The workspace settings, editor, parameter and end-message colour dialogs
// and the environment sheet on the desktop, registered with the runner by
// their class names.
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>

#include "common/ui/qt/dialog.h"
#include "common/ui/qt/property_sheet_view.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/build/tool_run.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"
#include "ide/manager/projectwindow/environment_dialog/general/add_param.h"
#include "ide/manager/projectwindow/environment_dialog/general/cmn_env.h"
#include "ide/manager/projectwindow/environment_dialog/general/editor_dialog.h"
#include "ide/manager/projectwindow/environment_dialog/general/end_msg_color.h"
#include "ide/manager/projectwindow/environment_dialog/general/general_texts.h"
#include "ide/manager/projectwindow/environment_dialog/general/wsp_setting.h"
#include "ide/manager/util/qt/desktop_guard.h"
#include "ide/manager/projectwindow/qt/environment_dialog/general/color_button.h"

namespace manager::qt {

namespace {

using ui::ControlKind;
using ui::ControlSpec;

namespace wsp = man_wsp_setting_ids;
// Each row gives kind, id, text, position and size. A kCustom row only reserves an id and a
// rectangle; the view's constructor makes the widget and hands it to place() under the same id.
inline constexpr ControlSpec kWspControls[] = {
    {ControlKind::kLabel, 6161, "&Settings:", 7, 7, 100, 9},
    {ControlKind::kCustom, wsp::kTree, nullptr, 7, 18, 250, 150},
    {ControlKind::kDefaultButton, 1, "OK", 264, 7, 50, 14},
    {ControlKind::kButton, 2, "Cancel", 264, 25, 50, 14},
};
inline constexpr ui::DialogSpec kWspTemplate{wsp::kDialog, 0, "Workspace settings", "MS Shell Dlg", 9, 321, 175,
                                             kWspControls};
const ui::TemplateRegistration kWspTemplateRegistered{kWspTemplate};

namespace ed = man_editor_ids;
// The mnemonic letters are all different within this dialog (U, T, N, B, O, Y, R, E, L, D), which
// is why the two browse buttons mark different letters. A new control needs a letter still free.
inline constexpr ControlSpec kEditorControls[] = {
    {ControlKind::kLabel, 5414, "Editor in &use:", 7, 9, 76, 9},
    {ControlKind::kCombo, ed::kInUse, nullptr, 98, 7, 122, 80},
    {ControlKind::kLabel, 5415, "&Title:", 7, 28, 76, 9},
    {ControlKind::kEdit, ed::kTitle, nullptr, 98, 26, 122, 13},
    {ControlKind::kLabel, 5416, "Program &name:", 7, 45, 76, 9},
    {ControlKind::kEdit, ed::kProgram, nullptr, 98, 43, 122, 13},
    {ControlKind::kButton, ed::kBrowseProgram, "&Browse...", 224, 43, 46, 13},
    {ControlKind::kLabel, 5417, "&Options:", 7, 62, 76, 9},
    {ControlKind::kEdit, ed::kOptions, nullptr, 98, 60, 122, 13},
    {ControlKind::kLabel, 5418, "Director&y at run time:", 7, 79, 89, 9},
    {ControlKind::kEdit, ed::kDirectory, nullptr, 98, 77, 122, 13},
    {ControlKind::kButton, ed::kBrowseDirectory, "B&rowse...", 224, 77, 46, 13},
    {ControlKind::kButton, ed::kSet, "S&et", 224, 96, 46, 14},
    {ControlKind::kLabel, 5420, "Editor &list:", 7, 98, 60, 9},
    {ControlKind::kCustom, ed::kList, nullptr, 7, 114, 213, 60},
    {ControlKind::kButton, ed::kDelete, "&Delete", 224, 114, 46, 14},
    {ControlKind::kGroupBox, 5421, "Macro notation", 7, 178, 263, 34},
    {ControlKind::kLabel, ed::kLegend, nullptr, 13, 189, 250, 20},
    {ControlKind::kDefaultButton, 1, "OK", 277, 7, 50, 14},
    {ControlKind::kButton, 2, "Cancel", 277, 25, 50, 14},
};
inline constexpr ui::DialogSpec kEditorTemplate{ed::kDialog, 0, "Editor settings", "MS Shell Dlg", 9, 334, 218,
                                                kEditorControls};
const ui::TemplateRegistration kEditorTemplateRegistered{kEditorTemplate};

namespace ap = man_add_param_ids;
// The command string is shown for reference and is read-only; the parameters are the one field the
// user can edit.
inline constexpr ControlSpec kAddParamControls[] = {
    {ControlKind::kLabel, 5402, "Command &string:", 7, 7, 150, 9},
    {ControlKind::kEdit, ap::kCommand, nullptr, 7, 18, 220, 13, ui::kReadOnly},
    {ControlKind::kLabel, 5403, "&Additional parameters:", 7, 36, 150, 9},
    {ControlKind::kEdit, ap::kParameters, nullptr, 7, 47, 220, 13},
    {ControlKind::kDefaultButton, 1, "OK", 234, 7, 50, 14},
    {ControlKind::kButton, 2, "Cancel", 234, 25, 50, 14},
};
inline constexpr ui::DialogSpec kAddParamTemplate{ap::kDialog, 0, "Additional parameters", "MS Shell Dlg", 9, 291, 67,
                                                  kAddParamControls};
const ui::TemplateRegistration kAddParamTemplateRegistered{kAddParamTemplate};

namespace col = man_end_msg_color_ids;
// The custom ids run without a gap in the order of the model's buttons, because EndMsgColorView
// places button i at kFirstButton + i. A colour put in between has to move the ids and the model's
// array together.
inline constexpr ControlSpec kColorControls[] = {
    {ControlKind::kGroupBox, col::kGroup, "Display colour", 7, 7, 120, 124},
    {ControlKind::kLabel, 6034, "&Aborted:", 14, 22, 60, 9},
    {ControlKind::kCustom, 6040, nullptr, 78, 19, 40, 14},
    {ControlKind::kLabel, 6035, "&Normal end:", 14, 40, 60, 9},
    {ControlKind::kCustom, 6041, nullptr, 78, 37, 40, 14},
    {ControlKind::kLabel, 6036, "&Warning:", 14, 58, 60, 9},
    {ControlKind::kCustom, 6042, nullptr, 78, 55, 40, 14},
    {ControlKind::kLabel, 6037, "&Error:", 14, 76, 60, 9},
    {ControlKind::kCustom, 6043, nullptr, 78, 73, 40, 14},
    {ControlKind::kLabel, 6038, "&Fatal error:", 14, 94, 60, 9},
    {ControlKind::kCustom, 6044, nullptr, 78, 91, 40, 14},
    {ControlKind::kLabel, 6039, "&Start failed:", 14, 112, 60, 9},
    {ControlKind::kCustom, 6045, nullptr, 78, 109, 40, 14},
    {ControlKind::kDefaultButton, 1, "OK", 134, 7, 50, 14},
    {ControlKind::kButton, 2, "Cancel", 134, 25, 50, 14},
};
inline constexpr ui::DialogSpec kColorTemplate{col::kDialog, 0, "End message colours", "MS Shell Dlg", 9, 191, 138,
                                               kColorControls};
const ui::TemplateRegistration kColorTemplateRegistered{kColorTemplate};

// Turns the model's byte strings into QString for display; ui::qt::to_bytes is used for the way
// back.
QString q(const std::string& bytes) { return ui::qt::text(bytes); }

// Shows the model's groups as a two-level tree whose check boxes act like radio buttons. The model
// holds the chosen index of each group, and the tree is redrawn from it after each change.
class WspSettingView : public ui::qt::Dialog {
 public:
  WspSettingView(CManGuiWspSetting& model, QWidget* parent) : ui::qt::Dialog(kWspTemplate, parent), m_(model) {
    tree_ = new QTreeWidget(this);
    tree_->setHeaderHidden(true);
    place(wsp::kTree, tree_);
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
      // Only a tick is passed to the model. Clearing the ticked box changes nothing there, and the
      // refresh below puts the mark back, so a group cannot be left without a choice by unticking.
      if (item->checkState(0) == Qt::Checked) m_.OnItemChecked(item->data(0, Qt::UserRole).toInt());
      // The item changed is still in use by the tree that tells of it:
      // the marks change in place, no item is made again.
      refresh();
    });
    push();
  }

 private:
  // Rewrites the marks from the model on the existing items. If index 0 was chosen and the user
  // ticks 2, the model's checked becomes 2 and this pass clears 0. Signals are blocked, since
  // setCheckState would otherwise raise itemChanged and come back here.
  void refresh() {
    const QSignalBlocker block(tree_);
    // The smaller of the two counts bounds the loop, so neither the tree nor the model's groups
    // are indexed past their end.
    const int groups = std::min(tree_->topLevelItemCount(), static_cast<int>(m_.groups.size()));
    for (int g = 0; g < groups; ++g) {
      QTreeWidgetItem* group = tree_->topLevelItem(g);
      for (int v = 0; v < group->childCount(); ++v)
        group->child(v)->setCheckState(0, v == m_.groups[static_cast<size_t>(g)].checked ? Qt::Checked : Qt::Unchecked);
    }
  }
  // Builds the whole tree anew, which deletes the old items. It therefore belongs to construction
  // and must not be called from the itemChanged handler, where refresh() is used.
  void push() {
    const QSignalBlocker block(tree_);
    tree_->clear();
    for (const auto& g : m_.groups) {
      auto* group = new QTreeWidgetItem(tree_, QStringList{q(g.text)});
      for (int v = 0; v < 3; ++v) {
        auto* item = new QTreeWidgetItem(group, QStringList{q(g.items[static_cast<size_t>(v)])});
        // The item carries its group and its index in one number for OnItemChecked. The index runs
        // from 0 to 2 and takes the two lowest bits, so group_bits has to leave those clear.
        item->setData(0, Qt::UserRole, g.group_bits | v);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, v == g.checked ? Qt::Checked : Qt::Unchecked);
      }
    }
    tree_->expandAll();
  }
  CManGuiWspSetting& m_;
  QTreeWidget* tree_;
};

// Keeps no editing state of its own: each keystroke, selection or button goes to the model, and
// push() then brings the controls in line with what the model made of it.
class EditorView : public ui::qt::Dialog {
 public:
  EditorView(CManGuiEditor& model, QWidget* parent) : ui::qt::Dialog(kEditorTemplate, parent), m_(model) {
    list_ = new QListWidget(this);
    place(ed::kList, list_);
    // The text is set as it stands, with no formatting step, so the doubled percent sign appears
    // doubled to the user.
    get<QLabel>(ed::kLegend)->setText(QStringLiteral("%% = %\t\t%f = Filename\n%l = Line Number\t%x = Project Path"));
    // The program may be 259 characters long, title and options 255 each.
    for (const int id : {ed::kTitle, ed::kProgram, ed::kOptions}) get<QLineEdit>(id)->setMaxLength(id == ed::kProgram ? 259 : 255);
    get<QLineEdit>(ed::kDirectory)->setMaxLength(static_cast<int>(ed::kMaxDirectory));
    // textEdited is raised by the user's typing and not by setText, so the texts push() writes
    // into these fields do not return here as edits.
    for (const int id : {ed::kTitle, ed::kProgram, ed::kOptions, ed::kDirectory})
      connect(get<QLineEdit>(id), &QLineEdit::textEdited, this, [this, id](const QString& t) {
        const std::string text = ui::qt::to_bytes(t);
        if (id == ed::kTitle) m_.OnTitleChanged(text);
        else if (id == ed::kProgram) m_.OnProgramChanged(text);
        else if (id == ed::kOptions) m_.OnOptionsChanged(text);
        else m_.OnDirectoryChanged(text);
        push();
      });
    // Selecting a row loads another editor into the fields, so a full push follows. push() blocks
    // the list's signals while it sets the row, which keeps this handler from calling itself.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
      m_.OnListSelect(row);
      push();
    });
    // activated reports a choice by the user, not setCurrentIndex, and the combo already shows the
    // new entry, so no push is needed.
    connect(get<QComboBox>(ed::kInUse), &QComboBox::activated, this, [this](int i) { m_.OnInUseSelect(i); });
    // The filters go in before the first setFocus below, so that the focus on the title is also
    // reported to the model.
    for (const int id : {ed::kTitle, ed::kProgram, ed::kOptions, ed::kDirectory, ed::kInUse, ed::kList})
      (id == ed::kList ? static_cast<QWidget*>(list_) : control(id))->installEventFilter(this);
    push();
    control(ed::kTitle)->setFocus();
  }

 protected:
  // Tells the model which control gained the focus and then moves the default button to the one
  // the model names, so Enter acts on what the user is working with. The event itself goes on to
  // the base class.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      // Template controls carry their id in the object name after one leading character, which
      // mid(1) drops. The list is recognised by its pointer instead.
      const int id = watched == list_ ? ed::kList : watched->objectName().mid(1).toInt();
      m_.OnFocus(id);
      set_default_button(m_.default_button);
    }
    return ui::qt::Dialog::eventFilter(watched, event);
  }
  // The result is false for handled and unknown ids alike. The difference is the push: a handled
  // button may have changed the titles, the fields or the enabled states, so the controls are
  // brought up to date.
  bool press_other(int id) override {
    if (id == ed::kSet) m_.OnSet();
    else if (id == ed::kDelete) m_.OnDelete();
    else if (id == ed::kBrowseProgram) m_.OnBrowseProgram();
    else if (id == ed::kBrowseDirectory) m_.OnBrowseDirectory();
    else return false;
    push();
    return false;
  }
  // No value lets OK go through. When the model refuses, the controls are first refreshed from it,
  // and the refusal names the title as the control concerned.
  ui::Exchange exchange_ok() override {
    if (m_.OnOK()) return std::nullopt;
    push();
    return ui::ExchangeRefusal{{}, ed::kTitle};
  }

 private:
  void push() {
    {
      const QSignalBlocker block(list_);
      // The rows are rebuilt only if their number or a text differs. This runs inside the list's
      // own currentRowChanged handler too, and there the titles are normally unchanged, so the
      // items stay alive while the list is still reporting on them.
      if (list_->count() != static_cast<int>(m_.titles.size()) ||
          [&] {
            for (int r = 0; r < list_->count(); ++r)
              if (list_->item(r)->text() != q(m_.titles[static_cast<size_t>(r)])) return true;
            return false;
          }()) {
        list_->clear();
        for (const auto& t : m_.titles) list_->addItem(q(t));
      }
      // Set with signals blocked, as the model already knows this row; a negative value leaves the
      // list with no current row.
      list_->setCurrentRow(m_.selected);
    }
    auto* in_use = get<QComboBox>(ed::kInUse);
    {
      // Refilling the combo resets its index, so the editor in use is set again from the model
      // each time.
      const QSignalBlocker block(in_use);
      in_use->clear();
      for (const auto& t : m_.titles) in_use->addItem(q(t));
      in_use->setCurrentIndex(m_.in_use);
    }
    const std::pair<int, const ManEditField*> fields[] = {
        {ed::kTitle, &m_.title}, {ed::kProgram, &m_.program}, {ed::kOptions, &m_.option}, {ed::kDirectory, &m_.directory}};
    for (const auto& [id, f] : fields) {
      auto* e = get<QLineEdit>(id);
      // setText moves the cursor to the end. Since push() follows each keystroke, writing an equal
      // text would throw the cursor out of the middle: after typing x in ab|cd the next letter
      // would land behind d.
      if (e->text() != q(f->text)) e->setText(q(f->text));
      // The title stays editable even when the model locks the other three, so a new title can
      // still be typed while the standard editor is selected.
      if (id != ed::kTitle) e->setReadOnly(m_.fields_read_only);
    }
    control(ed::kSet)->setEnabled(m_.set_enabled);
    control(ed::kDelete)->setEnabled(m_.delete_enabled);
  }
  CManGuiEditor& m_;
  QListWidget* list_;
};

// Writes the typed parameters straight into the model at each change and not at OK, so they are
// still there after Cancel.
class AddParamView : public ui::qt::Dialog {
 public:
  AddParamView(CManGuiAddParam& model, QWidget* parent) : ui::qt::Dialog(kAddParamTemplate, parent), m_(model) {
    get<QLineEdit>(ap::kCommand)->setText(q(m_.command));
    auto* e = get<QLineEdit>(ap::kParameters);
    e->setMaxLength(static_cast<int>(ap::kMaxParameters));
    e->setText(q(m_.typed));
    // Connected after the first setText, so filling the field is not taken for a change.
    // textChanged, unlike textEdited, also reports text set by code.
    connect(e, &QLineEdit::textChanged, this, [this](const QString& t) { m_.typed = ui::qt::to_bytes(t); });
    e->setFocus();
  }

 private:
  CManGuiAddParam& m_;
};

class EndMsgColorView : public ui::qt::Dialog {
 public:
  EndMsgColorView(CManGuiEndMsgColor& model, QWidget* parent) : ui::qt::Dialog(kColorTemplate, parent), m_(model) {
    for (int i = 0; i < col::kButtonCount; ++i) {
      // The dialog owns the button as its Qt parent, while the button keeps a reference into
      // m_.buttons. That array must outlive the dialog and must not be reallocated while it is
      // open.
      auto* b = new ColorButton(m_.buttons[static_cast<size_t>(i)], this);
      place(col::kFirstButton + i, b);
    }
  }

 private:
  CManGuiEndMsgColor& m_;
};

// Lists the variables with an edit line for the selected one. Calls into the page model go through
// step() for selection, double click and focus; pull() and push() carry the values between
// controls and model.
class VariablesPageView : public ui::qt::PageView {
 public:
  VariablesPageView(CManGuiCmnEnvVariable& page, QWidget* parent) : ui::qt::PageView(page, parent), p_(page) {
    list_ = new QTreeWidget(this);
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({q(ManGeneralText(kManStrEnvNameColumn)), q(ManGeneralText(kManStrEnvValueColumn))});
    // A stretched last section would be fitted to the free space and override the width set for
    // the values' column below.
    list_->header()->setStretchLastSection(false);
    place(man_env_ids::kList, list_);
    // Of the client width before any row is in: the values' column three
    // times it, so a long search path is read by scrolling sideways.
    const int client = list_->width() - 2 * list_->frameWidth();
    // A client width of 250 gives columns of 50 and 750, so the row is 800 wide in a view of 250.
    list_->setColumnWidth(0, client / 5);
    list_->setColumnWidth(1, 3 * client);
    get<QLineEdit>(man_env_ids::kValue)->setMaxLength(static_cast<int>(man_env_ids::kMaxValue));
    auto* description = get<QPlainTextEdit>(man_env_ids::kDescription);
    description->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
      // push() clears the list and sets the current item, and both raise this signal. The flag
      // drops those, so the model hears only of selections made outside push().
      if (pushing_) return;
      // With no current item the model is given -1.
      step([&] { p_.OnSelect(item != nullptr ? list_->indexOfTopLevelItem(item) : -1); });
    });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] {
      step([&] { p_.OnDoubleClick(); });
      // The value gets the focus with its whole text selected, so typing replaces it at once.
      control(man_env_ids::kValue)->setFocus();
      get<QLineEdit>(man_env_ids::kValue)->selectAll();
    });
    for (const int id : {man_env_ids::kName, man_env_ids::kValue}) control(id)->installEventFilter(this);
  }
  // The value is the one text read back; name and description are shown from the model and not
  // taken from the controls.
  void pull() override { p_.value.text = ui::qt::to_bytes(get<QLineEdit>(man_env_ids::kValue)->text()); }
  void push() override {
    pushing_ = true;
    // Items are remade only when the number of rows differs, and are made empty because the next
    // loop fills them. A changed value thus keeps its item, and with it the selection and scroll
    // position.
    if (list_->topLevelItemCount() != static_cast<int>(p_.rows.size())) {
      list_->clear();
      for (size_t i = 0; i < p_.rows.size(); ++i) new QTreeWidgetItem(list_);
    }
    for (size_t i = 0; i < p_.rows.size(); ++i) {
      QTreeWidgetItem* item = list_->topLevelItem(static_cast<int>(i));
      item->setText(0, q(p_.rows[i].name));
      item->setText(1, q(p_.rows[i].value));
    }
    // With a negative selection the list's current item is left as it is.
    if (p_.selected >= 0) list_->setCurrentItem(list_->topLevelItem(p_.selected));
    get<QLineEdit>(man_env_ids::kName)->setText(q(p_.name.text));
    auto* value = get<QLineEdit>(man_env_ids::kValue);
    // Equal text is not written again, which keeps the cursor and the selection in the field.
    if (value->text() != q(p_.value.text)) value->setText(q(p_.value.text));
    get<QPlainTextEdit>(man_env_ids::kDescription)->setPlainText(q(p_.description));
    control(man_env_ids::kBrowse)->setEnabled(p_.browse_enabled);
    pushing_ = false;
  }
  void on_button(int id) override {
    if (id == man_env_ids::kChange) p_.OnChange();
    else if (id == man_env_ids::kBrowse) p_.OnBrowse();
  }

 protected:
  // Reports true when the name or the value gains the focus and false when it loses it. Moving
  // from one to the other gives false and then true, so the model ends with the right state.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
      step([&] { p_.OnEditFocus(event->type() == QEvent::FocusIn); });
    return ui::qt::PageView::eventFilter(watched, event);
  }

 private:
  CManGuiCmnEnvVariable& p_;
  QTreeWidget* list_;
  bool pushing_ = false;
};

// Shows the workspace check boxes. Position i in kChecks and position i in the page's checks
// belong together, while OnCheck is given the control's id.
class WorkspacePageView : public ui::qt::PageView {
 public:
  WorkspacePageView(CManGuiCmnEnvPrj& page, QWidget* parent) : ui::qt::PageView(page, parent), p_(page) {
    for (const int id : man_env_ids::kChecks)
      connect(get<QAbstractButton>(id), &QAbstractButton::clicked, this,
              [this, id](bool on) { step([&] { p_.OnCheck(id, on); }); });
  }
  void push() override {
    for (size_t i = 0; i < man_env_ids::kChecks.size(); ++i) {
      auto* b = get<QAbstractButton>(man_env_ids::kChecks[i]);
      // Setting a mark from the model must not look like a change by the user, so the button is
      // silenced for the call.
      const QSignalBlocker block(b);
      b->setChecked(p_.checks[i]);
    }
  }
  void on_button(int id) override {
    if (id == man_env_ids::kDetails) p_.OnDetails();
  }

 private:
  CManGuiCmnEnvPrj& p_;
};

// Runs the sheet, choosing each page's view by comparing the address of the page with
// sheet.variables. A page added to the sheet would get the workspace view until a case of its own
// is put in here.
int run_environment_sheet(CManGuiCmnEnv& sheet) {
  ui::qt::PropertySheetView view(
      sheet,
      [&sheet](int index, QWidget* holder) -> ui::qt::PageView* {
        if (&sheet.GetPage(index) == &sheet.variables) return new VariablesPageView(sheet.variables, holder);
        return new WorkspacePageView(sheet.workspace, holder);
      },
      nullptr);
  return view.run();
}

// The user-tool runner's question, on the desktop.
int ask_add_parameters(ManAddParameterDialog& d) {
  // Off the desktop no dialog is opened and the caller gets -1.
  if (!on_desktop()) return -1;
  return RunAddParamDialog(d.command_text, d.add_option);
}

// The initialiser runs once during static initialisation and is there for its side effects; the
// value just gives the lambda a place to run.
const bool kRegistered = [] {
  ManRegisterDialogTexts();
  ManRegisterGeneralTexts();
  register_view<CManGuiWspSetting, ManDialogRequest, WspSettingView>("CManGuiWspSetting", wsp::kDialog);
  register_view<CManGuiEditor, ManDialogRequest, EditorView>("CManGuiEditor", ed::kDialog);
  register_view<CManGuiAddParam, ManDialogRequest, AddParamView>("CManGuiAddParam", ap::kDialog);
  register_view<CManGuiEndMsgColor, ManDialogRequest, EndMsgColorView>("CManGuiEndMsgColor", col::kDialog);
  // The sheet is registered by hand because it runs through PropertySheetView and not a Dialog
  // view. Without a sheet it answers Cancel; off the desktop host_answer decides, under the id of
  // the variables page.
  ui::register_dialog<CManGuiCmnEnv, ManDialogRequest>("CManGuiCmnEnv", [](CManGuiCmnEnv* sheet, ManDialogRequest&) {
    if (!sheet) return static_cast<int>(ui::kCancel);
    return on_desktop() ? run_environment_sheet(*sheet) : host_answer(man_env_ids::kVariablesPage, sheet);
  });
  ManSetAddParameterRunner(ask_add_parameters);
  return true;
}();

}  // namespace

}  // namespace manager::qt
