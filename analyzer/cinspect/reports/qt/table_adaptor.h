// The pieces the analyser's list windows share: a table model whose
// cells, titles, colours and alignment the window's report model answers,
// the list look, and the save dialog and file writing of their exports.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <optional>
#include <string>

namespace cinspect {

struct ReportHooks;

class TableAdaptor : public QAbstractTableModel {
 public:
  std::function<int()> rows, columns;
  std::function<QString(int row, int column)> cell;
  std::function<QString(int column)> header;
  std::function<QVariant(int row)> colour;
  std::function<QVariant(int row)> background;
  std::function<int(int column)> align;  // 0 left, 1 centre, 2 right

  explicit TableAdaptor(QObject* parent) : QAbstractTableModel(parent) {}
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows(); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns(); }
  QVariant data(const QModelIndex& i, int role) const override {
    if (role == Qt::DisplayRole) return cell(i.row(), i.column());
    if (role == Qt::ForegroundRole && colour) return colour(i.row());
    if (role == Qt::BackgroundRole && background) return background(i.row());
    if (role == Qt::TextAlignmentRole && align) {
      const int a = align(i.column());
      return int((a == 1 ? Qt::AlignHCenter : a == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o == Qt::Horizontal && role == Qt::DisplayRole) return header(section);
    return {};
  }
  void reset() {
    beginResetModel();
    endResetModel();
  }
  // The cells drawn afresh, the rows and the selection left as they are.
  void refresh() {
    const int r = rowCount(), c = columnCount();
    if (r > 0 && c > 0) emit dataChanged(index(0, 0), index(r - 1, c - 1));
  }
};

void list_styles(QTableView* v);
// A save dialog proposing the project folder and title with a suffix;
// the chosen path trimmed of blanks, none when cancelled.
std::optional<std::string> ask_save_path(const ReportHooks& h, int title, int filter, const std::string& suffix,
                                         bool overwritePrompt);

}  // namespace cinspect
