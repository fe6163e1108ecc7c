/*
 * Keeps a configuration combo, a project tree and a row of option pages in step with one set of
 * working copies. A combo change picks projects, rebuild_tree lays them out, and selection_changed
 * flattens the selection to leaves, derives a class mask, swaps the pages and hands the result to
 * work_ before the pages load. items_ maps projects and their files to tree items and must follow
 * each insertion and deletion. Page edits collect in work_ until OnApply commits them. Steps that
 * would take the selection off a page ask pages_let_go first, so that a refused entry stays where
 * it was typed.
 */
#include "ide/manager/project_settings/sheet/prj_set.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <unordered_set>

#include "common/ui/model/resources.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/item.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"
#include "ide/manager/projectwindow/dialogs/project_dialogs.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/project_settings/pages/common/option_text_display.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/project_page.h"

namespace {

constexpr uint32_t kMsgOutOfMemory = 8013;  // E4002W

// The item choice's title: the last entry's text without its "...".
std::string several_configs_caption(const std::string& entry) {
  // The test is > 3, so an entry that is only "..." is kept whole instead of giving an empty
  // title; "Several..." gives "Several".
  return entry.size() > 3 && entry.compare(entry.size() - 3, 3, "...") == 0 ? entry.substr(0, entry.size() - 3)
                                                                             : entry;
}

// Names that differ only in case count as equal, both for finding a folder and for sorting.
int icompare(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()); }

// Image 0 marks a project, whose data is no member, so it has to be ruled out before the unchecked
// downcast.
CManPrjMember* member_of(MstItem item) {
  return item != nullptr && item->image != 0 ? static_cast<CManPrjMember*>(static_cast<CManItem*>(item->data))
                                             : nullptr;
}

inline constexpr ui::Translation kTemplateTexts[] = {
    {"Project settings", "ﾌﾟﾛｼﾞｪｸﾄの設定"},
    {"Settings &for:", "設定の対象(&:)"},
    {"&Apply", "適用(&A)"},
};

// The CPU series' tool-option sheet is the one of this dialog: the slot
// that makes it gives a new sheet, the one that shows it shows one alone.
const bool kSeriesSlotsLent = [] {
  // The slots are filled while this file's statics are initialized; the bool only gives the code a
  // place to run. The texts are registered later, when a slot is called.
  ManSeriesWindows& w = ManSeriesWindowSlots();
  w.tool_option_sheet = [] {
    // The buttons it shares with the dialog ("Cancel", "&Apply").
    ManRegisterDialogTexts();
    ManRegisterPrjSetTexts();
    return ManRunToolOptionSheet();
  };
  w.new_tool_option_sheet = []() -> std::unique_ptr<ManWindowObject> { return ManNewToolOptionSheet(); };
  return true;
}();

}  // namespace

void ManRegisterPrjSetTexts() {
  // A function-local static runs its initializer on the first call only, even when several threads
  // arrive together.
  static const bool once = [] {
    ui::register_translations(kTemplateTexts);
    return true;
  }();
  (void)once;
}

// Several images share a class: 1 and 2 are the two states of a folder that OnItemExpanded swaps,
// so a class test holds in both. The classes are or-ed into the selection mask, where the 0 of an
// unlisted image adds nothing.
uint32_t ManPrjSetClassOfImage(int image) {
  switch (image) {
    case 0: return kPrjSetClassProject;
    case 1:
    case 2: return kPrjSetClassFolder;
    case 3: case 11: case 28: case 29: return kPrjSetClassC;
    case 14: case 15: case 30: case 31: return kPrjSetClassCpp;
    case 4: case 12: case 32: case 33: return kPrjSetClassAsm;
    case 8: case 35: return kPrjSetClassObject;
    case 7: case 34: return kPrjSetClassLibrary;
    case 9: case 36: return kPrjSetClassRelocatable;
    case 6: return kPrjSetClassConfigSource;
    default: return 0;
  }
}

// Gives one image per kind, which ManPrjSetClassOfImage maps back to its class: a C file gets 3,
// and 3 is kPrjSetClassC. The -1 of other kinds maps to class 0.
int ManPrjSetImageOfKind(int kind) {
  switch (kind) {
    case kManKindTarget: return 0;
    case kManKindFolder: return 1;
    case kManKindC: return 3;
    case kManKindCpp: return 14;
    case kManKindAsm: return 4;
    case kManKindObject: return 8;
    case kManKindLibrary: return 7;
    case kManKindRelocatable: return 9;
    case kManKindConfigSource: return 6;
    default: return -1;
  }
}

