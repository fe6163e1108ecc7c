/*
 * Shows the placement category of the linker page and the two dialogs for an area and a section.
 * The placement view and the section dialog work in steps: a handler of the model runs, then
 * push() writes the model back into the widgets, with pushing_ marking that the changes aren't the
 * user's. The area dialog is simpler and copies its fields into the model as they change. After
 * its own push the placement view also refreshes the tool page around it. The dialogs are
 * registered once as the views of their model classes.
 */
#include "ide/manager/project_settings/qt/pages/placement/lnk_placement_view.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "common/ui/qt/text.h"
#include "ide/manager/util/qt/desktop_guard.h"
#include "ide/manager/project_settings/pages/placement/placement_texts.h"
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"

namespace manager::qt {

namespace {

namespace pl = man_lnk_place_ids;
namespace ar = man_lnk_area_ids;
namespace sc = man_lnk_section_ids;

QString q(const std::string& s) { return ui::qt::text(s); }
std::string b(const QString& s) { return ui::qt::to_bytes(s); }

// A drop-down list as the model keeps it, shown or hidden.
void show_list(QComboBox* w, const ManListState& s, bool shown = true) {
  // The list is visible when both the caller's flag and the list's own flag say so.
  if (w == nullptr) return;
  show_combo(w, s);
  w->setVisible(shown && s.shown);
}

// A null widget is ignored, so callers can pass a control looked up by id without testing it.
void show_state(QWidget* w, const ManControlState& s) {
  if (w == nullptr) return;
  w->setEnabled(s.enabled);
  w->setVisible(s.shown);
}

// The field's text unless it already holds it (the caret stays).
void show_text(QLineEdit* e, const std::string& text) {
  if (e == nullptr) return;
  const QString t = q(text);
  if (e->text() == t) return;
  const QSignalBlocker block(e);
  e->setText(t);
}

// Typing stops at the limit; a longer text the field was filled with is
// shown and kept whole, never cut.
void limit_typing(QLineEdit* e, int limit) {
  if (e == nullptr) return;
  // Holds the last accepted text and is shared with the handler, which outlives this call.
  auto before = std::make_shared<QString>(e->text());
  QObject::connect(e, &QLineEdit::textChanged, e, [e, before, limit](const QString& t) {
    // An edit that grows the text past the limit is undone as a whole. With a limit of 8 and 7
    // characters present, pasting 3 makes 10 and the old 7 come back. A text already over the
    // limit can still be shortened: going from 12 to 11 isn't growth, so it is accepted.
    if (t.size() > limit && t.size() > before->size() && !e->signalsBlocked()) {
      // Blocked so that putting the old text back doesn't call this handler again.
      const QSignalBlocker block(e);
      e->setText(*before);
      return;
    }
    *before = t;
  });
}

// 1 is on, 2 is mixed, and everything else shows as off.
Qt::CheckState check_state(int value) {
  return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}
// The state the original box goes to on a click: off, on, mixed, off.
int next_state(int value) { return value == 0 ? 1 : value == 1 ? 2 : 0; }

// A negative length selects the whole field and ignores from. Controls other than line edits just
// get the focus.
void focus_field(QWidget* w, int from, int length) {
  if (w == nullptr) return;
  w->setFocus();
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    if (length < 0)
      e->selectAll();
    else
      e->setSelection(from, length);
  }
}

// The area dialog.
class AreaView : public ui::qt::Dialog {
 public:
  AreaView(CManGuiLnkArea& model, QWidget* parent) : ui::qt::Dialog(ManLnkAreaTemplate(), parent), m_(model) {
    auto* name = get<QLineEdit>(ar::kName);
    auto* start = get<QLineEdit>(ar::kStart);
    auto* end = get<QLineEdit>(ar::kEnd);
    show_list(get<QComboBox>(ar::kKind), m_.kind);
    show_text(name, m_.name_text);
    show_text(start, m_.start_text);
    show_text(end, m_.end_text);
    for (QLineEdit* e : {name, start, end}) e->setCursorPosition(static_cast<int>(e->text().size()));
    // The limits are attached after the fields are filled, so each starts from the filled text,
    // and before the connections below, because Qt calls slots in the order they were connected.
    // The copies to the model therefore read a field whose excess has already been taken back.
    limit_typing(name, ar::kNameLimit);
    limit_typing(start, ar::kAddressLimit);
    limit_typing(end, ar::kAddressLimit);
    // The field's text as it stands once the limit had its say.
    connect(name, &QLineEdit::textChanged, this, [this, name] { m_.name_text = b(name->text()); });
    connect(start, &QLineEdit::textChanged, this, [this, start] { m_.start_text = b(start->text()); });
    connect(end, &QLineEdit::textChanged, this, [this, end] { m_.end_text = b(end->text()); });
    connect(get<QComboBox>(ar::kKind), &QComboBox::activated, this, [this](int i) { m_.kind.sel = i; });
    name->setFocus();
  }

