#include "ide/manager/setup/qt/chip/info/info_views.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <vector>

#include "common/ui/model/resources.h"
#include "common/ui/qt/property_sheet_view.h"
#include "common/ui/qt/text.h"
#include "ide/manager/projectwindow/qt/dialogs/desktop_guard.h"
#include "ide/manager/setup/chip/info/info_pages.h"
#include "ide/manager/setup/qt/wizard_views.h"

namespace chip_info::qt {

namespace {

using ui::qt::PageView;

QString qs(const std::string& s) { return ui::qt::text(std::string_view(s)); }

class InfoPageView : public PageView {
 public:
  InfoPageView(CSetupChipInfoPage& p, QWidget* parent) : PageView(p, parent), p_(p) {
    int group = 0;
    for (const ui::ControlSpec& c : p.spec().controls) {
      const int id = c.id;
      QWidget* w = control(id);
      if (c.kind == ui::ControlKind::kRadio) {
        if (c.flags & ui::kGroupStart || group == 0) group = id;
        radio_groups_.push_back({group, id});
      } else {
        group = 0;
      }
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        edits_.push_back(id);
        connect(e, &QLineEdit::textEdited, this, [this, id] { step([&] { p_.OnEditChanged(id); }); });
      } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combos_.push_back(id);
        connect(combo, &QComboBox::activated, this, [this, id] { step([&] { p_.OnSelectionChanged(id); }); });
      } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        make_vector_list(*tree, id);
      }
    }
    if (auto* irq = dynamic_cast<CSetupChipIrqPage*>(&p))
      irq->run_icr_dialog = [this](setup_wizard::CSetupIcrDialog& d) { return setup_wizard::qt::RunIcrDialog(d, this); };
  }

  void pull() override {
    for (int id : edits_)
      if (auto* e = get<QLineEdit>(id)) p_.controls.text[id] = ui::qt::to_bytes(e->text());
    for (int id : combos_)
      if (auto* c = get<QComboBox>(id)) p_.list(id).sel = c->currentIndex();
    if (tree_ != nullptr) {
      const QList<QTreeWidgetItem*> chosen = tree_->selectedItems();
      p_.list(tree_id_).sel = chosen.isEmpty() ? -1 : tree_->indexOfTopLevelItem(chosen.front());
    }
    for (const auto& [group, id] : radio_groups_)
      if (auto* r = get<QRadioButton>(id); r && r->isChecked()) p_.radios[group] = id;
  }

  void push() override {
    for (int id : edits_)
      if (auto* e = get<QLineEdit>(id)) {
        const auto it = p_.controls.text.find(id);
        const QString shown = it == p_.controls.text.end() ? QString() : qs(it->second);
        if (e->text() != shown) e->setText(shown);
        e->setEnabled(!p_.controls.disabled.count(id));
      }
    for (int id : combos_) manager::qt::show_combo(get<QComboBox>(id), p_.list(id));
    push_vector_list();
    for (const auto& [group, id] : radio_groups_)
      if (auto* r = get<QRadioButton>(id)) {
        const auto it = p_.radios.find(group);
        if (it != p_.radios.end() && it->second == id && !r->isChecked()) r->setChecked(true);
      }
    // Enabled and shown states the page keeps by control.
    for (const auto& [id, s] : p_.states)
      if (QWidget* w = control(id)) {
        w->setEnabled(s.enabled && !p_.controls.disabled.count(id));
        w->setVisible(s.shown);
      }
  }

 private:
  void make_vector_list(QTreeWidget& tree, int id) {
    tree_ = &tree;
    tree_id_ = id;
    tree.setColumnCount(2);
    tree.setHeaderLabels({ui::qt::text(ui::translated("Vector")), QStringLiteral("ICR")});
    tree.setRootIsDecorated(false);
    tree.setSelectionMode(QAbstractItemView::SingleSelection);
    tree.setAllColumnsShowFocus(true);
    // The columns keep the widths the list was made with, in pixels.
    tree.header()->resizeSection(0, 80);
    tree.header()->resizeSection(1, 60);
    connect(&tree, &QTreeWidget::itemSelectionChanged, this, [this, id] { step([&] { p_.OnSelectionChanged(id); }); });
    connect(&tree, &QTreeWidget::itemDoubleClicked, this, [this] { step([&] { p_.OnCommand(kIrqChange); }); });
  }

  void push_vector_list() {
    auto* irq = dynamic_cast<CSetupChipIrqPage*>(&p_);
    if (tree_ == nullptr || irq == nullptr) return;
    const QSignalBlocker block(tree_);
    const ManListState& rows = p_.list(tree_id_);
    if (tree_->topLevelItemCount() != static_cast<int>(rows.items.size())) {
      tree_->clear();
      for (size_t i = 0; i < rows.items.size(); ++i) tree_->addTopLevelItem(new QTreeWidgetItem);
    }
    for (size_t i = 0; i < rows.items.size(); ++i) {
      QTreeWidgetItem* item = tree_->topLevelItem(static_cast<int>(i));
      item->setText(0, qs(rows.items[i]));
      item->setText(1, i < irq->icr_texts.size() ? qs(irq->icr_texts[i]) : QString());
    }
    tree_->clearSelection();
    if (rows.sel >= 0 && rows.sel < tree_->topLevelItemCount()) {
      tree_->setCurrentItem(tree_->topLevelItem(rows.sel));
      tree_->topLevelItem(rows.sel)->setSelected(true);
    }
  }

  void on_button(int id) override { p_.OnCommand(id); }

  CSetupChipInfoPage& p_;
  std::vector<int> edits_, combos_;
  std::vector<std::pair<int, int>> radio_groups_;  // (group's first radio, radio)
  QTreeWidget* tree_ = nullptr;
  int tree_id_ = 0;
};

}  // namespace

PageView* MakeInfoPageView(CSetupChipPage& page, QWidget* parent) {
  auto* info = dynamic_cast<CSetupChipInfoPage*>(&page);
  return info != nullptr ? new InfoPageView(*info, parent) : nullptr;
}

}  // namespace chip_info::qt