// work_ receives this object while the members declared after it, such as tree_ and sheet_, are
// not constructed yet, so it must not call back from its own constructor.
CManGuiPrjSet::CManGuiPrjSet(CManWorkspace* workspace, bool from_tree) : workspace_(workspace), work_(this) {
  ManProjectPage* page = ManGetProjectPage();
  // The focus is read here, before the dialog has a window that could take it; take_over_selection
  // uses the answer later.
  page_focus_ = page != nullptr && (from_tree || page->has_focus() != 0);
  // Room for a fifth more than the projects plus one, in integers: 10 projects reserve 13, none
  // reserves 1. The files go into the same map and let it grow.
  if (workspace_ != nullptr) items_.reserve(static_cast<size_t>(workspace_->GetProjectCount()) * 6 / 5 + 1);
}

// OnDestroy does nothing here if the window's end already called it. The sheet goes while all
// members still live, because it holds this object as its owner and its pages are bound to work_'s
// records.
CManGuiPrjSet::~CManGuiPrjSet() {
  OnDestroy();
  sheet_.reset();
}

bool CManGuiPrjSet::IsDebugging() const { return ManGetHost().debug_session_running() != 0; }

std::string CManGuiPrjSet::ExpandOptionText(const std::string& text) {
  // The call below needs its leading ::, since inside the class the plain name finds this member
  // first.
  std::string out;
  ::ExpandOptionText(workspace_, work_, text, out);
  return out;
}

// Uses find because [] would add a null entry for each object asked about. rebuild_tree reads a
// null result as "not shown yet".
MstItem CManGuiPrjSet::ItemOf(const CManItem* object) const {
  auto it = items_.find(object);
  return it == items_.end() ? nullptr : it->second;
}

// The steps build on each other: the pages are bound to the records before the sheet opens,
// work_.Build comes before an entry is looked up, and the tree has items only after show_config_of
// has chosen one.
bool CManGuiPrjSet::OnInitDialog() {
  // The series makes the sheet; one that makes none falls back to this
  // series' own.
  std::unique_ptr<ManWindowObject> made = ManGetCpuSeries().CreateToolOptionSheet();
  // Ownership moves only after the cast succeeded. Otherwise made keeps the object and destroys
  // it, and the fallback sheet is used.
  if (auto* sheet = dynamic_cast<CManGuiTolOpt*>(made.get())) {
    made.release();
    sheet_.reset(sheet);
  } else {
    sheet_ = ManNewToolOptionSheet();
  }
  if (!sheet_) {
    ManMessageBox(kMsgOutOfMemory);
    return false;
  }
  sheet_->SetOwner(this);
  for (int code = 0; code < kManPageCount; ++code)
    if (CManGuiToolPage* p = sheet_->GetPageOfCode(code)) p->BindRecords(work_.Records());
  sheet_->Open();
  ClearPendingChanges();
  work_.Build(workspace_);
  // take_over_selection may return false after it has already switched the combo; show_config_of
  // then chooses again, for the active project.
  if (!take_over_selection() && workspace_ != nullptr) {
    CManProject* active = workspace_->GetActiveProject();
    show_config_of(active);
    // The active project has an item only if the chosen entry contains it; otherwise the selection
    // is left as it is.
    if (MstItem item = ItemOf(active)) {
      tree_.DeselectAll();
      tree_.AddToSelection(item);
      tree_.SetAnchor(item);
      tree_.SelectCaret(item, kMstByProgram, 0);
      selection_changed();
    }
  }
  changed();
  return true;
}

void CManGuiPrjSet::show_config_of(CManProject* project) {
  // The first entry that begins with the name of the project's active
  // configuration (the first entry when none does).
  const std::string name = ManPrjSetConfigKey(project != nullptr ? project->GetCurrentConfigName() : std::string());
  // The comparison is a prefix test, so "Debug" also accepts "Debug2" if that comes first, and an
  // empty name accepts entry 0. With no entries at all, OnComboChanged refuses index 0 by its
  // range test.
  int index = 0;
  for (size_t i = 0; i < combo().size(); ++i)
    if (combo()[i].text.compare(0, name.size(), name) == 0) {
      index = static_cast<int>(i);
      break;
    }
  OnComboChanged(index);
}

