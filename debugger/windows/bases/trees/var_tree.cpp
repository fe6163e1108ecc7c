/*
 * Turns named variables into tree items and keeps each label at "name = value" by evaluating
 * through the VarSource. An item's expression is rebuilt from the records on its path to the root,
 * so a parent's class must be current before its children are evaluated. UpdateItem is the centre:
 * it adds the expression to the source, reads back the class, builds missing children, formats the
 * value and releases the handle. New children start as not evaluated and are read once their
 * parent is opened. A refresh reads what is on show and only marks hidden children as out of date.
 */
#include "debugger/windows/bases/trees/var_tree.h"

#include <algorithm>
#include <cctype>

namespace {

std::string parenthesized(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '(';
  out += text;
  out += ')';
  return out;
}

}  // namespace

// An array "a" of 10 elements gives "a = [10]". The cast makes the count print as unsigned, as the
// header's "%u" form asks.
std::string DebArrayCaption(const std::string& name, int count) {
  std::string out = name;
  out.append(" = [").append(std::to_string(static_cast<unsigned>(count))).append("]");
  return out;
}

VarTree::VarTree(TreeStore& store, uint32_t style, VarSource& source, int live, int show_images)
    : MultiSelTree(store, style), source_(source), live_(live), show_images_(show_images) {}

// Splits the name at backslashes and full stops, formats each component through the source and
// copies the separators unchanged. For "a.f" it formats "a", appends the dot, then formats "f".
std::unique_ptr<DebVarItem> VarTree::MakeRecord(uint32_t flags, const std::string& name, int owner) {
  auto record = std::make_unique<DebVarItem>(flags, name, owner);
  // Separators are components of their own, so "a.f" keeps its dot.
  size_t begin = 0;
  // Runs one step past the last character, so the final component is flushed without a separator
  // after it. Empty components, as in "a..b", are not formatted.
  for (size_t at = 0; at <= name.size(); ++at) {
    if (at < name.size() && name[at] != '\\' && name[at] != '.') continue;
    if (at > begin) record->display_name += source_.FormatFunctionName(name.substr(begin, at - begin), true);
    if (at < name.size()) record->display_name += name[at];
    begin = at + 1;
  }
  return record;
}

int VarTree::set_item_images(TreeItem* item) {
  const DebVarItem* record = ItemRecord(item);
  int image = 2;
  // Only a root item shows its monitor state: image 0 for 1, image 1 for -1, image 2 otherwise.
  // Children and items without a record get image 2.
  if (item->parent == nullptr && record != nullptr) image = record->monitor == 1 ? 0 : record->monitor == -1 ? 1 : 2;
  item->image = item->selected_image = image;
  return image;
}

TreeItem* VarTree::InsertVarItem(TreeItem* parent, std::unique_ptr<DebVarItem> record, TreeItem* after) {
  // The reference points into the record itself, which stays where it is when the unique_ptr is
  // moved into the item below.
  const std::string& label = label_mode_ == 0 ? record->display_name : record->name;
  // An item with no text is not inserted; the record dies with the parameter and the caller gets
  // null.
  if (label.empty()) return nullptr;
  TreeItem* item = store().Insert(parent, label, after);
  item->data = std::move(record);
  if (show_images_ != 0) set_item_images(item);
  return item;
}

TreeItem* VarTree::AddVariable(const std::string& name, TreeItem* parent, int kind, int type_index,
                               const VarOptions* options) {
  const VarOptions defaults;
  const VarOptions& opt = options != nullptr ? *options : defaults;
  uint32_t flags = 0;
  if (kind == 1) flags |= 1u << kItemKindShift;
  // Only kind 2 carries a type index, cut to four bits; for other kinds type_index is ignored.
  if (kind == 2) flags |= (2u << kItemKindShift) | ((static_cast<uint32_t>(type_index) & 0xF) << kItemTypeShift);
  flags |= (static_cast<uint32_t>(opt.radix) & 0xF) << kItemRadixShift;
  auto record = MakeRecord(flags, name, 0);
  // A monitor option of 0 leaves the record's own initial value in place.
  if (opt.monitor != 0) record->monitor = opt.monitor;
  TreeItem* item = InsertVarItem(parent, std::move(record), opt.position);
  if (item == nullptr) return nullptr;
  if (opt.mark != 0) mark_dropped(item);
  // A range counts only when both ends are given. The first is lowered to the last if it lies
  // above it, so 7 and 3 become 3 to 3. This must be stored before the label is updated below,
  // because the evaluation already uses it.
  if (opt.first != -1 && opt.last != -1) {
    DebVarItem* r = ItemRecord(item);
    r->first = static_cast<int>(std::min(static_cast<unsigned>(opt.first), static_cast<unsigned>(opt.last)));
    r->last = opt.last;
    r->state |= kStateRangeSet;
  }
  if (!item->has_children()) UpdateItemLabel(item);
  return item;
}

