/*
 * Carries the workspace model's calls to the project tree, asking the host for the page at each
 * forward, so no page pointer is held between calls. Null handles are stopped here where they make
 * no sense, and the page then sees only real items. Some functions are built on others: folder
 * paths on folder names, the selection calls on one helper that copies the selection, and deletion
 * by object on the lookup by object. The only state kept is a pair of hook pointers for making and
 * removing the page.
 */
#include "ide/manager/util/project_page.h"

#include "ide/manager/util/host.h"

#include <algorithm>

ManProjectPage* ManGetProjectPage() { return ManGetHost().project_page(); }

// A null parent is passed on, because it asks for a place at the top of the tree. The object may
// be null too, as in the items ManPrjPageFindItemText makes.
ManTreeItem ManPrjPageInsertItem(ManTreeItem parent, CManItem* object, const std::string& text) {
  ManProjectPage* page = ManGetProjectPage();
  return page != nullptr ? page->insert_item(parent, object, text) : nullptr;
}

void ManPrjPageDeleteItem(ManTreeItem item) {
  if (ManProjectPage* page = ManGetProjectPage(); page != nullptr && item != nullptr) page->delete_item(item);
}

void ManPrjPageSetItemText(ManTreeItem item, const std::string& text) {
  if (ManProjectPage* page = ManGetProjectPage(); page != nullptr && item != nullptr) page->set_item_text(item, text);
}

void ManPrjPageSetItemState(ManTreeItem item, uint32_t state, uint32_t mask) {
  if (ManProjectPage* page = ManGetProjectPage(); page != nullptr && item != nullptr)
    page->set_item_state(item, state, mask);
}

void ManPrjPageSetItemImage(ManTreeItem item, int image) {
  if (ManProjectPage* page = ManGetProjectPage(); page != nullptr && item != nullptr) page->set_item_image(item, image);
}

void ManPrjPageUpdateItem(ManTreeItem item, int current) {
  if (ManProjectPage* page = ManGetProjectPage(); page != nullptr && item != nullptr)
    page->set_current_mark(item, current);
}

void ManPrjPageRefreshItem(ManTreeItem item) {
  if (ManProjectPage* page = ManGetProjectPage(); page != nullptr && item != nullptr) page->refresh_item(item);
}

ManTreeItem ManPrjPageGetChildItem(ManTreeItem item) {
  ManProjectPage* page = ManGetProjectPage();
  return page != nullptr && item != nullptr ? page->child_item(item) : nullptr;
}

ManTreeItem ManPrjPageGetNextSiblingItem(ManTreeItem item) {
  ManProjectPage* page = ManGetProjectPage();
  return page != nullptr && item != nullptr ? page->next_sibling_item(item) : nullptr;
}

CManItem* ManPrjPageGetItemObject(ManTreeItem item) {
  ManProjectPage* page = ManGetProjectPage();
  return page != nullptr && item != nullptr ? page->item_object(item) : nullptr;
}

ManTreeItem ManPrjPageAddSubProjectItem(ManTreeItem project_item, const std::string& name) {
  ManProjectPage* page = ManGetProjectPage();
  return page != nullptr && project_item != nullptr ? page->add_subproject_item(project_item, name) : nullptr;
}

void ManPrjPageRemoveSubProjectItem(ManTreeItem project_item, const std::string& name) {
  if (ManProjectPage* page = ManGetProjectPage(); page != nullptr && project_item != nullptr)
    page->remove_subproject_item(project_item, name);
}

std::vector<std::string> ManPrjPageGetFolderNames(ManTreeItem item, bool with_self) {
  ManProjectPage* page = ManGetProjectPage();
  return page != nullptr && item != nullptr ? page->folder_names(item, with_self) : std::vector<std::string>();
}

