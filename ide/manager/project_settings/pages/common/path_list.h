// An ordered list of folders the user edits in a settings sub-dialog: an
// entry field with a browse button, Add, Delete, Up and Down, and the list
// in search order. The include folders of the assembler and the compiler,
// the linker's library folders and the debugger's Boot ROM folders are all
// edited through it; the sub-dialog that owns one hands its own control
// ids, messages and record list in, and forwards its controls' events.
//
// The list is a plain list of strings (the record's, or none: then only
// the screen changes). What is typed is stored as typed; the forbidden
// characters are looked for after its tool-option macros are expanded
// (through the caller's expander), and a duplicate is the same typed text
// without letter case.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The owner's control ids (0 where it has no such control).
struct ManPathListIds {
  int edit = 0, browse = 0, add = 0, remove = 0, up = 0, down = 0, list = 0;
};

// The owner's messages and characters.
struct ManPathListRules {
  uint32_t empty_message = 8153;      // nothing typed (E4615W)
  uint32_t forbidden_message = 8144;  // a forbidden character (E4606W)
  // The characters refused after expansion; a backslash and a colon are
  // always allowed.
  std::string forbidden = ",;*?\"<>|";
  // A semicolon gets this message (0: the forbidden message): the lists
  // the option file joins with ';' say why.
  uint32_t semicolon_message = 0;
  uint32_t duplicate_message = 8139;  // E4601W
  uint32_t no_selection_message = 8140;  // E4602W
};

class ManPathListEditor {
 public:
  explicit ManPathListEditor(ManPathListIds ids, ManPathListRules rules = {});

  const ManPathListIds& ids() const { return ids_; }
  const ManPathListRules& rules() const { return rules_; }

  // The list the edits go into (none: the screen alone); kept by the owner.
  void Bind(std::vector<std::string>* paths) { bound_ = paths; }
  std::vector<std::string>* bound() const { return bound_; }

  // The owner's parts: the tool-option macros expanded for the check
  // (none: the text as typed); told after every change of the bound list
  // (the owner records the change and applies its page); the page's
  // option text shown again; a control to focus, its text selected.
  std::function<std::string(const std::string&)> expand;
  std::function<void()> on_list_changed;
  std::function<void()> on_update_text;
  std::function<void(int control)> on_focus;

  // Empties the entry and the list and, when offered, fills the list from
  // the bound one; nothing selected.
  void Refresh(bool offered = true);

  // What the controls show.
  const std::vector<std::string>& items() const { return items_; }
  int selection() const { return sel_; }
  const std::string& entry() const { return entry_; }
  bool EntryEmpty() const { return entry_.empty(); }
  bool AddEnabled() const { return !entry_.empty(); }
  bool DeleteEnabled() const { return sel_ >= 0; }
  bool UpEnabled() const { return up_enabled_; }
  bool DownEnabled() const { return down_enabled_; }
  // The settings dialog's default button: Add while the entry has the
  // focus, Up or Down after a keyboard move reached an end, else OK (1).
  int default_button() const { return default_button_; }
  // 1 when the user typed since the last add, selection or delete.
  int entry_edited = 0;
  // The owner's own flag (a list editor's, which the category host asks
  // about and clears) kept equal to entry_edited.
  void ShareEditedFlag(int* flag) { shared_edited_ = flag; }

  // The controls' events.
  void OnEntryChanged(std::string text);
  void OnSelect(int index);
  void OnEntryFocus(bool gained);
  // The browse button: the folder picker's choice replaces the entry.
  void OnBrowse();
  // Add (also the category host's "take the typed entry"): 1 taken, 0
  // refused after the message, the entry focused.
  int OnAdd();
  void OnDelete();
  // focused: the control that has the focus when the button runs (the
  // button itself for a click or a key on it).
  void OnUp(int focused);
  void OnDown(int focused);
  // Return on a control: runs the button it stands for while enabled;
  // false when Return does nothing there.
  bool OnReturn(int control);

  // The typed entry's check as Add runs it: 1 accept, else 0 after the
  // message.
  int CheckEntry(std::string& path);

 private:
  void buttons();
  void list_changed();
  void focus(int control);
  void move(int from, int to, int focused, bool to_top);
  void set_edited(int value);

  ManPathListIds ids_;
  ManPathListRules rules_;
  std::vector<std::string>* bound_ = nullptr;
  std::vector<std::string> items_;
  std::string entry_;
  int sel_ = -1;
  bool up_enabled_ = false, down_enabled_ = false;
  int default_button_ = 1;
  int* shared_edited_ = nullptr;
};
