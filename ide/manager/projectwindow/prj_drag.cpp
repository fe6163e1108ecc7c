// Moving members with the mouse inside the tree, and files dropped onto
// it from outside.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <climits>
#include <cstdlib>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/item.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/projectwindow/prj_tree.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"

namespace {

constexpr uint32_t kMsgContinueAdding = 8103, kMsgFolderNotMovable = 8122;
// The two distances are added and must exceed this: 2 across and 2 down is still a click, 3 and 2
// starts a drag.
constexpr int kDragThreshold = 4;

// Decides whether a moved or added member sets kPrjMovedBuildInput, the flag that leads to
// PrjRenewProject. A kind not listed here changes projects without their link options being
// renewed.
bool builds(int kind) {
  return kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 5 || kind == 8 || kind == 11 || kind == 14;
}

bool go_on_adding() { return ManMessageBox(kMsgContinueAdding, {}, {}, 0, kManBoxYesNo) == kManAnswerYes; }

// Trailing slashes go first, or nothing would follow the last one: "/home/src/" gives "src". The
// root "/" keeps its slash and gives an empty name.
std::string name_part(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

}  // namespace

bool PrjBuildRunning() {
  CManSettings* s = ManGetSettings();
  return s != nullptr && s->builder().GetRunningOperation() != kManOpNone;
}

// The link options are renewed before the event goes out, so a listener reading them then finds
// the new ones.
void PrjRenewProject(CManProject* project) {
  if (project == nullptr) return;
  ManRenewLinkOptions(*project);
  ManNotifyManagerInfo(kManEventChanged, project, project->GetCurrentConfig());
}

// The hit item is tried first, then its ancestors outwards, so a drop on an item that takes none
// goes to the nearest one around it that does. Null also stands for a running build.
MstItem CPrjPageTreeCtrl::FindDropTarget(MstItem hit) const {
  if (PrjBuildRunning()) return nullptr;
  for (MstItem n = hit; n != nullptr; n = GetParentItem(n))
    if (IsDropTarget(n)) return n;
  return nullptr;
}

// drag_mode_ carries the gesture: 0 none, 1 pressed and 2 dragging with something movable
// selected, 3 and 4 the same with nothing movable. The focus is read before SetFocus, because a
// press on a selected item that only brings the focus to the tree must not arm a drag.
void CPrjPageTreeCtrl::OnDragPress(MstItem hit, int modifiers, int x, int y) {
  bool had_focus = HasFocus();
  SetFocus(true);
  if (hit == nullptr) {
    SelectOnly(caret_);
    return;
  }
  if ((modifiers & (kMstCtrl | kMstShift)) != 0) {
    CMultiSelTreeCtrl::OnLeftButtonDown(hit, modifiers);
    return;
  }
  if (IsSelected(hit)) {
    // The whole selection stays until the release tells a click from a drag.
    caret_ = hit;
    // Tells OnDragRelease that this press kept a selection standing: if no drag follows, the
    // release narrows it to the caret.
    own_change_ = true;
    if (had_focus) {
      drag_x_ = x;
      drag_y_ = y;
      drag_mode_ = IsAnySelectedMovable() ? 1 : 3;
    } else {
      drag_mode_ = 0;
    }
    Changed();
    return;
  }
  CMultiSelTreeCtrl::OnLeftButtonDown(hit, modifiers);
}

void CPrjPageTreeCtrl::OnBeginDrag() { drag_mode_ = IsAnySelectedMovable() ? 2 : 4; }

int CPrjPageTreeCtrl::OnDragMove(MstItem hit, int x, int y, bool button_down) {
  if (drag_mode_ == 0) return kPrjCursorArrow;
  if (!button_down) {
    drag_mode_ = 0;
    drop_item_ = nullptr;
    Changed();
    return kPrjCursorArrow;
  }
  bool far = std::abs(x - drag_x_) + std::abs(y - drag_y_) > kDragThreshold;
  if (drag_mode_ == 1 && far) drag_mode_ = 2;
  if (drag_mode_ == 3 && far) drag_mode_ = 4;
  if (drag_mode_ == 2) {
    MstItem target = FindDropTarget(hit);
    if (target != drop_item_) {
      drop_item_ = target;
      Changed();
    }
    return target != nullptr ? kPrjCursorMove : kPrjCursorNo;
  }
  return drag_mode_ == 4 ? kPrjCursorNoMove : kPrjCursorArrow;
}

// The count and the caret's object are taken before anything moves, since the moves delete tree
// items and can leave caret_ null. Without a target, or with a build running, the drag ends and
// nothing moves.
void CPrjPageTreeCtrl::OnDragRelease() {
  if (drag_mode_ == 2 || drag_mode_ == 4) {
    own_change_ = false;
    const int count = GetSelectedCount();
    MstItem target = drop_item_;
    CManItem* caret_data = ItemData(caret_);
    const bool caret_is_member = dynamic_cast<CManPrjMember*>(caret_data) != nullptr;
    if (drag_mode_ == 2 && !PrjBuildRunning() && target != nullptr) {
      // A folder takes the selected items inside it along; they are not
      // moved a second time.
      std::vector<MstItem> moving;
      // With folder F and its file a.c both selected, a drop on another folder moves F alone and
      // a.c goes along. If F already lies directly in the target, MoveItem leaves it there, so a.c
      // does not count as inside and is moved out of F by itself.
      for (MstItem s : SelectionList()) {
        bool inside = false;
        for (MstItem p = GetParentItem(s); p != nullptr && !inside; p = GetParentItem(p))
          inside = IsSelected(p) && GetItemKind(p) == kManKindFolder && GetParentItem(p) != target;
        if (!inside) moving.push_back(s);
      }
      std::vector<CManProject*> changed;
      int all = 0;
      for (size_t i = 0; i < moving.size(); ++i) {
        CManProject* before = GetOwningProject(moving[i]);
        int flags = MoveItem(target, moving[i]);
        all |= flags;
        // Moves within one project bring no renewal. Across projects, the source is noted here and
        // the target after the loop, each once however many files moved.
        if ((flags & kPrjMovedAcross) && (flags & kPrjMovedBuildInput) &&
            std::find(changed.begin(), changed.end(), before) == changed.end())
          changed.push_back(before);
        if (flags & kPrjMoveStopped) break;
        if (i + 1 < moving.size() && (flags & kPrjMoveAddFailed) && !go_on_adding()) break;
      }
      SortChildren(target);
      CManProject* to = GetOwningProject(target);
      if ((all & kPrjMovedAcross) && (all & kPrjMovedBuildInput) &&
          std::find(changed.begin(), changed.end(), to) == changed.end())
        changed.push_back(to);
      for (CManProject* p : changed) PrjRenewProject(p);
    }
    drag_mode_ = 0;
    drop_item_ = nullptr;
    // A moved caret is found again at its new place. A member moved into
    // another project is a new object there: the old pointer is only
    // compared with the members the tree still holds, never followed.
    if (caret_ == nullptr && caret_is_member) {
      std::function<MstItem(MstItem)> find = [&](MstItem parent) -> MstItem {
        for (int row = 0; row < ChildCount(parent); ++row) {
          MstItem item = ItemAt(parent, row);
          if (ItemData(item) == caret_data) return item;
          if (MstItem found = find(item)) return found;
        }
        return nullptr;
      };
      caret_ = find(nullptr);
    }
    // A different count means the moves took items out of the selection, so the caret alone is
    // selected instead of the remainder.
    if (GetSelectedCount() != count && caret_ != nullptr) {
      SelectOnly(caret_);
    }
    Changed();
    return;
  }
  if (own_change_) {
    own_change_ = false;
    drag_mode_ = 0;
    SelectOnly(caret_);
  }
}

// Returns the item's new place below target; the old tree item is left for the caller to remove.
// Within one project a folder or file keeps its object, which hangs in the tree twice until then.
// On null nothing was placed: kPrjMoveAddFailed tells of a refused member, while an item without a
// member or a fixed folder in the way does not set it.
MstItem CPrjPageTreeCtrl::place_in_project(MstItem target, MstItem item, CManProject* to, bool across, int& flags) {
  auto* member = dynamic_cast<CManPrjMember*>(ItemData(item));
  if (member == nullptr) return nullptr;
  const int kind = member->GetKind();
  // Another project gets a new member made from the name or path. A configuration source arrives
  // there as kManKindOther and a dependency as a header.
  if (across) {
    CManPrjMember* added = nullptr;
    if (kind == kManKindFolder)
      added = ManAddMember(*to, member->GetName(), kManKindFolder, target);
    else
      added = ManAddMember(*to, member->GetFullPath(),
                           kind == kManKindConfigSource ? kManKindOther
                           : kind == kManKindDependency ? kManKindHeader
                                                        : kind,
                           target);
    if (added == nullptr) {
      flags |= kPrjMoveAddFailed;
      return nullptr;
    }
    return const_cast<MstItem>(static_cast<const MstNode*>(added->GetTreeItem()));
  }
  if (kind == kManKindDependency) {
    CManPrjMember* added = ManAddMember(*to, member->GetFullPath(), kManKindHeader, target);
    if (added == nullptr) {
      flags |= kPrjMoveAddFailed;
      return nullptr;
    }
    member->SetTreeItem(nullptr);
    return const_cast<MstItem>(static_cast<const MstNode*>(added->GetTreeItem()));
  }
  if (kind == kManKindFolder) {
    MstItem project_item = target;
    while (project_item != nullptr && GetItemClass(project_item) != kPrjClassProject)
      project_item = GetParentItem(project_item);
    MstItem existing = FindFolderItem(project_item, GetFolderPathText(target, true) + member->GetName());
    if (existing != nullptr) {
      if (GetItemClass(existing) == kPrjClassFixedFolder) {
        ManMessageBox(kMsgFolderNotMovable, {}, existing->text);
        SetFocus(true);
        // With the flags cleared MoveItem reports 0, so neither the question about going on nor a
        // renewal follows.
        flags = 0;
        return nullptr;
      }
      return existing;  // the moved folder's members join it
    }
  }
  MstItem placed = InsertManItem(target, member);
  member->SetTreeItem(placed);
  to->MarkModified();
  return placed;
}

// The order matters: the item is placed first, its children then move below the new place, and the
// old item goes last. An item already directly in target gives 0.
int CPrjPageTreeCtrl::MoveItem(MstItem target, MstItem item) {
  if (target == nullptr || item == nullptr || GetParentItem(item) == target || !IsMovable(item)) return 0;
  CManProject* to = GetOwningProject(target);
  CManProject* from = GetOwningProject(item);
  if (to == nullptr) return 0;
  const bool across = from != to;
  int flags = across ? kPrjMovedAcross : 0;
  auto* member = dynamic_cast<CManPrjMember*>(ItemData(item));
  MstItem place = place_in_project(target, item, to, across, flags);
  if (place == nullptr) return flags;
  // If the place holds a different member, the folder has joined one that was already there. Its
  // own object is then superfluous and goes through ManRemoveItem; otherwise only the old tree
  // item is deleted, as a moved folder or file lives on at the new one.
  const bool merged = member != nullptr && member->GetKind() == kManKindFolder && !across &&
                      ItemData(place) != member;
  if (member != nullptr && builds(member->GetKind())) flags |= kPrjMovedBuildInput;
  flags |= move_children(item, place, to, across);
  if (flags & kPrjMoveStopped) return flags;
  if (!across) {
    if (merged)
      ManRemoveItem(member, 0);  // its members all live in the other folder now
    else
      DeleteTreeItem(item);
  } else if (!ItemHasChildren(item)) {
    // Only an emptied item is removed. Members that could not be added and sub-project links stay
    // in the old project, and their parent stays with them.
    RemoveSubtreeFromModel(item, true);
  }
  return flags;
}

int CPrjPageTreeCtrl::move_children(MstItem from, MstItem place, CManProject* to, bool across) {
  int flags = 0;
  for (MstItem child = GetChildItem(from); child != nullptr;) {
    // Fetched before the child is handled, because its tree item may be deleted before the loop
    // steps on.
    MstItem next = GetNextSiblingItem(child);
    auto* member = dynamic_cast<CManPrjMember*>(ItemData(child));
    if (ItemHasChildren(child)) {
      int f = MoveItem(place, child);
      flags |= f;
      if (f & kPrjMoveStopped) return flags;
      if (next != nullptr && (f & kPrjMoveAddFailed)) {
        // The question is asked at this level, so the mark is cleared to keep the caller from
        // asking about the same failure. After the last child the mark stays, and the level above
        // asks if it has more to move.
        flags &= ~kPrjMoveAddFailed;
        if (!go_on_adding()) return flags | kPrjMoveStopped;
      }
    } else if (member == nullptr) {
      // A sub-project link never leaves its project.
    } else if (across || member->GetKind() == kManKindDependency) {
      int f = 0;
      MstItem added = place_in_project(place, child, to, across, f);
      if (added != nullptr) {
        if (across) RemoveSubtreeFromModel(child, true);
        else DeleteTreeItem(child);
        if (builds(member->GetKind())) flags |= kPrjMovedBuildInput;
      } else {
        if (next != nullptr && !go_on_adding()) return flags | kPrjMoveStopped | kPrjMoveAddFailed;
        flags |= kPrjMoveAddFailed;
      }
    } else {
      int kind = member->GetKind();
      MstItem existing = nullptr;
      if (kind == kManKindFolder) {
        MstItem project_item = place;
        while (project_item != nullptr && GetItemClass(project_item) != kPrjClassProject)
          project_item = GetParentItem(project_item);
        existing = FindFolderItem(project_item, GetFolderPathText(place, true) + member->GetName());
      }
      DeleteTreeItem(child);
      if (existing != nullptr) {
        // An empty folder whose new path exists joins that folder.
        member->SetTreeItem(nullptr);
        ManRemoveItem(member, 0);
      } else {
        member->SetTreeItem(InsertManItem(place, member));
        to->MarkModified();
        if (builds(kind)) flags |= kPrjMovedBuildInput;
      }
    }
    child = next;
  }
  SortChildren(place);
  return flags;
}

// Paths that are empty, too long or unknown to stat are passed over without a question. Leaving
// the loop early still sorts and renews what was added before, once for the whole drop.
int CPrjPageTreeCtrl::DropFiles(MstItem hit, const std::vector<std::string>& paths) {
  MstItem target = FindDropTarget(hit);
  CManProject* project = target != nullptr ? GetOwningProject(target) : nullptr;
  if (project == nullptr) return 0;
  int flags = 0;
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string& path = paths[i];
    const bool more = i + 1 < paths.size();
    struct stat st;
    if (path.empty() || path.size() >= PATH_MAX || ::stat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      if (::access(path.c_str(), R_OK | X_OK) != 0) continue;
      CManPrjMember* folder = ManAddMember(*project, name_part(path), kManKindFolder, target);
      if (folder == nullptr) continue;
      int bits = ManAddFolderMembers(*project, path, folder->GetTreeItem(), "*", true, 0, kManAddQuiet);
      if (bits & kManAddedBuildable) flags |= kPrjMovedBuildInput;
      if (bits & kManAddStopped) break;
      if (more && (bits & kManAddLastFailed) && !go_on_adding()) break;
    } else {
      CManPrjMember* m = ManAddMember(*project, path, 0, target);
      // A configuration source dropped from outside does not bring on a renewal, whatever builds()
      // says of its kind.
      if (m != nullptr && builds(m->GetKind()) && m->GetKind() != kManKindConfigSource) flags |= kPrjMovedBuildInput;
      if (m == nullptr && more && !go_on_adding()) break;
    }
  }
  SortChildren(target);
  if (flags & kPrjMovedBuildInput) PrjRenewProject(project);
  return flags;
}
