/*
 * Runs the project settings dialog as a thin view over its model. Input on the tree, the combo and
 * the buttons is passed to the model, and push() then copies the whole model state back into the
 * widgets: combo, tree, sheet, buttons and a requested focus. The model can also ask for a refresh
 * through its two callbacks, and a flag keeps such a request from nesting inside a running push().
 * The runner at the end builds the model, initialises it, and only then builds the view on it.
 */
#include "ide/manager/project_settings/qt/sheet/prj_set_view.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/util/qt/desktop_guard.h"
#include "ide/manager/projectwindow/qt/prj_tree_view.h"

namespace manager::qt {

namespace {

namespace ids = man_prj_set_ids;
using ui::ControlKind;
using ui::ControlSpec;

// The three buttons stand 55 apart (50 wide, 5 between), and Apply ends at 325 + 50 = 375, the
// same right edge as the tab area's 131 + 244. Widening the tab area means moving the buttons and
// the dialog's width of 379 along with it.
inline constexpr ControlSpec kControls[] = {
    {ControlKind::kGroupBox, ids::kHostFrame, nullptr, 3, 3, 123, 237},
    {ControlKind::kLabel, ids::kLabel, "Settings &for:", 7, 7, 110, 9},
    {ControlKind::kCombo, ids::kCombo, nullptr, 7, 18, 115, 100},
    {ControlKind::kCustom, ids::kTree, nullptr, 7, 36, 115, 200},
    // The room of the widest tool page (the librarian's, 240) and its tabs.
    {ControlKind::kCustom, ui::kSheetTabId, nullptr, 131, 3, 244, 237},
    {ControlKind::kDefaultButton, 1, "OK", 215, 243, 50, 14},
    {ControlKind::kButton, 2, "Cancel", 270, 243, 50, 14},
    {ControlKind::kButton, ids::kApply, "&Apply", 325, 243, 50, 14},
};
inline constexpr ui::DialogSpec kTemplate{ids::kDialog, 0, "Project settings", "MS Shell Dlg", 9, 379, 261, kControls};
const ui::TemplateRegistration kTemplateRegistered{kTemplate};

// Turns Qt's modifier flags into the model's bits, so that the model needs no Qt types. Ctrl+Shift
// gives kMstShift | kMstCtrl; other modifiers, such as the keypad's, are dropped.
int modifiers_of(Qt::KeyboardModifiers m) {
  return ((m & Qt::ShiftModifier) ? kMstShift : 0) | ((m & Qt::ControlModifier) ? kMstCtrl : 0) |
         ((m & Qt::AltModifier) ? kPrjSetAlt : 0);
}

}  // namespace

QVariant PrjSetTreeModel::data(const QModelIndex& index, int role) const {
  MstItem item = item_of(index);
  if (item == nullptr) return {};
  switch (role) {
    case Qt::DisplayRole: return ui::qt::from_sjis(item->text);
    case Qt::DecorationRole: return item->image >= 0 ? QVariant(PrjPictureIcon(item->image, 16)) : QVariant();
    // The marks are the selection list's (the caret's own mark is the
    // native one, which this view does not draw), not Qt's.
    case Qt::BackgroundRole:
      // An empty QVariant leaves an unselected row to the view's default colours.
      return tree_.IsSelected(item) ? QVariant(QApplication::palette().brush(QPalette::Highlight)) : QVariant();
    case Qt::ForegroundRole:
      return tree_.IsSelected(item) ? QVariant(QApplication::palette().brush(QPalette::HighlightedText)) : QVariant();
    default: return {};
  }
}

PrjSetTreeView::PrjSetTreeView(CManGuiPrjSet& dialog, QWidget* parent)
    : QTreeView(parent), d_(dialog), model_(dialog.tree()) {
  setObjectName(QStringLiteral("c%1").arg(man_prj_set_ids::kTree));
  setModel(&model_);
  header()->hide();
  setSelectionMode(QAbstractItemView::NoSelection);
  setExpandsOnDoubleClick(false);
  setRootIsDecorated(true);
}

MstItem PrjSetTreeView::hit(const QPoint& pos, bool* on_button) const {
  return ui::qt::MultiSelTreeHit(*this, pos, on_button);
}

// Brings the view in line with the model's tree. The rows are reloaded and expanded before any
// scrolling, as a row under a collapsed parent has no place to scroll to. A first visible item set
// in the model goes to the top; without one the view only scrolls far enough to show the caret.
void PrjSetTreeView::sync() {
  model_.reload();
  ui::qt::MultiSelTreeApplyExpansion(*this, model_, d_.tree(), nullptr);
  if (MstItem first = d_.tree().GetFirstVisible()) scrollTo(model_.index_of(first), QAbstractItemView::PositionAtTop);
  if (MstItem caret = d_.tree().GetCaret()) {
    const QModelIndex i = model_.index_of(caret);
    // NoUpdate moves Qt's current index to the caret without touching a selection, which belongs
    // to the model.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    if (!d_.tree().GetFirstVisible()) scrollTo(i);
  }
  viewport()->update();
}

void PrjSetTreeView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  bool on_button = false;
  MstItem item = hit(event->position().toPoint(), &on_button);
  if (item == nullptr) return;
  // The button flag is passed on only for an item with children; a press in the button area of a
  // leaf counts as a press on the item.
  d_.OnTreeLButtonDown(item, modifiers_of(event->modifiers()), on_button && !item->children.empty());
  if (on_button) d_.OnItemExpanded(item, item->expanded);
  // With the first visible item cleared, the following sync() scrolls to the caret instead of
  // jumping back to an old top row.
  d_.tree().SetFirstVisible(nullptr);
  // A press can change the combo and the pages too, so the whole dialog is pushed. A tree outside
  // a PrjSetView has only itself to refresh.
  if (auto* v = qobject_cast<PrjSetView*>(window())) v->push();
  else sync();
}

