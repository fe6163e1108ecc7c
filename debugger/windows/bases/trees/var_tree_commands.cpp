// The variable tree's commands, drag data and watch records.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "debugger/windows/bases/trees/var_tree.h"

// A live tree offers the watch records at index 0 and plain text at index 1; any other tree offers
// only the text, at index 0. -1 means there is nothing at that index.
int VarTree::GetDragData(int index, std::string& text) {
  if ((style() & MSTVS_DRAGSOURCE) == 0) return -1;
  if (live_ != 0) {
    if (index == 0) {
      GetSelectionWatchText(text);
      return kWatchClipboardFormat;
    }
    if (index == 1) {
      GetSelectionText(text);
      return CF_TEXT;
    }
    return -1;
  }
  if (index != 0) return -1;
  GetSelectionText(text);
  return CF_TEXT;
}

// Gives expressions rather than labels, so no values are included. Without multiple selection the
// caret item stands for the selection; items with no expression add no empty line.
void VarTree::GetSelectionText(std::string& text) {
  text.clear();
  if (!multi()) {
    if (store().caret() != nullptr) text = BuildExpression(store().caret());
    return;
  }
  for (TreeItem* item : selection()) {
    const std::string expression = BuildExpression(item);
    if (expression.empty()) continue;
    if (!text.empty()) text += "\r\n";
    text += expression;
  }
}

void VarTree::GetSelectionWatchText(std::string& text) {
  text.clear();
  std::vector<TreeItem*> items;
  if (multi()) items = selection();
  else if (store().caret() != nullptr) items.push_back(store().caret());
  for (TreeItem* item : items) {
    std::string record;
    // A child's name, such as "[3]", means nothing without its parents, so children are written
    // with their full expression. A root is written under its own name.
    FormatWatchRecord(item, record, item->parent != nullptr ? 1 : 0);
    if (record.empty()) continue;
    if (!text.empty()) text += "\r\n";
    text += record;
  }
}

// Writes "[expression],flags,monitor,first last", the form ParseWatchRecord takes apart. A root
// "a" with monitor 1 and range 0 to 9 ends in ",1,0 9" after its eight hex digits. An item without
// a record or name leaves the text empty, which callers take as nothing to write.
void VarTree::FormatWatchRecord(const TreeItem* item, std::string& text, int full) const {
  text.clear();
  const DebVarItem* record = ItemRecord(item);
  if (record == nullptr || record->name.empty()) return;
  const std::string given = full != 0 ? BuildExpression(item) : record->name;
  // A record is one line whatever the expression held.
  std::string expression;
  expression.reserve(given.size());
  for (size_t at = 0; at < given.size(); ++at) {
    if (given[at] == '\r' && at + 1 < given.size() && given[at + 1] == '\n') {
      expression += ' ';
      ++at;
    } else {
      expression += given[at];
    }
  }
  // The numbers are 32-bit fields, as the records were always written.
  char tail[64];
  // The longest tail is 46 characters, two for "],", eight hex digits, three numbers of up to 11
  // and three separators, so it fits the buffer. The monitor state is the root's, since children
  // follow it.
  std::snprintf(tail, sizeof tail, "],%08" PRIX32 ",%d,%" PRId32 " %" PRId32, record->flags, GetRootMonitorState(item),
                static_cast<int32_t>(record->first), static_cast<int32_t>(record->last));
  text.reserve(expression.size() + sizeof tail);
  text += '[';
  text += expression;
  text += tail;
}

// Fills in only what the record holds. Fields that are absent or unreadable keep the values the
// caller put there, and the result is still 1 as long as the bracketed name was found.
int VarTree::ParseWatchRecord(const std::string& text, std::string& name, int& kind, int& type_index,
                              VarOptions& options) {
  if (text.empty() || text[0] != '[') return 0;
  const std::string line = text.substr(0, text.find_first_of("\r\n"));
  // Searches from the end because the expression may itself contain "],": in
  // "[f(a[1],b)],00000000,1,0 9" the name is "f(a[1],b)". The numbers after it never contain a
  // bracket.
  const size_t close = line.rfind("],");
  if (close == std::string::npos) return 0;
  name = line.substr(1, close - 1);
  const char* at = line.c_str() + close + 2;
  unsigned long flags = 0;
  if (std::sscanf(at, "%08lX", &flags) == 1) {
    const uint32_t word = static_cast<uint32_t>(flags);
    const uint32_t k = ItemKind(word);
    // Other kinds leave the caller's kind untouched.
    if (k == 1 || k == 2) kind = static_cast<int>(k);
    type_index = static_cast<int>(ItemTypeIndex(word));
    options.radix = static_cast<int>(ItemRadixIndex(word));
  }
  const char* comma = std::strchr(at, ',');
  if (comma != nullptr) {
    std::sscanf(comma + 1, "%d", &options.monitor);
    comma = std::strchr(comma + 1, ',');
    if (comma != nullptr) {
      long first = options.first, last = options.last;
      // One number is enough: it sets the first element, and the last keeps the value from the
      // options.
      if (std::sscanf(comma + 1, "%ld %ld", &first, &last) >= 1) {
        // Narrowing through 32 bits keeps -1 as "not set" even if it was written as 4294967295 and
        // long is wider.
        options.first = static_cast<int>(static_cast<int32_t>(first));
        options.last = static_cast<int>(static_cast<int32_t>(last));
      }
    }
  }
  return 1;
}

