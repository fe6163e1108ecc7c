#include "debugger/windows/main/watch/watch_tree.h"

#include <algorithm>

#include "debugger/windows/bases/services/expression_text.h"

WatchTree::WatchTree(TreeStore& store, VarSource& source)
    : VarTree(store, MSTVS_MULTISELECT | MSTVS_DRAGSOURCE | MSTVS_DROPTARGET, source, 1, 1) {}

int WatchTree::GetDragEffects() {
  if (GetSelectedCount() == 0) return DROPEFFECT_NONE;
  const auto top = [](const TreeItem* item) { return item->parent == nullptr; };
  const bool any_top = multi() ? std::any_of(selection().begin(), selection().end(), top)
                               : top(GetFirstSelectedItem());
  // A child is part of its expression: it can be copied out, never moved.
  return any_top ? DROPEFFECT_COPY | DROPEFFECT_MOVE : DROPEFFECT_COPY;
}

int WatchTree::GetDropFormat(int index) {
  if ((style() & MSTVS_DROPTARGET) == 0) return -1;
  if (index == 0) return kWatchClipboardFormat;
  if (index == 1) return CF_TEXT;
  return -1;
}

namespace {

std::string without_line_ends(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

}  // namespace

int WatchTree::OnDropText(TreeItem* insert_after, const std::string& text, int format) {
  std::vector<std::string> lines;
  DebSplitString(text, "\r\n", lines);
  if (lines.empty()) return 0;
  if (format != kWatchClipboardFormat && format != CF_TEXT) return 0;
  const size_t before = dropped_items().size();
  // Every line goes directly after the same item, so the last goes first
  // and the new items end up in the order of the text.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    VarOptions options;
    options.position = insert_after;
    options.mark = 1;
    int kind = 0, type_index = 0;
    std::string name;
    if (format == kWatchClipboardFormat) {
      VarTree::ParseWatchRecord(*line, name, kind, type_index, options);
      name = without_line_ends(name);
      if (name.empty()) continue;
    } else {
      name = without_line_ends(*line);
      // A lone CR ends the drop; what came before stays.
      if (name.empty()) return 0;
    }
    options.position = insert_after;
    options.mark = 1;
    AddVariable(name, nullptr, kind, type_index, &options);
  }
  const std::vector<TreeItem*> dropped(dropped_items().begin() + static_cast<std::ptrdiff_t>(before),
                                       dropped_items().end());
  // Taking nothing in would still tell a moving source to delete.
  if (dropped.empty()) return 0;
  if (dropped.size() != lines.size()) return 1;
  TreeItem* first = dropped.front();
  if (multi()) {
    ClearSelection();
    SetAnchor(first);
    for (auto at = dropped.rbegin(); at != dropped.rend(); ++at) AddToSelection(*at);
    set_mouse_select_pending(false);
  }
  store().SelectItem(first);
  return 1;
}

void WatchTree::Restore(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    VarOptions options;
    int kind = 0, type_index = 0;
    std::string name = line;
    VarTree::ParseWatchRecord(line, name, kind, type_index, options);
    options.position = kTreeLast;
    options.mark = 0;
    AddVariable(name, nullptr, kind, type_index, &options);
  }
}

void WatchTree::SetSelectedMonitor(int monitor) {
  std::vector<TreeItem*> items;
  if (multi()) items = selection();
  else if (GetFirstSelectedItem() != nullptr) items.push_back(GetFirstSelectedItem());
  for (TreeItem* item : items) {
    while (item->parent != nullptr) item = item->parent;
    if (DebVarItem* record = ItemRecord(item)) {
      record->monitor = monitor;
      set_item_images(item);
      OnTreeChanged();
    }
  }
}

bool WatchTree::IsMonitorChecked(int monitor) const {
  return GetSelectedCount() > 0 && !HasMultipleSelection() && GetSelectedMonitorState() == monitor;
}