 protected:
  // The model already holds the fields' texts, so nothing is read here. A refusal first puts the
  // focus, and the selection the model chose, on the field at fault.
  ui::Exchange exchange_ok() override {
    if (m_.OnOK()) return std::nullopt;
    focus_field(control(m_.focus), m_.select_from, m_.select_length);
    return ui::ExchangeRefusal{};
  }

 private:
  CManGuiLnkArea& m_;
};

// The section dialog.
class SectionView : public ui::qt::Dialog {
 public:
  SectionView(CManGuiLnkSection& model, QWidget* parent) : ui::qt::Dialog(ManLnkSectionTemplate(), parent), m_(model) {
    // The template's place for this list is filled with a list widget made here, because several
    // rows can be selected together.
    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    place(sc::kList, list_);
    auto* name = get<QLineEdit>(sc::kName);
    auto* address = get<QLineEdit>(sc::kAddress);
    limit_typing(name, sc::kNameLimit);
    limit_typing(address, sc::kAddressLimit);
    connect(get<QComboBox>(sc::kArea), &QComboBox::activated, this, [this](int i) { step([&] { m_.OnAreaChosen(i); }); });
    connect(name, &QLineEdit::textEdited, this, [this, name] { step([&] { m_.OnNameChanged(b(name->text())); }); });
    connect(address, &QLineEdit::textEdited, this,
            [this, address] { step([&] { m_.OnAddressChanged(b(address->text())); }); });
    connect(get<QComboBox>(sc::kKind), &QComboBox::activated, this, [this](int i) { step([&] { m_.OnKindChosen(i); }); });
    connect(get<QComboBox>(sc::kAlign), &QComboBox::activated, this,
            [this](int i) { step([&] { m_.OnAlignChosen(i); }); });
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
      // push() clears, fills and selects, and each of these can emit this signal; without the test
      // a push would begin another step.
      if (pushing_) return;
      // Row numbers are collected in ascending order. The current row goes with them separately,
      // as it needn't be selected, and is -1 when there is none.
      std::vector<int> rows;
      for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->isSelected()) rows.push_back(i);
      step([&] { m_.OnListSelection(rows, list_->currentRow()); });
    });
    // The filter tells the model when an entry control gains or loses the focus, which decides the
    // default button.
    for (int id : {sc::kName, sc::kAddress, sc::kKind, sc::kAlign}) control(id)->installEventFilter(this);
    push();
    name->setFocus();
  }

  void push() {
    pushing_ = true;
    show_list(get<QComboBox>(sc::kArea), m_.area);
    // The kind and alignment lists each need two flags to be visible, their own and the model's;
    // their labels below follow the model's flag.
    show_list(get<QComboBox>(sc::kKind), m_.kind, m_.kind_shown);
    show_list(get<QComboBox>(sc::kAlign), m_.align, m_.align_shown);
    control(sc::kKindLabel)->setVisible(m_.kind_shown);
    control(sc::kAlignLabel)->setVisible(m_.align_shown);
    show_text(get<QLineEdit>(sc::kName), m_.name_text);
    show_text(get<QLineEdit>(sc::kAddress), m_.address_text);
    control(sc::kAddress)->setEnabled(m_.address_enabled);
    control(sc::kAddressLabel)->setEnabled(m_.address_enabled);
    // The lines are compared first and rebuilt only when they differ. A push often follows a mere
    // selection change, and clearing the list then would lose its items and scroll position in the
    // middle of the user's click.
    QStringList now;
    for (int i = 0; i < list_->count(); ++i) now << list_->item(i)->text();
    QStringList lines;
    for (const std::string& l : m_.lines) lines << q(l);
    if (now != lines) {
      list_->clear();
      list_->addItems(lines);
    }
    // Every row is set, selected or not, so rows the model has dropped from the selection are
    // deselected as well.
    for (int i = 0; i < list_->count(); ++i)
      list_->item(i)->setSelected(std::find(m_.selection.begin(), m_.selection.end(), i) != m_.selection.end());
    // NoUpdate moves the current row without touching the selection just restored. A caret outside
    // the list is ignored.
    if (m_.caret >= 0 && m_.caret < list_->count())
      list_->setCurrentRow(m_.caret, QItemSelectionModel::NoUpdate);
    show_state(control(sc::kSet), m_.set_button);
    show_state(control(sc::kDelete), m_.delete_button);
    show_state(control(sc::kUp), m_.up_button);
    show_state(control(sc::kDown), m_.down_button);
    set_default_button(m_.default_button);
    pushing_ = false;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // Going from one entry control to another sends FocusOut and then FocusIn, so the model ends
    // with the focus noted as inside. There is no step here, which keeps a push out of the middle
    // of a focus change.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
      m_.OnEntryFocus(e->type() == QEvent::FocusIn);
      set_default_button(m_.default_button);
    }
    return ui::qt::Dialog::eventFilter(o, e);
  }
  // All four buttons share one step, so the model's focus request and the refresh are handled in
  // one place.
  bool press_other(int id) override {
    step([&] {
      if (id == sc::kSet) m_.OnSet();
      if (id == sc::kDelete) m_.OnDelete();
      if (id == sc::kUp) m_.OnUp();
      if (id == sc::kDown) m_.OnDown();
    });
    return false;
  }
  ui::Exchange exchange_ok() override {
    bool ok = false;
    // Running OnOK() as a step means that a refusal also shows the model's changes and moves the
    // focus to the field it names.
    step([&] { ok = m_.OnOK(); });
    if (ok) return std::nullopt;
    return ui::ExchangeRefusal{};
  }

 private:
  // The focus request is cleared first, so one left by an earlier step can't act again. The push
  // comes before the focus, so the field is enabled and holds its text when the selection is set.
  template <class F>
  void step(F&& f) {
    m_.focus = 0;
    f();
    push();
    if (m_.focus != 0) focus_field(control(m_.focus), m_.select_from, m_.select_length);
  }
  CManGuiLnkSection& m_;
  QListWidget* list_ = nullptr;
  bool pushing_ = false;
};

}  // namespace