// Toggles an item with children. Qt delivers the first press of a double click to mousePressEvent,
// so the selection has been dealt with by now and only the tree needs a sync().
void PrjSetTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
  MstItem item = hit(event->position().toPoint());
  if (item == nullptr || item->children.empty()) return;
  d_.tree().Expand(item, kMstToggle);
  d_.OnItemExpanded(item, item->expanded);
  sync();
}

// Up and Down go to the model without asking whether it wants them; any other key is offered
// first, and one it declines falls back to QTreeView with no push.
void PrjSetTreeView::keyPressEvent(QKeyEvent* event) {
  const int mods = modifiers_of(event->modifiers());
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    d_.OnTreeArrowKey(event->key() == Qt::Key_Down, mods);
  } else if (!d_.OnTreeKeyDown(event->key(), mods)) {
    QTreeView::keyPressEvent(event);
    return;
  }
  d_.tree().SetFirstVisible(nullptr);
  if (auto* v = qobject_cast<PrjSetView*>(window())) v->push();
}

PrjSetView::PrjSetView(CManGuiPrjSet& model, QWidget* parent) : ui::qt::Dialog(kTemplate, parent), m_(model) {
  tree_ = new PrjSetTreeView(m_, this);
  place(ids::kTree, tree_);
  // The sheet's view is made only here: if the model has no sheet at this point, sheet_ stays
  // null, and the later code tests for that.
  if (CManGuiTolOpt* s = m_.sheet()) {
    sheet_ = new ManToolSheetView(*s, this);
    place(ui::kSheetTabId, sheet_);
  }
  // A press on Cancel leaves the focus where it was: an edit being typed
  // is not checked on its way out when the user only wants to go.
  control(2)->setFocusPolicy(Qt::TabFocus);
  // QComboBox emits activated for a user's choice but not for setCurrentIndex(), so push() cannot
  // trigger this handler.
  connect(combo(), &QComboBox::activated, this, [this](int i) {
    m_.OnComboChanged(i);
    push();
  });
  m_.on_changed = [this] {
    if (!pushing_) push();
  };
  m_.on_buttons = [this] { push_buttons(); };
  push();
}

