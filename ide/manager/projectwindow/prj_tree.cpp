/*
 * Ties the project page's tree to the model: model objects become tree items, and edits to the
 * tree go back to the model. A picture number is chosen from an object's kind and option state,
 * and an item's class and kind are then read back from that picture, so setting a wrong image also
 * changes what can be deleted, moved or dropped on. Ownership questions go to the model object
 * instead, and a project with a fixed layout refuses moves, drops and folder removal. Removal
 * works from the leaves up, because a folder may go only when nothing below it was refused.
 */
#include "ide/manager/projectwindow/prj_tree.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include "common/ui/model/project_tree.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/item.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/scc/scc_api.h"
#include "ide/manager/util/messages.h"
#include "platform/paths.h"
#include "platform/textfile.h"

namespace {

// The workspace and project casts come before the member cast, so those two get their fixed kinds
// and never a member's own GetKind. Zero stands for null or an object of none of these types, and
// it ends up without a picture.
int kind_of(CManItem* object) {
  if (object == nullptr) return 0;
  if (dynamic_cast<CManWorkspace*>(object) != nullptr) return kManKindWorkspace;
  if (dynamic_cast<CManProject*>(object) != nullptr) return kManKindTarget;
  if (auto* m = dynamic_cast<CManPrjMember*>(object)) return m->GetKind();
  return 0;
}

// Null and objects that are not folders give false, because the cast yields null for both.
bool is_fixed_folder(CManItem* object) {
  auto* f = dynamic_cast<ManFolderItem*>(object);
  return f != nullptr && f->GetExtraValue() == 0;
}

std::string name_of(CManItem* object) {
  if (auto* m = dynamic_cast<CManPrjMember*>(object)) return m->GetName();
  if (auto* p = dynamic_cast<CManProject*>(object)) return p->GetName();
  return {};
}

std::string path_of(CManItem* object) {
  if (auto* m = dynamic_cast<CManPrjMember*>(object)) return m->GetFullPath();
  return {};
}

// Compares byte by byte with case folded; when one text is the start of the other, the shorter
// comes first, so "abc" against "ABCD" gives -1. The casts to unsigned char are needed because
// tolower is undefined for negative values other than EOF.
int icompare(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int x = std::tolower(static_cast<unsigned char>(a[i])), y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// Text of blanks alone becomes empty; the npos test must come before substr, which would throw on
// that position.
std::string trimmed(std::string s) {
  size_t b = s.find_first_not_of(" \t\r");
  size_t e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The path breaks ties, so files of one name from different folders still sort in a definite
// order.
int names_then_paths(CManItem* a, CManItem* b) {
  int c = icompare(name_of(a), name_of(b));
  return c != 0 ? c : icompare(path_of(a), path_of(b));
}

// Each pair holds the closed picture and then the open one; OnItemExpanded swaps within a pair.
constexpr ui::FolderPictures kFolderPictures[] = {{kPrjImageFolder, kPrjImageFolderOpen},
                                                   {kPrjImageFixedFolder, kPrjImageFixedFolderOpen}};

// Null passes through as null, which locked() then treats as a project that takes no change.
CManProject* owner_project(CManItem* object) { return object != nullptr ? ManGetOwningProject(object) : nullptr; }

// Members outside every project (a sub-project link) take no change, nor
// do those of a project whose layout is fixed.
bool locked(CManProject* project) { return project == nullptr || project->HasFixedLayout(); }

}  // namespace

int PrjReadSetupType(const std::string& path) {
  if (path.empty() || path.size() >= PATH_MAX) return -1;
  // A set-up file is some lines; a device or a FIFO under its name is none.
  std::string text;
  // Text is read up to a limit of 16 MiB, and any fault on the way gives the same -1 as a missing
  // type.
  if (plat::read_user_text(path, text, size_t{16} << 20) != plat::InputFault::kNone) return -1;
  std::string_view taken;
  bool inside = false;
  for (plat::LineCutter cut(text); cut.next(taken);) {
    const std::string line = trimmed(std::string(taken));
    if (!line.empty() && line.front() == '[') {
      // Every bracketed line decides this afresh, so a "Type" entry in a later section is not
      // picked up.
      inside = icompare(line, "[Debug Type]") == 0;
      continue;
    }
    size_t eq = line.find('=');
    // The first matching entry settles the result, even when its value is bad; lines without an
    // equals sign are skipped.
    if (!inside || eq == std::string::npos || icompare(trimmed(line.substr(0, eq)), "Type") != 0) continue;
    std::string value = trimmed(line.substr(eq + 1));
    if (value.empty()) return -1;
    char* end = nullptr;
    // strtol reports overflow only through errno and leaves it alone on success, so an old error
    // must be cleared first. With base 16 the value "10" reads as 16, and "1x" gives -1 because
    // text is left over.
    errno = 0;
    long v = std::strtol(value.c_str(), &end, 16);
    return errno != 0 || *end != '\0' ? -1 : static_cast<int>(v);
  }
  return -1;
}

MstItem CPrjPageTreeCtrl::InsertManItem(MstItem parent, CManItem* object) {
  if (parent == nullptr || object == nullptr) return nullptr;
  // An object without a picture, the workspace among them, gets no item here and the caller
  // receives null.
  int image = GetImageForItem(object, -1);
  if (image == -1) return nullptr;
  return InsertItem(name_of(object), image, object, parent);
}

int CPrjPageTreeCtrl::DeleteSubtree(MstItem item) {
  if (item == nullptr) return 0;
  int ok = 1;
  while (MstItem child = GetChildItem(item)) ok &= DeleteSubtree(child);
  // The plain & does not short-circuit, so the item itself is deleted even after a child reported
  // failure, and the result still keeps that failure.
  return DeleteTreeItem(item) & ok;
}

int CPrjPageTreeCtrl::GetOptionState(CManItem* object) const {
  int kind = kind_of(object);
  auto* member = dynamic_cast<CManPrjMember*>(object);
  CManProject* project = owner_project(object);
  if (member == nullptr || project == nullptr) return 0;
  CManConfig* config = project->GetCurrentConfig();
  switch (kind) {
    case kManKindC: case kManKindAsm: case kManKindObject: case kManKindRelocatable: case kManKindLibrary:
    case kManKindCpp: {
      if (config == nullptr) return 0;
      // Two independent bits: 1 for an option entry of the member's own, 2 for being left out of
      // the current configuration's build. A member with both gives 3, and GetImageForItem has a
      // separate picture for each value of a C, C++ or assembler source.
      int state = 0;
      if (config->FindToolOptionEntryExact(member, kind) != nullptr) state |= 1;
      if (!member->GetBuildFlag(config->GetConfigIndex())) state |= 2;
      return state;
    }
    case kManKindSetupFile: return config != nullptr && config->GetCurrentSetupFile() == member ? 1 : 0;
    // An include file the current configuration depends on is marked
    // rather than listed again among the dependencies.
    case kManKindHeader:
      return config != nullptr && config->FindDependency(member->GetFullPath(), kManNameFull) != nullptr ? 1 : 0;
    default: return 0;
  }
}

int CPrjPageTreeCtrl::GetImageForItem(CManItem* object, int state) const {
  if (state == -1) state = GetOptionState(object);
  switch (kind_of(object)) {
    case kManKindC: return state == 1 ? 11 : state == 2 ? 28 : state == 3 ? 29 : 3;
    case kManKindAsm: return state == 1 ? 12 : state == 2 ? 32 : state == 3 ? 33 : 4;
    case kManKindCpp: return state == 1 ? 15 : state == 2 ? 30 : state == 3 ? 31 : 14;
    case kManKindObject: return state == 2 ? 35 : 8;
    case kManKindRelocatable: return state == 2 ? 36 : 9;
    case kManKindLibrary: return state == 2 ? 34 : 7;
    case kManKindHeader: return state == 1 ? 37 : 5;
    case kManKindOther: return 10;
    case kManKindConfigSource: return 6;
    case kManKindDependency: return 38;
    case kManKindTarget: return kPrjImageProject;
    case kManKindSetupFile: {
      // The set-up file is read from disk each time its picture is asked for. Type 1 starts from
      // 16, so the current set-up shows 17; an unreadable file gives type -1 and so 22, or 23 when
      // current.
      int type = PrjReadSetupType(path_of(object));
      int base = type == 1 ? 16 : type == 0 ? 18 : type == 2 ? 20 : 22;
      return base + (state == 1 ? 1 : 0);
    }
    case kManKindFolder: return is_fixed_folder(object) ? kPrjImageFixedFolder : kPrjImageFolder;
    default: return -1;
  }
}

int PrjSccStateOf(int32_t status, bool read_only) {
  // Deletion outranks every other bit, so a deleted file shows as uncontrolled even when it is
  // also checked out.
  if (status == kSccStatusUnknown || status == 0 || (status & kSccStatusDeleted) != 0) return kPrjSccUncontrolled;
  const bool other = (status & kSccStatusOutByOther) != 0, exclusive = (status & kSccStatusExclusive) != 0;
  // A check-out here is decided before anyone else's, and exclusive outranks shared. A file out
  // both here and elsewhere without the exclusive bit is therefore shown as shared, and the
  // read-only attribute plays no part.
  if ((status & kSccStatusCheckedOut) != 0)
    return exclusive ? kPrjSccCheckedOutExclusive : other ? kPrjSccCheckedOutShared : kPrjSccCheckedOut;
  if (other && exclusive) return read_only ? kPrjSccOtherExclusiveReadOnly : kPrjSccOtherExclusiveWritable;
  if (other) return read_only ? kPrjSccOtherReadOnly : kPrjSccOtherWritable;
  return read_only ? kPrjSccInReadOnly : kPrjSccInWritable;
}

bool PrjSccProviderSelected() {
  const CManSettings* s = ManGetSettings();
  // Provider 0 is a valid choice; only a negative number, or having no settings, means none.
  return s != nullptr && s->GetSelectedProvider() >= 0;
}

int CPrjPageTreeCtrl::UpdateSccState(MstItem item) {
  if (item == nullptr || !PrjSccProviderSelected()) return 1;
  CManItem* object = ItemData(item);
  if (object == nullptr) return 0;
  // A project and the workspace keep their file's status in their name
  // entry; every other item standing for a file is that entry itself.
  CManPrjMember* entry = ManItemGetNameEntry(object);
  if (entry == nullptr) entry = dynamic_cast<CManPrjMember*>(object);
  // An object without an entry gets the unknown status, which PrjSccStateOf turns into
  // uncontrolled whatever the read-only value.
  const int32_t status = entry != nullptr ? entry->GetStatus() : kSccStatusUnknown;
  // A file whose attributes cannot be read counts as read-only.
  const std::string path = entry != nullptr ? entry->GetFullPath() : std::string();
  const bool read_only = plat::input_state(path) == plat::InputState::kMissing || plat::read_only_file(path);
  const int state = PrjSccStateOf(status, read_only);
  // Changed() is called only when the state really differs, so refreshing many items causes no
  // needless updates.
  if (state == item->state_image) return 1;
  item->state_image = state;
  Changed();
  return 1;
}

int CPrjPageTreeCtrl::UpdateItemImage(MstItem item, int state) {
  if (item == nullptr) return 1;
  CManItem* object = ItemData(item);
  if (object == nullptr) return 0;
  int image = GetImageForItem(object, state);
  // An open folder keeps its open picture.
  if (image == kPrjImageFolder && item->image == kPrjImageFolderOpen) return 1;
  if (image == kPrjImageFixedFolder && item->image == kPrjImageFixedFolderOpen) return 1;
  if (image != item->image) {
    item->image = image;
    Changed();
  }
  return 1;
}

int CPrjPageTreeCtrl::GetFileKind(MstItem item) const {
  int kind = GetItemKind(item);
  return (kind >= 1 && kind <= 16) || kind == 19 ? kind : 0;
}

CManProject* CPrjPageTreeCtrl::GetOwningProject(MstItem item) const {
  // The nearest item carrying a model object decides, even if that object has no owner; the climb
  // does not go on past it.
  for (MstItem n = item; n != nullptr; n = GetParentItem(n))
    if (CManItem* object = ItemData(n)) return owner_project(object);
  return nullptr;
}

std::string CPrjPageTreeCtrl::GetItemPathText(MstItem item) const {
  CManItem* object = ItemData(item);
  if (object == nullptr) return {};
  // The project is tried first because path_of knows only members.
  if (auto* p = dynamic_cast<CManProject*>(object)) return p->GetFullPath();
  return path_of(object);
}

std::string CPrjPageTreeCtrl::GetFolderPathText(MstItem item, bool with_self) const {
  if (item == nullptr || GetItemClass(item) == kPrjClassProject) return {};
  std::string path;
  // Climbs outwards and puts each label in front, so a file in "drivers" under "src" gives
  // "src\drivers\". Meeting the workspace before a project gives an empty path.
  for (MstItem n = GetParentItem(item); n != nullptr && GetItemClass(n) != kPrjClassProject; n = GetParentItem(n)) {
    if (GetItemClass(n) == kPrjClassWorkspace) return {};
    path = n->text + "\\" + path;
  }
  if (with_self && (GetItemClass(item) & (kPrjClassFolder | kPrjClassFixedFolder)) != 0) path += item->text + "\\";
  return path;
}

// Takes paths in the form GetFolderPathText builds. Empty parts are skipped, so the closing
// backslash does no harm and an empty path returns start itself. Labels match without regard to
// case, and the first match wins.
MstItem CPrjPageTreeCtrl::FindFolderItem(MstItem start, const std::string& path) const {
  if (start == nullptr) return nullptr;
  MstItem current = start;
  size_t from = 0;
  while (from < path.size()) {
    size_t to = path.find('\\', from);
    std::string part = path.substr(from, to == std::string::npos ? std::string::npos : to - from);
    from = to == std::string::npos ? path.size() : to + 1;
    if (part.empty()) continue;
    MstItem found = nullptr;
    for (MstItem c = GetChildItem(current); c != nullptr && found == nullptr; c = GetNextSiblingItem(c))
      if (GetItemKind(c) == kManKindFolder && icompare(c->text, part) == 0) found = c;
    if (found == nullptr) return nullptr;
    current = found;
  }
  return current;
}

int CPrjPageTreeCtrl::CompareItems(CManItem* a, CManItem* b) {
  int ka = kind_of(a), kb = kind_of(b);
  if (a == nullptr && b == nullptr) return 0;
  if (ka == 0) return 1;
  // These kinds compare as equal to whatever stands in b, so names play no part for them.
  if (ka == 7 || ka == 10 || ka == 11 || ka == 12 || ka == 13 || ka > 17) return 0;
  if (ka == kManKindDependency || ka == kManKindSetupFile) return kb == 0 ? -1 : names_then_paths(a, b);
  bool fixed_a = is_fixed_folder(a), fixed_b = is_fixed_folder(b);
  // The resulting order is ordinary folders, then files sorted by name, then fixed folders. Two
  // folders of the same sort compare equal, whatever their names. The test on kb further down
  // mirrors this one and has to change with it.
  if (ka == kManKindFolder) {
    if (kb == 0) return -1;
    if (kb == kManKindFolder) return fixed_a == fixed_b ? 0 : fixed_a ? 1 : -1;
    return fixed_a ? 1 : -1;
  }
  if (kb == kManKindFolder) return fixed_b ? -1 : 1;
  if (kb == 0) return -1;
  return names_then_paths(a, b);
}

void CPrjPageTreeCtrl::SortChildren(MstItem item) {
  CMultiSelTreeCtrl::SortChildren(item, [this](MstItem a, MstItem b) { return CompareItems(ItemData(a), ItemData(b)); });
}

bool CPrjPageTreeCtrl::IsDeletable(MstItem item) const {
  uint32_t c = GetItemClass(item);
  // Only folders look at the project's lock here; files pass by their class alone. Fixed folders
  // are in neither test and so are never deletable.
  if (c == kPrjClassFolder) return !locked(GetOwningProject(item));
  constexpr uint32_t files = kPrjClassC | kPrjClassCpp | kPrjClassAsm | kPrjClassObject | kPrjClassLibrary |
                             kPrjClassRelocatable | kPrjClassHeader | kPrjClassOther | kPrjClassSetup;
  return (c & files) != 0;
}

bool CPrjPageTreeCtrl::IsMovable(MstItem item) const {
  uint32_t c = GetItemClass(item);
  // Set-up members can be deleted but not moved, while dependencies and configuration sources can
  // be moved but not deleted.
  bool qualifies = (IsDeletable(item) && c != kPrjClassSetup) || c == kPrjClassDependency ||
                   c == kPrjClassConfigSource;
  return qualifies && !locked(GetOwningProject(item));
}

bool CPrjPageTreeCtrl::IsDropTarget(MstItem item) const {
  CManProject* project = GetOwningProject(item);
  if (locked(project)) return false;
  uint32_t c = GetItemClass(item);
  if (c != kPrjClassProject && c != kPrjClassFolder) return false;
  // The selection limits a drop only while the tree has the focus; without it any unlocked project
  // or ordinary folder will do.
  if (!HasFocus()) return true;
  if (IsSelected(item)) return false;
  if (c != kPrjClassFolder) return true;
  // A folder must not be dropped into itself or below itself. Dragging "src" of project "app"
  // gives "app\src\", which begins "app\src\drivers\" and refuses it, while the closing backslash
  // lets "app\src2\" through. The project name keeps equal folder paths of two projects apart.
  std::string key = project->GetName() + "\\" + GetFolderPathText(item, true);
  for (MstItem s : SelectionList()) {
    if (GetItemClass(s) != kPrjClassFolder) continue;
    CManProject* p = GetOwningProject(s);
    std::string own = (p != nullptr ? p->GetName() : std::string()) + "\\" + GetFolderPathText(s, true);
    if (key.compare(0, own.size(), own) == 0) return false;
  }
  return true;
}

bool CPrjPageTreeCtrl::IsAnySelectedDeletable() const {
  for (MstItem s : SelectionList())
    if (IsDeletable(s)) return true;
  return false;
}

bool CPrjPageTreeCtrl::IsAnySelectedMovable() const {
  for (MstItem s : SelectionList())
    if (IsMovable(s)) return true;
  return false;
}

int CPrjPageTreeCtrl::RemoveSubtreeFromModel(MstItem item, bool keep_files) {
  if (!IsDeletable(item)) return kPrjRemoveRefused;
  int flags = 0;
  auto remove_one = [this, &flags, keep_files](MstItem node) {
    auto* member = dynamic_cast<CManPrjMember*>(ItemData(node));
    if (member == nullptr) {
      flags |= kPrjRemoveFailed;
      return;
    }
    int kind = member->GetKind();
    // Set before the removal is tried, so the flag can be returned together with kPrjRemoveFailed.
    if (kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 5 || kind == 11 || kind == 14)
      flags |= kPrjRemovedBuildInput;
    if (kind == kManKindSetupFile && !keep_files) {
      // The member names one file: its name is never read as a pattern.
      std::string path = member->GetFullPath();
      // A file already gone is no error. Any other failure is only reported, and the member still
      // leaves the model.
      if (!path.empty() && ::unlink(path.c_str()) != 0 && errno != ENOENT)
        ManOutputMessage(8054, {}, ":" + path);
    }
    // The model takes the tree item with the member.
    if (ManRemoveItem(member, 0) == 0) flags |= kPrjRemoveFailed;
  };
  for (MstItem child = GetChildItem(item); child != nullptr;) {
    // The next sibling is fetched first because removing the child takes its tree item away too.
    MstItem next = GetNextSiblingItem(child);
    if (ItemHasChildren(child))
      flags |= RemoveSubtreeFromModel(child, keep_files);
    else if (IsDeletable(child))
      remove_one(child);
    else
      flags |= kPrjRemoveRefused;
    child = next;
  }
  // A refusal anywhere below keeps every folder above it, but siblings that could go are already
  // gone: a folder with one deletable file and one refused item loses the file and stays, with
  // kPrjRemoveRefused in the result.
  if ((flags & kPrjRemoveRefused) == 0) remove_one(item);
  return flags;
}

std::string CPrjPageTreeCtrl::GetSelectedItemText(bool full) const {
  MstItem caret = GetCaret();
  if (caret == nullptr || GetFileKind(caret) == 0 || !HasFocus() || GetSelectedCount() != 1) return {};
  return full ? GetItemPathText(caret) : caret->text;
}

// An empty or mixed selection returns 0 with kind set to 6, so callers should test the return
// value and not the kind.
int CPrjPageTreeCtrl::GetSelectionKind(int& kind) const {
  const auto& list = SelectionList();
  if (list.empty()) return kind = 6, 0;
  int first = GetItemKind(list.front());
  for (MstItem s : list)
    if (GetItemKind(s) != first) return kind = 6, 0;
  kind = first;
  return 1;
}

uint32_t CPrjPageTreeCtrl::GetSelectionClasses(uint32_t mask, bool all) const {
  uint32_t classes = 0;
  for (MstItem s : SelectionList()) {
    classes |= GetItemClass(s);
    // The loop stops as soon as the mask is answered, so the result may lack classes of later
    // items and is good only for testing against that mask. A mask of 0 with all false never stops
    // early and gathers every class.
    if (all ? (classes & mask) == mask : (classes & mask) != 0) break;
  }
  return classes;
}

std::vector<CManItem*> CPrjPageTreeCtrl::GetExpandedSelection() const {
  std::vector<CManItem*> list;
  std::vector<MstItem> folders;
  // Slot 0 is for the workspace and slot 1 for the project. A project selected alone gives a list
  // of null and then the project, so callers must expect a null entry.
  auto put_at = [&list](size_t n, CManItem* object) {
    if (list.size() <= n) list.resize(n + 1, nullptr);
    list[n] = object;
  };
  for (MstItem s : SelectionList()) {
    uint32_t c = GetItemClass(s);
    if (c == kPrjClassWorkspace)
      put_at(0, ItemData(s));
    else if (c == kPrjClassProject)
      put_at(1, ItemData(s));
    else if ((c & (kPrjClassFolder | kPrjClassFixedFolder)) != 0)
      folders.push_back(s);
    else
      list.push_back(ItemData(s));
  }
  // A std::function because the walk has to call itself. The search before each addition keeps a
  // file once when it is selected both directly and through its folder, or through two nested
  // folders.
  std::function<void(MstItem)> walk = [&](MstItem folder) {
    for (MstItem c = GetChildItem(folder); c != nullptr; c = GetNextSiblingItem(c)) {
      if (GetItemKind(c) == kManKindFolder) {
        walk(c);
      } else if (std::find(list.begin(), list.end(), ItemData(c)) == list.end()) {
        list.push_back(ItemData(c));
      }
    }
  };
  for (MstItem f : folders) walk(f);
  return list;
}

void CPrjPageTreeCtrl::OnReturn() {
  MstItem caret = GetCaret();
  if (caret == nullptr) return;
  uint32_t c = GetItemClass(caret);
  if ((c & (kPrjClassWorkspace | kPrjClassProject | kPrjClassFolder | kPrjClassFixedFolder)) != 0) {
    Expand(caret, kMstToggle);
    // The expanded flag is read after the toggle, so the picture follows the new state.
    OnItemExpanded(caret, caret->expanded);
  } else if (on_open) {
    on_open(caret);
  }
}

void CPrjPageTreeCtrl::OnItemExpanded(MstItem item, bool expanded) {
  if (item == nullptr) return;
  item->image = ui::FolderPicture(kFolderPictures, item->image, expanded);
  Changed();
}

void CPrjPageTreeCtrl::OnPrjRightButtonDown(MstItem hit) {
  SetFocus(true);
  if (hit == nullptr) {
    DeselectAll();
    SetAnchor(nullptr);
    return;
  }
  // Clicking inside an existing selection keeps all of it, so a command can act on several items.
  if (!IsSelected(hit)) {
    SelectOnly(hit);
  }
  // The caret moves in either case, because OnReturn and GetSelectedItemText work from the caret
  // and not from the selection.
  caret_ = hit;
  Changed();
}