ManLnkPlacementView::ManLnkPlacementView(CManGuiLnkPlacement& model, QWidget* parent)
    : QWidget(parent), m_(model) {
  // The column headings below use texts that this registers. Repeated calls do nothing more.
  ManRegisterLnkPlacementViews();
  setObjectName(QStringLiteral("dialog%1").arg(pl::kDialog));
  // control() looks controls up through form_, so nothing may call it before this assignment. The
  // callback runs later, when a button is pressed.
  form_ = std::make_unique<ui::qt::TemplateForm>(*this, ManLnkPlacementTemplate(), [this](int id) {
    step([&] {
      switch (id) {
        case pl::kAdd: m_.OnAdd(); break;
        case pl::kDelete: m_.OnDelete(); break;
        case pl::kUp: m_.OnUp(); break;
        case pl::kDown: m_.OnDown(); break;
        case pl::kSections: m_.OnSections(); break;
        case pl::kReset: m_.OnReset(); break;
        default: break;
      }
    });
  });
  setFixedSize(form_->size());
  list_ = qobject_cast<QTreeWidget*>(control(pl::kList));
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Rows must stay in the model's order, because selection and focus are exchanged as row numbers.
  // Sorting and clickable headings are therefore off.
  list_->setSortingEnabled(false);
  list_->header()->setSectionsClickable(false);
  list_->setColumnCount(4);
  list_->setHeaderLabels({q(ManPlacementText(kManPlaceTextAreaColumn)), q(ManPlacementText(kManPlaceTextStartColumn)),
                          q(ManPlacementText(kManPlaceTextEndColumn)), q(ManPlacementText(kManPlaceTextKindColumn))});
  // The widths from the list's size as the template places it.
  const int width = std::max(list_->width() - 4, 100);
  // For a list 264 pixels wide, width is 260 and the columns get 80, 63, 63 and 52, or 258 in all.
  // The lower bound of 100 keeps the widths positive for a very narrow list.
  list_->setColumnWidth(0, width * 4 / 13);
  list_->setColumnWidth(1, width / 4 - 2);
  list_->setColumnWidth(2, width / 4 - 2);
  list_->setColumnWidth(3, width / 5);
  connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (!pushing_) step([this] { pull_selection(); });
  });
  // The current item can move without changing the selection, for example by Ctrl and an arrow
  // key, so both signals are needed.
  connect(list_, &QTreeWidget::currentItemChanged, this, [this] {
    if (!pushing_) step([this] { pull_selection(); });
  });
  connect(qobject_cast<QComboBox*>(control(pl::kAuto)), &QComboBox::activated, this,
          [this](int i) { step([&] { m_.OnAutoLocateChosen(i); }); });
  auto* rora = qobject_cast<QCheckBox*>(control(pl::kWarnRora));
  auto* locate = qobject_cast<QCheckBox*>(control(pl::kWarnLocate));
  // The boxes must be able to show the mixed state; the value after a click comes from
  // next_state() on the model's value, not from Qt's own toggling.
  for (QCheckBox* c : {rora, locate}) c->setTristate(true);
  connect(rora, &QCheckBox::clicked, this, [this] { step([&] { m_.OnWarnRoraClicked(next_state(m_.warn_rora)); }); });
  connect(locate, &QCheckBox::clicked, this,
          [this] { step([&] { m_.OnWarnLocateClicked(next_state(m_.warn_locate)); }); });
  // Lets eventFilter() offer Return on a focused button to the model.
  for (int id : {pl::kAdd, pl::kDelete, pl::kUp, pl::kDown, pl::kSections, pl::kReset})
    control(id)->installEventFilter(this);
  push();
}