QComboBox* PrjSetView::combo() const { return get<QComboBox>(ids::kCombo); }

void PrjSetView::push() {
  // While this is set, on_changed does nothing, so a model that reports a change during the
  // refresh does not start a second push() inside the first.
  pushing_ = true;
  {
    const QSignalBlocker block(combo());
    combo()->clear();
    for (const auto& e : m_.combo()) combo()->addItem(ui::qt::from_sjis(e.text));
    combo()->setCurrentIndex(m_.combo_sel());
  }
  tree_->sync();
  if (sheet_) sheet_->sync();
  push_buttons();
  // focus_page is a one-time request holding a page code, with a negative value for none. It is
  // served after the sheet's sync(), when the page shown should have its view, and then reset so
  // that the next push() does not pull the focus back.
  if (m_.focus_page >= 0 && sheet_ != nullptr && m_.sheet() != nullptr) {
    CManGuiToolPage* p = m_.sheet()->GetPageOfCode(m_.focus_page);
    if (ManToolPageView* v = sheet_->page_view(p))
      if (QWidget* w = v->control(p->TakeFocus())) w->setFocus();
    m_.focus_page = -1;
  }
  pushing_ = false;
}

// Kept apart from push() so that on_buttons can refresh the two states without rebuilding the
// combo and the tree.
void PrjSetView::push_buttons() {
  control(ids::kApply)->setEnabled(m_.apply_enabled());
  control(1)->setEnabled(m_.ok_enabled());
}

bool PrjSetView::press(int button) {
  if (button == ui::kCancel) m_.OnCancel();
  return ui::qt::Dialog::press(button);
}

ui::Exchange PrjSetView::exchange_ok() {
  // The focus moves to OK first, so that an edit still being typed is
  // validated (a refusing page keeps it).
  QWidget* ok = control(1);
  ok->setFocus(Qt::OtherFocusReason);
  // The model is told whether the focus could leave the edit. In an inactive window setFocus()
  // does not change the application's focus widget, so that case counts as having moved.
  const bool ended = m_.OnOK(QApplication::focusWidget() == ok || !isActiveWindow());
  push();
  // No value lets the dialog close; a refusal keeps it open, with the push() above already showing
  // what the model wants corrected.
  if (ended) return std::nullopt;
  return ui::ExchangeRefusal{};
}

bool PrjSetView::press_other(int id) {
  if (id != ids::kApply) return false;
  // Remembered because Apply takes the focus for the same check as OK, but the dialog stays open
  // and the user should be able to carry on from there.
  QWidget* before = QApplication::focusWidget();
  QWidget* apply = control(ids::kApply);
  apply->setFocus(Qt::OtherFocusReason);
  m_.OnApply(QApplication::focusWidget() == apply || !isActiveWindow());
  push();
  if (before != nullptr && before != apply && before->isEnabled()) before->setFocus();
  else focusNextChild();
  return false;
}

namespace {

// A subject: the project tree's command, on the tree's selection.
int run_settings(CManItem* subject) {
  CManWorkspace* w = ManGetWorkspace();
  if (!on_desktop()) return host_answer(ids::kDialog, nullptr);
  if (w == nullptr) return ui::kCancel;
  // The model is declared before the view, so the view is destroyed first and its destructor can
  // still clear the callbacks in the model. The subject itself is not handed on, only whether
  // there is one.
  CManGuiPrjSet model(w, subject != nullptr);
  model.OnInitDialog();
  PrjSetView view(model, nullptr);
  const int r = view.run();
  model.OnDestroy();
  return r;
}

// The initialiser does its work while the program loads, so the runner is known before anyone asks
// for the dialog by name; the value itself carries nothing.
const bool kRegistered = [] {
  ManRegisterPrjSetTexts();
  PrjSetDialogRunner("CManGuiPrjSetting", run_settings);
  return true;
}();

}  // namespace

}  // namespace manager::qt