// Lists root items only, in tree order and by name; members and elements are rebuilt by evaluation
// and are not written.
void VarTree::GetWatchRecords(std::vector<std::string>& out) const {
  for (const TreeItem* item = const_cast<VarTree*>(this)->store().root(); item != nullptr; item = item->next) {
    std::string record;
    FormatWatchRecord(item, record, 0);
    if (!record.empty()) out.push_back(record);
  }
}

// Arrays, structs and labels show no single number to convert. In a multiple selection one
// suitable item is enough.
bool VarTree::CanSetRadix() const {
  auto can = [](const TreeItem* item) {
    const uint32_t cls = ItemClassOf(GetItemFlags(item));
    return cls != kClassArray && cls != kClassStruct && cls != kClassLabel;
  };
  if (!multi()) return const_cast<VarTree*>(this)->store().caret() != nullptr && can(const_cast<VarTree*>(this)->store().caret());
  return std::any_of(selection().begin(), selection().end(), can);
}

void VarTree::SetRadix(int index) {
  std::vector<TreeItem*> items;
  if (multi()) items = selection();
  else if (store().caret() != nullptr) items.push_back(store().caret());
  for (TreeItem* item : items) {
    DebVarItem* record = ItemRecord(item);
    if (record == nullptr) continue;
    // UpdateItem carries these bits over from the old flags, so the choice outlasts this refresh
    // and later ones. Children do not take it over from their parent.
    record->flags = (record->flags & ~kItemRadixMask) | (static_cast<uint32_t>(index & 0xF) << kItemRadixShift);
    RefreshItem(item);
  }
}

// Needs a writable item and no more than one selected. An unset command_enabled hook counts as
// enabled.
bool VarTree::CanEditValue() {
  return IsItemEditable(GetFirstSelectedItem()) != 0 &&
         (!host_.command_enabled || host_.command_enabled(kCmdEditValue)) && GetSelectedCount() <= 1;
}

int VarTypeSize(uint32_t type_index, bool& floating) {
  static constexpr int kSizes[] = {1, 2, 4, 8, 16, 4, 8};
  floating = type_index == 5 || type_index == 6;
  return type_index < std::size(kSizes) ? kSizes[type_index] : 8;
}

int VarTree::EditValue() {
  TreeItem* item = GetFirstSelectedItem();
  DebVarItem* record = ItemRecord(item);
  if (record == nullptr || IsItemEditable(item) == 0) return 0;
  VarEditValue edit;
  edit.name = record->name;
  edit.size = VarTypeSize(ItemTypeIndex(record->flags), edit.floating);
  edit.radix = kRadixTable[std::min<uint32_t>(ItemRadixIndex(record->flags), 4)];
  // A floating value has no use for the engine's integer radix, so 0 becomes decimal.
  if (edit.floating && edit.radix == 0) edit.radix = 10;
  // A non-zero first word says that the second holds the number from the last formatting.
  // Otherwise the dialog is given text taken from the label.
  if (record->value_words[0] != 0) {
    edit.has_number = true;
    edit.number = static_cast<uint32_t>(record->value_words[1]);
  } else if (const size_t equals = item->label.find(" = "); equals != std::string::npos) {
    edit.text = item->label.substr(equals + 2);
  }
  if (!host_.edit_value || !host_.edit_value(edit)) return 0;
  // Only the text returned by the dialog is written, even when the value went in as a number. A
  // failed write shows the messages and counts as no edit.
  if (WriteItemValue(item, edit.text) != 0) {
    if (host_.output_messages) host_.output_messages();
    return 0;
  }
  if (host_.refresh_all_windows) host_.refresh_all_windows();
  return 1;
}

bool VarTree::OnDoubleClick(TreeItem* item) {
  if (item == nullptr || item != GetFirstSelectedItem() || IsItemEditable(item) == 0) return false;
  if (host_.command_enabled && !host_.command_enabled(kCmdEditValue)) return false;
  EditValue();
  return true;
}

int VarTree::WriteItemValue(TreeItem* item, const std::string& text) {
  DebVarItem* record = ItemRecord(item);
  if (record == nullptr) return -1;
  const uint32_t cls = ItemClassOf(record->flags);
  // Relies on the numeric order of the class constants: everything from scalar to expression can
  // be written, and the rest is turned away before a handle is taken.
  if (cls < kClassScalar || cls > kClassExpression) return -1;
  // Add gets a copy, so the class and type in the record remain those of the last update, and
  // SetValue works from them.
  uint32_t flags = record->flags;
  const int handle = source_.Add(BuildExpression(item), flags, nullptr);
  const int radix = kRadixTable[std::min<uint32_t>(ItemRadixIndex(record->flags), 4)];
  const int result = source_.SetValue(handle, record->flags, text, radix);
  if (result == 0 && host_.refresh_all_windows) host_.refresh_all_windows();
  source_.Remove(handle);
  return result;
}