ManLnkPlacementView::~ManLnkPlacementView() = default;

QWidget* ManLnkPlacementView::control(int id) const { return form_->control(id); }

// The handler runs first, then this view is refreshed, then the nearest tool page above it.
// Without such a parent the view works alone.
template <class F>
void ManLnkPlacementView::step(F&& f) {
  f();
  push();
  // The page around shows what the step changed there too: its option
  // text.
  for (QWidget* p = parentWidget(); p != nullptr; p = p->parentWidget())
    if (auto* page = qobject_cast<ManToolPageView*>(p)) {
      // The linker page's push() calls this view's push() again. That shows the same model a
      // second time but starts no step, so it doesn't loop.
      page->push();
      break;
    }
}

// Reads the widget's state into the model, the opposite direction to push(). With no current item
// the model gets -1.
void ManLnkPlacementView::pull_selection() {
  std::vector<int> rows;
  for (int i = 0; i < list_->topLevelItemCount(); ++i)
    if (list_->topLevelItem(i)->isSelected()) rows.push_back(i);
  QTreeWidgetItem* current = list_->currentItem();
  m_.OnSelectionChanged(rows, current != nullptr ? list_->indexOfTopLevelItem(current) : -1);
}

void ManLnkPlacementView::push() {
  pushing_ = true;
  auto* combo = qobject_cast<QComboBox*>(control(pl::kAuto));
  show_list(combo, m_.auto_locate);
  control(pl::kAutoLabel)->setVisible(m_.auto_locate.shown);
  auto* rora = qobject_cast<QCheckBox*>(control(pl::kWarnRora));
  auto* locate = qobject_cast<QCheckBox*>(control(pl::kWarnLocate));
  {
    // Both boxes are written under blockers, so their state signals stay silent.
    const QSignalBlocker b1(rora), b2(locate);
    rora->setCheckState(check_state(m_.warn_rora));
    locate->setCheckState(check_state(m_.warn_locate));
  }
  rora->setVisible(m_.warn_rora_shown);
  locate->setVisible(m_.warn_locate_shown);
  show_state(control(pl::kReset), m_.reset_button);
  show_state(control(pl::kDelete), m_.delete_button);
  show_state(control(pl::kUp), m_.up_button);
  show_state(control(pl::kDown), m_.down_button);
  const std::vector<CManGuiLnkPlacement::Row> rows = m_.Rows();
  {
    // This silences the widget's own signals; the item model behind it is a separate object, so
    // the view still repaints. Existing items are reused: going from 5 rows to 3 deletes the last
    // two, and missing rows are appended by constructing items with the list as parent.
    const QSignalBlocker block(list_);
    while (list_->topLevelItemCount() > static_cast<int>(rows.size())) delete list_->takeTopLevelItem(list_->topLevelItemCount() - 1);
    while (list_->topLevelItemCount() < static_cast<int>(rows.size())) new QTreeWidgetItem(list_);
    for (size_t i = 0; i < rows.size(); ++i) {
      QTreeWidgetItem* item = list_->topLevelItem(static_cast<int>(i));
      const CManGuiLnkPlacement::Row& r = rows[i];
      item->setText(0, q(r.name));
      item->setText(1, q(r.start));
      item->setText(2, q(r.end));
      item->setText(3, q(r.attribute));
    }
    // The current item is set without changing the selection, which the loop after it then sets
    // row by row.
    if (m_.focused >= 0 && m_.focused < list_->topLevelItemCount())
      list_->setCurrentItem(list_->topLevelItem(m_.focused), 0, QItemSelectionModel::NoUpdate);
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
      list_->topLevelItem(i)->setSelected(std::find(m_.selection.begin(), m_.selection.end(), i) != m_.selection.end());
  }
  pushing_ = false;
}

