/*
 * Shows the message list as a table and turns clicks on it into a picked code or an opened source.
 * The model keeps no rows of its own: it reads the list on every request and hangs itself into the
 * list's two callbacks to announce appended rows and resets. The view makes that model and the
 * delegate that fits the cell texts. Clicks go straight to the list, while opening a source and
 * the context menu leave through callbacks the owner may leave unset. Model and view hold the list
 * by reference, so it has to outlive their use of it.
 */
#include "checker/cverify/qt/messages/message_table.h"

#include <QHeaderView>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "checker/cverify/model/messages/cell_fit.h"
#include "checker/cverify/model/messages/message_ids.h"
#include "common/ui/qt/text.h"

namespace cverify::messages::qt {

namespace {
// In the order of the cells in data(); a further column also changes the 5 in columnCount and the
// 4 in headerData.
constexpr int kHeadings[] = {ids::kColumnFile, ids::kColumnLine, ids::kColumnCode, ids::kColumnText,
                             ids::kColumnFolder};

// The cells shortened as the list has always shown them: with three dots,
// left-aligned once shortened.
class FitDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    // The base class fills in the text and the font metrics that the fitting below works from, so
    // it has to run first.
    QStyledItemDelegate::initStyleOption(option, index);
    const int offset = index.column() == 0 ? kFirstCellOffset : kOtherCellOffset;
    const QString fitted = FitCellText(option->fontMetrics, option->text, option->rect.width(), offset);
    if (fitted.size() == option->text.size()) return;
    option->text = fitted;
    option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  }
};

}  // namespace

QString FitCellText(const QFontMetrics& metrics, const QString& text, int width, int offset) {
  const QString ellipsis = QString::fromLatin1(kCellEllipsis);
  // The width is measured on the whole head for each length tried, since kerning keeps single
  // character widths from adding up.
  const size_t keep = FitCellLength(static_cast<size_t>(text.size()), width, offset, metrics.horizontalAdvance(ellipsis),
                                    [&](size_t n) { return metrics.horizontalAdvance(text.left(static_cast<qsizetype>(n))); });
  if (keep == static_cast<size_t>(text.size())) return text;
  return text.left(static_cast<qsizetype>(keep)) + ellipsis;
}

MessageTableModel::MessageTableModel(MessageList& list, QObject* parent) : QAbstractTableModel(parent), list_(list) {
  // The list has one slot for each notice, so a second model on the same list would take this
  // one's place. The slots hold this, so the list must not report changes once the model is gone.
  list_.rows_appended = [this](size_t first, size_t count) {
    // Qt wants the last row inclusive: 3 rows from row 100 on are 100 to 102. A count of 0 would
    // put the end before the start, so the notice is for at least one row.
    beginInsertRows({}, static_cast<int>(first), static_cast<int>(first + count - 1));
    endInsertRows();
  };
  list_.reset = [this] {
    beginResetModel();
    endResetModel();
  };
}

int MessageTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(list_.count());
}
int MessageTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 5; }

QVariant MessageTableModel::data(const QModelIndex& index, int role) const {
  // An index kept from before the list shrank gives an empty value instead of reading past the
  // rows.
  if (!index.isValid() || static_cast<size_t>(index.row()) >= list_.count()) return {};
  if (role == Qt::TextAlignmentRole)
    return index.column() == 1 || index.column() == 2 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  const MsgRecord& r = list_.rows()[static_cast<size_t>(index.row())];
  const std::string* cells[] = {&r.file, &r.line, &r.code, &r.text, &r.folder};
  return ui::qt::text(*cells[index.column()]);
}

QVariant MessageTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 4) return {};
  return ui::qt::text(kHeadings[section]);
}

MessageView::MessageView(MessageList& list, QWidget* parent) : QTableView(parent), list_(list) {
  setModel(new MessageTableModel(list, this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setShowGrid(false);
  setWordWrap(false);
  // Without this Qt would shorten wide cells itself, with the one-character ellipsis.
  setTextElideMode(Qt::ElideNone);
  setItemDelegate(new FitDelegate(this));
  verticalHeader()->hide();
  // Rows as high as the font needs, not the style's roomier default.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setStretchLastSection(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void MessageView::changeEvent(QEvent* e) {
  QTableView::changeEvent(e);
  // The rows follow the message font the customize sheet sets.
  if (e->type() == QEvent::FontChange) verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void MessageView::contextMenuEvent(QContextMenuEvent* e) {
  // A click's request comes through the viewport, the menu key's to the
  // list itself: the screen's point is the same for both.
  const int row = rowAt(viewport()->mapFromGlobal(e->globalPos()).y());
  if (context_menu) context_menu(e->globalPos(), row >= 0 ? 1 : 0);
}

void MessageView::mousePressEvent(QMouseEvent* e) {
  // Anywhere across a row hits it.
  const int row = rowAt(e->position().toPoint().y());
  // A row of -1, a click below the last row, is handed on too: that is how the list learns that no
  // code is picked any more.
  list_.select_row(row);
  if (row < 0) clearSelection();
  QTableView::mousePressEvent(e);
}

void MessageView::mouseDoubleClickEvent(QMouseEvent* e) {
  const int row = rowAt(e->position().toPoint().y());
  list_.select_row(row);
  // Has to come before rows() is indexed, as row is -1 here.
  if (row < 0) {
    QTableView::mouseDoubleClickEvent(e);
    return;
  }
  const std::optional<RowSource> source = source_to_open(list_.rows()[static_cast<size_t>(row)]);
  if (!source) return;
  if (open_at) open_at(source->path, source->line);
  QTableView::mouseDoubleClickEvent(e);
}

}  // namespace cverify::messages::qt