TreeItem* VarTree::AddVariableWith(const std::string& name, TreeItem* parent, int kind, int type_index, int radix,
                                   int monitor, int first, int last) {
  VarOptions options;
  options.radix = radix;
  options.monitor = monitor;
  options.first = first;
  options.last = last;
  return AddVariable(name, parent, kind, type_index, &options);
}

// Walks from the root down to the item, wrapping the text so far in parentheses before each step.
// Under a pointer p, member "x" gives "(p)->x", element "[3]" gives "(*p)[3]" and the child "*"
// gives "*(p)". Under a struct s, "x" gives "(s).x", and under an array a, "[3]" gives "(a)[3]".
std::string VarTree::BuildExpression(const TreeItem* item) const {
  std::vector<const TreeItem*> chain;
  for (const TreeItem* at = item; at != nullptr; at = at->parent) chain.push_back(at);
  std::string text;
  uint32_t previous = kClassNotEvaluated;
  bool placed = false;
  for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
    const DebVarItem* record = ItemRecord(*at);
    if (record == nullptr) continue;
    const uint32_t cls = ItemClassOf(record->flags);
    const std::string& name = record->name;
    // A label replaces all text before it and does not count as a placed name, so the next plain
    // name is appended directly, with no "." or "->".
    if (cls == kClassLabel) {
      text = name;
    } else if (!name.empty() && name[0] == '[') {
      if (previous == kClassPointer) text.insert(0, 1, '*');
      text = parenthesized(text);
      text += name;
    } else if (name == "*") {
      text = parenthesized(text);
      text.insert(0, 1, '*');
    } else if (!placed) {
      text += name;
      placed = true;
    } else {
      text = parenthesized(text);
      text += previous == kClassPointer ? "->" : ".";
      text += name;
    }
    // The operator for the next level depends on this class, so a parent that is marked not
    // evaluated would yield "." where a pointer needs "->".
    previous = cls;
  }
  return text;
}

void VarTree::empty_item(TreeItem* item) {
  store().Collapse(item);
  store().DeleteChildren(item);
  // UpdateItem rebuilds a struct only while this flag is clear, so leaving it set would keep a
  // changed struct without members.
  item->children_flag = false;
  if (DebVarItem* record = ItemRecord(item)) record->element_count = 0;
}

// The item must have a record. The child takes over its kind bits but not its type or radix, and
// is marked not evaluated. Nothing is read here, so a struct that points to itself is built one
// level at a time.
void VarTree::add_child(TreeItem* item, const std::string& name) {
  const DebVarItem* parent = ItemRecord(item);
  const uint32_t flags = (parent->flags & kItemKindMask) | (kClassNotEvaluated << kItemClassShift);
  InsertVarItem(item, MakeRecord(flags, name, 0), kTreeLast);
}

int VarTree::ExpandArray(int handle, TreeItem* item) {
  DebVarItem* record = ItemRecord(item);
  if (record == nullptr) return -1;
  // The button is offered even when no elements are made, so the user can ask for them by opening
  // the item.
  if (!item->children_flag) item->children_flag = true;
  if ((record->state & kStateExpandRequested) == 0) return 0;
  // The request is used up before any prompt, so a refresh after a cancelled prompt does not ask
  // again; only another opening does.
  record->state &= ~kStateExpandRequested;
  const int count = source_.ElementCount(handle);
  int first = 0, last = count - 1;
  const VarTreeSettings set = settings();
  if ((record->state & kStateRangeSet) != 0) {
    // The element count may have changed since the range was stored, so both ends are cut to the
    // present array: 4 to 20 in an array of 10 becomes 4 to 9. A last of -1 means the first
    // element alone.
    first = record->first == -1 ? 0 : std::min(record->first, count - 1);
    last = record->last == -1 ? first : std::min(record->last, count - 1);
  } else if (set.check != 0 && set.check_size < count) {
    const std::string caption = DebArrayCaption(record->name, count);
    if (host_.ide_monitoring) host_.ide_monitoring(false);
    const bool ok = host_.ask && host_.ask(kMsgLargeArray, std::string("\r ").append(caption));
    if (host_.ide_monitoring) host_.ide_monitoring(true);
    if (!ok) return -1;
    first = 0;
    // The dialog starts from the first check_size elements; with a limit of 256 and 1000 elements
    // that is 0 to 255.
    last = set.check_size - 1;
    if (host_.array_range && !host_.array_range(caption, count, first, last)) return -1;
    record->first = first;
    record->last = last;
    // The accepted range is kept in the record, so later openings take the branch above and do not
    // ask again.
    record->state |= kStateRangeSet;
  }
  int position = 0;
  std::string name;
  while (source_.NextElement(handle, position, name, &first, &last) != 0) add_child(item, name);
  return 0;
}