bool ManLnkPlacementView::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(o) != nullptr) {
    const int key = static_cast<const QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      const int id = static_cast<QWidget*>(o)->objectName().mid(1).toInt();
      bool taken = false;
      step([&] { taken = m_.OnEnter(id); });
      // An untaken key returns false, so the button gets it as usual.
      return taken;
    }
  }
  return QWidget::eventFilter(o, e);
}

void ManLnkPlacementView::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The model may have changed while the view was hidden, so it is shown afresh each time it
  // appears.
  push();
}

QWidget* ManMakeLnkPlacementView(CManGuiLnkPlacement& model, QWidget* parent) {
  return new ManLnkPlacementView(model, parent);
}

void ManRegisterLnkPlacementViews() {
  // The constructor and the initialiser at the end of the file both call this; the static makes
  // the registration happen on the first call alone.
  static const bool once = [] {
    ManRegisterPlacementTexts();
    // Each model class is tied to its view by class name and dialog number, so the model's side
    // can ask for a dialog without knowing the Qt class.
    register_view<CManGuiLnkArea, ManDialogRequest, AreaView>("CManGuiLnkArea", ar::kDialog);
    register_view<CManGuiLnkSection, ManDialogRequest, SectionView>("CManGuiLnkSection", sc::kDialog);
    return true;
  }();
  (void)once;
}

namespace {
// Registers during static initialisation, so the dialogs' views are known even before a placement
// view has been made.
const bool kRegistered = [] {
  ManRegisterLnkPlacementViews();
  return true;
}();
}  // namespace

}  // namespace manager::qt
