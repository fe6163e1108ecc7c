// The tree of variables the watch, local and symbol windows show: one
// record per item, evaluated through the variable table, children made
// only when an item is opened, labels kept current after every stop; its
// commands (radix, edit, element range, find), the text and watch
// records it hands to drags, and the records it takes back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "debugger/core/dialogs/property_sheet.h"
#include "debugger/windows/bases/trees/multi_sel_tree.h"
#include "debugger/windows/bases/trees/var_item.h"
#include "debugger/windows/bases/trees/var_source.h"

// The set-up's watch settings the trees follow.
struct VarTreeSettings {
  int check = 1;        // ask before opening a large array
  int check_size = 256;  // "CSiz": what counts as large
  int mbuf = 0;          // 0: reads bracketed by the watch-read mode
  int mode = 0;          // how kind 0 items are evaluated
  int watch_window = 1;  // monitoring while running
};

// The variable page of the edit-property sheet: what it shows, and the
// display type (a type index) the user leaves in it.
struct VarPropertyPage {
  int radix = 10;  // 2, 8, 10 or 16
  bool type_fixed = true;
  int display_type = 0;
  std::string expression, value, address;
};

// What the edit-variable dialog starts from and gives back: the item's
// name, the value record's width and kind by the item's type, the radix
// it shows in, and the current value: the number the table reported for
// the last formatting, else the value text of the label. On OK, text is
// the value to write.
struct VarEditValue {
  std::string name;
  int size = 4;  // bytes
  bool floating = false;
  int radix = 0;  // 0: the engine's
  bool has_number = false;
  uint32_t number = 0;
  std::string text;
};

// The value record's width in bytes and whether it is floating, by type
// index (0-4: 1, 2, 4, 8, 16 bytes; 5 and 6: 4 and 8 bytes floating).
// An index past them takes the widest integer a variable commonly has.
int VarTypeSize(uint32_t type_index, bool& floating);

// What the tree asks of the debugger and the user. Unset hooks answer as
// a dialog's Cancel, except the array range, which keeps its preset.
struct VarTreeHost {
  std::function<VarTreeSettings()> settings;
  // An OK/Cancel or Yes/No question by message number; true for OK/Yes.
  std::function<bool(int message, const std::string& text)> ask;
  // The array-range dialog: caption text, element count; first and last
  // come preset. true for OK.
  std::function<bool(const std::string& caption, int count, int& first, int& last)> array_range;
  // The edit-variable dialog; true for OK.
  std::function<bool(VarEditValue& edit)> edit_value;
  // The edit-property sheet on a variable; true for OK.
  std::function<bool(VarPropertyPage& page)> variable_properties;
  // A read-only page of the sheet (kind, caption) with its texts.
  std::function<void(int kind, int caption, const std::vector<std::string>& texts)> property_sheet;
  // The debugger's input radix, for items shown in the table's own.
  std::function<int()> input_radix;
  std::function<void(bool on)> ide_monitoring;
  std::function<void(bool on)> watch_read;
  std::function<void()> clear_messages;
  std::function<void()> output_messages;
  std::function<void()> refresh_all_windows;
  std::function<void(int id)> status_text;
  std::function<bool(int command)> command_enabled;
};

// The texts of the numbered prompts and statuses.
inline constexpr int kMsgLargeArray = 8351, kStatusFound = 8316, kStatusNotFound = 8318;

// Commands of the variable trees.
inline constexpr int kCmdRadixBinary = 34009, kCmdRadixHex = 34012, kCmdEditValue = 35438,
                     kCmdElementRange = 35504, kCmdProperties = 35320, kCmdAddWatch = 35437;

// "%s = [%u]": the array-range prompt's and dialog's caption.
std::string DebArrayCaption(const std::string& name, int count);

struct VarOptions {
  int monitor = 1;
  int radix = 0;
  int first = -1;
  int last = -1;
  TreeItem* position = kTreeLast;
  int mark = 0;
};

class VarTree : public MultiSelTree {
 public:
  VarTree(TreeStore& store, uint32_t style, VarSource& source, int live, int show_images);

  VarTreeHost& host() { return host_; }
  VarSource& source() { return source_; }
  int live() const { return live_; }
  int label_mode() const { return label_mode_; }
  void set_label_mode(int mode) { label_mode_ = mode; }
  const std::string& root_title() const { return root_title_; }

