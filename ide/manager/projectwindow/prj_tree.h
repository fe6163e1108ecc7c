// The project page's tree: the workspace as items carrying their model
// objects, each picture kept in step with the member's kind and state,
// children in the page's order, and the questions the model and the
// commands ask of items, paths and the selection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/ui/model/multi_sel_tree.h"
#include "ide/manager/projectwindow/picture_table.h"

class CManItem;
class CManProject;

// The result flags of taking a subtree out of the model.
inline constexpr int kPrjRemoveFailed = 1, kPrjRemoveRefused = 2, kPrjRemovedBuildInput = 4;
// The result flags of a move or a drop.
inline constexpr int kPrjMovedAcross = 1, kPrjMovedBuildInput = 2, kPrjMoveAddFailed = 4, kPrjMoveStopped = 8;
inline constexpr int kPrjCursorArrow = 0, kPrjCursorMove = 6069, kPrjCursorNoMove = 6070, kPrjCursorNo = -1;

// A set-up file's target type, its "Type" in "Debug Type" read as a
// hexadecimal number; -1 when it cannot be read.
int PrjReadSetupType(const std::string& path);

// The source-control states an item shows beside its picture (0 none).
inline constexpr int kPrjSccNone = 0, kPrjSccUncontrolled = 1, kPrjSccCheckedOut = 2, kPrjSccCheckedOutShared = 3,
                     kPrjSccCheckedOutExclusive = 4, kPrjSccOtherReadOnly = 5, kPrjSccOtherWritable = 6,
                     kPrjSccOtherExclusiveReadOnly = 7, kPrjSccOtherExclusiveWritable = 8, kPrjSccInReadOnly = 9,
                     kPrjSccInWritable = 10, kPrjSccStateCount = 11;
// The state of a file of that provider status, its read-only attribute
// deciding between the two states of a file nobody here has out.
int PrjSccStateOf(int32_t status, bool read_only);
// 1 while a source-control provider is selected.
bool PrjSccProviderSelected();

class CPrjPageTreeCtrl : public CMultiSelTreeCtrl {
 public:
  CManItem* ItemData(MstItem item) const { return item != nullptr ? static_cast<CManItem*>(item->data) : nullptr; }

  MstItem InsertManItem(MstItem parent, CManItem* object);
  int DeleteTreeItem(MstItem item) { return DeleteItem(item); }
  int DeleteSubtree(MstItem item);
  // A set-up's file goes with its member unless the member is only
  // moving elsewhere (keep_files), where the new member names that file.
  int RemoveSubtreeFromModel(MstItem item, bool keep_files = false);

  // The picture of a model object; state -1 computes the option state.
  int GetImageForItem(CManItem* object, int state) const;
  int UpdateItemImage(MstItem item, int state);
  int GetOptionState(CManItem* object) const;
  int GetOptionMark(MstItem item) const { return item != nullptr ? PrjPictureMark(item->image) : 0; }
  // The item's source-control state from its model item's cached status:
  // 1 unchanged or no provider, 0 no model item.
  int UpdateSccState(MstItem item);

  uint32_t GetItemClass(MstItem item) const { return item != nullptr ? PrjPictureClass(item->image) : 0; }
  int GetItemKind(MstItem item) const { return item != nullptr ? PrjPictureKind(item->image) : 0; }
  int GetFileKind(MstItem item) const;
  CManProject* GetOwningProject(MstItem item) const;

  std::string GetItemPathText(MstItem item) const;
  // The labels of the folders between the project and item, each
  // followed by a backslash; with_self adds a folder's own label.
  std::string GetFolderPathText(MstItem item, bool with_self) const;
  MstItem FindFolderItem(MstItem start, const std::string& path) const;
  // The project item's child folder of that name, made when missing.
  void SortChildren(MstItem item);
  static int CompareItems(CManItem* a, CManItem* b);

  bool IsDeletable(MstItem item) const;
  bool IsMovable(MstItem item) const;
  bool IsDropTarget(MstItem item) const;
  bool IsAnySelectedDeletable() const;
  bool IsAnySelectedMovable() const;

  // The caret's path or label while focused with one file selected.
  std::string GetSelectedItemText(bool full) const;
  MstItem GetFirstSelectedIfFocused() const { return HasFocus() ? GetFirstSelected() : nullptr; }
  int GetSelectionKind(int& kind) const;
  uint32_t GetSelectionClasses(uint32_t mask, bool all) const;
  // The selection with folders replaced by the files below them.
  std::vector<CManItem*> GetExpandedSelection() const;

  // Return on the caret: a container opens or closes, a file opens.
  void OnReturn();
  void OnItemExpanded(MstItem item, bool expanded);
  // Right button: the selection follows the item unless it is selected.
  void OnPrjRightButtonDown(MstItem hit);
  // Drag and drop. The view tells presses, moves and releases with the
  // item under the pointer; the press replaces the base's rules so that
  // a press on a selected item keeps the selection for a drag.
  int GetDragMode() const { return drag_mode_; }
  MstItem GetDropHighlight() const { return drop_item_; }
  void OnDragPress(MstItem hit, int modifiers, int x, int y);
  void OnBeginDrag();
  // The cursor to show: kPrjCursorArrow, kPrjCursorMove (6069),
  // kPrjCursorNoMove (6070) or kPrjCursorNo.
  int OnDragMove(MstItem hit, int x, int y, bool button_down);
  void OnDragRelease();
  MstItem FindDropTarget(MstItem hit) const;
  int MoveItem(MstItem target, MstItem item);
  // Files and folders dropped from outside onto hit; the result flags.
  int DropFiles(MstItem hit, const std::vector<std::string>& paths);

  // The open command's target, told by Return and double click.
  std::function<void(MstItem)> on_open;
  std::function<void(MstItem)> on_delete_key;

 private:
  MstItem place_in_project(MstItem target, MstItem item, CManProject* to, bool across, int& flags);
  int move_children(MstItem from, MstItem to_item, CManProject* to, bool across);
  int drag_mode_ = 0;
  int drag_x_ = 0, drag_y_ = 0;
  MstItem drop_item_ = nullptr;
};

// 1 while a build, make or compile holds the builder.
bool PrjBuildRunning();
// Linker and librarian entries of every configuration written again and
// the other modules told of the change.
void PrjRenewProject(CManProject* project);
