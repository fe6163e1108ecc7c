/*
 * Binds the two tree widgets and their frame to the models that hold the selection and tab state.
 * The trees turn Qt modifiers and key codes into model calls, both through the same two helpers,
 * while right presses and double clicks go to each model directly. The frame passes presses on its
 * own area to its model and learns of a tab change through a callback, which swaps the visible
 * tree. It paints the tab strip and the tree area's edge itself, from the model's current state.
 */
#include "analyzer/cinspect/bars/qt/project_view.h"

#include <QDockWidget>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>
#include <qdrawutil.h>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/qt/icons.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/icons.h"
#include "common/ui/qt/text.h"

namespace cinspect {

using srcgui::TreeItem;

namespace {

// The two trees take clicks and keys alike: Shift before Ctrl.
template <class Ctrl>
void left_click(Ctrl& model, TreeItem item, Qt::KeyboardModifiers mods) {
  // With Ctrl and Shift both held the answer is kShift, as Shift is tested first.
  const auto how = mods & Qt::ShiftModifier     ? Ctrl::Click::kShift
                   : mods & Qt::ControlModifier ? Ctrl::Click::kCtrl
                                                : Ctrl::Click::kPlain;
  model.left_click(item, how);
}

// The answer is false for Tab and Backtab alone; a key with no action here still answers true,
// without a call to the model.
template <class Ctrl>
bool tree_key(Ctrl& model, int key) {
  switch (key) {
    case Qt::Key_Down: model.key_down(); return true;
    case Qt::Key_Up: model.key_up(); return true;
    case Qt::Key_Delete: model.key_delete(); return true;
    // The focus moves on with Tab; the tree's own keys are not used.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return false;
    default: return true;
  }
}

}  // namespace

// The sign is tested before the cast, since a negative index would turn into a huge size_t. Image
// 7 gives resource 510; image 15 is past the table and gives an empty icon.
QIcon tree_icon(int image) {
  if (image < 0 || static_cast<size_t>(image) >= kTreeIconResources.size()) return {};
  return ui::qt::icon(kTreeIconResources[static_cast<size_t>(image)]);
}

ProjectTreeWidget::ProjectTreeWidget(CProjectCtrl& model, QWidget* parent)
    : TreeCtrlWidget(model, tree_icon, parent), model_(model) {}

void ProjectTreeWidget::on_left_click(TreeItem item, Qt::KeyboardModifiers mods) { left_click(model_, item, mods); }

void ProjectTreeWidget::on_right_press(TreeItem item) { model_.right_press(item); }

void ProjectTreeWidget::on_double_click(TreeItem item) { model_.double_click(item); }

bool ProjectTreeWidget::on_key(int key, Qt::KeyboardModifiers) { return tree_key(model_, key); }

// Image 0 takes icon 510, the one the project tree uses for its root; every other index takes the
// entry icon, so no range check is needed.
StackTreeWidget::StackTreeWidget(CStackCtrl& model, QWidget* parent)
    : TreeCtrlWidget(model, [](int image) { return ui::qt::icon(image == 0 ? 510 : kStackEntryIcon); }, parent), model_(model) {}

// Only an item with a record can be opened; the others get the base widget's double click.
void StackTreeWidget::on_double_click(TreeItem item) {
  if (model_.record(item) != nullptr)
    model_.OpenEntry(item);
  else
    TreeCtrlWidget::on_double_click(item);
}

void StackTreeWidget::on_left_click(TreeItem item, Qt::KeyboardModifiers mods) { left_click(model_, item, mods); }

void StackTreeWidget::on_right_press(TreeItem item) { model_.right_press(item); }

bool StackTreeWidget::on_key(int key, Qt::KeyboardModifiers) { return tree_key(model_, key); }

// The frame model is held by reference and must outlive this widget, whose destructor still writes
// to it.
ProjectFrameWidget::ProjectFrameWidget(CProjectFrm& frame, QWidget* parent) : QWidget(parent), frame_(frame) {
  setObjectName(QStringLiteral("frame%1").arg(ids::kProjectFrame));
  setMouseTracking(true);
  project_ = new ProjectTreeWidget(frame.project_tree(), this);
  stack_ = new StackTreeWidget(frame.stack_tree(), this);
  stack_->hide();
  frame_.on_tree_selected = [this](int index) { show_tree(index); };
  frame_.on_strip_changed = [this] { update(); };
  connect(project_, &srcgui::qt::TreeCtrlWidget::context_menu_requested, this, [this](QPoint global) {
    // The model is told first, even when no menu can be made.
    frame_.open_context_menu();
    if (!make_menu) return;
    QMenu* menu = make_menu(this);
    menu->exec(global);
    // exec returns once the menu is closed, so it can be deleted here; make_menu must therefore
    // hand over a new heap menu at each call.
    delete menu;
  });
  // The stack tree's menu is the same popup, its conditions the stack
  // tree's: one file alone selected.
  connect(stack_, &srcgui::qt::TreeCtrlWidget::context_menu_requested, this, [this](QPoint global) {
    // The flag is written before the early return, so it is brought up to date even when no menu
    // opens.
    if (frame_.host().file_selected != nullptr) *frame_.host().file_selected = frame_.stack_tree().single_file_selected();
    if (!make_menu || !frame_.stack_tree().item_selected()) return;
    QMenu* menu = make_menu(this);
    menu->exec(global);
    delete menu;
  });
}

// Both callbacks capture this widget, so a model that lives on must not keep them.
ProjectFrameWidget::~ProjectFrameWidget() {
  frame_.on_tree_selected = nullptr;
  frame_.on_strip_changed = nullptr;
}

QWidget* ProjectFrameWidget::shown_tree() const { return frame_.shown_index() == 0 ? static_cast<QWidget*>(project_) : stack_; }

// Index 0 shows the project tree, any other the stack tree. The focus goes along, so that keys
// reach the tree in view.
void ProjectFrameWidget::show_tree(int index) {
  QWidget* show = index == 0 ? static_cast<QWidget*>(project_) : stack_;
  QWidget* hide = index == 0 ? static_cast<QWidget*>(stack_) : project_;
  hide->hide();
  show->show();
  show->setFocus();
  update();
}

void ProjectFrameWidget::resizeEvent(QResizeEvent*) {
  frame_.client_size = {width(), height()};
  const srcgui::Margins m = kTreeMargins;
  const QRect area(m.left, m.top, width() - m.left - m.right, height() - kTabStripHeight - m.top - m.bottom);
  // The hidden tree is sized too, so switching tabs needs no new layout.
  project_->setGeometry(area);
  stack_->setGeometry(area);
}

QRect ProjectFrameWidget::tab_rect(int index) const {
  return QRect(kFirstTabLeft + kTabWidth * index, height() - kTabStripHeight, kTabWidth, kTabStripHeight);
}

void ProjectFrameWidget::draw_tab_image(QPainter& p, const QRect& r, int index) const {
  // The tab's image: the tree's icon and a short name; the register-
  // passing form of the 513 family marks the stack tab.
  const QRect icon(r.left() + 2, r.top() + (r.height() - 14) / 2, 14, 14);
  ui::qt::draw_icon(p, index == 0 ? 510 : kStackEntryIcon, icon);
  QFont f = font();
  f.setPixelSize(10);
  p.setFont(f);
  p.setPen(palette().color(QPalette::ButtonText));
  const QString name = ui::qt::text(ui::translated(index == 0 ? "Files" : "Stack"));
  // The text starts 18 pixels right of r.left(): 2 of margin, 14 of icon and 2 of gap. It ends one
  // pixel short of r.right(), and a longer name is elided to that width.
  const QRect text(icon.right() + 3, r.top(), r.right() - icon.right() - 3, r.height());
  p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(f).elidedText(name, Qt::ElideRight, text.width()));
  if (index == 1 && frame_.alternative_tabs()) {
    p.setPen(QColor(192, 0, 0));
    p.drawLine(icon.left(), icon.bottom() + 1, text.right() - 2, icon.bottom() + 1);
  }
}

void ProjectFrameWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  const int strip_top = height() - kTabStripHeight;
  if (height() > kTabStripHeight) {
    // The lower bound of 9 keeps the panel drawable in a tiny bar: the inset below takes 5 from
    // each dimension, leaving 4.
    QRect tree_area(0, 0, std::max(9, width()), std::max(9, strip_top));
    qDrawShadePanel(&p, tree_area.adjusted(2, 2, -3, -3), pal, true, 1);
  }
  p.fillRect(QRect(0, strip_top, width(), kTabStripHeight), pal.brush(QPalette::Button));
  const int tabs = frame_.stack_tab_hidden() ? 1 : 2;
  for (int i = 0; i < tabs; ++i) {
    const QRect r = tab_rect(i);
    // Left, bottom and right edges are drawn but none along the top, where the tab meets the tree
    // area.
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(pal.color(QPalette::Mid));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 2, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.bottom() - 2, r.right() - 1, r.top());
    p.setPen(pal.color(QPalette::Shadow));
    p.drawLine(r.left() + 2, r.bottom(), r.right() - 1, r.bottom());
    p.drawLine(r.right(), r.bottom() - 1, r.right(), r.top());
    draw_tab_image(p, QRect(r.left() + 1, r.top(), r.width() - 3, r.height() - 1), i);
  }
  // The shown tab joins the tree area.
  const QRect shown = tab_rect(frame_.shown_index());
  // These two rows lie between the panel, whose last row is normally strip_top - 4, and the strip.
  p.fillRect(QRect(shown.left() + 1, strip_top - 2, shown.width() - 3, 2), pal.brush(QPalette::Button));
  p.setPen(pal.color(QPalette::Light));
  p.drawLine(shown.left(), strip_top - 2, shown.left(), strip_top);
  p.setPen(pal.color(QPalette::Mid));
  p.drawLine(shown.right() - 1, strip_top - 2, shown.right() - 1, strip_top);
}

void ProjectFrameWidget::mousePressEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  // Only a left press reaches the model, and a true answer ends the handling here.
  if (e->button() != Qt::LeftButton || frame_.left_press({pt.x(), pt.y()})) return;
  // The empty strip is a gripper: a floating bar is moved from here.
  QWidget* top = window();
  // While the bar is docked, window() is the main window and the cast gives null, so only a
  // floating bar starts a move.
  if (frame_.starts_drag({pt.x(), pt.y()}) && qobject_cast<QDockWidget*>(top) != nullptr && top->windowHandle() != nullptr)
    top->windowHandle()->startSystemMove();
}

void ProjectFrameWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  // Read before the model handles the double click, so toggle_bar gets the state from before it.
  const bool first = frame_.keeps_flag() && frame_.first_toggle() != 0;
  if (frame_.on_double_click({pt.x(), pt.y()}, {}) && toggle_bar) toggle_bar(first);
}

bool ProjectFrameWidget::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    const QPoint pt = static_cast<QHelpEvent*>(e)->pos();
    if (auto tip = frame_.tool_tip({pt.x(), pt.y()}))
      QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), ui::qt::text(tip->text), this);
    else
      QToolTip::hideText();
    // A point without a tip hides the one still showing, and the event counts as handled either
    // way.
    return true;
  }
  return QWidget::event(e);
}

}  // namespace cinspect
