/*
 * Adds a two-column tree of vectors and their ICR texts to the template view of the interrupt
 * page. Selecting a row or double-clicking it becomes a model step, and the tree's state travels
 * in overrides of pull and push that run after the base versions. The model opens the ICR dialog
 * through a callback installed by the view, so it needs no widget of its own. MakeInfoPageView
 * picks this view by the page's dynamic type.
 */
#include "ide/manager/setup/qt/chip/info/info_views.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"
#include "ide/manager/setup/chip/info/info_pages.h"
#include "ide/manager/setup/qt/chip/chip_views.h"
#include "ide/manager/setup/qt/wizard_views.h"

namespace chip_info::qt {

namespace {

QString qs(const std::string& s) { return ui::qt::text(std::string_view(s)); }

class IrqPageView : public chip_qt::ChipPageView {
 public:
  // p_ is the same object as the base's page, kept under its own type to reach icr_texts and
  // run_icr_dialog.
  IrqPageView(CSetupChipIrqPage& p, QWidget* parent) : ChipPageView(p, parent), p_(p) {
    tree_ = get<QTreeWidget>(kIrqList);
    if (tree_ != nullptr) {
      tree_->setColumnCount(2);
      tree_->setHeaderLabels({ui::qt::text(ui::translated("Vector")), QStringLiteral("ICR")});
      tree_->setRootIsDecorated(false);
      tree_->setSelectionMode(QAbstractItemView::SingleSelection);
      tree_->setAllColumnsShowFocus(true);
      // The columns keep the widths the list was made with, in pixels.
      tree_->header()->resizeSection(0, 80);
      tree_->header()->resizeSection(1, 60);
      connect(tree_, &QTreeWidget::itemSelectionChanged, this,
              [this] { step([&] { p_.OnSelectionChanged(kIrqList); }); });
      connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { step([&] { p_.OnCommand(kIrqChange); }); });
    }
    // The callback captures this view as the dialog's parent, so it may be called only while the
    // view lives.
    p.run_icr_dialog = [this](setup_wizard::CSetupIcrDialog& d) { return setup_wizard::qt::RunIcrDialog(d, this); };
  }

  void pull() override {
    // The base handles combo boxes and QListWidgets but not a tree, so the row chosen here is read
    // separately.
    ChipPageView::pull();
    if (tree_ == nullptr) return;
    const QList<QTreeWidgetItem*> chosen = tree_->selectedItems();
    p_.list(kIrqList).sel = chosen.isEmpty() ? -1 : tree_->indexOfTopLevelItem(chosen.front());
  }

  void push() override {
    ChipPageView::push();
    if (tree_ == nullptr) return;
    // Without the block, clearing and selecting rows would emit itemSelectionChanged and start a
    // step inside the push.
    const QSignalBlocker block(tree_);
    const ManListState& rows = p_.list(kIrqList);
    const int count = static_cast<int>(rows.items.size());
    // Rows are made anew only when their number changes; otherwise the existing items just get new
    // texts.
    if (tree_->topLevelItemCount() != count) {
      tree_->clear();
      for (int i = 0; i < count; ++i) tree_->addTopLevelItem(new QTreeWidgetItem);
    }
    for (int i = 0; i < count; ++i) {
      const size_t row = static_cast<size_t>(i);
      QTreeWidgetItem* item = tree_->topLevelItem(i);
      item->setText(0, qs(rows.items[row]));
      // icr_texts may be shorter than the list of vectors; the rows beyond it show an empty cell.
      item->setText(1, row < p_.icr_texts.size() ? qs(p_.icr_texts[row]) : QString());
    }
    tree_->clearSelection();
    if (rows.sel >= 0 && rows.sel < count) {
      // The current item carries the keyboard position and the selected one the choice, so both
      // are set. With a sel of -1 no row is left selected.
      tree_->setCurrentItem(tree_->topLevelItem(rows.sel));
      tree_->topLevelItem(rows.sel)->setSelected(true);
    }
  }

 private:
  CSetupChipIrqPage& p_;
  QTreeWidget* tree_ = nullptr;
};

}  // namespace

ui::qt::PageView* MakeInfoPageView(CSetupChipPage& page, QWidget* parent) {
  auto* irq = dynamic_cast<CSetupChipIrqPage*>(&page);
  return irq != nullptr ? new IrqPageView(*irq, parent) : nullptr;
}

}  // namespace chip_info::qt
