/*
 * Shows the two sequencer documents as Qt widgets, a tree and a table, and passes the user's keys,
 * clicks and edits back to them. Neither widget keeps data of its own: the tree is made again from
 * the document's items, and the table's model reads each cell from the graph when Qt asks. A
 * document update reaches OnDocUpdate, which rebuilds or resets the display. Work that would
 * destroy rows or open a dialog inside a Qt signal is put off with a zero timer. Each view drops
 * its document pointer when the frame detaches, so its destructor does not reach for it.
 */
#include "debugger/windows/analysis/sequencer/qt/seq_views.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/analysis/sequencer/seq_doc.h"
#include "debugger/windows/analysis/sequencer/seq_graph_doc.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/ui/qt/text.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"

namespace {

// Holds the address of the row's SeqItem as a quintptr. The document's tree owns the item, so the
// rows have to be rebuilt whenever the tree replaces its items.
inline constexpr int kItemRole = Qt::UserRole + 1;

// ---- The tree ----

class SeqTreeWidget : public QTreeView {
 public:
  SeqTreeWidget(CSeqDoc& doc, CCmnFrame& frame, QWidget* parent) : QTreeView(parent), doc_(doc), frame_(frame) {
    setObjectName("sequence_tree");
    setModel(&model_);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setEditTriggers(NoEditTriggers);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& i) { changed(i, true); });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& i) { changed(i, false); });
  }
  // Clearing and refilling the model fires the same signals as the user's clicks. With the flag
  // unset, the cleared current row would deselect the document's item, and each setExpanded would
  // post yet another Rebuild.
  void Rebuild() {
    rebuilding_ = true;
    model_.clear();
    for (const auto& r : doc_.tree().roots()) add(model_.invisibleRootItem(), *r);
    rebuilding_ = false;
  }
  // Null for an invalid index, so losing the current row tells the document that nothing is
  // selected.
  SeqItem* item_at(const QModelIndex& i) const {
    return i.isValid() ? reinterpret_cast<SeqItem*>(i.data(kItemRole).value<quintptr>()) : nullptr;
  }

 protected:
  void currentChanged(const QModelIndex& now, const QModelIndex& before) override {
    QTreeView::currentChanged(now, before);
    if (!rebuilding_) doc_.tree().Select(item_at(now));
  }
  void keyPressEvent(QKeyEvent* e) override {
    // Goes through OnCommand and not straight to the tree, so the key obeys the same enabled check
    // as the menu entry.
    if (e->key() == Qt::Key_Delete) {
      doc_.OnCommand(kCmdSeqDelete);
      return;
    }
    QTreeView::keyPressEvent(e);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::RightButton) {
      // The item under the pointer is the one the menu acts on.
      const QModelIndex i = indexAt(e->pos());
      if (i.isValid()) setCurrentIndex(i);
      frame_.ShowContextMenu(viewport()->mapToGlobal(e->pos()));
      return;
    }
    QTreeView::mousePressEvent(e);
  }

 private:
  // Adds the item and, by recursion, its children. The row is appended before its index is used,
  // because a QStandardItem has a valid index only once it is in a model.
  void add(QStandardItem* parent, SeqItem& item) {
    auto* row = new QStandardItem(ui::qt::text(item.text));
    row->setData(QVariant::fromValue(reinterpret_cast<quintptr>(&item)), kItemRole);
    parent->appendRow(row);
    for (const auto& c : item.children) add(row, *c);
    if (item.expanded) setExpanded(row->index(), true);
    if (&item == doc_.tree().selected()) setCurrentIndex(row->index());
  }
  // Tells the document's tree, which may change the item's children, and then has the rows made
  // again. The timer has this widget as its context, so it does not fire after the widget is
  // destroyed.
  void changed(const QModelIndex& i, bool expand) {
    if (rebuilding_) return;
    SeqItem* item = item_at(i);
    if (!item) return;
    if (expand) doc_.tree().Expand(*item);
    else doc_.tree().Collapse(*item);
    // Not inside the view's own signal: the model is made again.
    QTimer::singleShot(0, this, [this] { Rebuild(); });
  }
  CSeqDoc& doc_;
  CCmnFrame& frame_;
  QStandardItemModel model_;
  bool rebuilding_ = false;
};

