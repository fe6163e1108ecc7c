/*
 * Builds two dock widgets and two tool bars on the main window and carries out what the docking
 * manager asks of them. Data runs both ways: make_dock connects signals that write side, size and
 * floating state to the models, and recalc_layout applies the models' sizes to the widgets. An
 * event filter handles the find box's keys and matches the typed text to a history entry. The
 * widgets are held in QPointers, which turn null if the main window deletes them first.
 */
#include "ide/common/docking/qt/dock_views.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListView>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "common/ui/qt/text.h"
#include "ide/common/docking/find_box.h"
#include "ide/common/docking/qt/bar_frame.h"
#include "ide/common/docking/qt/editor_options_view.h"
#include "ide/common/docking/qt/find_dialogs_view.h"
#include "ide/common/docking/qt/menus.h"
#include "ide/common/docking/qt/output_view.h"
#include "ide/common/docking/qt/prj_frame_view.h"
#include "ide/common/docking/resources.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/shell/texts.h"
#include "ide/shared/qt/frame_widgets.h"

namespace cmn::qt {
namespace {

constexpr int kFindBoxWidth = 200;
// A floated bar is at most this wide and at least this high: one of 1200 by 100 becomes 640 by
// 160.
constexpr int kFloatWidth = 640, kFloatMinHeight = 160;

Qt::DockWidgetArea area_of(BarSide side) {
  switch (side) {
    case BarSide::kTop: return Qt::TopDockWidgetArea;
    case BarSide::kRight: return Qt::RightDockWidgetArea;
    case BarSide::kBottom: return Qt::BottomDockWidgetArea;
    default: return Qt::LeftDockWidgetArea;
  }
}

}  // namespace

QtDockViews::QtDockViews(CDockPrj& dock, QMainWindow& main) : dock_(dock), main_(main) {
  // The contents come first because make_dock puts them into a BarFrame, whose layout gives them
  // their parent.
  frame_ = new PrjFrameView(dock_.frame(), nullptr);
  output_ = new OutputView(dock_.output(), nullptr);
  project_ = make_dock(kProjectBarId, kStrProjectBar, frame_, Qt::LeftDockWidgetArea);
  output_bar_ = make_dock(kOutputBarId, kStrOutputBar, output_, Qt::BottomDockWidgetArea);
  main_.resizeDocks({project_}, {dock_.prj_bar().bar.m_sizeDocked.cx}, Qt::Horizontal);
  main_.resizeDocks({output_bar_}, {dock_.output_bar().bar.m_sizeDocked.cy}, Qt::Vertical);

  common_ = new QToolBar(ui::qt::text(cmn::text(kStrCommonBar)), &main_);
  common_->setObjectName(QStringLiteral("bar%1").arg(kCommonToolBarId));
  add_tool_buttons(*common_, kCommonToolBar, dock_.drop_down_buttons);
  main_.addToolBar(Qt::TopToolBarArea, common_);

  find_ = new QToolBar(ui::qt::text(cmn::text(kStrFindBar)), &main_);
  find_->setObjectName(QStringLiteral("bar%1").arg(kFindToolBarId));
  find_box_ = new QComboBox(find_);
  find_box_->setObjectName("find_box");
  find_box_->setEditable(true);
  find_box_->setFixedWidth(kFindBoxWidth);
  find_box_->setInsertPolicy(QComboBox::NoInsert);
  add_tool_buttons(*find_, kFindToolBar, false, find_box_);
  main_.addToolBar(Qt::TopToolBarArea, find_);
  find_box_watched_ = find_box_;
  find_edit_watched_ = find_box_->lineEdit();
  // However the list drops (the arrow too), the typed text picks its entry.
  find_list_watched_ = find_box_->view();
  for (QObject* o : {find_box_watched_, find_edit_watched_, find_list_watched_}) o->installEventFilter(this);
  connect(find_box_, &QComboBox::currentIndexChanged, this, [this] { select_history_match(); });
  // Flat buttons are raised only under the mouse.
  for (QToolBar* bar : {common_.data(), find_.data()})
    for (QToolButton* b : bar->findChildren<QToolButton*>()) b->setAutoRaise(dock_.flat_toolbars);
}

// Only the watched objects' addresses are compared: the box's children
// still send events while the box is being destroyed.
bool QtDockViews::eventFilter(QObject* watched, QEvent* event) {
  if (watched == find_list_watched_ && event->type() == QEvent::Show) select_history_match();
  // A key that find_box_key eats ends here, so the box and its edit line do not handle it a second
  // time.
  if ((watched == find_box_watched_ || watched == find_edit_watched_) && event->type() == QEvent::KeyPress)
    if (find_box_key(static_cast<QKeyEvent*>(event))) return true;
  return QObject::eventFilter(watched, event);
}

bool QtDockViews::find_box_key(QKeyEvent* key) {
  const bool enabled = find_box_->isEnabled();
  const bool ctrl = (key->modifiers() & Qt::ControlModifier) != 0;
  switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      // With the list open, the arrows are left to it. Otherwise the history is refilled before
      // the popup opens, and the match is made last, on the new entries.
      if (!enabled || find_box_->view()->isVisible()) return false;
      dock_.RefillFindHistory();
      find_box_->showPopup();
      select_history_match();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!enabled) return false;
      find_box_->hidePopup();
      // A nonzero result refills the history. The text is then selected, so that further typing
      // replaces it.
      if (UviCmnEditFindText(1, 1) != 0) dock_.RefillFindHistory();
      find_box_->lineEdit()->selectAll();
      return true;
    case Qt::Key_Escape:
      if (!enabled) return false;
      // The focus moves away, but the key is not eaten and still goes on to the widget it was sent
      // to.
      ide::qt::focus_current_child();
      return false;
    case Qt::Key_C:
    case Qt::Key_X:
    case Qt::Key_V:
      // Without Ctrl these letters are ordinary typing. With it, the edit line is called directly
      // and the key is eaten.
      if (!ctrl) return false;
      if (key->key() == Qt::Key_C) find_box_->lineEdit()->copy();
      else if (key->key() == Qt::Key_X) find_box_->lineEdit()->cut();
      else find_box_->lineEdit()->paste();
      return true;
    default: return false;
  }
}

