// The project settings dialog on the desktop: the configuration combo and
// the tree on the left, the tool-option sheet to their right, OK, Cancel
// and Apply below. Every click, key and choice goes to the model; the view
// then shows the model's combo, tree marks and pages again.
#pragma once

#include <QAbstractItemModel>
#include <QTreeView>

#include "common/ui/qt/dialog.h"
#include "ide/manager/settings/qt/sheet/tool_sheet_view.h"
#include "ide/manager/settings/sheet/prj_set.h"

class QComboBox;
class QPushButton;

namespace manager::qt {

class PrjSetTreeModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  explicit PrjSetTreeModel(CMultiSelTreeCtrl& tree, QObject* parent = nullptr)
      : QAbstractItemModel(parent), tree_(tree) {}
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& = {}) const override { return 1; }
  QVariant data(const QModelIndex& index, int role) const override;
  QModelIndex index_of(MstItem item) const;
  static MstItem item_of(const QModelIndex& index) { return static_cast<MstItem>(index.internalPointer()); }
  void reload() {
    beginResetModel();
    endResetModel();
  }

 private:
  CMultiSelTreeCtrl& tree_;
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
  void apply_expansion(MstItem parent);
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