// Goes over the page's selection twice: the first pass finds a project whose configuration is to
// be shown, because items exist only once the combo has built the tree, and the second maps each
// object to its item. False leaves the selection to OnInitDialog.
bool CManGuiPrjSet::take_over_selection() {
  validated_ = 0;
  ManProjectPage* page = ManGetProjectPage();
  if (!page_focus_ || page == nullptr) return false;
  const std::vector<ManTreeItem> selected = page->selected_items();
  // A dynamic_cast of null gives null, so an item without an object ends up as kind 0 here.
  auto kind_of = [](CManItem* object) {
    if (dynamic_cast<CManProject*>(object) != nullptr) return static_cast<int>(kManKindTarget);
    auto* m = dynamic_cast<CManPrjMember*>(object);
    return m != nullptr ? m->GetKind() : 0;
  };
  auto project_of = [](CManItem* object) -> CManProject* {
    if (auto* p = dynamic_cast<CManProject*>(object)) return p;
    return dynamic_cast<CManProject*>(object != nullptr ? object->GetOwner() : nullptr);
  };
  CManProject* first = nullptr;
  for (ManTreeItem t : selected) {
    CManItem* object = page->item_object(t);
    const int k = kind_of(object);
    if (k == kManKindC || k == kManKindCpp || k == kManKindAsm || k == kManKindTarget || k == kManKindObject ||
        k == kManKindRelocatable || k == kManKindLibrary || k == kManKindFolder) {
      first = project_of(object);
      // An object whose owner is not a project gives null, and the search goes on with the next
      // one.
      if (first != nullptr) break;
    }
  }
  if (first == nullptr) return false;
  show_config_of(first);
  tree_.DeselectAll();
  MstItem last = nullptr;
  for (ManTreeItem t : selected) {
    CManItem* object = page->item_object(t);
    const int k = kind_of(object);
    MstItem item = nullptr;
    if (k == kManKindTarget) {
      // The window's project item carries the project's name entry.
      item = ItemOf(project_of(object));
    } else if (k == kManKindFolder) {
      if (MstItem top = ItemOf(project_of(object))) {
        std::string path;
        // Names "src" and "sub" give "src\sub\"; find_folder skips the empty part after the last
        // backslash. With create false, a folder that this tree lacks is not added.
        for (const std::string& n : page->folder_names(t, true)) path += n + "\\";
        item = find_folder(top, path, false);
      }
    } else if (k == kManKindC || k == kManKindCpp || k == kManKindAsm || k == kManKindObject ||
               k == kManKindRelocatable || k == kManKindLibrary) {
      item = ItemOf(object);
    }
    // Objects outside the chosen configuration have no item and drop out; last keeps naming the
    // latest one that was found.
    if (item == nullptr) continue;
    tree_.AddToSelection(item);
    tree_.SetFirstVisible(item);
    last = item;
  }
  validated_ = 0;
  if (last == nullptr) return false;
  tree_.SetAnchor(last);
  tree_.SelectCaret(last, kMstByProgram, 0);
  selection_changed();
  return true;
}

// Stops at the first page that refuses, so the pages after it are not asked. A missing sheet or
// page counts as agreeing. On false the callers keep the old selection.
bool CManGuiPrjSet::pages_let_go() {
  if (!sheet_) return true;
  for (CManGuiToolPage* p : {sheet_->GetAssemblerPage(), sheet_->GetLinkerPage(), sheet_->GetCompilerPage(),
                             sheet_->GetDebugPage()})
    if (p != nullptr && p->CommitPendingEntries() == 0) return false;
  return true;
}

