/*
 * Shows the sheet for a new project or workspace and ties its widgets to the page models. User
 * input is written into a page or passed to its handlers, mostly inside step(), and push() writes
 * the page's state back to the widgets. The show_ helpers do that writing with signals blocked, so
 * a redraw is not taken for input. The sheet must outlive its view, which refers to it and its
 * pages throughout. On a desktop the registered runner opens the view; elsewhere the host answers.
 */
#include "ide/manager/projectwindow/qt/dialogs/new_sheet_view.h"

#include <algorithm>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/qt/text.h"
#include "ide/manager/util/qt/desktop_guard.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"

namespace manager::qt {

namespace {

namespace ids = man_new_ids;

// The block matters most here: currentRowChanged also fires for changes made by code, so clear()
// and setCurrentRow() would run the type handler during a redraw.
void show_list(QListWidget* w, const ManListState& s) {
  if (!w) return;
  const QSignalBlocker block(w);
  w->clear();
  for (const std::string& item : s.items) w->addItem(ui::qt::text(item));
  w->setCurrentRow(s.sel);
  w->setEnabled(s.enabled);
  w->setVisible(s.shown);
}

// The index comes after the items, because filling an empty combo selects its first entry by
// itself.
void show_combo(QComboBox* w, const ManListState& s) {
  if (!w) return;
  const QSignalBlocker block(w);
  w->clear();
  for (const std::string& item : s.items) w->addItem(ui::qt::text(item));
  w->setCurrentIndex(s.sel);
  w->setEnabled(s.enabled);
  w->setVisible(s.shown);
}

// Writes the text only when it differs, so that a redraw while the user types does not throw the
// cursor to the end. If the text does change, the cursor keeps its place up to the new length:
// from 5 in a text now 3 long it goes to 3. Without a state argument the default ManControlState
// applies.
void show_edit(QLineEdit* w, const std::string& text, const ManControlState& s = {}) {
  if (!w) return;
  const QString t = ui::qt::text(text);
  if (w->text() != t) {
    const QSignalBlocker block(w);
    const int cursor = w->cursorPosition();
    w->setText(t);
    w->setCursorPosition(std::min<int>(cursor, static_cast<int>(t.size())));
  }
  w->setEnabled(s.enabled);
  w->setVisible(s.shown);
}

void show_state(QWidget* w, const ManControlState& s) {
  if (!w) return;
  w->setEnabled(s.enabled);
  w->setVisible(s.shown);
}

void show_check(QAbstractButton* w, bool on, const ManControlState& s) {
  if (!w) return;
  const QSignalBlocker block(w);
  w->setChecked(on);
  show_state(w, s);
}

// A list box in place of the template's report list.
QListWidget* place_list(ui::qt::PageView& view, int id) {
  // The template's control goes later: out of a script's sight at once.
  if (QWidget* old = view.control(id)) {
    old->setObjectName(QString());
    old->hide();
  }
  auto* list = new QListWidget(&view);
  view.place(id, list);
  return list;
}

// Project page. Its handlers may change several fields at once, so push() rewrites them all
// instead of tracking which one changed.
class ProjectPageView : public ui::qt::PageView {
 public:
  ProjectPageView(CManGuiPrjNew& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
    types_ = place_list(*this, ids::kTypeList);
    // Row -1 means that no type is current and is not passed on.
    connect(types_, &QListWidget::currentRowChanged, this, [this](int row) {
      if (row >= 0) step([this, row] { page_.OnTypeChanged(row); });
    });
    edit_changed(ids::kName, [this](const std::string& t) { page_.OnNameChanged(t); });
    edit_changed(ids::kTarget, [this](const std::string& t) { page_.target = t; });
    edit_changed(ids::kDirectory, [this](const std::string& t) { page_.directory = t; });
    if (auto* c = get<QComboBox>(ids::kChipCombo))
      connect(c, &QComboBox::activated, this, [this](int i) { step([this, i] { page_.OnChipKindChanged(i); }); });
    // This combo and the next two only record the index in the page. The next push() sets the same
    // index again, so nothing is lost.
    if (auto* c = get<QComboBox>(ids::kMcuCombo))
      connect(c, &QComboBox::activated, this, [this](int i) { page_.mcus.sel = i; });
    if (auto* c = get<QComboBox>(ids::kIfaceCombo))
      connect(c, &QComboBox::activated, this, [this](int i) { page_.interfaces.sel = i; });
    if (auto* c = get<QComboBox>(ids::kDependencyCombo))
      connect(c, &QComboBox::activated, this, [this](int i) { page_.dependencies.sel = i; });
    // The template form routes push buttons alone; the radios and the check
    // box reach the page here.
    for (int id : {ids::kNewWorkspace, ids::kAddToWorkspace, ids::kDependency})
      if (auto* b = get<QAbstractButton>(id))
        connect(b, &QAbstractButton::clicked, this, [this, id] { step([this, id] { on_button(id); }); });
  }

