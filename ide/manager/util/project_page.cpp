#include "ide/manager/util/project_page.h"

#include "ide/manager/util/host.h"

ManProjectPage* ManGetProjectPage() { return ManGetHost().project_page(); }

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

std::string ManPrjPageGetFolderPath(ManTreeItem item, bool with_self) {
  std::string path;
  for (const std::string& name : ManPrjPageGetFolderNames(item, with_self)) path += name + '/';
  return path;
}
