// The message pane's rows: a table over the message list, five columns,
// following the list as the run appends to it.
#pragma once

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QTableView>
#include <functional>
#include <string>

#include "checker/cverify/model/messages/message_list.h"

namespace cverify::messages::qt {

// A cell's text as the list shows it in a column width wide: whole when
// it fits with offset to spare, else its longest head that fits with
// "..." after it.
QString FitCellText(const QFontMetrics& metrics, const QString& text, int width, int offset);

class MessageTableModel final : public QAbstractTableModel {
 public:
  MessageTableModel(MessageList& list, QObject* parent);
  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  MessageList& list_;
};

// The table with the list's click rules: a click picks the row's code (a
// click below the last row picks none), a double click opens the row's
// source at its line.
class MessageView final : public QTableView {
 public:
  MessageView(MessageList& list, QWidget* parent = nullptr);
  std::function<void(const std::string& path, int line)> open_at;
  // The context menu 105: part 1 over a row, 0 elsewhere.
  std::function<void(const QPoint& global, int part)> context_menu;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  MessageList& list_;
};

}  // namespace cverify::messages::qt