class SeqTreeView : public QWidget, public DocView {
 public:
  SeqTreeView(CSeqDoc& doc, CCmnFrame& frame) : QWidget(&frame), doc_(&doc) {
    tree_ = new SeqTreeWidget(doc, frame, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree_);
    setFocusProxy(tree_);
    doc.AddView(this);
    // Without this, a view destroyed after its document would call RemoveView through a dangling
    // pointer.
    frame.set_on_detach([this] { doc_ = nullptr; });
    tree_->Rebuild();
  }
  ~SeqTreeView() override {
    if (doc_) doc_->RemoveView(this);
  }
  void OnDocUpdate(CCmnDoc&) override { tree_->Rebuild(); }

 private:
  CSeqDoc* doc_;
  SeqTreeWidget* tree_;
};

// ---- The graph ----

QColor colour_of(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A thin model over the graph. Note the order of arguments: the graph takes column then row, Qt's
// index() row then column.
class GraphModel : public QAbstractTableModel {
 public:
  explicit GraphModel(CSeqGDoc& doc) : doc_(doc) {}
  int rowCount(const QModelIndex& = {}) const override { return doc_.graph().rows(); }
  int columnCount(const QModelIndex& = {}) const override { return doc_.graph().columns(); }
  QVariant data(const QModelIndex& i, int role) const override {
    const GraphCell& c = doc_.graph().Cell(i.column(), i.row());
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole: return ui::qt::text(c.text);
      case Qt::BackgroundRole: return colour_of(c.colour);
      case Qt::ForegroundRole: return QColor(Qt::black);
      case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
      default: return {};
    }
  }
  // Serves both directions. Odd columns lie between two levels and get an empty heading from the
  // graph.
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) return ui::qt::text(doc_.graph().ColumnHeading(section));
    return ui::qt::text(doc_.graph().RowHeading(section));
  }
  // Only level cells can be edited, and these are the even columns. A plain row, whose event is
  // not a sequencer event, refuses edits in every column.
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (i.column() % 2 == 0 && !doc_.graph().PlainRow(i.row())) f |= Qt::ItemIsEditable;
    return f;
  }
  // Answers true before the document has judged the text; FinishEdit runs from the event loop with
  // copies of the values, as the index may be stale by then. Trimming turns a text of blanks into
  // an empty one.
  bool setData(const QModelIndex& i, const QVariant& v, int role) override {
    if (role != Qt::EditRole) return false;
    const int column = i.column(), row = i.row();
    const std::string text = ui::qt::to_bytes(v.toString().trimmed());
    // The dialog the commit opens must not run inside the editor's close.
    QTimer::singleShot(0, this, [this, column, row, text] { doc_.FinishEdit(column, row, text); });
    return true;
  }
  // A full reset, so that changed row and column counts are taken up as well as changed cells.
  void reset_all() {
    beginResetModel();
    endResetModel();
  }

 private:
  CSeqGDoc& doc_;
};

