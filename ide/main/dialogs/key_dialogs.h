// The three dialogs over the key table: the key definition dialog (1330),
// where keys are assigned to commands and removed; the key definition
// list (1331), every assigned key with its command's description; and the
// menu list (1332), with which a module lets the user pick one command.
// The first and the last list the commands by kind: the main program's
// five menu groups, then the groups the modules registered.
#pragma once

#include <string>
#include <vector>

#include "ide/main/keys/key_assign_table.h"

namespace hq {

class CIdeApp;

inline constexpr int kKeyDefineTemplate = 1330, kKeyListTemplate = 1331, kMenuListTemplate = 1332;
inline constexpr const char* kKeyDefineDialogName = "CKeyDefineDlg";
inline constexpr const char* kKeyListDialogName = "CKeyDefineListDlg";
inline constexpr const char* kMenuListDialogName = "CMenuListDlg";
// The key definition dialog's buttons.
inline constexpr int kKeySetButton = 1560, kKeyDeleteButton = 1561, kKeyResetButton = 1562,
                     kKeyListButton = 1563;
inline constexpr int kMenuListSetButton = 1574;
// ChooseMenuFunction's buffers take this many characters and a terminator.
inline constexpr size_t kMenuFunctionTextLimit = 99;

struct ListEntry {
  std::string text;
  int data = 0;  // a kind: 0-4 the program's groups, -slot a module's
};

// The kinds in their order, in the interface's language.
std::vector<ListEntry> KeyKinds(const CKeyAssignTable& table, bool english);
// The commands of a kind (their item data the command number: a pair's
// even one); hidden ones only when shown.
std::vector<ListEntry> KindFunctions(const CKeyAssignTable& table, int kind, bool show_hidden, bool english);
// The first line of a command's description.
std::string CommandDescription(const CKeyAssignTable& table, int command, bool english);
// The key definition list: "%-15s : %s" lines ended by CR LF.
std::string KeyListText(const CKeyAssignTable& table, bool english, bool all_modifiers);

// What the hot-key field keeps of a key: a combination the table cannot
// take (none, Alt alone, Shift+Alt, Ctrl+Alt, Shift+Ctrl+Alt) becomes Ctrl
// with the same key.
KeyCombo HotKeyRule(KeyCombo key);

// The kind list and the function list of the chosen kind, as both
// dialogs that list the commands keep them.
class KindLists {
 public:
  KindLists(const CKeyAssignTable& table, bool english, bool show_hidden)
      : table_(table), english_(english), show_hidden_(show_hidden) {}
  void Open();
  // The kind's functions, the first of them chosen.
  void ChooseKind(int index);
  void ChooseFunction(int index);
  // The chosen function's command; 0 for none.
  int command() const;
  const std::vector<ListEntry>& kinds() const { return kinds_; }
  const std::vector<ListEntry>& functions() const { return functions_; }
  int kind() const { return kind_; }
  int function() const { return function_; }

 private:
  const CKeyAssignTable& table_;
  bool english_, show_hidden_;
  std::vector<ListEntry> kinds_, functions_;
  int kind_ = -1, function_ = -1;
};

class CKeyDefineDlg {
 public:
  CKeyDefineDlg(CIdeApp& app, CKeyAssignTable& table, bool show_hidden);

  void Open();
  void SelectKind(int index);
  void SelectFunction(int index);
  // The current keys' selection (indices into current_keys()).
  void SelectKeys(std::vector<int> selected);
  // A key typed into the hot-key field.
  void HotKey(KeyCombo key);

  // Set: false when the key could not be assigned (message 2306 shown).
  bool Set();
  void Delete();
  void Reset();
  // Close: true closes (after the question when something changed).
  bool Close();
  // A button of the dialog: true when it closed.
  bool Press(int button);

  bool english() const { return english_; }
  const std::vector<ListEntry>& kinds() const { return lists_.kinds(); }
  const std::vector<ListEntry>& functions() const { return lists_.functions(); }
  const std::vector<std::string>& current_keys() const { return keys_; }
  const std::string& description() const { return description_; }
  int kind_selection() const { return lists_.kind(); }
  int function_selection() const { return lists_.function(); }
  bool delete_enabled() const { return !selected_keys_.empty(); }
  bool modified() const { return modified_; }
  const KeyCombo& hot_key() const { return hot_key_; }
  CKeyAssignTable& table() { return table_; }
  CIdeApp& app() { return app_; }

 private:
  void Refresh();

  CIdeApp& app_;
  CKeyAssignTable& table_;
  bool english_;
  KindLists lists_;
  std::vector<std::string> keys_;
  std::vector<int> selected_keys_;
  std::string description_;
  KeyCombo hot_key_;
  bool modified_ = false;
};

class CMenuListDlg {
 public:
  CMenuListDlg(CKeyAssignTable& table, bool english, bool show_hidden);
  void Open();
  void SelectKind(int index);
  void SelectFunction(int index);
  bool english() const { return english_; }
  const std::vector<ListEntry>& kinds() const { return lists_.kinds(); }
  const std::vector<ListEntry>& functions() const { return lists_.functions(); }
  const std::string& description() const { return description_; }
  const std::string& function_name() const { return name_; }
  int kind_selection() const { return lists_.kind(); }
  int function_selection() const { return lists_.function(); }

 private:
  CKeyAssignTable& table_;
  bool english_;
  KindLists lists_;
  std::string description_, name_;
};

struct KeyListRequest {
  std::string text;
  bool english = true;
};

int ShowKeyDefineDialog(CIdeApp& app, bool show_hidden);
int ShowKeyList(CIdeApp& app, bool all_modifiers);
// The menu list: true after Set with the command's name and description.
bool ChooseMenuFunction(CIdeApp& app, std::string& name, std::string& description);

}  // namespace hq
