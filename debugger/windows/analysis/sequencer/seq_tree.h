// The sequencer window's tree: a level item per level, under it the
// level's transitions, and under a transition (once its parent is
// expanded) the transitions of the level it leads to, never filling a
// level that is already on the path from the root.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "debugger/windows/analysis/sequencer/seq_source.h"

// What an item shows: the level whose transition it is (0 for a level
// item), the transition's kind, event number and next level (for a
// level item its own level).
struct SeqTreeNode {
  int32_t owner = 0, kind = 0, event = 0, next = 0;
  bool operator==(const SeqTreeNode&) const = default;
};

struct SeqItem {
  SeqTreeNode node;
  std::string text;
  bool expanded = false;
  SeqItem* parent = nullptr;
  std::vector<std::unique_ptr<SeqItem>> children;
};

inline constexpr int kSeqLevelTooHigh = 3;

class SeqTree {
 public:
  explicit SeqTree(SeqSource& source) : source_(source) {}

  // A root item per level and its transitions; an error stops there.
  int Build();
  // The missing transitions of a level under the item; 0, the engine's
  // error, or 3 for a level past the sequencer's.
  int AddTransitions(SeqItem& item, int32_t level);
  void Expand(SeqItem& item);
  void Collapse(SeqItem& item);
  // In line with the emulator again.
  int Refresh();
  // Cancels the selected item's transition (or level) on the emulator.
  int DeleteSelected();
  // The level and event the settings dialog opens on; false: no selection.
  bool SettingsTarget(int32_t& level, int32_t& event) const;
  // One line per shown item, two spaces a depth.
  std::vector<std::string> Dump() const;

  const std::vector<std::unique_ptr<SeqItem>>& roots() const { return roots_; }
  SeqItem* selected() const { return selected_; }
  void Select(SeqItem* item) { selected_ = item; }

 private:
  bool on_path(const SeqItem& item) const;
  bool keeps(const SeqItem& item, const std::vector<std::vector<SeqEntry>>& levels) const;
  void prune(std::vector<std::unique_ptr<SeqItem>>& items, const std::vector<std::vector<SeqEntry>>& levels);
  int fill_visible(std::vector<std::unique_ptr<SeqItem>>& items);
  bool holds(const SeqItem& item, const SeqItem* wanted) const;
  void dump(const SeqItem& item, int depth, std::vector<std::string>& out) const;

  SeqSource& source_;
  std::vector<std::unique_ptr<SeqItem>> roots_;
  SeqItem* selected_ = nullptr;
};

// The text of an item's node.
std::string SeqItemText(const SeqTreeNode& node);