void VarTree::ExpandStruct(int handle, TreeItem* item) {
  int position = 0;
  std::string name;
  while (source_.NextMember(handle, position, name) != 0) add_child(item, name);
}

int VarTree::ExpandPointer(int handle, TreeItem* item) {
  switch (source_.PointerTargetClass(handle)) {
    case kClassStruct: ExpandStruct(handle, item); return 0;
    case kClassArray: return ExpandArray(handle, item);
    // A target that is neither struct nor array gets the single child "*", which BuildExpression
    // turns into a dereference of the pointer.
    default: add_child(item, "*"); return 0;
  }
}

// On 0 the record's flags and the label text are brought up to date. On a cancelled prompt both
// stay as they were, though a change of class or scope may already have removed the children.
int VarTree::UpdateItem(TreeItem* item, std::string& label) {
  DebVarItem* record = ItemRecord(item);
  if (record == nullptr) return 0;
  const std::string expression = BuildExpression(item);
  const uint32_t old_flags = record->flags;
  uint32_t flags = old_flags;
  std::string scope;
  // Works on a copy of the flags, so the old class, type and radix remain available for
  // comparison. The class used from here on is the one found in the copy after this call.
  const int handle = source_.Add(expression, flags, &scope);
  const uint32_t cls = ItemClassOf(flags);
  // Children built for another class or scope no longer fit the variable, so they go before new
  // ones are made.
  if (cls != ItemClassOf(old_flags) || scope != record->scope) {
    empty_item(item);
    record->scope = scope;
  }
  int cancelled = 0;
  switch (cls) {
    case kClassArray:
      if (!item->has_children()) {
        cancelled = ExpandArray(handle, item) != 0;
        store().Collapse(item);
      }
      record->element_count = source_.ElementCount(handle);
      break;
    case kClassStruct:
      // Tests the flag rather than the children, so a struct that produced members is not expanded
      // again on each update.
      if (!item->children_flag) {
        ExpandStruct(handle, item);
        store().Collapse(item);
      }
      break;
    case kClassPointer:
      if (!item->has_children()) {
        cancelled = ExpandPointer(handle, item) != 0;
        store().Collapse(item);
      }
      record->element_count = source_.ElementCount(handle);
      break;
    case kClassExpression: source_.ReadExpression(handle, static_cast<int>(ItemTypeIndex(flags))); break;
    default: break;
  }
  if (cancelled != 0) {
    source_.Remove(handle);
    return 1;
  }
  // The radix is the user's choice and is taken from the old flags, so evaluating an item never
  // changes it.
  flags = (flags & ~kItemRadixMask) | (old_flags & kItemRadixMask);
  const int radix = kRadixTable[std::min<uint32_t>(ItemRadixIndex(old_flags), 4)];
  const int read_memory = item->expanded && settings().mbuf == 0 ? 1 : 0;
  const bool ranged = (record->state & kStateRangeSet) != 0;
  std::string value;
  const int result = source_.FormatValue(handle, cls, value, radix, read_memory, ranged ? &record->first : nullptr,
                                         ranged ? &record->last : nullptr, record->value_words);
  if (result == -1) {
    empty_item(item);
  } else if (((static_cast<uint32_t>(result) & kItemTypeMask) >> kItemTypeShift) == 15) {
    flags &= ~kItemWritable;
  } else {
    flags = (flags | kItemWritable) & ~kItemTypeMask;
    flags |= static_cast<uint32_t>(result) & kItemTypeMask;
  }
  if (item->has_children() && !item->children_flag) item->children_flag = true;
  record->flags = flags;
  item->expanded_once = false;
  label = label_mode_ == 0 ? record->display_name : record->name;
  label.append(" = ").append(value);
  source_.Remove(handle);
  return 0;
}

void VarTree::UpdateItemLabel(TreeItem* item) {
  std::string label = GetItemName(item);
  if (UpdateItem(item, label) != 0) return;
  store().SetLabel(item, label);
}

