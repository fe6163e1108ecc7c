/*
 * Builds and edits the two trees of a project and keeps them in step with the application's list
 * of files, which owns the entries that the trees' records point to. LoadProject makes the roots
 * and folders, AddProjectFiles then fills them from the list, and ClearProject empties trees, list
 * and project together. RemoveSelected works on the tree that is shown and carries a removal over
 * to the other: a removed source takes its stack file along, a removed stack file leaves a mark on
 * its source. Since deleting an item can destroy its entry, whatever is needed later is copied
 * first.
 */
#include "analyzer/cinspect/bars/project_frame.h"

#include <algorithm>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/list_utils.h"
#include "common/srcgui/model/details_box.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/paths.h"

namespace cinspect {

using srcgui::kNoItem;
using srcgui::TreeItem;

namespace {

std::string str(int id) { return std::string(ui::text(id)); }

// The part of a tip text before its first newline, cut to 79 characters.
std::string tip_part(int id, size_t part) {
  std::string_view t = ui::text(id);
  // Each round drops one line; a tip with fewer lines gives an empty text. From "A\nB" part 1 is
  // "B" and part 2 is empty.
  for (size_t i = 0; i < part; ++i) {
    const size_t nl = t.find('\n');
    t = nl == std::string_view::npos ? std::string_view() : t.substr(nl + 1);
  }
  t = t.substr(0, t.find('\n'));
  return std::string(t.substr(0, 79));
}

// An entry answers to its path, compared by same_path, or to its exact name or title;
// RemoveSelected relies on the title to get from a stack file to its source.
bool names_entry(const CProjectFile& f, const std::string& name) {
  return same_path(f.path(), name) || f.name() == name || f.title() == name;
}

}  // namespace

CProjectFrm::CProjectFrm(CProjectBar& bar, ProjectHost& host)
    : CBarFrame(bar, {"BarState\\BS", "P_DblClkSince"}), host_(host), project_(host), stack_(host) {
  // Commands of the frame's own menu that have no work here.
  for (int id = ids::kFrameNoop1; id <= ids::kFrameNoop3; ++id) on_command(id, [] {});
}

void CProjectFrm::LoadProject(const std::string& name) {
  SelectTree(0);
  project_.LockRedraw(true);
  project_.insert_project(name, str(ids::kSourceFolder), str(ids::kHeaderFolder));
  project_.LockRedraw(false);
  stack_.LockRedraw(true);
  stack_.SetRoot(str(ids::kStackRoot) + "(" + name + ")");
  stack_.LockRedraw(false);
  strip_changed();
}

int CProjectFrm::ClearProject() {
  // The trees go first, because their records point to entries that clearing the file list
  // destroys.
  project_.Clear();
  stack_.Clear();
  if (host_.files != nullptr) host_.files->clear();
  if (CAnaProject* p = host_.project) {
    p->sources.clear();
    p->headers.clear();
    p->stack_files.clear();
    p->rp_stack_files.clear();
    p->database_files.clear();
    p->source_count = p->stack_count = p->header_count = 0;
    p->database_complete = 0;
    p->output_folder.clear();
    p->project_file.clear();
  }
  strip_changed();
  return 1;
}

void CProjectFrm::AddFile(CProjectFile* entry) {
  CTreeItemData record;
  record.entry = entry;
  if (entry->kind == kKindStack)
    stack_.AddEntry(record);
  else
    project_.AddEntry(record);
}

int CProjectFrm::AddProjectFiles() {
  if (host_.files == nullptr) return 1;
  const bool tavro = host_.project != nullptr && host_.project->tavro != 0;
  std::vector<std::string> shown, dropped;
  project_.tree().lock_redraw(true);
  stack_.tree().lock_redraw(true);
  // The loop advances by hand: erase destroys the entry and returns the next position, so the name
  // is saved before it and ++it is reached only for entries that stay.
  for (auto it = host_.files->begin(); it != host_.files->end();) {
    CProjectFile* e = it->get();
    if (e->kind == kKindStack && !tavro) {
      dropped.push_back(e->name());
      it = host_.files->erase(it);
      continue;
    }
    if (e->kind == kKindStack) shown.push_back(e->name());
    AddFile(e);
    ++it;
  }
  project_.tree().lock_redraw(false);
  stack_.tree().lock_redraw(false);
  // Without the tavro setting the project keeps no active stack files either; it is flagged as
  // modified here only if there were some to clear.
  if (!tavro && host_.project != nullptr && !host_.project->active_stack_list().empty()) {
    host_.project->active_stack_list().clear();
    host_.project->modified = true;
  }
  if (!shown.empty()) srcgui::MessageBoxWithDetails(srcgui::kBoxAsterisk, ui::text(ids::kStackFilesShown), shown, nullptr);
  if (!dropped.empty())
    srcgui::MessageBoxWithDetails(srcgui::kBoxAsterisk, ui::text(ids::kStackFilesDropped), dropped, nullptr);
  return 1;
}

void CProjectFrm::RemoveEntryByPath(const std::string& path) {
  for (TreeItem folder : {project_.source_folder(), project_.header_folder()})
    for (TreeItem c : project_.entries_of(folder)) {
      const CTreeItemData* r = project_.record(c);
      if (r != nullptr && r->entry != nullptr && same_path(r->entry->path(), path)) {
        project_.DeleteItem(c);
        // Only the first match goes, and r must not be used after the deletion; a path found in a
        // folder is not looked for among the stack files.
        return;
      }
    }
  CTreeItemData record;
  if (const TreeItem s = stack_.FindByPath(record, path); s != kNoItem) stack_.DeleteItem(s);
}

const CTreeItemData* CProjectFrm::FindItem(const std::string& name, int kind, TreeItem* item) const {
  // A generic lambda, as the two trees are of different classes. The first match wins, and the
  // pointer returned leads into that tree's records, so it is to be used before the item is
  // deleted.
  auto look = [&](const auto& tree, const std::vector<TreeItem>& entries) -> const CTreeItemData* {
    for (TreeItem c : entries) {
      const CTreeItemData* r = tree.record(c);
      if (r != nullptr && r->entry != nullptr && names_entry(*r->entry, name)) {
        if (item) *item = c;
        return r;
      }
    }
    return nullptr;
  };
  const CTreeItemData* found = nullptr;
  if (kind == kKindStack)
    found = look(stack_, stack_.tree().children(stack_.root()));
  else
    found = look(project_, project_.entries_of(kind == kKindHeader ? project_.header_folder() : project_.source_folder()));
  if (found == nullptr && item) *item = kNoItem;
  return found;
}

void CProjectFrm::remove_all_stack_entries() {
  // The items are collected before the first deletion, so the loop does not walk a list that it is
  // changing.
  const std::vector<TreeItem> all = stack_.tree().children(stack_.root());
  for (TreeItem c : all) stack_.DeleteItem(c);
}

void CProjectFrm::remove_folder_entries(TreeItem folder) {
  const std::vector<TreeItem> all = project_.entries_of(folder);
  for (TreeItem c : all) project_.DeleteItem(c);
}

void CProjectFrm::RemoveSelected() {
  auto ask = [](int id) { return ui::message_box(ui::text(id), ui::Icon::kQuestion, ui::Buttons::kYesNo) == ui::kYes; };
  if (shown_ == 1) {
    // Copies, not pointers: the titles are looked up after the items have been deleted.
    std::vector<CProjectFile> removed;
    if (stack_.tree().caret() == stack_.root() && stack_.root() != kNoItem) {
      if (!ask(ids::kRemoveFolderFiles)) return;
      for (TreeItem c : stack_.tree().children(stack_.root()))
        if (const CTreeItemData* r = stack_.record(c); r && r->entry) removed.push_back(*r->entry);
      remove_all_stack_entries();
    } else {
      // A non-zero answer asks for another round, and deleting the item is what moves the search
      // on; no item ends the loop.
      for (;;) {
        CTreeItemData record;
        TreeItem item = kNoItem;
        const int more = stack_.GetNextSelected(record, item);
        if (item == kNoItem) break;
        if (record.entry != nullptr) removed.push_back(*record.entry);
        stack_.DeleteItem(item);
        if (more == 0) break;
      }
    }
    std::vector<std::string> names;
    for (const CProjectFile& s : removed) {
      TreeItem source = kNoItem;
      if (const CTreeItemData* r = FindItem(s.title(), kKindSource, &source); r != nullptr && r->entry != nullptr) {
        // The refresh leaves this source's stack file out from now on.
        project_.set_stack_mark(source, kStackFileRemoved);
        names.push_back(r->entry->name());
      }
    }
    if (!names.empty()) srcgui::MessageBoxWithDetails(srcgui::kBoxAsterisk, ui::text(ids::kStackMarksCleared), names, nullptr);
    return;
  }
  const TreeItem caret = project_.tree().caret();
  if (caret != kNoItem && caret == project_.header_folder()) {
    if (ask(ids::kRemoveFolderFiles)) remove_folder_entries(project_.header_folder());
    return;
  }
  if (caret != kNoItem && caret == project_.source_folder()) {
    if (!ask(ids::kRemoveFolderFiles)) return;
    remove_folder_entries(project_.source_folder());
    // Emptying the source folder empties the stack tree too, as stack files go with their sources;
    // the header folder above leaves it alone.
    remove_all_stack_entries();
    return;
  }
  if (caret != kNoItem && caret == project_.root()) {
    if (!ask(ids::kRemoveAllFiles)) return;
    remove_folder_entries(project_.source_folder());
    remove_folder_entries(project_.header_folder());
    remove_all_stack_entries();
    return;
  }
  std::vector<std::string> stack_paths;
  for (;;) {
    CTreeItemData record;
    int kind = 0;
    TreeItem item = kNoItem;
    const int more = project_.GetNextSelected(record, kind, item);
    if (item == kNoItem) break;
    std::string stack_name;
    // The name is taken while the entry still exists: main.c gives main.stk. For headers and files
    // of other kinds it stays empty, and no stack file is taken along.
    if ((kind == kKindNone || kind == kKindSource) && record.entry != nullptr)
      stack_name = ReplaceExtension(record.entry->name(), "stk");
    project_.DeleteItem(item);
    if (!stack_name.empty()) {
      if (const CTreeItemData* s = FindItem(stack_name, kKindStack); s != nullptr && s->entry != nullptr) {
        // A copy, since removing the entry could leave a reference to its own path dangling.
        const std::string path = s->entry->path();
        RemoveEntryByPath(path);
        stack_paths.push_back(path);
      }
    }
    if (more == 0) break;
  }
  if (!stack_paths.empty())
    srcgui::MessageBoxWithDetails(srcgui::kBoxAsterisk, ui::text(ids::kStackFilesOfRemoved), stack_paths,
                                  host_.removed_stack_word);
}

void CProjectFrm::SelectTree(int index) {
  shown_ = index == 1 ? 1 : 0;
  if (on_tree_selected) on_tree_selected(shown_);
  strip_changed();
}

void CProjectFrm::ShowStackTab(bool hide) {
  if (hide) {
    const std::vector<TreeItem> all = stack_.tree().children(stack_.root());
    for (TreeItem c : all) stack_.tree().remove(c);
  }
  // Hiding empties the tree on each call, but the strip is told only when the state changes;
  // showing the tab again does not bring the items back.
  if (hide != stack_tab_hidden_) {
    stack_tab_hidden_ = hide;
    strip_changed();
  }
}

std::optional<CProjectFile> CProjectFrm::GetSelectedFile() const {
  // Set by the last context menu and kept until the next one. The project file is returned without
  // the check for readability that other entries get below.
  if (root_targeted_) {
    if (host_.project == nullptr) return std::nullopt;
    return CProjectFile(host_.project->project_file, kKindProject);
  }
  const CTreeItemData* r = nullptr;
  if (shown_ == 0)
    r = project_.record(project_.tree().caret());
  else
    r = stack_.record(stack_.tree().caret());
  if (r == nullptr || r->entry == nullptr) return std::nullopt;
  if (plat::input_state(r->entry->path()) != plat::InputState::kReadable) return std::nullopt;
  return *r->entry;
}

void CProjectFrm::OpenSelected() {
  const CTreeItemData* r = shown_ == 0 ? project_.record(project_.tree().caret()) : stack_.record(stack_.tree().caret());
  if (r != nullptr && r->entry != nullptr && host_.open_source) host_.open_source(r->entry->path(), 1, 0);
}

int CProjectFrm::hit_test(srcgui::Point p, srcgui::Size size) const {
  if (p.y < size.cy - kTabStripHeight) return 0;
  const int x = p.x - kFirstTabLeft;
  // With a client height of 300 the strip starts at y 282; x 5 to 57 is tab 1, 58 to 110 tab 2,
  // and 111 onwards neither.
  if (x < 0) return -1;
  if (x < 2 * kTabWidth) return x / kTabWidth + 1;
  return -1;
}

bool CProjectFrm::left_press(srcgui::Point p) {
  const int code = HitTest(p);
  if (code == 1 || code == 2) {
    // A press on the tab already shown, or on the stack tab while it is hidden, changes nothing
    // but still counts as handled.
    if (code - 1 != shown_ && !(code == 2 && stack_tab_hidden_)) SelectTree(code - 1);
    return true;
  }
  return false;
}

std::optional<CProjectFrm::Tip> CProjectFrm::tool_tip(srcgui::Point p) const {
  if (p.x < 0 || p.y < 0 || p.x >= client_size.cx || p.y >= client_size.cy) return std::nullopt;
  int tab = HitTest(p);
  // Above the strip the shown tree lends its tip: index 0 stands for tab 1, index 1 for tab 2.
  if (tab == 0) tab = shown_ + 1;
  if (tab == 1) return Tip{ids::kProjectTree, tip_part(ids::kProjectTabTip, 0)};
  if (tab == 2 && !stack_tab_hidden_) return Tip{ids::kStackTree, tip_part(ids::kStackTabTip, ids::kStackTree - 5013)};
  return std::nullopt;
}

CProjectCtrl::MenuFlags CProjectFrm::open_context_menu() {
  root_targeted_ = false;
  if (host_.file_selected != nullptr) *host_.file_selected = false;
  const CProjectCtrl::MenuFlags f = project_.context_menu();
  root_targeted_ = f.root_targeted;
  if (host_.file_selected != nullptr) *host_.file_selected = f.file_selected;
  return f;
}

bool CProjectFrm::alternative_tabs() const {
  return host_.project != nullptr && host_.project->family == 1 && host_.project->rp == 1;
}

CProjectBar::CProjectBar(ProjectHost& host)
    : CResizeBar(ids::kProjectBar, {"BarSize", "ProjectBarSize"}), frame_(*this, host) {}

}  // namespace cinspect
