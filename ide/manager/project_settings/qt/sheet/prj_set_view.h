// The project settings dialog on the desktop: the configuration combo and
// the tree on the left, the tool-option sheet to their right, OK, Cancel
// and Apply below. Every click, key and choice goes to the model; the view
// then shows the model's combo, tree marks and pages again.
#pragma once

#include <QTreeView>

#include "common/ui/qt/dialog.h"
#include "common/ui/qt/multi_sel_tree_model.h"
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"
#include "ide/manager/project_settings/sheet/prj_set.h"

class QComboBox;
class QPushButton;

namespace manager::qt {

class PrjSetTreeModel : public ui::qt::MultiSelTreeModel {
  Q_OBJECT
 public:
  explicit PrjSetTreeModel(CMultiSelTreeCtrl& tree, QObject* parent = nullptr) : MultiSelTreeModel(tree, parent) {}
  QVariant data(const QModelIndex& index, int role) const override;
};

class PrjSetTreeView : public QTreeView {
  Q_OBJECT
 public:
  PrjSetTreeView(CManGuiPrjSet& dialog, QWidget* parent);
  void sync();
  MstItem hit(const QPoint& pos, bool* on_button = nullptr) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CManGuiPrjSet& d_;
  PrjSetTreeModel model_;
};

class PrjSetView : public ui::qt::Dialog {
  Q_OBJECT
 public:
  PrjSetView(CManGuiPrjSet& model, QWidget* parent);
  ~PrjSetView() override {
    m_.on_changed = nullptr;
    m_.on_buttons = nullptr;
  }
  CManGuiPrjSet& model() const { return m_; }
  PrjSetTreeView* tree() const { return tree_; }
  QComboBox* combo() const;
  ManToolSheetView* sheet() const { return sheet_; }
  // Shows the model again.
  void push();
  // Shows OK's and Apply's states again.
  void push_buttons();
  bool press(int button) override;

 protected:
  ui::Exchange exchange_ok() override;
  bool press_other(int id) override;

 private:
  CManGuiPrjSet& m_;
  PrjSetTreeView* tree_;
  ManToolSheetView* sheet_ = nullptr;
  bool pushing_ = false;
};

}  // namespace manager::qt