class GraphTable : public QTableView {
 public:
  GraphTable(CSeqGDoc& doc, CCmnFrame& frame, QWidget* parent)
      : QTableView(parent), doc_(doc), frame_(frame), model_(doc) {
    setObjectName("sequence_graph");
    setModel(&model_);
    // Typing or the edit key opens an editor; a double click does not.
    setEditTriggers(AnyKeyPressed | EditKeyPressed);
    setSelectionMode(SingleSelection);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Qt sends closeEditor whether the edit was committed or cancelled, so EditLeft hears of both.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { doc_.EditLeft(); });
    size_columns();
    // The keys start at the first event's START.
    if (model_.rowCount() > 0) setCurrentIndex(model_.index(0, 0));
  }
  // A model reset drops the current index, so the cell is remembered as row and column and looked
  // up again. If the table has shrunk past it, index() gives an invalid index.
  void Refresh() {
    const QModelIndex keep = currentIndex();
    model_.reset_all();
    size_columns();
    if (keep.isValid()) setCurrentIndex(model_.index(keep.row(), keep.column()));
  }

 protected:
  // For an edit begun from the keyboard the document is asked first, and no editor opens if it
  // refuses. AllEditTriggers is what Qt passes when the program calls edit(index) itself, so that
  // goes through unasked; the remaining triggers are refused.
  bool edit(const QModelIndex& i, EditTrigger trigger, QEvent* e) override {
    if (trigger == AnyKeyPressed || trigger == EditKeyPressed) {
      if (!doc_.StartEdit(i.column(), i.row())) return false;
    } else if (trigger != AllEditTriggers) {
      return false;
    }
    return QTableView::edit(i, trigger, e);
  }
  void currentChanged(const QModelIndex& now, const QModelIndex& before) override {
    QTableView::currentChanged(now, before);
    // Column and row are both -1 when there is no current cell.
    doc_.SetCurrent(now.isValid() ? now.column() : -1, now.isValid() ? now.row() : -1);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Delete && currentIndex().isValid()) {
      // Acts on the whole row's event, whichever column is current.
      doc_.DeleteKey(currentIndex().row());
      return;
    }
    QTableView::keyPressEvent(e);
  }
  // The cell becomes current before the menu opens, so the commands act on the row under the
  // pointer. For other buttons Clicked comes after the base class has handled the press.
  void mousePressEvent(QMouseEvent* e) override {
    const QModelIndex i = indexAt(e->pos());
    if (i.isValid()) setCurrentIndex(i);
    if (e->button() == Qt::RightButton) {
      frame_.ShowContextMenu(viewport()->mapToGlobal(e->pos()));
      return;
    }
    QTableView::mousePressEvent(e);
    doc_.Clicked();
  }

 private:
  // Widths follow the font but keep a minimum: if "LEVEL 99" measures 40, 40 + 12 = 52 is raised
  // to 60; if it measures 70, the column gets 82.
  void size_columns() {
    const QFontMetrics fm(font());
    const int level = std::max(60, fm.horizontalAdvance("LEVEL 99") + 12);
    const int between = std::max(27, fm.horizontalAdvance("<-") + 12);
    for (int c = 0; c < model_.columnCount(); ++c) setColumnWidth(c, c % 2 == 0 ? level : between);
    verticalHeader()->setMinimumWidth(83);
  }
  CSeqGDoc& doc_;
  CCmnFrame& frame_;
  GraphModel model_;
};

// Ties the table to its document as SeqTreeView does for the tree. No first refresh is needed,
// since the table's constructor has already set the model and sized the columns.
class SeqGraphView : public QWidget, public DocView {
 public:
  SeqGraphView(CSeqGDoc& doc, CCmnFrame& frame) : QWidget(&frame), doc_(&doc) {
    table_ = new GraphTable(doc, frame, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    setFocusProxy(table_);
    doc.AddView(this);
    frame.set_on_detach([this] { doc_ = nullptr; });
  }
  ~SeqGraphView() override {
    if (doc_) doc_->RemoveView(this);
  }
  void OnDocUpdate(CCmnDoc&) override { table_->Refresh(); }

 private:
  CSeqGDoc* doc_;
  GraphTable* table_;
};

}  // namespace

// Registers one maker for each window kind. A document of another class gives nullptr; otherwise
// the new widget is a child of the frame, which deletes it under Qt's ownership rule.
void DebRegisterSequencerViews() {
  DebRegisterViewMaker(kSequenceKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* seq = dynamic_cast<CSeqDoc*>(&doc);
    return seq ? new SeqTreeView(*seq, frame) : nullptr;
  });
  DebRegisterViewMaker(kSequenceGraphKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* graph = dynamic_cast<CSeqGDoc*>(&doc);
    return graph ? new SeqGraphView(*graph, frame) : nullptr;
  });
}