// With nothing chosen in the list, the entry the typed text names (or
// begins) is the list's current one; the text stays as typed.
void QtDockViews::select_history_match() {
  // A valid current index means an entry is already chosen, and it is left alone. Further down the
  // view's index is set rather than the box's, because the box would copy the entry over the typed
  // text.
  if (!find_box_ || find_box_->view()->currentIndex().isValid()) return;
  std::vector<std::string> entries;
  for (int i = 0; i < find_box_->count(); ++i) entries.push_back(ui::qt::to_bytes(find_box_->itemText(i)));
  const int i = find_box_match(entries, ui::qt::to_bytes(find_box_->currentText()));
  if (i >= 0) find_box_->view()->setCurrentIndex(find_box_->model()->index(i, 0));
}

QComboBox* QtDockViews::find_box() const { return find_box_.data(); }
BookmarkListDialog* QtDockViews::bookmark_dialog() const { return bookmarks_.data(); }

void QtDockViews::show_bookmark_list() {
  // Made on first use and kept for later calls; if the dialog has been deleted, the QPointer is
  // null and a new one is made.
  if (!bookmarks_) bookmarks_ = new BookmarkListDialog(dock_.bookmark_list(), &main_);
  bookmarks_->show_raised();
}

void QtDockViews::run_dialog(int template_id) {
  if (template_id == kReplaceDialog) {
    // The dialog lives only for this call. Template ids other than the two tested here do nothing.
    ReplaceDialog dialog(&main_);
    dialog.run();
  } else if (template_id == kEditorOptionSheet) {
    run_editor_options(&main_);
  }
}

