// The user's tools as a model (the tools page's tree, CToolTree): one root
// whose text is the list's title, folders below it, tools below the
// folders, each tool with its title, program, options and the process of
// its last start. The commands that change it (36152-36158), the tree's
// double click and keys, the rules of renaming in place, the properties
// dialog's exchange, the storage under "Common\Tools" of the application
// key, and starting a tool (posix_spawn, no shell).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/model/command.h"

namespace plat {
class RegistryStore;
}

namespace cmn {

struct ToolRecord {
  std::string title, path, options;
  pid_t process = 0;  // of the last start
};

enum class ToolKind { kRoot, kFolder, kTool };

class ToolTreeView {
 public:
  virtual ~ToolTreeView() = default;
  // The items changed from the root down: the view shows them again.
  virtual void items_changed() = 0;
  virtual void selection_changed() = 0;
  // Renaming in place begins on the item.
  virtual void begin_rename(int item) = 0;
  virtual bool editor_has_focus() const = 0;
  virtual void key_to_editor(uint16_t key) = 0;
  // The properties dialog with the fields; true on OK (the fields then
  // hold the dialog's values).
  virtual bool edit_properties(struct ToolProperties& fields) = 0;
};

struct ToolProperties {
  std::string title, path, options;
};

class CToolTree {
 public:
  static constexpr int kRoot = 0;
  static constexpr size_t kFieldLimit = 259;
  static constexpr int kTreeId = 4995;
  static constexpr uint16_t kKeyReturn = 0x0D, kKeyEscape = 0x1B, kKeyDelete = 0x2E;

  CToolTree();
  void set_view(ToolTreeView* view) { view_ = view; }

  // The items: 0 the root; others until they are deleted.
  ToolKind kind(int item) const;
  bool exists(int item) const;
  const std::string& text(int item) const { return items_[static_cast<size_t>(item)].text; }
  int parent(int item) const { return items_[static_cast<size_t>(item)].parent; }
  const std::vector<int>& children(int item) const { return items_[static_cast<size_t>(item)].children; }
  const ToolRecord* tool(int item) const;
  bool expanded(int item) const { return items_[static_cast<size_t>(item)].expanded; }
  void set_expanded(int item, bool on) { items_[static_cast<size_t>(item)].expanded = on; }
  int selected() const { return selected_; }
  void Select(int item);

  // A folder as the root's last child (its text the folder's).
  int AddFolder(const std::string& text);
  // A tool under a folder; refused (nullopt) when its program is not a
  // regular file the user may run, or the folder has it already (the
  // paths compared without case).
  std::optional<int> AddTool(int folder, ToolRecord record);
  void Delete(int item);

  // Commands.
  ui::CommandTarget& commands() { return commands_; }
  // 36152 and 36156 with the chosen program: a tool named after it.
  bool AddProgram(const std::string& path);
  // 36155.
  int NewFolder();

  // Renaming in place: tools are renamed through their properties; an
  // empty text is refused.
  bool CanRename(int item) const { return exists(item) && kind(item) != ToolKind::kTool; }
  bool EndRename(int item, const std::string& text);

  // The properties dialog (4305): the fields, each at most 259 bytes; OK
  // refuses a program that cannot run (the message names it).
  using Properties = ToolProperties;
  // The exchange of OK; the refusal's message when it is refused.
  static std::optional<std::string> CheckProperties(const Properties& p);
  bool SetProperties(int item, const Properties& p);
  // 36153 on the selected tool: the dialog, and its values on OK.
  void EditProperties();

  // Double click on the selected item's label or icon, Enter, Delete: true
  // when the tree took the key.
  bool OnDoubleClick(int item);
  bool OnKey(uint16_t key);
  // The module's key filter for Enter and Escape, which the main window
  // sees before any of its children: while a folder is renamed in place
  // the key goes to the editor and is eaten (true); with a tool selected
  // it takes its normal way to the focused window.
  bool FilterKey(uint16_t key);

  // Starts the item's tool: the program with its options split as
  // command texts are, the IDE's environment with its overlay and its
  // folder. False when nothing started (no tool; still running; the
  // start failed).
  bool StartTool(int item);
  bool Running(int item);

  // The stored list: "Common\Tools" of the store ("Title", then a key per
  // folder and a numbered key per tool).
  void Load(const plat::RegistryStore& store);
  void Save(plat::RegistryStore& store) const;

  // The list as text, a line per item: the root's title, each folder
  // indented by two, each tool by four with its program and options.
  std::string Listing() const;

  // The page's submenu of menu 4110 for an item: 0 root, 1 folder, 2 tool.
  int MenuOf(int item) const;

 private:
  struct Item {
    int parent = -1;
    std::vector<int> children;
    std::string text;
    std::unique_ptr<ToolRecord> tool;
    bool alive = true;
    bool expanded = false;
  };
  void add_commands();
  void changed();
  void erase(int item);

  std::vector<Item> items_;
  int selected_ = kRoot;
  ToolTreeView* view_ = nullptr;
  ui::CommandTarget commands_;
};

// Whether a path names a regular file the user may execute.
bool is_runnable(const std::string& path);

}  // namespace cmn
