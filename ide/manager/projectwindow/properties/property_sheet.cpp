// The sheet: its pages by the bits of the selected item's kind, its
// read-only form with one Close button, and the Properties command.
#include <algorithm>

#include "ide/manager/profile/builder.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/projectwindow/properties/file_property.h"
#include "ide/manager/util/project_page.h"

// A selection becomes a dialog in two stages. ManChooseFileProperties reduces the selected items
// to the items to show, a mask of page bits and an editable flag, taking the kind of a lone item
// from ManPropertyKind. ManShowFileProperties then registers the texts, builds a sheet on the
// stack, lets AddPages fill it from the mask and runs it as a dialog. ManRunFileProperties feeds
// the project window's selection through both. Zero or an empty item list along the way means that
// no dialog opens.
int ManPropertyKind(CManItem* item) {
  if (item == nullptr) return 0;
  if (dynamic_cast<CManProject*>(item) != nullptr) return kManKindTarget;
  if (dynamic_cast<CManWorkspaceProjects*>(item) != nullptr) return kManKindWorkspace;
  if (auto* m = dynamic_cast<CManPrjMember*>(item)) return m->GetKind();
  return 0;
}

int ManPropertyBuildRunning() {
  CManSettings* s = ManGetSettings();
  // Missing settings count as no build running, so the null test has to come before builder().
  return s != nullptr && s->builder().GetRunningOperation() != kManOpNone ? 1 : 0;
}

int ManProjectKeepsOldForm(CManProject* project) {
  return project != nullptr && project->GetFileFormat() != kManFormatCurrent ? 1 : 0;
}

CManFilePropertySheet::CManFilePropertySheet(int e) : ui::PropertySheet(0, "File properties"), editable(e) {
  // Neither help nor an Apply: the pages act when the sheet closes.
  auto& b = buttons();
  b.erase(std::remove_if(b.begin(), b.end(),
                         [](const ui::SheetButton& x) { return x.id == ui::kSheetHelpId || x.id == ui::kSheetApplyId; }),
          b.end());
  // The view makes the buttons as the sheet lays them out before it
  // opens: the read-only form's one Close button is laid out here.
  if (!editable) close_only();
}

// The button that stays is OK under the caption "Close", moved to where Cancel stood, so closing
// the read-only form reports the OK id. Without a Cancel button nothing changes.
void CManFilePropertySheet::close_only() {
  auto& b = buttons();
  auto cancel = std::find_if(b.begin(), b.end(), [](const ui::SheetButton& x) { return x.id == ui::kSheetCancelId; });
  if (cancel == b.end()) return;
  // Copied before the erase, which invalidates the iterator that the rectangle is reached through.
  const ui::Rect place = cancel->rect;
  b.erase(cancel);
  if (ui::SheetButton* ok = button(ui::kSheetOkId)) {
    ok->caption = "Close";
    ok->rect = place;
  }
}

// The order of the tests is the order of the tabs, whatever the mask. The general page receives
// the whole list, while the other pages work on the first item alone.
void CManFilePropertySheet::AddPages(const ManItemList* items, int bits) {
  if (items == nullptr || items->empty() || items->front() == nullptr) return;
  CManItem* first = items->front();
  if (bits & kManPropInfo) {
    info_page.SetItems(*items, 0);
    AddPage(info_page);
  }
  if (bits & kManPropInclude) {
    include_page.SetItem(first);
    AddPage(include_page);
  }
  if (bits & kManPropSetup) {
    auto* m = dynamic_cast<CManPrjMember*>(first);
    setup_page.SetPath(m != nullptr ? m->GetFullPath() : std::string());
    AddPage(setup_page);
  }
  if (bits & kManPropOutput) {
    output_page.SetItem(first);
    AddPage(output_page);
  }
  if (bits & kManPropFolder) {
    folder_page.SetItem(first);
    AddPage(folder_page);
  }
  if (bits & kManPropInput) {
    input_page.SetItem(first);
    AddPage(input_page);
  }
}

ManFilePropertyChoice ManChooseFileProperties(const ManItemList& selected) {
  ManFilePropertyChoice c;
  // The count is taken before nulls are dropped: a C file selected together with a null object
  // still gets the general page alone, not its usual three.
  if (selected.size() > 1) {
    for (CManItem* i : selected)
      if (i != nullptr) c.items.push_back(i);
    c.bits = c.items.empty() ? 0 : kManPropInfo;
  } else if (!selected.empty() && selected.front() != nullptr) {
    CManItem* item = selected.front();
    switch (ManPropertyKind(item)) {
      case kManKindC:
      case kManKindAsm:
      case kManKindCpp: c.bits = kManPropInfo | kManPropInclude | kManPropOutput; break;
      case kManKindConfigSource:
      case kManKindDependency:
      case kManKindWorkspace: c.bits = kManPropInfo, c.editable = 0; break;
      // The sheet for a project shows the load module of its current configuration, so the item
      // itself is swapped before it is stored below. With no project, configuration or load module
      // the choice stays empty.
      case kManKindTarget: {
        CManProject* p = ManGetOwningProject(item);
        CManConfig* config = p != nullptr ? p->GetCurrentConfig() : nullptr;
        CManPrjMember* target = config != nullptr ? config->GetLoadModule() : nullptr;
        if (target == nullptr) return {};
        item = target;
        c.bits = kManPropInfo | kManPropInput, c.editable = 0;
        break;
      }
      case kManKindSetupFile: c.bits = kManPropSetup, c.editable = 0; break;
      case kManKindFolder: {
        auto* f = dynamic_cast<ManFolderItem*>(item);
        c.bits = kManPropFolder;
        c.editable = f != nullptr && f->GetExtraValue() != 0 ? 1 : 0;
        break;
      }
      default: c.bits = kManPropInfo; break;
    }
    c.items.push_back(item);
  }
  if (c.items.empty()) return {};
  // Applied last so that a running build overrides the flag chosen above; it can clear the flag
  // but never set it.
  if (ManPropertyBuildRunning()) c.editable = 0;
  return c;
}

int ManShowFileProperties(const ManItemList& items, int bits, int editable) {
  ManRegisterPropertyTexts();
  CManFilePropertySheet sheet(editable);
  sheet.AddPages(&items, bits);
  if (sheet.GetPageCount() == 0) return 0;
  return ManRunDialog("CManFilePropertySheet", sheet.id(), sheet);
}

int ManRunFileProperties() {
  ManProjectPage* page = ManGetProjectPage();
  if (page == nullptr) return 0;
  // The selection taken once: a walk by "next selected" looks each item
  // up again.
  ManItemList selected;
  // An entry without an object may be pushed as null here; ManChooseFileProperties filters it out.
  for (ManTreeItem t : page->selected_items()) selected.push_back(page->item_object(t));
  const ManFilePropertyChoice c = ManChooseFileProperties(selected);
  if (c.items.empty()) return 0;
  return ManShowFileProperties(c.items, c.bits, c.editable);
}
