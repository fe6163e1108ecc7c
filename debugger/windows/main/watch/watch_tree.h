// The watch windows' tree: chosen expressions at the top level, moved and
// copied between windows by their watch records, monitored one by one.
#pragma once

#include <string>
#include <vector>

#include "debugger/windows/bases/trees/var_tree.h"

// Watch window commands.
inline constexpr int kCmdWatchDelete = 35439, kCmdWatchDeleteAll = 35497, kCmdWatchMonitoring = 34000,
                     kCmdMonitorOn = 34042, kCmdMonitorOff = 34043, kCmdAccessAreas = 35745;

class WatchTree : public VarTree {
 public:
  WatchTree(TreeStore& store, VarSource& source);

  int GetDragEffects() override;
  int CanRemoveAfterMove(TreeItem* item) override { return item != nullptr && item->parent == nullptr ? 1 : 0; }
  int GetDropFormat(int index) override;
  int OnDropText(TreeItem* insert_after, const std::string& text, int format) override;

  // The saved list: a record makes an item of its name and flags, any
  // other line an expression named by the whole line.
  void Restore(const std::vector<std::string>& lines);
  // Monitor value 1 or -1 for the top-level items of the selection.
  void SetSelectedMonitor(int monitor);
  // Checked and enabled states of the two monitoring commands.
  bool IsMonitorChecked(int monitor) const;
};
