/*
 * Keeps a tree of sequencer levels and transitions in step with the emulator. Children are read
 * one depth ahead of what is shown, so an item can tell whether it has anything to expand, and a
 * level already on the path is not filled again, which keeps cyclic sequences finite. Refresh
 * drops the items that no longer match and then adds the missing ones, so surviving items keep
 * their address and expanded state. selected_ points into the tree without owning, so each removal
 * first moves it to an item that stays.
 */
#include "debugger/windows/analysis/sequencer/seq_tree.h"

#include <cstdio>

#include "common/ui/model/resources.h"
#include "debugger/engine/analysis/sequencer.h"

namespace {

inline constexpr int kTextLevel = 9084, kTextEventLevel = 9086, kTextEventEnd = 9088, kTextTimerLevel = 9090,
                     kTextTimerEnd = 9092;

// Level texts take one number and ignore b. The resource text is copied into a std::string to give
// snprintf a terminated format; a result over 127 characters is cut.
std::string printed(int id, int a, int b = 0) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, std::string(ui::text(id)).c_str(), a, b);
  return buffer;
}

// The two kinds differ below zero: an event with next -1 goes to the end, a timer does so only at
// exactly 0.
bool ends(const SeqTreeNode& n) { return n.kind == kSeqKindTimer ? n.next == 0 : n.next < 1; }

std::unique_ptr<SeqItem> make_item(SeqItem* parent, const SeqTreeNode& node) {
  auto item = std::make_unique<SeqItem>();
  item->node = node;
  item->parent = parent;
  item->text = SeqItemText(node);
  return item;
}

}  // namespace

// For example {0, 0, 0, 2} gives "Level2", {1, 0, 3, 2} gives "Event3->Level2" and {1, 0, 3, 0}
// gives "Event3->END".
std::string SeqItemText(const SeqTreeNode& n) {
  if (n.owner == 0) return printed(kTextLevel, n.next);
  if (n.kind == kSeqKindTimer) return ends(n) ? std::string(ui::text(kTextTimerEnd)) : printed(kTextTimerLevel, n.next);
  return ends(n) ? printed(kTextEventEnd, n.event) : printed(kTextEventLevel, n.event, n.next);
}

int SeqTree::Build() {
  roots_.clear();
  // The old items are gone, so the selection must not outlive them.
  selected_ = nullptr;
  const int32_t levels = source_.LevelCount();
  for (int32_t i = 1; i <= levels; ++i) {
    roots_.push_back(make_item(nullptr, {0, 0, 0, i}));
    if (AddTransitions(*roots_.back(), i) != 0) {
      source_.ShowMessages();
      return -1;
    }
  }
  return 0;
}

int SeqTree::AddTransitions(SeqItem& item, int32_t level) {
  // Transitions to the end lead nowhere.
  if (level <= 0) return 0;
  if (level > kSeqLevelMax) return kSeqLevelTooHigh;
  std::vector<SeqEntry> entries;
  if (int r = source_.ReadLevel(level, entries); r != 0) return r;
  for (const SeqEntry& e : entries) {
    if (e.kind != kSeqKindEvent && e.kind != kSeqKindTimer) break;
    const SeqTreeNode node{level, e.kind, e.event, e.next};
    bool present = false;
    // All four fields are compared. Items already there are left alone and new ones go to the end,
    // so a repeated call adds nothing twice.
    for (const auto& c : item.children) present |= c->node == node;
    if (!present) item.children.push_back(make_item(&item, node));
  }
  return 0;
}

// Compares the level an item leads to with that of each ancestor. Under Level1, Event1->Level2 is
// filled, but Event2->Level1 below it is not, because the root already stands for level 1.
bool SeqTree::on_path(const SeqItem& item) const {
  for (const SeqItem* a = item.parent; a; a = a->parent)
    if (a->node.next == item.node.next) return true;
  return false;
}

// The item's own children were read earlier; this reads theirs, so that each child shows at once
// whether it can be expanded.
void SeqTree::Expand(SeqItem& item) {
  item.expanded = true;
  for (const auto& c : item.children) {
    // A level already on the path would lead round the same cycle again.
    if (on_path(*c)) continue;
    if (AddTransitions(*c, c->node.next) != 0) {
      source_.ShowMessages();
      break;
    }
  }
}

// A null wanted matches no item, so callers need not test for a missing selection.
bool SeqTree::holds(const SeqItem& item, const SeqItem* wanted) const {
  if (&item == wanted) return true;
  for (const auto& c : item.children)
    if (holds(*c, wanted)) return true;
  return false;
}