void CManGuiPrjSet::OnComboChanged(int s) {
  const int c = static_cast<int>(combo().size());
  if (s < 0 || s >= c) return;
  const std::string& text = work_.ComboEntries()[static_cast<size_t>(s)].text;
  // The code expects the configuration names first, then the "all" entry, then the "several"
  // entry. With c = 5 the names are 0 to 2, "all" is 3 and "several" is 4; with c = 3 there are
  // two names and "all" at 2.
  const bool several = work_.ComboEntries()[static_cast<size_t>(s)].kind == kPrjSetComboSeveral && c > 3 && s == c - 1;
  // An entry already applied needs no work, except "several", which asks again because its set can
  // change.
  if (s == applied_ && !several) return;
  if (!pages_let_go()) {
    // validated_ is the index the pages last agreed to leave for, so the shown entry returns
    // there.
    combo_sel_ = validated_;
    changed();
    return;
  }
  validated_ = s;
  combo_sel_ = s;
  std::vector<CManProject*> projects;
  if (several) {
    std::vector<std::string> names;
    for (int i = 0; i < c - 2; ++i) names.push_back(work_.ComboEntries()[static_cast<size_t>(i)].text);
    CManGuiSelectItems choice(names, several_configs_caption(text));
    choice.OnInitDialog();
    // An empty choice counts as a cancel. The combo returns to applied_, the entry the tree still
    // shows; chosen_ and the tree have not been touched yet.
    if (ManRunDialog(kItemChoiceClass, man_select_ids::kDialog, choice) != kManAnswerOk || choice.result.empty()) {
      combo_sel_ = applied_;
      changed();
      return;
    }
    chosen_.clear();
    ComboEntry& entry = work_.ComboEntries().back();
    entry.projects.clear();
    // A project with more than one chosen configuration is listed once, where it first comes up:
    // {A, B} and {B, C} give A, B, C.
    std::unordered_set<CManProject*> in;
    for (const std::string& name : choice.result)
      for (int i = 0; i < c - 2; ++i) {
        const ComboEntry& e = work_.ComboEntries()[static_cast<size_t>(i)];
        if (e.text != name) continue;
        chosen_.push_back(name);
        for (CManProject* p : e.projects)
          if (in.insert(p).second) entry.projects.push_back(p);
        break;
      }
    projects = entry.projects;
  } else if (work_.ComboEntries()[static_cast<size_t>(s)].kind == kPrjSetComboAll &&
             ((c > 3 && s == c - 2) || (c == 3 && s == 2))) {
    chosen_.clear();
    // "All" stands for each name before it: at s = 3 these are entries 0, 1 and 2.
    for (int i = 0; i < s; ++i) chosen_.push_back(work_.ComboEntries()[static_cast<size_t>(i)].text);
    projects = work_.ComboEntries()[static_cast<size_t>(s)].projects;
  } else {
    chosen_ = {text};
    projects = work_.ComboEntries()[static_cast<size_t>(s)].projects;
  }
  // chosen_ must be complete by now, because rebuild_tree ends in selection_changed, which passes
  // it to work_.Select.
  rebuild_tree(projects);
  applied_ = s;
  changed();
}

// Goes down one path part at a time. An empty path gives start itself, and a part that is neither
// found nor created gives null. Doubled or trailing backslashes only produce empty parts, which
// are skipped.
MstItem CManGuiPrjSet::find_folder(MstItem start, const std::string& path, bool create) {
  MstItem current = start;
  size_t from = 0;
  while (current != nullptr && from < path.size()) {
    size_t end = path.find('\\', from);
    // A last part without a backslash runs to the end: for "abc" end is 3 and from becomes 4,
    // which the loop's < test accepts as finished.
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(from, end - from);
    from = end + 1;
    if (part.empty()) continue;
    MstItem found = nullptr;
    for (MstItem c = tree_.GetChildItem(current); c != nullptr; c = tree_.GetNextSiblingItem(c))
      if (ManPrjSetClassOfImage(c->image) == kPrjSetClassFolder && icompare(c->text, part) == 0) {
        found = c;
        break;
      }
    if (found == nullptr && create) {
      // The folder object is the project window's: a folder the window
      // does not show is none of the project's.
      ManProjectPage* page = ManGetProjectPage();
      auto* object = static_cast<CManItem*>(current->data);
      ManTreeItem window_item = nullptr;
      // The image decides the cast: only image 0 holds a project, the other items hold members.
      if (page != nullptr && current->image == 0)
        window_item = static_cast<CManProject*>(object)->GetTreeItem();
      else if (page != nullptr && object != nullptr)
        window_item = static_cast<CManPrjMember*>(object)->GetTreeItem();
      CManItem* folder = nullptr;
      for (ManTreeItem t = window_item != nullptr ? page->child_item(window_item) : nullptr; t != nullptr;
           t = page->next_sibling_item(t)) {
        auto* m = dynamic_cast<CManPrjMember*>(page->item_object(t));
        if (m != nullptr && m->GetKind() == kManKindFolder && icompare(page->item_text(t, 0), part) == 0) {
          folder = m;
          break;
        }
      }
      if (folder != nullptr) {
        // Starts as image 1, the collapsed folder. The item is not entered in items_, so folders
        // are found by their path and not through ItemOf.
        found = tree_.InsertItem(part, 1, folder, current);
        sort_children(current);
      }
    }
    current = found;
  }
  return current;
}