// Marks the request that lets ExpandArray create elements, then updates the item so that they
// exist before it opens. Items that already have children need no request.
int VarTree::OnItemExpanding(TreeItem* item) {
  if (live_ == 0) return 0;
  DebVarItem* record = ItemRecord(item);
  if (item->children_flag && !item->has_children() && record != nullptr) {
    record->state |= kStateExpandRequested;
    UpdateItemLabel(item);
    clear_messages();
  }
  return 0;
}

void VarTree::OnItemExpanded(TreeItem* item) {
  if (live_ != 0) {
    switch (ItemClassOf(GetItemFlags(item))) {
      case kClassArray:
      case kClassStruct:
      case kClassPointer: EvaluateChildren(item); break;
      // The text is thrown away: the update is run for the class and children it stores, and the
      // shown label stays.
      case kClassNotEvaluated: {
        std::string label;
        UpdateItem(item, label);
        break;
      }
      default: break;
    }
  } else if (item->has_children() && !item->first_child->has_children()) {
    // Trees that are not live evaluate nothing on opening; derived trees can fill each child
    // through OnChildItemShown instead.
    for (TreeItem* child = item->first_child; child != nullptr; child = child->next) OnChildItemShown(child);
  }
  clear_messages();
}

void VarTree::OnDeleteItem(TreeItem* item) {
  item->data.reset();
  MultiSelTree::OnDeleteItem(item);
}

void VarTree::EvaluateChildren(TreeItem* item) {
  if (item->expanded_once) return;
  watch_read(true);
  // The item goes first: its class is needed for the children's expressions, and the update may
  // replace the children, so the loop must read first_child afterwards.
  UpdateItemLabel(item);
  for (TreeItem* child = item->first_child; child != nullptr; child = child->next) {
    if (ItemClassOf(GetItemFlags(child)) == kClassNotEvaluated) UpdateItemLabel(child);
    // Evaluating a child may have given it children of its own; they stay closed until the user
    // opens them.
    store().Collapse(child);
  }
  watch_read(false);
}

// Marks all descendants, but not the item itself, as not evaluated without reading anything.
// EvaluateChildren reads them when their parent is next opened.
void VarTree::InvalidateSubtree(TreeItem* item) {
  for (TreeItem* child = item->first_child; child != nullptr; child = child->next) {
    if (DebVarItem* record = ItemRecord(child)) record->flags = WithClass(record->flags, kClassNotEvaluated);
    child->expanded_once = false;
    InvalidateSubtree(child);
  }
}

// Updates one item and returns its next sibling, which serves as the loop step for the callers.
// Labels have no value and are not evaluated.
TreeItem* VarTree::RefreshItem(TreeItem* item) {
  const bool had_children = item->has_children();
  if (ItemClassOf(GetItemFlags(item)) != kClassLabel) UpdateItemLabel(item);
  // Children that this very update created are already marked not evaluated, so only an item that
  // had children before needs the step below.
  if (had_children && item->has_children()) {
    item->expanded_once = false;
    // Children on show are refreshed recursively; hidden ones are only invalidated, so closed
    // branches cost no reads.
    if (TreeStore::NextVisible(item) == item->first_child && item->expanded) {
      for (TreeItem* child = item->first_child; child != nullptr;) child = RefreshItem(child);
    } else {
      InvalidateSubtree(item);
    }
  }
  return item->next;
}

void VarTree::RefreshAllItems() {
  if (live_ == 0) return;
  watch_read(true);
  for (TreeItem* item = store().root(); item != nullptr;) item = RefreshItem(item);
  watch_read(false);
}

void VarTree::RefreshMonitoredItems() {
  if (live_ == 0) return;
  // With monitoring off nothing is monitored, so nothing is read.
  if (settings().watch_window == 0) return;
  watch_read(true);
  for (TreeItem* item = store().root(); item != nullptr;) {
    const DebVarItem* record = ItemRecord(item);
    // A root that is not monitored is skipped with its whole subtree, since children follow their
    // root's state.
    item = record != nullptr && record->monitor == 1 ? RefreshItem(item) : item->next;
  }
  watch_read(false);
}