QtDockViews::~QtDockViews() {
  // Cleared before the widgets go, so that events sent during their destruction match nothing in
  // eventFilter.
  find_box_watched_ = find_edit_watched_ = find_list_watched_ = nullptr;
  // A bar the main window has already deleted reads as null, and deleting null does nothing.
  // Deleting a dock widget takes the BarFrame and the view inside it along.
  for (QWidget* w : std::initializer_list<QWidget*>{project_, output_bar_, common_, find_}) delete w;
  // The bookmark list shows the docking manager's list, which goes with
  // these views; as a child of the main window it would outlive them.
  delete bookmarks_.data();
}

QDockWidget* QtDockViews::make_dock(uint32_t id, int title, QWidget* content, Qt::DockWidgetArea area) {
  auto* d = new QDockWidget(ui::qt::text(cmn::text(title)), &main_);
  d->setObjectName(QStringLiteral("bar%1").arg(id));
  // An id other than kProjectBarId gets the output bar's model. The frame and the lambdas below
  // keep a reference to it, so the model must outlive the dock widget.
  CResizeBar& bar = id == kProjectBarId ? dock_.prj_bar().bar : dock_.output_bar().bar;
  BarFrame::Hooks hooks;
  // Called when a drag starts, so the limits follow the window's present place and size. Without a
  // central widget, the whole main window is the work area.
  hooks.work_area = [this] {
    QWidget* area = main_.centralWidget() ? main_.centralWidget() : &main_;
    return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
  };
  hooks.accepted = [this](int) { dock_.RecalcLayout(); };
  hooks.toggle_docking = [this, id] { dock_.ToggleDocking(id); };
  hooks.band_parent = &main_;
  auto* frame = new BarFrame(bar, content, std::move(hooks), d);
  d->setWidget(frame);
  d->setAllowedAreas(Qt::AllDockWidgetAreas);
  main_.addDockWidget(area, d);
  connect(d, &QDockWidget::topLevelChanged, this, [this, id, frame](bool floating) {
    // The model hears of the change before side_changed, which reads the margins from that model.
    dock_.on_floating_changed(id, floating);
    frame->side_changed();
  });
  connect(d, &QDockWidget::dockLocationChanged, this, [&bar, frame](Qt::DockWidgetArea where) {
    // A floating bar keeps its last docked side. When docked, an area that is not top, right or
    // bottom counts as left.
    if (bar.floating()) return;
    bar.side = where == Qt::TopDockWidgetArea      ? BarSide::kTop
               : where == Qt::RightDockWidgetArea  ? BarSide::kRight
               : where == Qt::BottomDockWidgetArea ? BarSide::kBottom
                                                   : BarSide::kLeft;
    frame->side_changed();
  });
  // The window's own separators resize the bar too: the model keeps the
  // size it ends with, for the next layout and the saved placement.
  connect(frame, &BarFrame::resized, this, [&bar, d](QSize) {
    // Floating sizes are not stored, so the docked size is still there when the bar returns. A
    // horizontal bar keeps its height in cy, an upright one its width in cx.
    if (d->isFloating()) return;
    if (bar.horizontal()) bar.m_sizeDocked.cy = d->height();
    else bar.m_sizeDocked.cx = d->width();
  });
  return d;
}

OutputView* QtDockViews::output_view() const { return output_.data(); }
PrjFrameView* QtDockViews::frame_view() const { return frame_.data(); }

QDockWidget* QtDockViews::dock_widget(uint32_t id) const {
  return id == kProjectBarId ? project_.data() : id == kOutputBarId ? output_bar_.data() : nullptr;
}

bool QtDockViews::bar_floating(uint32_t id) const {
  const QDockWidget* d = dock_widget(id);
  return d && d->isFloating();
}

bool QtDockViews::bar_visible(uint32_t id) const {
  const QDockWidget* d = dock_widget(id);
  // isHidden asks about the bar itself, so a shown bar counts as visible even while the main
  // window is hidden.
  return d && !d->isHidden();
}

void QtDockViews::show_bar(uint32_t id, bool show) {
  if (QDockWidget* d = dock_widget(id)) d->setVisible(show);
}