void CManGuiPrjSet::sort_children(MstItem item) {
  if (item == nullptr) return;
  tree_.SortChildren(item, [](MstItem a, MstItem b) {
    CManPrjMember* x = member_of(a);
    CManPrjMember* y = member_of(b);
    if (x == nullptr || y == nullptr) return 0;
    // Folders come before files whatever their names. Files of equal name are ordered by stored
    // path, so that two "main.c" from different directories keep a fixed order; folders are
    // compared by name alone.
    const bool fx = x->GetKind() == kManKindFolder, fy = y->GetKind() == kManKindFolder;
    if (fx != fy) return fx ? -1 : 1;
    int c = icompare(x->GetName(), y->GetName());
    if (c != 0 || fx) return c;
    return icompare(x->GetStoredPath(), y->GetStoredPath());
  });
}

// Items of projects already shown are reused as they stand, with their folders and files; missing
// projects are inserted and filled, and roots no longer wanted are deleted at the end.
void CManGuiPrjSet::rebuild_tree(const std::vector<CManProject*>& projects) {
  // The tree only inserts after an item: a project that must come first
  // while others are shown makes the top level be laid out again, keeping
  // the selection by the objects it names.
  std::vector<const CManItem*> keep;
  if (!projects.empty() && ItemOf(projects.front()) == nullptr && tree_.GetRootItem() != nullptr) {
    for (MstItem s : tree_.SelectionList()) keep.push_back(static_cast<const CManItem*>(s->data));
    tree_.DeleteAllItems();
    // The map must be emptied together with the tree, or ItemOf would hand out deleted items.
    items_.clear();
  }
  // Starts with each root; the wanted projects take themselves out below, and what remains is
  // deleted.
  std::unordered_set<MstItem> leftover;
  for (MstItem t = tree_.GetRootItem(); t != nullptr; t = tree_.GetNextSiblingItem(t)) leftover.insert(t);
  ManProjectPage* page = ManGetProjectPage();
  CManProject* before = nullptr;
  for (CManProject* p : projects) {
    MstItem item = ItemOf(p);
    if (item == nullptr) {
      // A new project goes right after the one handled before it. The null case arises only for
      // the first project, and then the tree is empty because of the clearing above.
      item = tree_.InsertItem(p->GetName(), 0, p, nullptr, before != nullptr ? ItemOf(before) : nullptr);
      items_[p] = item;
      // Each folder's children are sorted once, after the last member went
      // in: members of two folders in turn would sort them again and again.
      std::string last_path;
      MstItem last_folder = item;
      std::vector<MstItem> filled;
      std::unordered_set<MstItem> seen;
      bool first = true;
      // The loop has no step of its own: GetNextNamedMember moves pos on, so the continues below
      // still advance.
      for (ManPos pos = p->GetMemberListHead(); pos != nullptr;) {
        CManPrjMember* m = p->GetNextNamedMember(pos);
        if (m == nullptr) continue;
        const int kind = m->GetKind();
        // Not members the settings edit: the kernel's objects and the
        // configuration sources, and what the model keeps as members
        // beside the files (folders, the target, set-ups, dependencies).
        if (kind == kManKindKernelObject || kind == kManKindConfigSource || kind == kManKindFolder ||
            kind == kManKindTarget || kind == kManKindDependency || kind == kManKindSetupFile)
          continue;
        std::string path;
        if (page != nullptr && m->GetTreeItem() != nullptr)
          for (const std::string& n : page->folder_names(m->GetTreeItem(), false)) path += n + "\\";
        // A run of members with the same path looks its folder up only once.
        if (first || icompare(path, last_path) != 0) {
          last_folder = find_folder(item, path, true);
          // Where the folder cannot be made, the file goes directly under its project instead of
          // being lost, and so do the members with the same path that follow it.
          if (last_folder == nullptr) last_folder = item;
          last_path = path;
          first = false;
        }
        // seen removes repeats, since a folder can come up again after others; filled holds each
        // folder once for the sorting below.
        if (seen.insert(last_folder).second) filled.push_back(last_folder);
        MstItem leaf = tree_.InsertItem(m->GetName(), ManPrjSetImageOfKind(kind), m, last_folder);
        items_[m] = leaf;
      }
      for (MstItem f : filled) sort_children(f);
    }
    leftover.erase(item);
    before = p;
  }
  // The walk has to come before DeleteItem, because it reads the data and children of the items
  // about to go. Without it items_ would keep pointers to deleted items.
  for (MstItem t : leftover) {
    std::vector<MstItem> stack{t};
    while (!stack.empty()) {
      MstItem x = stack.back();
      stack.pop_back();
      items_.erase(static_cast<const CManItem*>(x->data));
      for (MstItem c = tree_.GetChildItem(x); c != nullptr; c = tree_.GetNextSiblingItem(c)) stack.push_back(c);
    }
    tree_.DeleteItem(t);
  }
  // keep is empty unless the tree was cleared above. Objects that have no item now are passed
  // over.
  for (const CManItem* o : keep)
    if (MstItem t = ItemOf(o)) tree_.AddToSelection(t);
  if (!keep.empty() && tree_.GetSelectedCount() > 0) {
    MstItem last = tree_.SelectionList().back();
    tree_.SetAnchor(last);
    tree_.SelectCaret(last, kMstByProgram, 0);
  }
  // The deletions may have taken the whole selection; the first project then stands in, so that
  // the pages have something to edit.
  if (tree_.GetSelectedCount() == 0 && tree_.GetRootItem() != nullptr) {
    MstItem first = tree_.GetRootItem();
    tree_.AddToSelection(first);
    tree_.SetAnchor(first);
    tree_.SelectCaret(first, kMstByProgram, 0);
  }
  // Needed even if the tree stayed the same, as the chosen configurations may have changed.
  selection_changed();
}

