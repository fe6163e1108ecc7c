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

  // What a page without a widget (or a tree without a selection) answers
  // by default: nothing found, nothing selected, no focus.
  virtual ManTreeItem parent_item(ManTreeItem item) { return (void)item, nullptr; }
  virtual ManTreeItem find_item_of_object(CManItem* object) { return (void)object, nullptr; }
  virtual void set_item_object(ManTreeItem item, CManItem* object) { (void)item, (void)object; }
  // form 1: the tree's own form of the text; any other: the plain text.
  virtual std::string item_text(ManTreeItem item, int form) { return (void)item, (void)form, std::string(); }
  virtual int item_image(ManTreeItem item) { return (void)item, -1; }
  // 1 or 2 by the item's image, 0 for any other image.
  virtual int item_category(ManTreeItem item) { return (void)item, 0; }
  // How the tree classes item as a drop place for new members (2 and 8
  // take them).
  virtual int add_target_class(ManTreeItem item) { return (void)item, 0; }
  // 2 expands, anything else collapses.
  virtual void expand(ManTreeItem item, int code) { (void)item, (void)code; }
  virtual void update_source_control_state(ManTreeItem item) { (void)item; }
  // The source-control state pictures chosen again for the provider.
  virtual void select_state_images() {}
  virtual void rebuild() {}
  virtual int has_focus() { return 0; }
  // The selected items in selection order.
  virtual std::vector<ManTreeItem> selected_items() { return {}; }
  virtual std::string selected_path() { return {}; }
  // The items the tree keeps for a source-control operation.
  virtual std::vector<CManItem*> listed_objects() { return {}; }
  virtual void show_properties() {}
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

ManTreeItem ManPrjPageFindItemOfObject(CManItem* object);
void ManPrjPageDeleteItemOfObject(CManItem* object);
// The object of item, and item's next sibling into next.
CManItem* ManPrjPageGetNextItemObject(ManTreeItem item, ManTreeItem& next);
ManTreeItem ManPrjPageGetParentItem(ManTreeItem item);
int ManPrjPageGetSelectionCount();
ManTreeItem ManPrjPageGetFirstSelected();
// The selected item after item; none when fewer than two are selected or
// item is the last.
ManTreeItem ManPrjPageGetNextSelected(ManTreeItem item);
int ManPrjPageIsMultiSelect();
// The child of item with text, made when there is none.
ManTreeItem ManPrjPageFindItemText(ManTreeItem item, const std::string& text);
std::string ManPrjPageGetItemText(ManTreeItem item, int form);
std::string ManPrjPageGetItemLabel(ManTreeItem item, int form);
int ManPrjPageGetItemCategory(ManTreeItem item);
int ManPrjPageGetObjectImage(CManItem* object);
void ManPrjPageSetItemObject(ManTreeItem item, CManItem* object);
void ManPrjPageExpand(ManTreeItem item, int code);
void ManPrjPageUpdateSourceControlState(ManTreeItem item);
// Told when the source-control provider selection changed.
void ManPrjPageSelectStateImageList();
void ManPrjPageRebuild();
// The selected item's path into out, cut to size - 1 characters: 1, or 0
// with out empty.
int ManPrjPageGetSelectedPath(std::string& out, size_t size);
// The first selected item while the tree has the focus.
ManTreeItem ManPrjPageGetSelectedItem();
int ManPrjPageGetListedCount();
CManItem* ManPrjPageGetListedObject(int n);
void ManPrjPageShowProperties();
int ManPrjPageIsAddTarget(ManTreeItem item);
int ManPrjPageHasChildren(ManTreeItem item);
int ManPrjPageHasFocus();

// How the project window's page is made and removed, told by its view
// as the module loads; without a view there is no page (null hooks).
void ManSetProjectPageHooks(ManProjectPage* (*open)(), void (*close)());
ManProjectPage* (*ManProjectPageOpenHook())();
void (*ManProjectPageCloseHook())();