  // A variable record named as given: the display name formats every
  // component between backslashes and full stops.
  std::unique_ptr<DebVarItem> MakeRecord(uint32_t flags, const std::string& name, int owner);
  virtual TreeItem* InsertVarItem(TreeItem* parent, std::unique_ptr<DebVarItem> record, TreeItem* after);
  virtual void OnChildItemShown(TreeItem*) {}

  TreeItem* AddVariable(const std::string& name, TreeItem* parent, int kind, int type_index,
                        const VarOptions* options);
  TreeItem* AddVariableWith(const std::string& name, TreeItem* parent, int kind, int type_index, int radix,
                            int monitor, int first, int last);
  std::string BuildExpression(const TreeItem* item) const;
  // 0, or non-zero when the user cancelled a prompt; label gets the text.
  int UpdateItem(TreeItem* item, std::string& label);
  void UpdateItemLabel(TreeItem* item);
  void RefreshAllItems();
  void RefreshMonitoredItems();
  TreeItem* RefreshItem(TreeItem* item);
  void InvalidateSubtree(TreeItem* item);
  void EvaluateChildren(TreeItem* item);

  void DeleteSelectedItems();
  void DeleteItemByName(const std::string& name);
  void DeleteAllItems();
  // Names of the selection joined by CR LF, cut at 2048 characters.
  static constexpr size_t kSelectionNamesSize = 2048;
  int GetSelectionNames(std::string& buffer);
  bool HasSelection() const { return GetSelectedCount() > 0; }
  bool IsNotEmpty() const { return !const_cast<VarTree*>(this)->store().empty(); }
  bool IsSingleSelection() const { return GetSelectedCount() == 1; }
  static uint32_t GetItemFlags(const TreeItem* item);
  std::string GetItemName(const TreeItem* item) const;
  static int IsItemEditable(const TreeItem* item) { return (GetItemFlags(item) & kItemWritable) != 0 ? 1 : 0; }

  // Drag data and watch records.
  int GetDragData(int index, std::string& text) override;
  void GetSelectionText(std::string& text) override;
  virtual void GetSelectionWatchText(std::string& text);
  void FormatWatchRecord(const TreeItem* item, std::string& text, int full) const;
  // Only text starting with "[" and holding "],": 1 with the parts.
  static int ParseWatchRecord(const std::string& text, std::string& name, int& kind, int& type_index,
                              VarOptions& options);
  void GetWatchRecords(std::vector<std::string>& out) const;
  static int GetRootMonitorState(const TreeItem* item);
  int GetSelectedMonitorState() const { return GetRootMonitorState(GetFirstSelectedItem()); }

  // Commands.
  bool CanSetRadix() const;
  void SetRadix(int index);
  bool CanEditValue();
  // The edit command: 1 when a value was written.
  int EditValue();
  // A double click on an item: the edit when it is the first selected
  // item and may be edited; false when it is left to the control (which
  // opens or closes the item).
  bool OnDoubleClick(TreeItem* item);
  // -1 for a class that cannot be written, else the table's answer.
  int WriteItemValue(TreeItem* item, const std::string& text);
  // Exactly one item, not a label, is selected.
  bool CanShowProperties() const;
  // The sheet on the selected item; a changed display type of an
  // expression is applied. 0 without a selected item, else 1.
  int ShowVariableProperties();
  bool CanChooseElementRange() const;
  void ChooseElementRange();
  int FindItem(const std::string& text, int forward, int match_case);
  // The tree, one line per shown item.
  void DumpTree(std::vector<std::string>& lines) const;

  // The control's notifications.
  int OnItemExpanding(TreeItem* item) override;
  void OnItemExpanded(TreeItem* item) override;
  void OnDeleteItem(TreeItem* item) override;

 protected:
  VarTreeSettings settings() const { return host_.settings ? host_.settings() : VarTreeSettings{}; }
  void clear_messages() {
    if (host_.clear_messages) host_.clear_messages();
  }
  void watch_read(bool on) {
    if (settings().mbuf == 0 && host_.watch_read) host_.watch_read(on);
  }
  int set_item_images(TreeItem* item);

 private:
  int ExpandArray(int handle, TreeItem* item);
  void ExpandStruct(int handle, TreeItem* item);
  int ExpandPointer(int handle, TreeItem* item);
  void add_child(TreeItem* item, const std::string& name);
  void empty_item(TreeItem* item);

  VarSource& source_;
  VarTreeHost host_;
  int live_;
  int show_images_;
  int label_mode_ = 0;
  std::string root_title_ = "Global symbols";
};
