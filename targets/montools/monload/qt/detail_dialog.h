// The "Detailed setup" dialog (1006) over its model: the file group, the
// list of what the emulator holds with its context menu, and Close.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "targets/montools/monload/detail_model.h"

namespace monload {

// The context menu's commands.
inline constexpr int kMenuEraseArea = 35774;
inline constexpr int kMenuEraseAll = 35775;
inline constexpr int kMenuChangeMonitor = 35776;
inline constexpr int kMenuConfigure = 35779;

class DetailDialog : public QDialog {
  Q_OBJECT
 public:
  DetailDialog(DetailModel& model, QWidget* parent);

  // Shows it through the runner; true when it ended with Close.
  bool run();
  bool press(int button);

  QTreeWidget* list() const { return list_; }
  QLabel* label(int id) const;
  QPushButton* file_button() const { return file_; }
  QPushButton* entry_button() const { return entry_; }
  // The context menu as it would open now (its actions' states set).
  QMenu* context_menu();
  // Runs a model operation and shows the model again.
  void refresh();

 private:
  void run_menu(int id);
  DetailModel& model_;
  QWidget* file_group_;
  QLabel* type_;
  QLabel* id_;
  QLabel* version_;
  QPushButton* file_;
  QPushButton* entry_;
  QTreeWidget* list_;
  QMenu* menu_;
  bool showing_ = false;
};

}  // namespace monload