// The expand button leaves the selection alone, so the pages are not asked for it. For any other
// press a refusal sets the tree's veto.
void CManGuiPrjSet::OnTreeLButtonDown(MstItem hit, int modifiers, bool on_button) {
  if (!on_button && !pages_let_go()) tree_.SetVeto(true);
  if (on_button) {
    tree_.Expand(hit, kMstToggle);
    changed();
    return;
  }
  // Read before the press is handed on, so the test below does not depend on what the tree does
  // with its veto.
  const bool vetoed = tree_.GetVeto();
  tree_.OnLeftButtonDown(hit, modifiers);
  if (!vetoed) selection_changed();
  changed();
}

// Unlike a press, a key refused by a page never reaches the tree.
void CManGuiPrjSet::OnTreeArrowKey(bool down, int modifiers) {
  if (!pages_let_go()) return;
  tree_.OnArrowKey(down, modifiers);
  selection_changed();
  changed();
}

bool CManGuiPrjSet::OnTreeKeyDown(int key, int modifiers) {
  // Only the three held together make a chord; the copies are pasted by
  // the working set, which refreshes the pages it touched.
  chord_held_ = (modifiers & (kMstCtrl | kMstShift | kPrjSetAlt)) == (kMstCtrl | kMstShift | kPrjSetAlt);
  if (!chord_held_ || key < 'A' || key > 'Z') return false;
  // The flag stays set during OnChord so that ChordKeysHeld can answer true to work_, and is
  // cleared afterwards so that no later question finds an old chord.
  const bool taken = work_.OnChord(static_cast<char>(key)) != 0;
  chord_held_ = false;
  changed();
  return taken;
}

