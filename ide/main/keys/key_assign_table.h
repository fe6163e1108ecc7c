// The one key-assignment table of the main window: for each of 50 keys
// (F1-F24, A-Z) and six modifier combinations, the command the key sends,
// or that the combination is free (-1) or reserved (-2). It also keeps the
// catalogue of assignable commands, which the modules extend at start-up.
// There is no toolkit shortcut anywhere: this table alone dispatches keys.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ide/main/app/later_services.h"
#include "ide/main/keys/key_names.h"
#include "ide/main/keys/own_commands.h"

namespace hq {

inline constexpr int kKeyRows = 50, kKeySlots = 6;
inline constexpr int kKeyFree = -1, kKeyReserved = -2;
using KeyGrid = std::array<std::array<int, kKeySlots>, kKeyRows>;

struct CommandItem {
  int group = 0;  // 0-6 for the command list, the module's slot otherwise
  int id = 0;
  int flags = 0;
  std::string name;
  std::optional<std::string> description;
};

// Where the "Key%d" lines live.
class KeyProfile {
 public:
  virtual ~KeyProfile() = default;
  // Empty when missing.
  virtual std::string get(std::string_view name) const = 0;
  virtual void set(std::string_view name, std::string_view value) = 0;
  virtual void remove(std::string_view name) = 0;
};
inline constexpr const char* kKeySection = "Debugger\\Device";

// The row of a key code, -1 for a key that has none: only F1-F24 (112-135)
// and the upper-case letters (65-90) have rows.
int KeyRow(int code);
int KeyCodeOfRow(int row);
// The slot of a combination, -1 for Alt alone, Shift+Alt and Ctrl+Alt.
int KeySlot(bool shift, bool ctrl, bool alt);

class CKeyAssignTable final : public KeyTableLink {
 public:
  CKeyAssignTable();

  // Asked before an assigned slot is overwritten: true goes on (OK).
  void set_confirm(std::function<bool()> confirm) { confirm_ = std::move(confirm); }

  // The start-up's customisation walk.
  void add_group_count(int group, int count) override;
  void add_addin(int slot, int count, const std::string& title) override;
  void size_lists() override;
  void add_item(int group, int id, const std::string& name, const std::string& description, int flag) override;
  void add_default_key(uint16_t key, int shift, int ctrl, int alt, int command) override;
  void complete() override { ResetToDefaults(); }
  int command_of_name(std::string_view name) const override { return FindCommandByName(name); }
  std::string key_text(int id) const override;
  int translate_key(uint16_t key, bool shift, bool ctrl, bool alt) const override;

  int GetCommand(int code, bool shift, bool ctrl, bool alt) const;
  int SetKey(int code, bool shift, bool ctrl, bool alt, int command, bool confirm);
  int SetDefaultKey(int code, bool shift, bool ctrl, bool alt, int command);
  void ResetToDefaults() { current_ = defaults_; }

  std::string GetCommandName(int command) const;
  int FindCommandByName(std::string_view name) const;
  int GetCommandFlags(int command) const;
  int CountKeys(int command) const;
  std::vector<KeyCombo> ListKeys(int command) const;
  // The label up to its first tab, a tab, and the command's first key.
  std::string GetKeyText(int command, std::string_view label) const;
  // Pairs (key name, command name) of the slots the user changed.
  std::vector<std::pair<std::string, std::string>> ListChangedKeys() const;

  void BuildCommandList();
  void PrepareModuleCommands();
  int AddCommand(int group, int id, std::string_view name, std::optional<std::string_view> description, int flags);
  int AddModuleCommand(int slot, int id, std::string_view name, std::optional<std::string_view> description,
                       int flags);
  void AddAddinTitle(int slot, std::string_view title);
  // Null when the index is past the titles.
  const std::string* GetAddinTitle(int index, int* slot) const;
  // The next item of a group (or a module's slot) from position on, the
  // position moved past it; null at the end.
  const CommandItem* NextCommandOfGroup(int group, size_t& position) const;
  const CommandItem* NextModuleCommand(int slot, size_t& position) const;

  void LoadKeys(const KeyProfile& profile);
  void SaveKeys(KeyProfile& profile) const;
  void Release();

  const KeyGrid& current() const { return current_; }
  const KeyGrid& defaults() const { return defaults_; }
  int group_capacity(int group) const { return capacities_[group]; }
  int addin_capacity() const { return addin_capacity_; }
  const std::vector<CommandItem>& commands() const { return commands_; }
  const std::vector<CommandItem>& module_commands() const { return module_commands_; }

 private:
  const CommandItem* find(int id) const;
  int* cell(KeyGrid& grid, int code, bool shift, bool ctrl, bool alt);

  std::array<int, kKeyGroupCount> capacities_{};
  int addin_capacity_ = 0;
  size_t command_capacity_ = 0, module_capacity_ = 0;
  std::vector<CommandItem> commands_, module_commands_;
  std::vector<std::pair<int, std::string>> addin_titles_;
  KeyGrid defaults_{}, current_{};
  std::function<bool()> confirm_;
};

}  // namespace hq