  // The height set for the type list adds 1 because QRect's bottom() is the last row inside the
  // rectangle: with the target's bottom at 99 and the list's top at 20, the list is 80 high and
  // ends at 99 too. The lower bound of 1 covers a target placed above the list.
  void push() override {
    show_list(types_, page_.types);
    // With the interface choice shown the type list ends where the target
    // field does, the choice below it.
    if (QWidget* target = control(ids::kTarget); target && page_.interfaces.shown)
      types_->setFixedHeight(std::max(1, target->geometry().bottom() - types_->geometry().top() + 1));
    show_combo(get<QComboBox>(ids::kChipCombo), page_.chip_kinds);
    show_combo(get<QComboBox>(ids::kMcuCombo), page_.mcus);
    show_combo(get<QComboBox>(ids::kIfaceCombo), page_.interfaces);
    show_state(control(ids::kIfaceLabel), page_.iface_label);
    show_combo(get<QComboBox>(ids::kDependencyCombo), page_.dependencies);
    show_edit(get<QLineEdit>(ids::kName), page_.name, page_.name_edit);
    show_edit(get<QLineEdit>(ids::kTarget), page_.target, page_.target_edit);
    show_edit(get<QLineEdit>(ids::kDirectory), page_.directory, page_.directory_edit);
    show_state(control(ids::kTargetBrowse), page_.target_browse);
    show_state(control(ids::kDirBrowse), page_.dir_browse);
    show_state(control(ids::kMcuButton), page_.mcu_button);
    show_check(get<QAbstractButton>(ids::kNewWorkspace), page_.new_checked, page_.radio_new);
    show_check(get<QAbstractButton>(ids::kAddToWorkspace), page_.add_checked, page_.radio_add);
    show_check(get<QAbstractButton>(ids::kDependency), page_.dependency_checked, page_.dependency_check);
  }

  // Reached in two ways: push buttons come through the template form, the radios and the check box
  // through the connections in the constructor. Other ids are ignored.
  void on_button(int id) override {
    switch (id) {
      case ids::kTargetBrowse: page_.OnBrowseTarget(); break;
      case ids::kDirBrowse: page_.OnBrowseDirectory(); break;
      case ids::kMcuButton: page_.OnChangeMcu(); break;
      case ids::kNewWorkspace: page_.OnNewWorkspaceClicked(); break;
      case ids::kAddToWorkspace: page_.OnAddToWorkspaceClicked(); break;
      case ids::kDependency: {
        auto* b = get<QAbstractButton>(ids::kDependency);
        // The box has already toggled when clicked arrives, so isChecked() is the new state. A
        // missing box counts as unchecked.
        page_.OnDependencyClicked(b && b->isChecked());
        break;
      }
      default: break;
    }
  }

 private:
  // textEdited fires for the user's typing and not for setText, so show_edit never comes back
  // here. The handler gets bytes, converted from Qt's text, and is copied into the connection, so
  // a temporary lambda may be passed.
  void edit_changed(int id, std::function<void(const std::string&)> f) {
    if (auto* e = get<QLineEdit>(id))
      connect(e, &QLineEdit::textEdited, this,
              [this, f](const QString& t) { step([f, t] { f(ui::qt::to_bytes(t)); }); });
  }
  CManGuiPrjNew& page_;
  QListWidget* types_;
};

// The type list is only displayed: no selection change is connected. A typed name goes to the
// page's handler inside step(), while the directory is simply stored.
class WorkspacePageView : public ui::qt::PageView {
 public:
  WorkspacePageView(CManGuiWspNew& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
    types_ = place_list(*this, ids::kWspTypeList);
    if (auto* e = get<QLineEdit>(ids::kWspName))
      connect(e, &QLineEdit::textEdited, this,
              [this](const QString& t) { step([this, t] { page_.OnNameChanged(ui::qt::to_bytes(t)); }); });
    if (auto* e = get<QLineEdit>(ids::kWspDirectory))
      connect(e, &QLineEdit::textEdited, this, [this](const QString& t) { page_.directory = ui::qt::to_bytes(t); });
  }
  // Both fields are drawn with the default control state, as this page passes no state for them.
  void push() override {
    show_list(types_, page_.types);
    show_edit(get<QLineEdit>(ids::kWspName), page_.name);
    show_edit(get<QLineEdit>(ids::kWspDirectory), page_.directory);
  }
  void on_button(int id) override {
    if (id == ids::kWspBrowse) page_.OnBrowse();
  }

 private:
  CManGuiWspNew& page_;
  QListWidget* types_;
};

}  // namespace

// The caller owns the returned view. The factory holds a reference to the sheet, so the sheet must
// stay alive as long as the view.
ui::qt::PropertySheetView* make_new_sheet_view(CManGuiWspNewSheet& sheet, QWidget* parent) {
  return new ui::qt::PropertySheetView(
      sheet,
      [&sheet](int index, QWidget* holder) -> ui::qt::PageView* {
        ui::PropertyPage& page = sheet.GetPage(index);
        // Pages are told apart by address, not by index, so their order in the sheet does not
        // matter. Whatever is not the project page gets the workspace view; a third page would
        // need its own branch.
        if (&page == &sheet.project_page) return new ProjectPageView(sheet.project_page, holder);
        return new WorkspacePageView(sheet.workspace_page, holder);
      },
      parent);
}

int run_new_sheet(CManGuiWspNewSheet& sheet, QWidget* parent) {
  ui::qt::PropertySheetView* view = make_new_sheet_view(sheet, parent);
  // The answer is kept before the view is deleted, as it comes from the view's own run().
  const int answer = view->run();
  delete view;
  return answer;
}

namespace {

// The sheet runs through this view whenever the views are loaded.
const bool kRegistered = [] {
  // The templates are written in English: their Japanese forms must be
  // known before the first of the project window's dialogs shows.
  ManRegisterDialogTexts();
  ui::register_dialog<CManGuiWspNewSheet, ManNewSheetRequest>(
      "CManGuiWspNewSheet", [](CManGuiWspNewSheet* sheet, ManNewSheetRequest&) {
        // A missing sheet counts as cancelled. The check comes first because both branches below
        // dereference the pointer.
        if (!sheet) return ui::kSheetCancelId;
        return on_desktop() ? run_new_sheet(*sheet) : host_answer(sheet->id(), sheet);
      });
  return true;
}();

}  // namespace

}  // namespace manager::qt
