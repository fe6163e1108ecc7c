/*
 * Turns what the project window and the editor show into workspace model objects, owning projects
 * and file texts, and refreshes a project's part of the tree. Nothing is remembered between calls:
 * each answer comes from the tree, its focus and its selection at that moment. A walk over the
 * selected files therefore lives in the caller's item variable, which every call moves on.
 */
#include "ide/manager/model/project/page_services.h"

#include "ide/manager/model/item/item.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/project_page.h"

CManItem* ManGetSelectedModelItem() {
  if (ManGetProjectPage() == nullptr) return nullptr;
  if (ManPrjPageHasFocus()) {
    for (ManTreeItem i = ManPrjPageGetFirstSelected(); i != nullptr; i = ManPrjPageGetNextSelected(i))
      if (CManItem* object = ManPrjPageGetItemObject(i)) return object;
    return nullptr;
  }
  // Reached only without tree focus; a focused tree whose selection carries no object gives null
  // and never falls back to the editor.
  std::string file = ManGetHost().active_document_file();
  if (file.empty()) file = ManGetHost().debugger_source_file();
  return file.empty() ? nullptr : ManFindWorkspaceMember(file);
}

void ManPrjPageRefreshProjectItems(CManProject* project) {
  if (project == nullptr || ManGetProjectPage() == nullptr) return;
  ManPrjPageRefreshItem(project->GetTreeItem());
  for (ManPos p = project->GetFirstMemberOfKind(kManKindFolder); p != nullptr;) {
    CManPrjMember* folder = project->GetNextMemberOfKind(p, kManKindFolder);
    if (folder != nullptr && ManPrjPageHasChildren(folder->GetTreeItem())) ManPrjPageRefreshItem(folder->GetTreeItem());
  }
}

CManProject* ManPrjPageFindTreeItem(ManTreeItem item) {
  for (ManTreeItem i = item; i != nullptr; i = ManPrjPageGetParentItem(i))
    if (CManItem* object = ManPrjPageGetItemObject(i)) return ManGetOwningProject(object);
  return nullptr;
}

namespace {

bool stands_for_a_file(ManTreeItem item) {
  const std::string plain = ManPrjPageGetItemText(item, 0);
  if (plain == "Dependencies" || plain == "Debug") return false;
  auto* member = dynamic_cast<CManPrjMember*>(ManPrjPageGetItemObject(item));
  if (member == nullptr) return false;
  const int kind = member->GetKind();
  return kind != kManKindSetupFile && kind != kManKindFolder;
}

}  // namespace

int ManPrjPageGetNextSelectedFile(ManTreeItem& item, int form, std::string& text) {
  text.clear();
  if (!ManPrjPageHasFocus()) {
    item = nullptr;
    return 0;
  }
  while (item != nullptr) {
    // item moves on before the old one is tested, so the caller can pass it straight back. With a
    // folder A and files B and C selected, the first call gives B and leaves C.
    const ManTreeItem at = item;
    // A single selection has no next one, however it was reached.
    item = ManPrjPageGetSelectionCount() > 1 ? ManPrjPageGetNextSelected(at) : nullptr;
    if (stands_for_a_file(at)) {
      text = ManPrjPageGetItemText(at, form == 1 ? 1 : 0);
      return 1;
    }
  }
  return 0;
}