void QtDockViews::float_bar(uint32_t id, int x, int y) {
  QDockWidget* d = dock_widget(id);
  if (!d) return;
  // With no area allowed, the user cannot drag the bar back into the window until dock_bar or
  // allow_docking permits it again.
  d->setAllowedAreas(Qt::NoDockWidgetArea);
  d->setFloating(true);
  // A bar that spanned the window would float past the screen's edge.
  d->resize(std::min(d->width(), kFloatWidth), std::max(d->height(), kFloatMinHeight));
  d->move(x, y);
  d->show();
}

void QtDockViews::dock_bar(uint32_t id, BarSide side) {
  QDockWidget* d = dock_widget(id);
  if (!d) return;
  // Undoes the restriction set by float_bar before the bar is put back. The last call shows the
  // bar even if it was hidden.
  d->setAllowedAreas(Qt::AllDockWidgetAreas);
  d->setFloating(false);
  main_.addDockWidget(area_of(side), d);
  d->show();
}

void QtDockViews::allow_docking(uint32_t id, bool allowed) {
  if (QDockWidget* d = dock_widget(id)) d->setAllowedAreas(allowed ? Qt::AllDockWidgetAreas : Qt::NoDockWidgetArea);
}

void QtDockViews::recalc_layout() {
  // If either bar is gone, neither is resized. A floating bar is skipped below, because its size
  // is not the dock layout's to set.
  if (!project_ || !output_bar_) return;
  if (!project_->isFloating()) main_.resizeDocks({project_}, {dock_.prj_bar().bar.docked_extent()}, Qt::Horizontal);
  if (!output_bar_->isFloating())
    main_.resizeDocks({output_bar_}, {dock_.output_bar().bar.docked_extent()}, Qt::Vertical);
}

void* QtDockViews::page_parent() { return frame_.data(); }

void* QtDockViews::page_with_id(unsigned id) {
  // Pages are found by object name: id 12 looks for "page12". The cast below needs each stored
  // window to be the address of a live QObject.
  const QString name = QStringLiteral("page%1").arg(id);
  for (int i = 0; i < dock_.frame().GetPageCount(); ++i) {
    auto* w = static_cast<QObject*>(dock_.frame().page(i).window);
    if (w->objectName() == name) return w;
  }
  return nullptr;
}

void* QtDockViews::tool_bar(uint32_t id) {
  return id == kCommonToolBarId ? common_.data() : id == kFindToolBarId ? find_.data() : nullptr;
}

std::string QtDockViews::find_text() const { return find_box_ ? ui::qt::to_bytes(find_box_->currentText()) : ""; }

void QtDockViews::set_find_list(const std::vector<std::string>& entries) {
  if (!find_box_) return;
  // clear empties the edit line too, so the text is saved here and put back last. The first entry
  // added to an empty box becomes current, which is why the index is reset after the loop.
  const QString kept = find_box_->currentText();
  find_box_->clear();
  for (const std::string& e : entries) find_box_->addItem(ui::qt::text(e));
  // No entry chosen: the typed text picks one when the list opens.
  find_box_->setCurrentIndex(-1);
  find_box_->setEditText(kept);
}

void QtDockViews::set_find_text(const std::string& text) {
  if (find_box_) find_box_->setEditText(ui::qt::text(text));
}

void QtDockViews::focus_find_box() {
  if (!find_ || !find_box_) return;
  // The bar is shown first, since a box in a hidden bar would not take the focus at once.
  find_->show();
  find_box_->setFocus(Qt::ShortcutFocusReason);
  find_box_->lineEdit()->selectAll();
}

bool QtDockViews::output_has_focus() const { return output_ && output_->hasFocus(); }

void QtDockViews::copy_output() {
  if (output_) output_->copy();
}

FrameRect QtDockViews::bar_rect(uint32_t id) const {
  const QDockWidget* d = dock_widget(id);
  if (!d) return {};
  // Relative to the main window while docked, to the screen while floating. One is added to right
  // and bottom because QRect names the last pixel.
  const QRect r = d->geometry();
  return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

}  // namespace cmn::qt
