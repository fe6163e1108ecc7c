// The call tree's window: a tree view over the call tree's model, with
// the images of the items drawn here, the context menu of the item
// clicked, the caller choice, the find dialog, the text export and the
// printing. It holds no rule of its own: the model decides.
#pragma once

#include <QTreeView>
#include <functional>
#include <memory>
#include <string>

#include "analyzer/cinspect/database/layout.h"
#include "analyzer/cinspect/graph/call_tree.h"
#include "analyzer/cinspect/graph/call_tree_commands.h"
#include "common/ui/model/command.h"

class QStandardItemModel;
class QStandardItem;
class QMenu;

namespace cinspect {

class CallTreeView : public QTreeView {
  Q_OBJECT
 public:
  struct Hooks {
    // Opens a source at a line (the program's source jump).
    std::function<void(const std::string& path, long line)> openSource;
    // The function chosen becomes the current one of every view.
    std::function<void(DbFunction*)> selected;
    // The project file's name without folder and extension, for the
    // suggested name of the export.
    std::string projectTitle;
    // The flow chart of a function with a body, asked of the frame.
    std::function<void(DbFunction*)> flowChart;
    // Its summary and cross-reference report, and the arguments of the
    // call from its caller in the tree (caller, called).
    std::function<void(DbFunction*)> summary, crossReference;
    std::function<void(DbFunction*, DbFunction*)> argumentView;
    // The show-externals switch changed here, for the call graph.
    std::function<void(bool)> externalsChanged;
    // The information dialog of a defined function.
    std::function<void(DbFunction*)> details = {};
  };
  CallTreeView(AnalysisDatabase& db, bool includeExternal, Hooks hooks, QWidget* parent = nullptr);
  ~CallTreeView() override;

  // Lays out and fills the tree; false when the database is empty (text
  // 3751 is shown).
  bool Rebuild();
  void RunCommand(int id);
  TreeCommandState CommandState(int id) const;
  // The menu of a right click on an item (or elsewhere with kNoItem);
  // the caller shows it.
  QMenu* MenuFor(size_t item);
  void SelectItem(size_t item);
  size_t SelectedItem() const;

  const CallTree& tree() const { return tree_; }
  QStandardItemModel* items() const { return model_; }
  QStandardItem* ItemWidget(size_t item) const;
  const std::string& searchText() const;
  void setSearch(const std::string& text, bool matchCase, bool down);
  static QPixmap Image(int index);
  // The commands as the program's chain routes them while the window is
  // active: they act on the selected item.
  ui::CommandTarget& commands() { return commands_; }

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void fill();
  void find(bool down);
  void findDialog();
  void goToCaller();
  void saveText();
  void printTree();
  void expandAll(bool expand);

  AnalysisDatabase& db_;
  Hooks hooks_;
  GraphLayoutState state_;
  CallTree tree_;
  bool includeExternal_;
  QStandardItemModel* model_ = nullptr;
  std::vector<QStandardItem*> widgets_;
  TreeMenuTarget target_;
  size_t lastMatch_ = kNoItem;
  bool matchCase_ = false;
  bool searchDown_ = true;
  ui::CommandTarget commands_;
};

}  // namespace cinspect
