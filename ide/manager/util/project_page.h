// The project window's tree as the model reaches it. The page exists
// while a workspace is open in a host with windows; the model never holds
// a widget, only the page's opaque item handles, and every forwarder does
// nothing and answers none, 0 or an empty text when there is no page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ide/manager/util/macro_model.h"

class CManItem;  // an object of the workspace model

// The state bit of the active project's item.
inline constexpr uint32_t kManItemStateBold = 16;
// The state images of a member's item.
inline constexpr int kManImageNormal = 0, kManImageHighlighted = 1, kManImageRefresh = -1;

class ManProjectPage {
 public:
  virtual ~ManProjectPage() = default;
  // A new item for object under parent (none: the top of the tree).
  virtual ManTreeItem insert_item(ManTreeItem parent, CManItem* object, const std::string& text) = 0;
  virtual void delete_item(ManTreeItem item) = 0;
  virtual void set_item_text(ManTreeItem item, const std::string& text) = 0;
  virtual void set_item_state(ManTreeItem item, uint32_t state, uint32_t mask) = 0;
  virtual void set_item_image(ManTreeItem item, int image) = 0;
  // The mark of the current entry of a list (the current set-up file).
  virtual void set_current_mark(ManTreeItem item, int current) = 0;
  // Sorts the children of an item that has some.
  virtual void refresh_item(ManTreeItem item) = 0;
  virtual ManTreeItem child_item(ManTreeItem item) = 0;
  virtual ManTreeItem next_sibling_item(ManTreeItem item) = 0;
  virtual CManItem* item_object(ManTreeItem item) = 0;
  virtual ManTreeItem add_subproject_item(ManTreeItem project_item, const std::string& name) = 0;
  virtual void remove_subproject_item(ManTreeItem project_item, const std::string& name) = 0;
  // The names of the folders above item inside its project, outermost
  // first, with the item's own name last when with_self.
  virtual std::vector<std::string> folder_names(ManTreeItem item, bool with_self) = 0;
};

// The page of the host, or null.
ManProjectPage* ManGetProjectPage();

ManTreeItem ManPrjPageInsertItem(ManTreeItem parent, CManItem* object, const std::string& text);
void ManPrjPageDeleteItem(ManTreeItem item);
void ManPrjPageSetItemText(ManTreeItem item, const std::string& text);
void ManPrjPageSetItemState(ManTreeItem item, uint32_t state, uint32_t mask);
void ManPrjPageSetItemImage(ManTreeItem item, int image);
void ManPrjPageUpdateItem(ManTreeItem item, int current);
void ManPrjPageRefreshItem(ManTreeItem item);
ManTreeItem ManPrjPageGetChildItem(ManTreeItem item);
ManTreeItem ManPrjPageGetNextSiblingItem(ManTreeItem item);
CManItem* ManPrjPageGetItemObject(ManTreeItem item);
ManTreeItem ManPrjPageAddSubProjectItem(ManTreeItem project_item, const std::string& name);
void ManPrjPageRemoveSubProjectItem(ManTreeItem project_item, const std::string& name);
// The folder path of an item: its folder names each followed by '/';
// empty without a page or an item.
std::string ManPrjPageGetFolderPath(ManTreeItem item, bool with_self);
std::vector<std::string> ManPrjPageGetFolderNames(ManTreeItem item, bool with_self);
