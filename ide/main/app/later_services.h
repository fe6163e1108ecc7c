// What the main program calls that later work fills in: the menu command
// bodies (opening and making workspaces, loading sources, the find
// command, the menu list dialog) and the key-assignment table. Until then
// the bodies answer as a failed body does (-1, no pending message), and the
// key table takes the modules' items and keys, counts them and keeps none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hq {

// The command argument record: flag 1 the text given, 2 the value, 0x20
// the line.
struct CommandArgs {
  int flags = 0;
  std::string text;
  int value = 0;
  int reserved = 0;
  int line = 0;
};
inline constexpr int kArgText = 1, kArgValue = 2, kArgLine = 0x20;

class CommandBodies {
 public:
  virtual ~CommandBodies() = default;
  // 0 done, -1 failed or refused (a pending message may say why).
  virtual int OpenWorkspace(const CommandArgs&) { return -1; }
  virtual int NewWorkspace() { return -1; }
  // The debugger's source loading.
  virtual int LoadSource(const CommandArgs&) { return -1; }
  virtual int Find() { return -1; }
  // The menu list dialog: true with the chosen command's name and
  // description; false (the buffers untouched) on Cancel.
  virtual bool ChooseMenuFunction(std::string&, std::string&) { return false; }
};

// Groups of the key table: File 0 ... Help 6; add-in items go under the
// module's slot.
inline constexpr int kKeyGroupCount = 7;

class KeyTableLink {
 public:
  virtual ~KeyTableLink() = default;
  virtual void add_group_count(int group, int count) { (void)group, (void)count; }
  virtual void add_addin(int slot, int count, const std::string& title) { (void)slot, (void)count, (void)title; }
  virtual void size_lists() {}
  // group: 0-6, or kAddinGroupBase + slot.
  virtual void add_item(int group, int id, const std::string& name, const std::string& description, int flag) {
    (void)group, (void)id, (void)name, (void)description, (void)flag;
  }
  virtual void add_default_key(uint16_t key, int shift, int ctrl, int alt, int command) {
    (void)key, (void)shift, (void)ctrl, (void)alt, (void)command;
  }
  virtual void complete() {}
  // The command of a function name, 0 for none.
  virtual int command_of_name(std::string_view name) const { return (void)name, 0; }
  // The text of the keys assigned to a command; empty for none.
  virtual std::string key_text(int id) const { return (void)id, std::string(); }
  // A key press with the event's modifiers: the command it sends (the
  // press is then consumed), 0 for none.
  virtual int translate_key(uint16_t key, bool shift, bool ctrl, bool alt) const {
    return (void)key, (void)shift, (void)ctrl, (void)alt, 0;
  }
};
inline constexpr int kAddinGroupBase = 1000;

}  // namespace hq
