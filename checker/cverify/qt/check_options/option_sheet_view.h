// The check-option sheet (command 32802) as Qt shows it: its four pages
// over the sheet's models, the check-item tree a QTreeView whose mark
// pictures we draw and whose clicks on a picture run the page's toggle.
#pragma once

#include <QAbstractItemModel>
#include <QPixmap>
#include <array>
#include <functional>

#include "checker/cverify/model/check_options/option_sheet.h"
#include "common/ui/qt/property_sheet_view.h"

class QTreeView;

namespace cverify {
class CheckerApp;
}

namespace cverify::chkopt {

// The check items as a tree model: the label, and the item's mark as its
// picture.
class CheckItemModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  explicit CheckItemModel(const COptionPage5& page, QObject* parent = nullptr);
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // The page's item behind an index, -1 for none.
  int item(const QModelIndex& index) const;
  QModelIndex index_of(int item) const;
  // After the page's tree was built anew.
  void reset();

 private:
  const COptionPage5& page_;
  std::array<QPixmap, 4> marks_;
};

// The page widgets, made as the sheet asks for them.
ui::qt::PageView* make_option_page(COptionSheet& sheet, int index, QWidget* parent);

// The item tree of the check-item page's view (for tests).
QTreeView* item_tree(ui::qt::PageView& page);

// The sheet through the runner, then the option files written again.
// The sheet's end (ui::kOk or ui::kCancel).
int run_check_option_sheet(CheckerApp& app, QWidget* parent);

}  // namespace cverify::chkopt
