/*
 * Lists commands by kind, describes them and changes their keys, for a key definition dialog, a
 * key list and a function chooser. KindLists turns a kind into its functions and a row into a
 * command number, from which the dialogs rebuild their texts and keys after each selection. Key
 * changes go straight into the shared CKeyAssignTable. The Show functions and ChooseMenuFunction
 * try a registered view first and fall back to the runner's modal.
 */
#include "ide/main/dialogs/key_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/prompts.h"
#include "ide/main/app/ide_app.h"
#include "ide/main/frame/menu_resources.h"
#include "ide/main/texts/strings.h"

namespace hq {
namespace {

// KeyKinds hands out the group as the kind's number and KindFunctions uses that number as a row
// here, so a row's place must match its group.
struct KindRow {
  int group, text_id;
};
inline constexpr KindRow kKindRows[] = {{kGroupFile, 8300}, {kGroupEdit, 8302}, {kGroupView, 8304},
                                        {kGroupProject, 8306}, {kGroupSetup, 8310}};
inline constexpr int kStrChangedQuestion = 8420;
// A module's kind: its slot below this base.
inline constexpr int kModuleKindBase = -1;

// Drops the low-byte flags outside kListMask but keeps everything above the low byte, so a higher
// flag also counts when the result is compared.
int list_type(int flags) { return (flags & kListMask) | (flags & ~0xFF); }

// The menu texts by command id, as a description when the command has no
// text of its own: "&Undo\tCtrl+Z" gives "Undo".
const std::map<int, std::string>& menu_texts(bool english) {
  // One map per language, filled at first use and then kept, so the returned reference stays valid
  // and later menu changes are not picked up.
  static std::map<int, std::string> texts[2];
  std::map<int, std::string>& m = texts[english ? 1 : 0];
  if (!m.empty()) return m;
  // The lambda receives itself as self because it cannot name itself to recurse. Popups and
  // separators give no text, but a popup's items are still walked.
  auto walk = [&](auto&& self, const ide::MenuEntry& e) -> void {
    if (!e.is_popup() && e.id != 0 && !e.separator) {
      std::string t = e.caption.substr(0, e.caption.find('\t'));
      // A Japanese label's mnemonic stands in brackets: "新規(&N)".
      if (const size_t m = t.find("(&"); m != std::string::npos && m + 3 < t.size() && t[m + 3] == ')') t.erase(m, 4);
      // Has to follow the bracket step, which finds the mnemonic by its "&".
      std::erase(t, '&');
      while (!t.empty() && t.back() == '.') t.pop_back();
      // When an id appears more than once in the menus, the first text stays.
      m.emplace(static_cast<int>(e.id), t);
    }
    for (const ide::MenuEntry& c : e.items) self(self, c);
  };
  walk(walk, menu_bar(english));
  return m;
}

std::string first_line(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

// Undoes the numbering of KeyKinds: slot 0 is kind -1 and slot 3 is kind -4.
int kind_slot(int data) { return kModuleKindBase - data; }

}  // namespace

std::vector<ListEntry> KeyKinds(const CKeyAssignTable& table, bool english) {
  std::vector<ListEntry> kinds;
  for (const KindRow& r : kKindRows) kinds.push_back({std::string(pair_text(r.text_id, english)), r.group});
  int slot = 0;
  // A module's group: its slot, counted below the program's kinds (slot 0
  // is a module's too).
  for (int i = 0; const std::string* title = table.GetAddinTitle(i, &slot); ++i)
    kinds.push_back({*title, kModuleKindBase - slot});
  return kinds;
}

// The sign picks the source: negative kinds are module slots, the others rows of kKindRows. at is
// the cursor the table moves on from call to call, so it starts at 0 once and is never reset
// within a list.
std::vector<ListEntry> KindFunctions(const CKeyAssignTable& table, int kind, bool show_hidden, bool english) {
  (void)english;
  std::vector<ListEntry> out;
  size_t at = 0;
  if (kind < 0) {
    for (const CommandItem* c; (c = table.NextModuleCommand(kind_slot(kind), at)) != nullptr;) {
      const int type = list_type(c->flags);
      // For modules, show_hidden also brings back the kListNever commands; for the program's own
      // groups below these stay out regardless.
      if ((type != kListNever && type != kListHidden) || show_hidden) out.push_back({c->name, c->id});
    }
    return out;
  }
  // A kind beyond the table gives an empty list instead of a read past its end.
  if (kind >= static_cast<int>(std::size(kKindRows))) return out;
  for (const CommandItem* c; (c = table.NextCommandOfGroup(kKindRows[kind].group, at)) != nullptr;) {
    const int type = list_type(c->flags);
    if (type == kListNever || (type == kListHidden && !show_hidden)) continue;
    // A pair keeps its Japanese (even) number in either language.
    out.push_back({c->name, (c->flags & kPairFlag) ? (c->id & ~1) : c->id});
  }
  return out;
}

// Tries the command's own description, then the string resource, then the menu text, and gives an
// empty text if none exists. The first is looked up by the command number, the other two by the
// language's number: in English a pair 100 reads 101.
std::string CommandDescription(const CKeyAssignTable& table, int command, bool english) {
  const int flags = table.GetCommandFlags(command);
  const int id = command + ((flags & kPairFlag) && english ? 1 : 0);
  for (const auto* list : {&table.commands(), &table.module_commands()})
    for (const CommandItem& c : *list)
      if (c.id == command && c.description && !c.description->empty()) return first_line(*c.description);
  if (std::string_view s = string_resource(id); !s.empty()) return first_line(s);
  const auto& texts = menu_texts(english);
  const auto it = texts.find(id);
  return it == texts.end() ? std::string() : it->second;
}

std::string KeyListText(const CKeyAssignTable& table, bool english, bool all_modifiers) {
  std::string text;
  auto add = [&](int code, bool shift, bool ctrl, bool alt) {
    const int command = table.GetCommand(code, shift, ctrl, alt);
    // Combinations without a command are left out, so the text lists assigned keys only.
    if (command <= 0) return;
    char line[4200];
    // A line too long for the buffer is cut. The line end is added separately afterwards, so even
    // a cut entry ends its line.
    std::snprintf(line, sizeof line, "%-15s : %s", FormatKeyName({code, shift, ctrl, alt}).c_str(),
                  CommandDescription(table, command, english).c_str());
    text += line;
    text += "\r\n";
  };
  // The codes of F1 to F24. Alt appears only together with Shift and Ctrl, and only when
  // all_modifiers is set.
  for (int code = 0x70; code <= 0x87; ++code) {
    add(code, false, false, false);
    add(code, true, false, false);
    add(code, false, true, false);
    add(code, true, true, false);
    if (all_modifiers) add(code, true, true, true);
  }
  // Letters without a modifier are the typing's own.
  for (int code = 'A'; code <= 'Z'; ++code) {
    add(code, true, false, false);
    add(code, false, true, false);
    add(code, true, true, false);
    if (all_modifiers) add(code, true, true, true);
  }
  return text;
}

// Accepts Shift, Ctrl or both without Alt and turns anything else into Ctrl alone: Shift+K stays,
// while K and Alt+K become Ctrl+K. Code 0, no key, passes unchanged.
KeyCombo HotKeyRule(KeyCombo key) {
  const bool valid = !key.alt && (key.shift || key.ctrl);
  if (key.code == 0 || valid) return key;
  return {key.code, false, true, false};
}

void KindLists::Open() {
  kinds_ = KeyKinds(table_, english_);
  ChooseKind(0);
}

void KindLists::ChooseKind(int index) {
  // An invalid row leaves no kind and an empty function list, so the ChooseFunction(0) below ends
  // at -1 and command() at 0.
  kind_ = index >= 0 && index < static_cast<int>(kinds_.size()) ? index : -1;
  functions_ = kind_ < 0 ? std::vector<ListEntry>{}
                         : KindFunctions(table_, kinds_[static_cast<size_t>(kind_)].data, show_hidden_, english_);
  ChooseFunction(0);
}

void KindLists::ChooseFunction(int index) {
  function_ = index >= 0 && index < static_cast<int>(functions_.size()) ? index : -1;
}

int KindLists::command() const { return function_ < 0 ? 0 : functions_[static_cast<size_t>(function_)].data; }

CKeyDefineDlg::CKeyDefineDlg(CIdeApp& app, CKeyAssignTable& table, bool show_hidden)
    : app_(app), table_(table), english_(app.englishUi() != 0), lists_(table, english_, show_hidden) {}

void CKeyDefineDlg::Open() {
  modified_ = false;
  lists_.Open();
  Refresh();
}

void CKeyDefineDlg::SelectKind(int index) {
  lists_.ChooseKind(index);
  Refresh();
}

void CKeyDefineDlg::SelectFunction(int index) {
  lists_.ChooseFunction(index);
  Refresh();
}

// Rebuilds everything shown for the current command. The selected rows are dropped because they
// index the old key list.
void CKeyDefineDlg::Refresh() {
  keys_.clear();
  selected_keys_.clear();
  description_.clear();
  const int command = lists_.command();
  if (command == 0) return;
  description_ = CommandDescription(table_, command, english_);
  for (const KeyCombo& k : table_.ListKeys(command)) keys_.push_back(FormatKeyName(k));
  // The list is sorted, as its control sorts.
  std::sort(keys_.begin(), keys_.end());
}

void CKeyDefineDlg::SelectKeys(std::vector<int> selected) {
  // Rows outside the list are removed here, which lets Delete index keys_ without a check.
  std::erase_if(selected, [&](int i) { return i < 0 || i >= static_cast<int>(keys_.size()); });
  selected_keys_ = std::move(selected);
}

void CKeyDefineDlg::HotKey(KeyCombo key) {
  hot_key_ = HotKeyRule(key);
  modified_ = true;
}

// Having no key entered counts as success. The Alt argument is fixed to false, in line with
// HotKeyRule. If the table refuses, the user gets a message and the result is false, which keeps a
// closing dialog open.
bool CKeyDefineDlg::Set() {
  if (hot_key_.code == 0) return true;
  bool ok = true;
  if (const int command = lists_.command(); command != 0) {
    if (table_.SetKey(hot_key_.code, hot_key_.shift, hot_key_.ctrl, false, command, true) != 0) {
      app_.messages().SetPendingMessage(kMsgKeyNotDefined);
      app_.messages().ShowPendingMessage();
      ok = false;
    }
  }
  Refresh();
  // Cleared after a refusal too, so the next Close does not ask again unless another key is
  // entered.
  modified_ = false;
  return ok;
}

void CKeyDefineDlg::Delete() {
  std::vector<KeyCombo> gone;
  // The shown names are parsed back into keys because sorting has separated the rows from the
  // table's own order.
  for (const int i : selected_keys_) gone.push_back(ParseKeyName(keys_[static_cast<size_t>(i)]));
  for (const KeyCombo& k : gone) table_.SetKey(k.code, k.shift, k.ctrl, k.alt, kKeyFree, false);
  Refresh();
}

void CKeyDefineDlg::Reset() {
  table_.ResetToDefaults();
  SelectKind(0);
}

// Asks only about a key entered but not yet set; changes already made by Set or Delete stay
// whatever the answer. Yes closes only if Set succeeds, and Cancel keeps the dialog open.
bool CKeyDefineDlg::Close() {
  if (!modified_) return true;
  const int answer = ui::message_box(pair_text(kStrChangedQuestion, english_), ui::Icon::kQuestion,
                                     ui::Buttons::kYesNoCancel, 0);
  if (answer == ui::kCancel) return false;
  if (answer == ui::kYes) return Set();
  return true;
}

// The result says whether the dialog may close, so the working buttons return false and the cancel
// button alone can end it.
bool CKeyDefineDlg::Press(int button) {
  switch (button) {
    case kKeySetButton: Set(); return false;
    case kKeyDeleteButton: Delete(); return false;
    case kKeyResetButton: Reset(); return false;
    case kKeyListButton: ShowKeyList(app_, false); return false;
    case ui::kCancel: return Close();
    default: return false;
  }
}

CMenuListDlg::CMenuListDlg(CKeyAssignTable& table, bool english, bool show_hidden)
    : table_(table), english_(english), lists_(table, english, show_hidden) {}

void CMenuListDlg::Open() {
  lists_.Open();
  // Choosing the kind has already picked the first function; selecting it again fills in the name
  // and description.
  SelectFunction(lists_.function());
}

void CMenuListDlg::SelectKind(int index) {
  lists_.ChooseKind(index);
  SelectFunction(lists_.function());
}

void CMenuListDlg::SelectFunction(int index) {
  lists_.ChooseFunction(index);
  description_.clear();
  name_.clear();
  const int command = lists_.command();
  if (command == 0) return;
  description_ = CommandDescription(table_, command, english_);
  name_ = table_.GetCommandName(command);
}

int ShowKeyDefineDialog(CIdeApp& app, bool show_hidden) {
  CKeyAssignTable* table = app.key_table();
  // Without a key table nothing is shown and the caller sees a Cancel.
  if (!table) return ui::kCancel;
  CKeyDefineDlg dialog(app, *table, show_hidden);
  dialog.Open();
  if (std::optional<int> answer = ui::show_dialog(kKeyDefineDialogName, dialog)) return *answer;
  ui::ModalRequest request;
  request.template_id = kKeyDefineTemplate;
  request.press = [&dialog](int button) { return dialog.Press(button); };
  return ui::runner().modal(request);
}

int ShowKeyList(CIdeApp& app, bool all_modifiers) {
  CKeyAssignTable* table = app.key_table();
  if (!table) return ui::kCancel;
  KeyListRequest request{KeyListText(*table, app.englishUi() != 0, all_modifiers), app.englishUi() != 0};
  if (std::optional<int> answer = ui::show_dialog(kKeyListDialogName, request)) return *answer;
  ui::ModalRequest modal;
  modal.template_id = kKeyListTemplate;
  return ui::runner().modal(modal);
}

// Returns true only after OK or the Set button; otherwise name and description keep what the
// caller had. Hidden functions are not offered, and both texts are cut to kMenuFunctionTextLimit.
bool ChooseMenuFunction(CIdeApp& app, std::string& name, std::string& description) {
  CKeyAssignTable* table = app.key_table();
  if (!table) return false;
  CMenuListDlg dialog(*table, app.englishUi() != 0, false);
  dialog.Open();
  std::optional<int> answer = ui::show_dialog(kMenuListDialogName, dialog);
  if (!answer) {
    ui::ModalRequest request;
    request.template_id = kMenuListTemplate;
    answer = ui::runner().modal(request);
  }
  if (*answer != ui::kOk && *answer != kMenuListSetButton) return false;
  name = dialog.function_name().substr(0, kMenuFunctionTextLimit);
  description = dialog.description().substr(0, kMenuFunctionTextLimit);
  return true;
}

}  // namespace hq
