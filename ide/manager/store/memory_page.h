// The project window's tree kept in memory, for a host without windows:
// the project-file writer walks the tree the reader built, so a console
// host needs one as much as the IDE does. Refreshing an item sorts its
// children as the project window does: the user's folders, then the
// files, then the project's own folders, each by name without case.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ide/manager/util/project_page.h"

class ManFolderItem;

class ManMemoryPage : public ManProjectPage {
 public:
  struct Item {
    Item* parent = nullptr;
    CManItem* object = nullptr;
    std::string text;
    uint32_t state = 0;
    int image = 0;
    int current = 0;
    std::vector<Item*> children;
    // Where the item stood among its siblings when last looked for: a
    // walk over a folder of thousands goes from one to the next at once.
    size_t place = 0;
    // What the object is, found when it is given (the order of the
    // project window asks it of every item at every sort).
    const ManFolderItem* folder = nullptr;
    bool member = false;
  };

  ManTreeItem insert_item(ManTreeItem parent, CManItem* object, const std::string& text) override;
  void delete_item(ManTreeItem item) override;
  void set_item_text(ManTreeItem item, const std::string& text) override;
  void set_item_state(ManTreeItem item, uint32_t state, uint32_t mask) override;
  void set_item_image(ManTreeItem item, int image) override;
  void set_current_mark(ManTreeItem item, int current) override;
  void refresh_item(ManTreeItem item) override;
  ManTreeItem child_item(ManTreeItem item) override;
  ManTreeItem next_sibling_item(ManTreeItem item) override;
  CManItem* item_object(ManTreeItem item) override;
  ManTreeItem add_subproject_item(ManTreeItem project_item, const std::string& name) override;
  void remove_subproject_item(ManTreeItem project_item, const std::string& name) override;
  std::vector<std::string> folder_names(ManTreeItem item, bool with_self) override;
  ManTreeItem parent_item(ManTreeItem item) override;
  void set_item_object(ManTreeItem item, CManItem* object) override;
  // The tree's own form and the plain text are one here.
  std::string item_text(ManTreeItem item, int form) override;
  int item_image(ManTreeItem item) override;

  const std::vector<Item*>& top() const { return top_; }

 private:
  std::vector<Item*>& siblings(Item* parent) { return parent != nullptr ? parent->children : top_; }
  void forget(Item* item);

  std::vector<std::unique_ptr<Item>> store_;
  std::vector<Item*> top_;
};