void CManGuiPrjSet::OnItemExpanded(MstItem item, bool expanded) {
  if (item == nullptr || item->image == 0) return;
  // Other classes keep their image, since 1 or 2 would turn them into folders for
  // ManPrjSetClassOfImage.
  if (ManPrjSetClassOfImage(item->image) == kPrjSetClassFolder) item->image = expanded ? 2 : 1;
}

// Items selected directly become leaves first, then the contents of selected folders. The set in
// keeps a file that was selected both by itself and through its folder from counting twice.
void CManGuiPrjSet::selection_changed() {
  leaves_.clear();
  std::vector<MstItem> folders;
  std::unordered_set<MstItem> in;
  for (MstItem s : tree_.SelectionList()) {
    // A project is not opened up: it stays a leaf, so its own settings are edited and not those of
    // its files. A folder without children also becomes a leaf and is filtered out by its class
    // later.
    if (tree_.ItemHasChildren(s) && s->image != 0) {
      folders.push_back(s);
    } else if (in.insert(s).second) {
      leaves_.push_back(s);
    }
  }
  for (MstItem f : folders) {
    std::vector<MstItem> stack{f};
    while (!stack.empty()) {
      MstItem x = stack.back();
      stack.pop_back();
      if (!tree_.ItemHasChildren(x)) {
        if (in.insert(x).second) leaves_.push_back(x);
        continue;
      }
      // Children pushed in reverse so that they come off in child order.
      std::vector<MstItem> kids;
      for (MstItem c = tree_.GetChildItem(x); c != nullptr; c = tree_.GetNextSiblingItem(c)) kids.push_back(c);
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
  }
  constexpr uint32_t kTaken = kPrjSetClassProject | kPrjSetClassC | kPrjSetClassCpp | kPrjSetClassAsm | kPrjSetClassObject | kPrjSetClassLibrary |
                              kPrjSetClassRelocatable | kPrjSetClassConfigSource;
  constexpr uint32_t kAll = kPrjSetClassProject | kPrjSetClassC | kPrjSetClassAsm;
  uint32_t mask = 0;
  for (MstItem l : leaves_) {
    mask |= ManPrjSetClassOfImage(l->image) & kTaken;
    // Once project, C and assembler are all in the mask, no branch of set_pages matches any more,
    // whatever else is selected, so the scan can stop.
    if ((mask & kAll) == kAll) break;
  }
  single_project_ = nullptr;
  if (leaves_.size() == 1 && leaves_.front()->image == 0)
    single_project_ = static_cast<CManProject*>(static_cast<CManItem*>(leaves_.front()->data));
  // Moving between two C files leaves the row of pages alone. mask_known_ makes the first run
  // count, when a mask of 0 would equal the initial mask_.
  if (!mask_known_ || mask != mask_) {
    set_pages(mask);
    mask_ = mask;
    mask_known_ = true;
  }
  std::vector<ManPrjSetLeaf> leaves;
  leaves.reserve(leaves_.size());
  for (MstItem l : leaves_) {
    const uint32_t c = ManPrjSetClassOfImage(l->image);
    if (c == kPrjSetClassFolder) continue;
    // The owning project is the root above the leaf. A project leaf is its own root and is passed
    // with a null member.
    MstItem top = l;
    while (tree_.GetParentItem(top) != nullptr) top = tree_.GetParentItem(top);
    auto* project = static_cast<CManProject*>(static_cast<CManItem*>(top->data));
    leaves.push_back({c, project, l->image == 0 ? nullptr : member_of(l)});
  }
  // The selection must reach work_ before the pages load, because they are bound to its records.
  work_.Select(std::move(leaves), mask_, chosen_);
  load_pages();
}

std::vector<CManItem*> CManGuiPrjSet::SelectedObjects() const {
  std::vector<CManItem*> out;
  out.reserve(leaves_.size());
  for (MstItem l : leaves_)
    if (ManPrjSetClassOfImage(l->image) != kPrjSetClassFolder) out.push_back(static_cast<CManItem*>(l->data));
  return out;
}

// One class beside the project's is enough for the member level, even with projects selected too.
// An empty selection has mask 0 and also gives the member level.
int CManGuiPrjSet::level() const {
  if (mask_ != kPrjSetClassProject) return kManLevelMembers;
  return leaves_.size() == 1 ? kManLevelOneProject : kManLevelProjects;
}

// The first page stays in each case; the others are taken off from the end and added to suit the
// mask. Projects alone get the full row, C or C++ with or without a project the compiler page,
// assembler likewise its own, and C together with assembler nothing more.
void CManGuiPrjSet::set_pages(uint32_t mask) {
  if (!sheet_) return;
  CManGuiToolPage* active = sheet_->GetActivePage();
  while (sheet_->GetPageCount() > 1) sheet_->RemovePage(sheet_->GetPageCount() - 1);
  if (mask == kPrjSetClassProject) {
    for (int code = kManPageMcu; code < kManPageCount; ++code) sheet_->AddPage(*sheet_->GetPageOfCode(code));
  } else if ((mask & ~(kPrjSetClassProject | kPrjSetClassC | kPrjSetClassCpp)) == 0) {
    sheet_->AddPage(*sheet_->GetCompilerPage());
  } else if ((mask & ~(kPrjSetClassProject | kPrjSetClassAsm)) == 0) {
    sheet_->AddPage(*sheet_->GetAssemblerPage());
  }
  if (active != nullptr && sheet_->GetActivePage() != active) sheet_->SetActivePage(active);
}

std::vector<int> CManGuiPrjSet::PageCodes() const {
  std::vector<int> codes;
  if (sheet_)
    for (int i = 0; i < sheet_->GetPageCount(); ++i) codes.push_back(sheet_->GetPage(i).page_code());
  return codes;
}

void CManGuiPrjSet::load_pages() {
  if (!sheet_) return;
  for (int i = 0; i < sheet_->GetPageCount(); ++i) {
    CManGuiToolPage& p = sheet_->GetPage(i);
    // Pages without a window are passed over, as in RefreshPage.
    if (p.has_window()) {
      p.Refresh(level());
      p.RequestPush();
    }
  }
}

// The edit goes into the working copies only. A code outside 0 to kManPageCount - 1 is ignored and
// leaves Apply as it was.
void CManGuiPrjSet::ApplyPageChanges(int page_code) {
  if (page_code < 0 || page_code >= kManPageCount) return;
  work_.ApplyPageChanges(page_code);
  pending_ = true;
  EnableApply(true);
}

bool CManGuiPrjSet::OnApply(bool apply_has_focus) {
  if (!apply_has_focus) return false;
  // Reset before the commit, because a commit that stops can set it again through ShowPageControl.
  focus_page = -1;
  bool done = false;
  {
    // The inner block ends the wait cursor before the view is told. If the commit is not done, the
    // changes stay pending and Apply keeps its state.
    ManWaitCursor wait;
    done = work_.Commit() == kPrjSetCommitDone;
  }
  if (done) ClearPendingChanges();
  changed();
  return done;
}

// Commits even when nothing is pending, and ends the dialog only if the commit was done.
bool CManGuiPrjSet::OnOK(bool ok_has_focus) {
  if (!pages_let_go() || !ok_has_focus) return false;
  return OnApply(true);
}

void CManGuiPrjSet::OnDestroy() {
  // Both the window's end and the destructor come here, and the copies must be released once.
  if (released_) return;
  released_ = true;
  work_.Release();
}

void CManGuiPrjSet::RefreshPage(int page, int level) {
  CManGuiToolPage* p = sheet_ ? sheet_->GetPageOfCode(page) : nullptr;
  if (p == nullptr || !p->has_window()) return;
  p->Refresh(level);
  p->RequestPush();
}

void CManGuiPrjSet::UpdateOptionText(int page) {
  CManGuiToolPage* p = sheet_ ? sheet_->GetPageOfCode(page) : nullptr;
  if (p != nullptr && p->has_window()) p->UpdateOptionText();
}

void CManGuiPrjSet::ShowPageControl(int page, int control) {
  CManGuiToolPage* p = sheet_ ? sheet_->GetPageOfCode(page) : nullptr;
  if (p == nullptr) return;
  // Set only after the page was found, so the view is not sent to a page that does not exist. The
  // values stay until the next OnApply.
  focus_page = page;
  focus_control = control;
  // The page the commit stopped at is shown even where the selection had
  // taken it out of the row.
  if (sheet_->GetPageIndex(p) < 0) sheet_->InsertPageInOrder(*p);
  sheet_->SetActivePage(p);
  p->FocusControl(control);
}
