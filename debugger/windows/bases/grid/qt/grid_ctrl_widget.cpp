/*
 * Mirrors a view's grid model in a Qt table and sends the user's input back. Changes in the model
 * queue one refresh, which rebuilds headings, cells, colours and the current cell; edits and moves
 * made in the table are written to the model, and finished edits are then reported to the view.
 * The filling_ flag keeps the two directions apart. The view must outlive the widget, because the
 * destructor still reaches its grid.
 */
#include "debugger/windows/bases/grid/qt/grid_ctrl_widget.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "common/ui/qt/text.h"

namespace {

// The low byte is red and the third byte blue, so 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor color_of(ui::Colorref c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

GridCtrlWidget::GridCtrlWidget(CGridView& view, QWidget* parent) : QTableWidget(parent), view_(view) {
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  view_.grid().set_surface(this);
  connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // Changes raised while refresh fills the table are dropped, or the model's own text would come
    // back as user edits.
    if (filling_) return;
    std::string text = ui::qt::to_bytes(item->text());
    // The model gets the text before the notice goes out, so OnEditEnd runs after the grid was
    // updated. The final 0 says the edit was not cancelled.
    view_.grid().QuickSetText(text, item->column(), item->row());
    view_.NotifyEditEnd(item->column(), item->row(), text, 0);
  });
  // Qt passes the row first, the grid takes the column first.
  connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
    if (!filling_) view_.grid().SetCurrentCell(column, row);
  });
  refresh();
}

GridCtrlWidget::~GridCtrlWidget() { view_.grid().set_surface(nullptr); }

void GridCtrlWidget::grid_changed() {
  // A subclass fills many cells at once: the table is rebuilt once after.
  if (refresh_queued_) return;
  refresh_queued_ = true;
  // A zero delay runs the rebuild once control returns to the event loop, and the timer's context
  // object drops it if the widget is gone by then.
  QTimer::singleShot(0, this, [this] { refresh(); });
}

void GridCtrlWidget::refresh() {
  refresh_queued_ = false;
  filling_ = true;
  const CDebGridCtrl& g = view_.grid();
  setColumnCount(g.columns());
  setRowCount(g.rows());
  // kGridHeading used as a column or row index addresses the headings, so the heading column's
  // width sizes the vertical header.
  verticalHeader()->setFixedWidth(g.column_width(kGridHeading));
  horizontalHeader()->setFixedHeight(g.row_height(kGridHeading));
  std::string text;
  for (int c = 0; c < g.columns(); ++c) {
    setColumnWidth(c, g.column_width(c));
    g.GetCellText(text, c, kGridHeading);
    setHorizontalHeaderItem(c, new QTableWidgetItem(ui::qt::text(text)));
  }
  for (int r = 0; r < g.rows(); ++r) {
    setRowHeight(r, g.row_height(r));
    g.GetCellText(text, kGridHeading, r);
    setVerticalHeaderItem(r, new QTableWidgetItem(ui::qt::text(text)));
    for (int c = 0; c < g.columns(); ++c) {
      g.GetCellText(text, c, r);
      auto* item = new QTableWidgetItem(ui::qt::text(text));
      item->setBackground(color_of(g.GetCellBackColor(c, r)));
      if (g.column_default(c).alignment == kAlignCentred) item->setTextAlignment(Qt::AlignCenter);
      // The table takes ownership of the item and deletes the one it replaces.
      setItem(r, c, item);
    }
  }
  setSelectionMode(g.selection_kind() ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  int column = 0, row = 0;
  g.GetCurrentCell(column, row);
  if (g.rows() > 0 && g.columns() > 0) setCurrentCell(row, column);
  filling_ = false;
}

bool GridCtrlWidget::cell_at(int x, int y, int& column, int& row) const {
  // The point comes in screen coordinates while indexAt wants the viewport's. On a miss the
  // outputs stay untouched.
  QModelIndex at = indexAt(viewport()->mapFromGlobal(QPoint(x, y)));
  if (!at.isValid()) return false;
  column = at.column();
  row = at.row();
  return true;
}

void GridCtrlWidget::start_edit(int column, int row, int key) {
  (void)key;
  if (QTableWidgetItem* it = item(row, column)) editItem(it);
}

void GridCtrlWidget::font_changed() {
  if (const std::optional<GridFont>& f = view_.grid().font()) {
    QFont font(QString::fromStdString(f->face));
    // Sizes are in tenths of a point: 95 gives 9.5.
    font.setPointSizeF(f->size_tenths / 10.0);
    setFont(font);
  }
}

void GridCtrlWidget::mouse(QMouseEvent* e, int down) {
  QPoint global = e->globalPosition().toPoint();
  // Stored before the notice, so a handler that calls GetMouseCell asks about this click.
  view_.grid().SetLastPoint(global.x(), global.y());
  QModelIndex at = indexAt(e->position().toPoint());
  // A click outside the cells is reported with kGridHeading for both column and row.
  int column = at.isValid() ? at.column() : kGridHeading, row = at.isValid() ? at.row() : kGridHeading;
  if (e->button() == Qt::RightButton)
    view_.NotifyRButton(column, row, down, global.x(), global.y());
  else if (e->button() == Qt::LeftButton)
    view_.NotifyLButton(column, row, down, global.x(), global.y());
}

void GridCtrlWidget::mousePressEvent(QMouseEvent* e) {
  mouse(e, 1);
  QTableWidget::mousePressEvent(e);
}

void GridCtrlWidget::mouseReleaseEvent(QMouseEvent* e) {
  mouse(e, 0);
  QTableWidget::mouseReleaseEvent(e);
}

void GridCtrlWidget::keyPressEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_F10 && (e->modifiers() & Qt::ShiftModifier)) || e->key() == Qt::Key_Menu) {
    QPoint at = viewport()->mapToGlobal(QPoint(5, 5));
    if (view_.show_context_menu) view_.show_context_menu(at.x(), at.y());
    return;
  }
  if (e->key() == Qt::Key_Delete) {
    int column = 0, row = 0;
    view_.grid().GetCurrentCell(column, row);
    // The cell is emptied before the view hears of the key; 46 is the code NotifyKeyDown compares
    // with to call OnDeleteKey.
    view_.grid().QuickSetText({}, column, row);
    view_.NotifyKeyDown(46);
    return;
  }
  QString typed = e->text();
  // A non-zero answer means the view used the character; otherwise the table handles the key as
  // usual.
  if (!typed.isEmpty() && typed[0].isPrint() && view_.NotifyChar(typed[0].unicode(), 0)) return;
  QTableWidget::keyPressEvent(e);
}

bool GridCtrlWidget::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // The view can refuse an edit by answering 0. It isn't asked when the current cell merely moves
  // or no trigger is given.
  if (trigger != QAbstractItemView::NoEditTriggers && trigger != QAbstractItemView::CurrentChanged &&
      index.isValid() && !view_.NotifyEditBegin(index.column(), index.row()))
    return false;
  return QTableWidget::edit(index, trigger, event);
}

void GridCtrlWidget::contextMenuEvent(QContextMenuEvent* e) {
  // The buttons' own notices open the mouse's menu; the keyboard's opens
  // at the client's corner.
  if (e->reason() != QContextMenuEvent::Mouse && view_.show_context_menu) {
    QPoint at = viewport()->mapToGlobal(QPoint(5, 5));
    view_.show_context_menu(at.x(), at.y());
  }
  e->accept();
}