// The result ends in a slash, so a file name can be appended directly: folders src and drivers
// give src/drivers/. No folder names give an empty text, not a lone slash.
std::string ManPrjPageGetFolderPath(ManTreeItem item, bool with_self) {
  std::string path;
  for (const std::string& name : ManPrjPageGetFolderNames(item, with_self)) path += name + '/';
  return path;
}

ManTreeItem ManPrjPageFindItemOfObject(CManItem* object) {
  ManProjectPage* page = ManGetProjectPage();
  return page != nullptr && object != nullptr ? page->find_item_of_object(object) : nullptr;
}

// Needs no check of its own: when the lookup finds no item it answers null, which
// ManPrjPageDeleteItem ignores.
void ManPrjPageDeleteItemOfObject(CManItem* object) { ManPrjPageDeleteItem(ManPrjPageFindItemOfObject(object)); }

CManItem* ManPrjPageGetNextItemObject(ManTreeItem item, ManTreeItem& next) {
  // The sibling is read while item is still in the tree, so the caller may delete item afterwards
  // and go on from next. A walk ends when next is null, not when the result is, since an item may
  // have no object.
  next = ManPrjPageGetNextSiblingItem(item);
  return ManPrjPageGetItemObject(item);
}

ManTreeItem ManPrjPageGetParentItem(ManTreeItem item) {
  ManProjectPage* page = ManGetProjectPage();
  return page != nullptr && item != nullptr ? page->parent_item(item) : nullptr;
}

namespace {

std::vector<ManTreeItem> selection() {
  ManProjectPage* page = ManGetProjectPage();
  return page != nullptr ? page->selected_items() : std::vector<ManTreeItem>();
}

}  // namespace

int ManPrjPageGetSelectionCount() { return static_cast<int>(selection().size()); }

ManTreeItem ManPrjPageGetFirstSelected() {
  const std::vector<ManTreeItem> s = selection();
  return s.empty() ? nullptr : s.front();
}

// Looks item up again in the current selection, so a walk also ends when item has been deselected
// since the last call. With A, B and C selected, B gives C and C gives null.
ManTreeItem ManPrjPageGetNextSelected(ManTreeItem item) {
  const std::vector<ManTreeItem> s = selection();
  if (s.size() < 2 || item == nullptr) return nullptr;
  const auto it = std::find(s.begin(), s.end(), item);
  return it != s.end() && it + 1 != s.end() ? *(it + 1) : nullptr;
}

int ManPrjPageIsMultiSelect() { return ManPrjPageGetSelectionCount() > 1 ? 1 : 0; }

// Compares the plain text (form 0) of direct children only, and the first match in sibling order
// wins. Without a match this changes the tree: the new child has no object until
// ManPrjPageSetItemObject gives it one.
ManTreeItem ManPrjPageFindItemText(ManTreeItem item, const std::string& text) {
  ManProjectPage* page = ManGetProjectPage();
  if (page == nullptr || item == nullptr) return nullptr;
  for (ManTreeItem c = page->child_item(item); c != nullptr; c = page->next_sibling_item(c))
    if (page->item_text(c, 0) == text) return c;
  return page->insert_item(item, nullptr, text);
}

std::string ManPrjPageGetItemText(ManTreeItem item, int form) {
  ManProjectPage* page = ManGetProjectPage();
  return page != nullptr && item != nullptr ? page->item_text(item, form) : std::string();
}

// Reduces form to the two values the page tells apart: 1 stays 1, while 0, 2 or -1 become 0.
std::string ManPrjPageGetItemLabel(ManTreeItem item, int form) { return ManPrjPageGetItemText(item, form == 1 ? 1 : 0); }

int ManPrjPageGetItemCategory(ManTreeItem item) {
  ManProjectPage* page = ManGetProjectPage();
  const int c = page != nullptr && item != nullptr ? page->item_category(item) : 0;
  return c == 1 || c == 2 ? c : 0;
}