void SeqTree::Collapse(SeqItem& item) {
  item.expanded = false;
  // Read again on the next expand.
  for (const auto& c : item.children) {
    // The grandchildren are about to be deleted. A selection anywhere below them moves up to the
    // child, which stays.
    for (const auto& g : c->children)
      if (holds(*g, selected_)) selected_ = c.get();
    c->children.clear();
    c->expanded = false;
  }
}

bool SeqTree::keeps(const SeqItem& item, const std::vector<std::vector<SeqEntry>>& levels) const {
  if (item.node.owner == 0) return true;
  const int32_t owner = item.node.owner;
  if (owner < 1 || owner > static_cast<int32_t>(levels.size())) return false;
  // The next level counts too: a transition that now leads elsewhere is
  // a new item, not the old one beside it.
  for (const SeqEntry& e : levels[owner - 1]) {
    if (e.kind != kSeqKindEvent && e.kind != kSeqKindTimer) break;
    // A timer is matched by its next level alone; its event number does not count. If event 3 led
    // to level 2 and now leads to level 3, the old item is not kept.
    if (e.kind == item.node.kind && e.next == item.node.next && (e.kind == kSeqKindTimer || e.event == item.node.event))
      return true;
  }
  return false;
}

void SeqTree::prune(std::vector<std::unique_ptr<SeqItem>>& items, const std::vector<std::vector<SeqEntry>>& levels) {
  for (auto it = items.begin(); it != items.end();) {
    if (!keeps(**it, levels)) {
      // Must come before the erase, which frees the whole branch. The parent exists, since items
      // without one are level items and those are kept.
      if (holds(**it, selected_)) selected_ = (*it)->parent;
      it = items.erase(it);
      continue;
    }
    prune((*it)->children, levels);
    ++it;
  }
}

// Fills every item it visits but descends only into expanded ones, so a collapsed item still has
// its direct children up to date.
int SeqTree::fill_visible(std::vector<std::unique_ptr<SeqItem>>& items) {
  for (const auto& i : items) {
    if (!on_path(*i)) {
      if (int r = AddTransitions(*i, i->node.next); r != 0) return r;
    }
    if (i->expanded)
      if (int r = fill_visible(i->children); r != 0) return r;
  }
  return 0;
}

int SeqTree::Refresh() {
  const int32_t count = source_.LevelCount();
  // All levels are read before the tree is touched, so a failed read leaves it as it was. Level l
  // is stored at index l - 1.
  std::vector<std::vector<SeqEntry>> levels(count > 0 ? count : 0);
  for (int32_t l = 1; l <= count; ++l)
    if (source_.ReadLevel(l, levels[l - 1]) != 0) {
      source_.ShowMessages();
      return -1;
    }
  // Every item is looked at, also those scrolled out above.
  prune(roots_, levels);
  if (fill_visible(roots_) != 0) {
    source_.ShowMessages();
    return -1;
  }
  return 0;
}

int SeqTree::DeleteSelected() {
  if (!selected_) return 0;
  const SeqTreeNode n = selected_->node;
  int r;
  if (n.owner == 0) {
    // A level item takes two steps, and the second is skipped when the first fails.
    r = source_.CancelLevel(n.next, 0);
    if (r == 0) r = source_.CancelAll(n.next);
  } else if (n.kind == kSeqKindTimer) {
    r = source_.CancelAll(n.owner);
  } else {
    r = source_.CancelLevel(n.owner, n.event);
  }
  if (r != 0) {
    source_.ShowMessages();
    return r;
  }
  // The items change only through this new reading, so a refused cancel above leaves the tree
  // untouched.
  return Refresh();
}

bool SeqTree::SettingsTarget(int32_t& level, int32_t& event) const {
  if (!selected_) return false;
  const SeqTreeNode& n = selected_->node;
  if (n.owner == 0) {
    level = n.next;
    // A level item opens the settings on event 1, a timer on 0, and an event transition on its own
    // number.
    event = 1;
  } else {
    level = n.owner;
    event = n.kind == kSeqKindTimer ? 0 : n.event;
  }
  return true;
}

void SeqTree::dump(const SeqItem& item, int depth, std::vector<std::string>& out) const {
  std::string line(static_cast<size_t>(depth) * 2, ' ');
  // A line is the indent, '*' for the selection, then ':' for no children, '-' for expanded or '+'
  // for collapsed, and the text. A selected, expanded transition at depth 1 reads "
  // *-Event1->Level2".
  line += &item == selected_ ? '*' : ' ';
  line += item.children.empty() ? ':' : item.expanded ? '-' : '+';
  line += item.text;
  out.push_back(line);
  if (item.expanded)
    for (const auto& c : item.children) dump(*c, depth + 1, out);
}

std::vector<std::string> SeqTree::Dump() const {
  std::vector<std::string> out;
  for (const auto& r : roots_) dump(*r, 0, out);
  return out;
}
