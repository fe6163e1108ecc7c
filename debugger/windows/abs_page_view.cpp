// The load-module page's view in the IDE's project bar: a tree of the
// page's nodes, children asked for on the first expansion, a double click
// and Enter as the page's requests, its pop-up menu from the page's table.
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTreeWidget>
#include <set>

#include "common/ui/qt/text.h"
#include "debugger/core/pages/abs_page_menu.h"
#include "debugger/core/pages/abs_tree_page.h"

namespace {

// Item data slot holding the page's node number, the only link from a tree item back to the page.
constexpr int kNodeRole = Qt::UserRole + 1;

class AbsPageView;
// The views alive: the main window may take a view with it before the
// session ends and asks for its removal.
std::set<AbsPageView*>& alive() {
  static std::set<AbsPageView*> views;
  return views;
}

class AbsPageView : public QTreeWidget {
 public:
  explicit AbsPageView(CAbsTreePage& page) : page_(page) {
    setObjectName("abs_tree_page");
    setHeaderHidden(true);
    setColumnCount(1);
    // The page loads the children first, then the whole tree is rebuilt. fill() deletes item, so
    // its node number must be read before that call.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
      if (filling_) return;
      page_.Expand(node_of(item));
      fill();
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
      if (!filling_) page_.Collapse(node_of(item));
    });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
      if (!filling_ && item) page_.Select(node_of(item));
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
      page_.Select(node_of(item));
      page_.OnDoubleClick(node_of(item), true);
    });
    fill();
    alive().insert(this);
  }
  // Runs whoever deletes the view, so a pointer found in alive() still has its object.
  ~AbsPageView() override { alive().erase(this); }

  // The tree again from the page's nodes.
  void fill() {
    // clear(), setExpanded() and setCurrentItem() emit the same signals as the user's actions.
    // Without this flag an expansion made here would call the page and start another fill() inside
    // this one.
    filling_ = true;
    clear();
    if (page_.root() >= 0) add(invisibleRootItem(), page_.root());
    filling_ = false;
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Return and the keypad's Enter go to the page and are not passed on to the tree. The refill
    // shows what the page changed in its nodes.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      if (QTreeWidgetItem* item = currentItem()) page_.Select(node_of(item));
      page_.OnEnter();
      fill();
      return;
    }
    QTreeWidget::keyPressEvent(event);
  }
  void contextMenuEvent(QContextMenuEvent* event) override {
    // itemAt() takes viewport coordinates, hence the mapping. A menu asked for away from an item,
    // as from the keyboard, falls back to the current item.
    QTreeWidgetItem* item = itemAt(viewport()->mapFromGlobal(event->globalPos()));
    if (!item) item = currentItem();
    if (!item) return;
    page_.Select(node_of(item));
    const std::optional<AbsPopup> popup =
        DebAbsPopupFor(page_, node_of(item), ScreenPoint{event->globalPos().x(), event->globalPos().y()});
    if (!popup) return;
    QMenu menu(this);
    for (const AbsMenuEntry& e : popup->entries) {
      if (e.id == 0) {
        menu.addSeparator();
        continue;
      }
      QAction* a = menu.addAction(ui::qt::without_accel(ui::qt::text(e.text)));
      a->setEnabled(e.enabled);
      // Checkable only when checked, so an unticked entry does not show an empty box.
      a->setCheckable(e.checked);
      a->setChecked(e.checked);
      a->setData(e.id);
    }
    // exec() returns null when the menu is dismissed, and then no command is sent.
    if (QAction* chosen = menu.exec(event->globalPos())) page_.OnCommand(chosen->data().toInt());
  }
  void focusInEvent(QFocusEvent* event) override {
    page_.set_focus(true);
    QTreeWidget::focusInEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    page_.set_focus(false);
    QTreeWidget::focusOutEvent(event);
  }

 private:
  static int node_of(const QTreeWidgetItem* item) { return item ? item->data(0, kNodeRole).toInt() : -1; }
  void add(QTreeWidgetItem* into, int n) {
    const AbsTreeNode& node = page_.node(n);
    auto* item = new QTreeWidgetItem(into, QStringList{ui::qt::text(node.text)});
    item->setData(0, kNodeRole, n);
    // A node whose children are not loaded yet still needs its expander, because opening it is
    // what makes the page load them.
    if (node.has_button && node.children.empty())
      item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    for (int child : node.children) add(item, child);
    item->setExpanded(node.expanded);
    if (n == page_.selected()) setCurrentItem(item);
  }

  // Held by reference, so the page must outlive the view.
  CAbsTreePage& page_;
  bool filling_ = false;
};

}  // namespace

void DebRegisterAbsPageView() {
  AbsPageViews views;
  views.make = [](CAbsTreePage& page) -> void* { return new AbsPageView(page); };
  views.destroy = [](void* view) {
    // The lookup compares the pointer without following it, so a view that Qt has already deleted
    // is skipped rather than deleted twice. The refresh below relies on the same test.
    if (alive().count(static_cast<AbsPageView*>(view))) delete static_cast<AbsPageView*>(view);
  };
  views.refresh = [](void* view) {
    if (alive().count(static_cast<AbsPageView*>(view))) static_cast<AbsPageView*>(view)->fill();
  };
  DebRegisterAbsPageViews(views);
}
