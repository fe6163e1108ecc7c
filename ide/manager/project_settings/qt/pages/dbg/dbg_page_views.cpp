// The debug page on the desktop: the category list over one of three
// sub-dialog forms, and the new set-up dialog the project tree's "Add
// set-up > New" runs. Every click, key and text goes to the page's model
// as a step; the forms then show the model again. The views keep no rule
// of their own.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/ui/qt/dialog.h"
#include "common/ui/qt/fields.h"
#include "common/ui/qt/text.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/util/qt/desktop_guard.h"
#include "ide/manager/project_settings/pages/dbg/dbg_page.h"
#include "ide/manager/project_settings/pages/dbg/new_setup.h"
#include "ide/manager/project_settings/pages/page_texts.h"
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"

namespace manager::qt {

namespace {

namespace ids = man_dbg_page_ids;

// Shows a field's state from the model. Text that is already there is not set again, so a push
// after a keystroke does not rewrite what was just typed. A null field is skipped.
void show_edit(QLineEdit* e, const ManEditState& s) {
  if (e == nullptr) return;
  const QString t = ui::qt::text(s.text);
  // Set before the text, because setText cuts at the maximum length in force. A limit of 0 is
  // raised to 1.
  e->setMaxLength(static_cast<int>(std::max<size_t>(s.limit, 1)));
  if (e->text() != t) {
    const QSignalBlocker block(e);
    const int cursor = e->cursorPosition();
    e->setText(t);
    // The old position may lie past the end of the new text: 9 in a text of 4 characters becomes
    // 4. A field without the focus gets its cursor at the end.
    e->setCursorPosition(e->hasFocus() ? std::min<int>(cursor, static_cast<int>(t.size())) : static_cast<int>(t.size()));
  }
  e->setEnabled(s.enabled);
}

// Shows a list's items, selection and enabled state. The items are rebuilt only when their texts
// differ from those shown.
void show_list(QListWidget* w, const std::vector<std::string>& items, int sel, bool enabled) {
  if (w == nullptr) return;
  // currentRowChanged also fires for changes made by code. Unblocked, the clear and the row set
  // here would start a new step of the model from inside a push.
  const QSignalBlocker block(w);
  QStringList texts;
  for (const std::string& item : items) texts << ui::qt::text(item);
  QStringList now;
  for (int i = 0; i < w->count(); ++i) now << w->item(i)->text();
  if (now != texts) {
    w->clear();
    w->addItems(texts);
  }
  w->setCurrentRow(sel, QItemSelectionModel::ClearAndSelect);
  // With sel at -1 there is no row to select, so whatever was still selected is cleared by hand.
  if (sel < 0) w->clearSelection();
  w->setEnabled(enabled);
}

// Key_Return is the main key and Key_Enter the one on the keypad; both count.
bool is_return(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(e)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Drops the first character of the object name and reads the rest as a number: "c12" gives 12,
// while "dialog7" leaves "ialog7" and gives 0. An unnamed widget gives 0 too.
int id_of(QObject* o) {
  auto* w = qobject_cast<QWidget*>(o);
  return w != nullptr ? w->objectName().mid(1).toInt() : 0;
}

class DbgPageView;

// A sub-dialog's form, a child of the page's view at (0, 40).
class DbgSubView : public QWidget {
 public:
  // The form's button callback wraps on_button in a step, so a subclass's on_button just calls its
  // model and the views are shown again afterwards. The virtual call is made when a button is
  // pressed, not during construction.
  DbgSubView(const ui::DialogSpec& spec, QWidget* parent)
      : QWidget(parent), form_(*this, spec, [this](int id) { step([this, id] { on_button(id); }); }) {
    resize(form_.size());
    setMinimumSize(form_.size());
  }
  QWidget* control(int id) const { return form_.control(id); }
  // Null when the control is missing or is of another widget class.
  template <class W>
  W* get(int id) const {
    return qobject_cast<W*>(control(id));
  }
  void place(int id, QWidget* w) { form_.place(id, w); }
  virtual void push() = 0;
  virtual void on_button(int) {}
  // A step of the page's model, then the page and its forms shown again.
  void step(const std::function<void()>& f);

 protected:
  // Whether a field that lost the focus lost it to the settings dialog
  // itself or its Cancel (no leaving of the field then); none when it is
  // no real leaving (a box or another window took the focus).
  static std::optional<bool> left_towards_dialog(QWidget* field, QEvent* e) {
    // The cast needs a focus event, so callers test the event's type first.
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return std::nullopt;
    QWidget* to = QApplication::focusWidget();
    if (to != nullptr && to->window() != field->window()) return std::nullopt;
    // Going to another field of the same window gives false, an ordinary leaving; going to Cancel
    // ("c2") or to the window itself gives true. False is also the answer when no widget has the
    // focus now.
    return to != nullptr && (to == field->window() || to->objectName() == QLatin1String("c2"));
  }

 private:
  ui::qt::TemplateForm form_;
};

class DbgPageView : public ManToolCategoryPageView {
 public:
  DbgPageView(CManGuiTolOptDbgSeries& page, QWidget* parent);
  void push() override {
    ManToolCategoryPageView::push();
    for (DbgSubView* s : subs_) s->push();
  }
  // The one path for every step taken under the page: pull, change the model, show everything,
  // then move the focus. The result of TakePush is dropped because push() follows in any case.
  void run(const std::function<void()>& f) {
    pull();
    f();
    page().TakePush();
    push();
    // The focus comes after push(), since a control the step has just enabled could not take it
    // while still disabled. An id of 0 means no request. setFocus may start further steps through
    // the event filters, so run() can be entered again from here.
    if (const int id = page().TakeFocus()) {
      if (QWidget* w = ui::qt::find_control(this, id)) {
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
      }
    }
  }

 private:
  // Filled once in the constructor. The widgets belong to their Qt parents, not to this vector.
  std::vector<DbgSubView*> subs_;
};

// Defined after DbgPageView because it calls run(). The page refreshes all its sub-dialogs, so a
// change in one shows in the others; under any other parent only this sub-dialog is shown again.
void DbgSubView::step(const std::function<void()>& f) {
  if (auto* page = dynamic_cast<DbgPageView*>(parentWidget())) {
    page->run(f);
  } else {
    f();
    push();
  }
}

// Two entry fields and a browse button. Typing is passed on at once, and leaving a field is
// reported separately with the direction the focus took.
class GeneralView : public DbgSubView {
 public:
  GeneralView(CManGuiTolOptDbgGeneral& m, QWidget* parent) : DbgSubView(ManDbgGeneralTemplate(), parent), m_(m) {
    for (int id : {ids::kAlias, ids::kParams}) {
      auto* e = get<QLineEdit>(id);
      // textEdited is emitted for typing but not for setText, so a push does not come back as an
      // edit.
      connect(e, &QLineEdit::textEdited, this,
              [this, id](const QString& t) { step([&] { m_.OnEditChanged(id, ui::qt::to_bytes(t)); }); });
      e->installEventFilter(this);
    }
    get<QPushButton>(ids::kAliasBrowse)->installEventFilter(this);
  }
  void push() override {
    show_edit(get<QLineEdit>(ids::kAlias), m_.alias);
    show_edit(get<QLineEdit>(ids::kParams), m_.params);
  }
  void on_button(int id) override {
    if (id == ids::kAliasBrowse) m_.OnBrowse();
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    const int id = id_of(o);
    if (e->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(o) != nullptr) {
      // An empty result means the focus went to a pop-up or another window, and no step runs.
      // Otherwise the model learns whether the field was left towards the dialog or its Cancel.
      if (const auto towards = left_towards_dialog(static_cast<QWidget*>(o), e))
        step([&] { m_.OnEditKillFocus(id, *towards); });
    }
    if (is_return(e) && qobject_cast<QPushButton*>(o) != nullptr) {
      bool taken = false;
      step([&] { taken = m_.OnEnter(id); });
      // Returning true stops the key here, so it does not also press the dialog's default button.
      // A key the model did not take goes on as usual.
      if (taken) return true;
    }
    return QWidget::eventFilter(o, e);
  }

 private:
  CManGuiTolOptDbgGeneral& m_;
};

// A sub-dialog of an entry field, a list and a drop-down list with the
// buttons beside them: the set-up list and the Boot ROM folders.
class EntryListView : public DbgSubView {
 public:
  // The template ids a subclass hands over: the list's place, the drop-down list, the entry field
  // and the buttons whose Return key is watched.
  struct Parts {
    int list, combo, edit;
    std::initializer_list<int> buttons;
  };
  // Only wires things up. The connected lambdas end in pure virtual calls, so none of these
  // signals may fire before the subclass is fully built.
  EntryListView(const ui::DialogSpec& spec, const Parts& parts, QWidget* parent)
      : DbgSubView(spec, parent), edit_id_(parts.edit) {
    list_ = new QListWidget(this);
    place(parts.list, list_);
    // This signal does not tell a user's choice from a change by code, which is why show_list
    // blocks it. The combo box's activated comes from the user alone.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { step([&] { row_chosen(row); }); });
    connect(get<QComboBox>(parts.combo), &QComboBox::activated, this, [this](int i) { step([&] { combo_chosen(i); }); });
    auto* edit = get<QLineEdit>(parts.edit);
    connect(edit, &QLineEdit::textEdited, this,
            [this](const QString& t) { step([&] { text_edited(ui::qt::to_bytes(t)); }); });
    edit->installEventFilter(this);
    for (int id : parts.buttons) get<QPushButton>(id)->installEventFilter(this);
  }

 protected:
  // The hooks a subclass passes to its model. They run inside step(), so an override changes the
  // model and leaves the showing to push(). enter() returns true when the model has used the
  // Return key.
  virtual void row_chosen(int row) = 0;
  virtual void combo_chosen(int index) = 0;
  virtual void text_edited(const std::string& text) = 0;
  virtual void entry_focus(bool gained) = 0;
  virtual bool enter(int control) = 0;

  bool eventFilter(QObject* o, QEvent* e) override {
    const int id = id_of(o);
    // Gaining and losing the focus both count here, whatever the reason. The id test keeps the
    // watched buttons' own focus changes from starting a step.
    if (id == edit_id_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
      const bool in = e->type() == QEvent::FocusIn;
      step([&] { entry_focus(in); });
    }
    // Comes from the entry field or one of the watched buttons, with the id telling the model
    // which. The list and the drop-down list have no filter from this class.
    if (is_return(e)) {
      bool taken = false;
      step([&] { taken = enter(id); });
      if (taken) return true;
    }
    return QWidget::eventFilter(o, e);
  }

  QListWidget* list_;

 private:
  int edit_id_;
};

class SetupView : public EntryListView {
 public:
  SetupView(CManGuiTolOptDbgSetup& m, QWidget* parent)
      : EntryListView(ManDbgSetupTemplate(),
                      {ids::kList, ids::kActive, ids::kName, {ids::kNew, ids::kCopy, ids::kRename, ids::kWizard, ids::kRemove}},
                      parent),
        m_(m) {}
  void push() override {
    show_combo(get<QComboBox>(ids::kActive), m_.combo);
    show_edit(get<QLineEdit>(ids::kName), m_.name);
    show_list(list_, m_.list.items, m_.list.sel, m_.list.enabled);
    // Comes after the fields and the list have been shown, so a state held in this map has the
    // last word on whether a control is enabled.
    for (auto& [id, s] : m_.controls)
      if (QWidget* w = control(id)) w->setEnabled(s.enabled);
    // Sub-dialogs are pushed while hidden too; the test keeps a hidden category from changing the
    // default button of the one in view. Null stands for no button of this form.
    if (isVisible()) ui::qt::show_default_button(this, m_.default_button == ids::kNew ? control(ids::kNew) : nullptr);
  }
  void on_button(int id) override {
    switch (id) {
      case ids::kNew: m_.OnNew(); break;
      case ids::kCopy: m_.OnCopy(); break;
      case ids::kRename: m_.OnRename(); break;
      case ids::kWizard: m_.OnWizard(); break;
      case ids::kRemove: m_.OnRemove(); break;
      default: break;
    }
  }

 protected:
  void row_chosen(int row) override { m_.OnListSelected(row); }
  void combo_chosen(int index) override { m_.OnActiveChosen(index); }
  void text_edited(const std::string& text) override { m_.OnNameChanged(text); }
  void entry_focus(bool gained) override { m_.OnNameFocus(gained); }
  bool enter(int control) override { return m_.OnEnter(control); }

 private:
  CManGuiTolOptDbgSetup& m_;
};

// The folder list and the run mode. The whole form hangs on the model's usable flag: when it is
// off, the entry, the list and the controls in push()'s table are disabled.
class BootRomView : public EntryListView {
 public:
  BootRomView(CManGuiTolOptDbgBootRom& m, QWidget* parent)
      : EntryListView(ManDbgBootRomTemplate(),
                      {ids::kPathList, ids::kRunMode, ids::kPath,
                       {ids::kPathBrowse, ids::kPathAdd, ids::kPathDelete, ids::kPathUp, ids::kPathDown}},
                      parent),
        m_(m) {}
  void push() override {
    const ManPathListEditor& p = m_.paths;
    ManEditState entry{p.entry(), m_.usable, 0};
    // The limit never falls below the text's own length, so a long stored path is not cut by being
    // shown: 100 characters give 4095, 5000 give 5000.
    entry.limit = std::max<size_t>(p.entry().size(), 4095);
    show_edit(get<QLineEdit>(ids::kPath), entry);
    show_list(list_, p.items(), p.selection(), m_.usable);
    show_combo(get<QComboBox>(ids::kRunMode), m_.run_mode);
    // Entries marked true follow usable alone; the others also need the editor's or the model's
    // consent. Delete asks the page's model and not the path editor.
    const struct {
      int id;
      bool on;
    } states[] = {{ids::kPathAdd, p.AddEnabled()}, {ids::kPathDelete, m_.DeleteEnabled()},
                  {ids::kPathUp, p.UpEnabled()},   {ids::kPathDown, p.DownEnabled()},
                  {ids::kPathBrowse, true},         {ids::kPathLabel, true},
                  {ids::kPathListLabel, true},      {ids::kRunGroup, true},
                  {ids::kRunText, true},            {ids::kRunLabel, true}};
    for (const auto& s : states)
      if (QWidget* w = control(s.id)) w->setEnabled(m_.usable && s.on);
    if (isVisible()) ui::qt::show_default_button(this, p.default_button() == ids::kPathAdd ? control(ids::kPathAdd) : nullptr);
  }
  void on_button(int id) override {
    // Up and Down are told which control has the focus, which need not be the button pressed. With
    // no focused widget the button itself is taken.
    QWidget* focused = QApplication::focusWidget();
    const int from = focused != nullptr ? id_of(focused) : id;
    switch (id) {
      case ids::kPathBrowse: m_.OnBrowse(); break;
      case ids::kPathAdd: m_.OnAdd(); break;
      case ids::kPathDelete: m_.OnDelete(); break;
      case ids::kPathUp: m_.OnUp(from); break;
      case ids::kPathDown: m_.OnDown(from); break;
      default: break;
    }
  }

 protected:
  void row_chosen(int row) override { m_.OnSelect(row); }
  void combo_chosen(int index) override { m_.OnRunModeChosen(index); }
  void text_edited(const std::string& text) override { m_.OnEntryChanged(text); }
  void entry_focus(bool gained) override { m_.paths.OnEntryFocus(gained); }
  bool enter(int control) override { return m_.OnEnter(control); }

 private:
  CManGuiTolOptDbgBootRom& m_;
};

// Builds the sub-dialog for a category from the matching part of the page's model. Each view keeps
// a reference to that part, so the page must outlive this view.
DbgPageView::DbgPageView(CManGuiTolOptDbgSeries& page, QWidget* parent)
    : ManToolCategoryPageView(
          page, ids::kCategory,
          [&page](int index, QWidget* parent) -> QWidget* {
            switch (index) {
              case kManDbgCategoryGeneral: return new GeneralView(page.general, parent);
              case kManDbgCategorySetup: return new SetupView(page.setup, parent);
              case kManDbgCategoryBootRom: return new BootRomView(page.boot_rom, parent);
              default: return nullptr;
            }
          },
          parent) {
  // A category without a view gives null, and the cast passes over it.
  for (int i = 0; i < page.CategoryCount(); ++i)
    if (auto* s = dynamic_cast<DbgSubView*>(sub_widget(i))) subs_.push_back(s);
  // Must follow the loop, as push() reaches the sub-dialogs through subs_. A push during the
  // base's construction could not have called this class's override.
  push();
}

class NewSetupView : public ui::qt::Dialog {
 public:
  NewSetupView(CManGuiNewSetup& model, QWidget* parent) : ui::qt::Dialog(ManNewSetupTemplate(), parent), m_(model) {
    // Prepares the model first; the name and the OK state read below come from it.
    m_.OnInitDialog();
    auto* name = get<QLineEdit>(man_new_setup_ids::kName);
    name->setMaxLength(255);
    // Set before the connection is made, so the initial name is not reported to the model as a
    // change.
    name->setText(ui::qt::text(m_.name));
    control(1)->setEnabled(m_.ok_enabled);
    connect(name, &QLineEdit::textChanged, this, [this](const QString& t) {
      m_.OnNameChanged(ui::qt::to_bytes(t));
      // The OK button follows the model after each change of the text.
      control(1)->setEnabled(m_.ok_enabled);
    });
  }

 protected:
  // An empty result accepts the dialog. A refusal carries the name field's id, so that the focus
  // goes back to what has to be corrected.
  ui::Exchange exchange_ok() override {
    if (m_.OnOK()) return std::nullopt;
    return ui::ExchangeRefusal{{}, man_new_setup_ids::kName};
  }

 private:
  CManGuiNewSetup& m_;
};

// The lambda runs when this static is initialised and does the registrations as its side effect;
// the value itself carries nothing.
const bool kRegistered = [] {
  ManRegisterDbgPageTexts();
  ManRegisterSettingsPages();
  ManRegisterToolPageView(kManPageDebug, [](CManGuiToolPage& page, QWidget* parent) -> ManToolPageView* {
    // A page of another class gets no view: the factory then returns null.
    auto* m = dynamic_cast<CManGuiTolOptDbgSeries*>(&page);
    return m != nullptr ? new DbgPageView(*m, parent) : nullptr;
  });
  register_view<CManGuiNewSetup, ManDialogRequest, NewSetupView>("CManGuiNewSetup", man_new_setup_ids::kDialog);
  // The project tree's "Add set-up > New": the dialog, then the wizard.
  PrjSetDialogRunner("CManGuiNewSetup", [](CManItem* subject) {
    // Anything other than a project is answered as Cancel before a dialog is opened.
    auto* project = dynamic_cast<CManProject*>(subject);
    if (project == nullptr) return static_cast<int>(kManAnswerCancel);
    // A result of 1 becomes OK; every other result is reported as Cancel.
    return ManRunNewSetup(*project, ManDefaultDbgPageServices()) == 1 ? static_cast<int>(kManAnswerOk)
                                                                      : static_cast<int>(kManAnswerCancel);
  });
  return true;
}();

}  // namespace

// The views' library is linked whole into the module; this keeps the
// registration above in any program that links the library.
void ManLinkDbgPageViews() { (void)kRegistered; }

}  // namespace manager::qt