// Removes whole variables: a selected member takes its root item, and everything under it, out of
// the tree.
void VarTree::DeleteSelectedItems() {
  TreeItem* item = GetFirstSelectedItem();
  while (item != nullptr) {
    const int count = GetSelectedCount();
    TreeItem* top = item;
    while (top->parent != nullptr) top = top->parent;
    TreeItem* next = GetNextSelectedItem(item);
    store().Delete(top);
    // A changed count means selected items went with the root, possibly including the saved next
    // one, so the walk restarts from what is still selected.
    if (GetSelectedCount() == count) item = next;
    else item = GetFirstSelectedItem();
    if (!multi()) break;
  }
  if (multi() && GetSelectedCount() == 0 && !store().empty() && store().caret() != nullptr) {
    SetAnchor(store().caret());
    AddToSelection(store().caret());
  }
}

// Looks at root items only and deletes the first exact match; a second variable of the same name
// stays.
void VarTree::DeleteItemByName(const std::string& name) {
  if (name.empty()) return;
  for (TreeItem* item = store().root(); item != nullptr; item = item->next) {
    const DebVarItem* record = ItemRecord(item);
    if (record != nullptr && record->name == name) {
      store().Delete(item);
      return;
    }
  }
}

void VarTree::DeleteAllItems() {
  // Emptied first, so the deletions find no item of theirs in the list.
  ClearSelection();
  SetAnchor(nullptr);
  store().Delete(nullptr);
}

int VarTree::GetSelectionNames(std::string& buffer) {
  buffer.clear();
  if (GetSelectedCount() == 0) return 0;
  std::string names;
  int index = 0;
  for (TreeItem* item = GetFirstSelectedItem(); item != nullptr; item = GetNextSelectedItem(item), ++index) {
    if (index != 0) names += "\r\n";
    names += GetItemName(item);
    // Stops collecting once the limit is reached; the cut below may end in the middle of a name.
    if (names.size() >= kSelectionNamesSize) break;
  }
  buffer = names.substr(0, kSelectionNamesSize);
  return 1;
}

uint32_t VarTree::GetItemFlags(const TreeItem* item) {
  const DebVarItem* record = ItemRecord(item);
  return record != nullptr ? record->flags : 0;
}

std::string VarTree::GetItemName(const TreeItem* item) const {
  const DebVarItem* record = ItemRecord(item);
  if (record == nullptr || ItemClassOf(record->flags) == kClassLabel) return {};
  return record->name;
}

int VarTree::GetRootMonitorState(const TreeItem* item) {
  if (item == nullptr) return 0;
  while (item->parent != nullptr) item = item->parent;
  const DebVarItem* record = ItemRecord(item);
  return record != nullptr ? record->monitor : 0;
}

// Searches the labels of visible items, values included, starting next to the caret. The starting
// item itself is not tested and the search does not wrap round.
int VarTree::FindItem(const std::string& text, int forward, int match_case) {
  TreeItem* start = store().caret() != nullptr ? store().caret() : store().root();
  auto status = [this](int id) {
    if (host_.status_text) host_.status_text(id);
  };
  if (start == nullptr) {
    status(kStatusNotFound);
    return 0;
  }
  auto lower = [](std::string s) {
    // The cast matters, because passing a negative char to tolower is undefined.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string wanted = match_case != 0 ? text : lower(text);
  for (TreeItem* at = forward != 0 ? TreeStore::NextVisible(start) : TreeStore::PrevVisible(start); at != nullptr;
       at = forward != 0 ? TreeStore::NextVisible(at) : TreeStore::PrevVisible(at)) {
    const std::string label = match_case != 0 ? at->label : lower(at->label);
    if (label.find(wanted) == std::string::npos) continue;
    set_mouse_select_pending(true);
    store().SelectItem(at);
    store().SetFirstVisible(at);
    status(kStatusFound);
    return 1;
  }
  status(kStatusNotFound);
  return 0;
}

// Each line has two blanks per level, "*" or a blank for the selection, then ":" without a button,
// "-" when open or "+" when closed. An unselected closed root with image 2 and label "x = 5" gives
// " +[2]x = 5" when images are shown.
void VarTree::DumpTree(std::vector<std::string>& lines) const {
  auto walk = [&](auto& self, const TreeItem* item, int level) -> void {
    for (; item != nullptr; item = item->next) {
      std::string line(static_cast<size_t>(level) * 2, ' ');
      line += item->drawn_selected ? '*' : ' ';
      line += !item->shows_button() ? ':' : item->expanded ? '-' : '+';
      if (show_images_ != 0) line.append("[").append(std::to_string(item->image)).append("]");
      line += item->label;
      lines.push_back(line);
      if (item->expanded) self(self, item->first_child, level + 1);
    }
  };
  walk(walk, const_cast<VarTree*>(this)->store().root(), 0);
}