bool VarTree::CanShowProperties() const {
  const DebVarItem* record = ItemRecord(GetFirstSelectedItem());
  return GetSelectedCount() == 1 && record != nullptr && ItemClassOf(record->flags) != kClassLabel;
}

int VarTree::ShowVariableProperties() {
  TreeItem* item = GetFirstSelectedItem();
  DebVarItem* record = ItemRecord(item);
  if (record == nullptr) return 0;
  const uint32_t cls = ItemClassOf(record->flags), kind = ItemKind(record->flags);
  const uint32_t type = ItemTypeIndex(record->flags), radix_index = ItemRadixIndex(record->flags);
  VarPropertyPage page;
  page.radix = kRadixTable[std::min<uint32_t>(radix_index, 4)];
  // The page has no entry for radix 0, so the debugger's input radix is shown, or 10 without that
  // hook.
  if (page.radix == 0) page.radix = host_.input_radix ? host_.input_radix() : 10;
  page.expression = record->name;
  if (const size_t equals = item->label.find(" = "); equals != std::string::npos)
    page.value = item->label.substr(equals + 3);
  page.display_type = static_cast<int>(type);
  // Only an expression's type is the user's to choose.
  page.type_fixed = cls != kClassExpression;
  // An expression gets an address unless it is of kind 1, or of kind 0 while the mode setting is
  // 1.
  const bool expression_address = cls == kClassExpression && kind != 1 && !(kind == 0 && settings().mode == 1);
  if ((cls >= kClassArray && cls <= kClassFifth) || expression_address) {
    uint32_t flags = record->flags;
    const int handle = source_.Add(BuildExpression(item), flags, nullptr);
    // A negative handle means the expression could not be added; the address then stays empty and
    // the sheet still opens.
    if (handle >= 0) page.address = source_.AddressText(handle, flags);
    source_.Remove(handle);
    clear_messages();
  }
  // Cancel also returns 1, because the result only tells whether there was an item to show.
  if (!host_.variable_properties || !host_.variable_properties(page)) return 1;
  if (cls != kClassExpression || page.display_type == static_cast<int>(type)) return 1;
  // A chosen type turns the item into kind 2, the encoding AddVariable uses for an explicit type,
  // so both fields are cleared before the new values go in.
  uint32_t flags = record->flags & ~(kItemTypeMask | kItemKindMask);
  flags |= (static_cast<uint32_t>(page.display_type) << kItemTypeShift) & kItemTypeMask;
  flags |= 2u << kItemKindShift;
  const bool floating = page.display_type == 5 || page.display_type == 6;
  // Applies only while no radix has been chosen; one set by the user is kept.
  if (radix_index == 0 && floating) flags = (flags & ~kItemRadixMask) | (3u << kItemRadixShift);
  record->flags = flags;
  RefreshItem(item);
  return 1;
}

// The element count is filled in when an array or pointer is evaluated and is zero after
// empty_item, so an item not yet read offers no range.
bool VarTree::CanChooseElementRange() const {
  const DebVarItem* record = ItemRecord(GetFirstSelectedItem());
  return record != nullptr && record->element_count != 0 && GetSelectedCount() <= 1;
}

void VarTree::ChooseElementRange() {
  TreeItem* item = GetFirstSelectedItem();
  DebVarItem* record = ItemRecord(item);
  if (record == nullptr || record->element_count <= 0) return;
  const int count = record->element_count;
  int first = 0, last = count - 1;
  const VarTreeSettings set = settings();
  // Starts from the stored range, cut to the present count, or from the same limit ExpandArray
  // applies: with 1000 elements and a limit of 256 the preset is 0 to 255.
  if ((record->state & kStateRangeSet) != 0) {
    first = record->first == -1 ? 0 : std::min(record->first, count - 1);
    last = record->last == -1 ? first : std::min(record->last, count - 1);
  } else if (set.check != 0 && set.check_size < count) {
    last = set.check_size - 1;
  }
  const std::string caption = DebArrayCaption(record->name, count);
  if (host_.ide_monitoring) host_.ide_monitoring(false);
  const bool ok = !host_.array_range || host_.array_range(caption, count, first, last);
  if (host_.ide_monitoring) host_.ide_monitoring(true);
  if (!ok) return;
  record->first = first;
  record->last = last;
  record->state |= kStateRangeSet;
  store().Collapse(item);
  // The old elements belong to the previous range. With the children gone but the flag set, the
  // button remains, and the next opening makes OnItemExpanding request the elements again, this
  // time within the new range.
  store().DeleteChildren(item);
  item->children_flag = true;
  item->expanded_once = false;
}