// Answers -1 when there is no page, object or item, because 0 is a real image (kManImageNormal).
int ManPrjPageGetObjectImage(CManItem* object) {
  ManProjectPage* page = ManGetProjectPage();
  if (page == nullptr || object == nullptr) return -1;
  const ManTreeItem item = page->find_item_of_object(object);
  return item != nullptr ? page->item_image(item) : -1;
}

void ManPrjPageSetItemObject(ManTreeItem item, CManItem* object) {
  if (ManProjectPage* page = ManGetProjectPage(); page != nullptr && item != nullptr) page->set_item_object(item, object);
}

void ManPrjPageExpand(ManTreeItem item, int code) {
  if (ManProjectPage* page = ManGetProjectPage(); page != nullptr && item != nullptr) page->expand(item, code);
}

void ManPrjPageUpdateSourceControlState(ManTreeItem item) {
  if (ManProjectPage* page = ManGetProjectPage(); page != nullptr && item != nullptr)
    page->update_source_control_state(item);
}

void ManPrjPageSelectStateImageList() {
  if (ManProjectPage* page = ManGetProjectPage()) page->select_state_images();
}

void ManPrjPageRebuild() {
  if (ManProjectPage* page = ManGetProjectPage()) page->rebuild();
}

int ManPrjPageGetSelectedPath(std::string& out, size_t size) {
  out.clear();
  ManProjectPage* page = ManGetProjectPage();
  // A size of 0 must stop here, since size - 1 below would wrap round to the largest size_t.
  if (page == nullptr || size == 0) return 0;
  out = page->selected_path();
  // With size 5, abcdef becomes abcd. With size 1 nothing is left, so the answer is 0 even though
  // the page gave a path.
  if (out.size() >= size) out.resize(size - 1);
  return out.empty() ? 0 : 1;
}

ManTreeItem ManPrjPageGetSelectedItem() { return ManPrjPageHasFocus() ? ManPrjPageGetFirstSelected() : nullptr; }

int ManPrjPageGetListedCount() {
  ManProjectPage* page = ManGetProjectPage();
  return page != nullptr ? static_cast<int>(page->listed_objects().size()) : 0;
}

CManItem* ManPrjPageGetListedObject(int n) {
  ManProjectPage* page = ManGetProjectPage();
  // A negative n is refused before the cast to size_t, which would turn -1 into a huge index. The
  // list is fetched anew at each call, so an index from ManPrjPageGetListedCount holds only while
  // the page's list stays the same.
  if (page == nullptr || n < 0) return nullptr;
  const std::vector<CManItem*> listed = page->listed_objects();
  return static_cast<size_t>(n) < listed.size() ? listed[static_cast<size_t>(n)] : nullptr;
}

void ManPrjPageShowProperties() {
  if (ManProjectPage* page = ManGetProjectPage()) page->show_properties();
}

int ManPrjPageIsAddTarget(ManTreeItem item) {
  ManProjectPage* page = ManGetProjectPage();
  if (page == nullptr || item == nullptr) return 0;
  const int c = page->add_target_class(item);
  return c == 2 || c == 8 ? 1 : 0;
}

int ManPrjPageHasChildren(ManTreeItem item) { return ManPrjPageGetChildItem(item) != nullptr ? 1 : 0; }

int ManPrjPageHasFocus() {
  ManProjectPage* page = ManGetProjectPage();
  return page != nullptr && page->has_focus() ? 1 : 0;
}

namespace {
ManProjectPage* (*open_page_hook)() = nullptr;
void (*close_page_hook)() = nullptr;
}  // namespace

// Replaces both pointers together, so a pair of nulls withdraws the earlier hooks. They are only
// stored here; whoever gets them from the two functions below must test for null before calling.
void ManSetProjectPageHooks(ManProjectPage* (*open)(), void (*close)()) {
  open_page_hook = open;
  close_page_hook = close;
}

ManProjectPage* (*ManProjectPageOpenHook())() { return open_page_hook; }

void (*ManProjectPageCloseHook())() { return close_page_hook; }
