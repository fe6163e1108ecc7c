// When the main program's menu items are enabled, checked and how they are
// labelled, decided afresh from the modules' state at every update. The
// state is read through IdeStateSource, so the rules hold no module call
// of their own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ui/model/command.h"

namespace hq {

class IdeStateSource {
 public:
  virtual ~IdeStateSource() = default;
  virtual bool editor_active() const = 0;
  virtual bool output_focused() const = 0;
  virtual bool project_page_focused() const = 0;
  virtual bool workspace_open() const = 0;
  virtual bool project_open() const = 0;
  virtual bool build_running() const = 0;
  virtual bool debugging() const = 0;
  virtual bool undo_possible() const = 0;
  virtual bool redo_possible() const = 0;
  virtual bool editor_selection() const = 0;
  virtual bool output_selection() const = 0;
  virtual bool debugger_selection() const = 0;
  virtual bool performance_window() const = 0;
  virtual bool clipboard_text() const = 0;
  virtual bool debugger_can_paste() const = 0;
  virtual bool debugger_can_select_all() const = 0;
  virtual bool debugger_active_window() const = 0;
  virtual bool debugger_active_source() const = 0;
  virtual bool debugger_unsaved() const = 0;
  virtual bool output_shown() const = 0;
  virtual bool project_bar_shown() const = 0;
  virtual bool can_find(bool forward) const = 0;
  virtual bool project_item_selected() const = 0;
  virtual bool debugger_project_property() const = 0;
  virtual bool debugger_property() const = 0;
  virtual bool find_bar_shown() const = 0;
  virtual bool child_window_active() const = 0;
  virtual bool tab_attached() const = 0;
  // The bookmark function of a command, asked only whether it could act.
  virtual bool bookmark_possible(int even_id) const = 0;
  // A bar's visibility: none when the bar does not exist.
  virtual std::optional<bool> bar_shown(int even_id) const = 0;
  // The file the Compile item names, empty for none, and its kind.
  virtual std::string compile_file() const = 0;
  virtual int file_kind(const std::string& path) const = 0;
};

// The rule of a command: false when the frame does not decide it (the
// update goes on along the routing).
bool DecideCommand(int id, const IdeStateSource& state, ui::CommandState& out);
// Whether the Project menu's pop-up whose first item has that id is greyed
// (the active project, Add Project, Add Member, Configuration); nothing
// for a pop-up that is not the frame's to grey.
std::optional<bool> PopupGreyed(int first_id, const IdeStateSource& state);

// The label of the Compile item: "&Compile" or "Ass&emble" for kind 2,
// the file's name when there is one, a tab and the key text.
std::string CompileLabel(const IdeStateSource& state, bool english, const std::string& key_text);

// The label with everything from its first tab replaced by a tab and the
// key text.
std::string LabelWithKey(const std::string& label, const std::string& key_text);
// Whether the update of this id refreshes its label's key text.
bool RefreshesLabel(int id);

// A list submenu's items as its first item's update rebuilds them.
struct ListItem {
  int id;
  std::string label;
  bool enabled;
  bool checked;
};
// "&1 newest" ... for the recent lists (entries newest last); empty list:
// none (the submenu keeps its greyed "(nothing)").
std::vector<ListItem> RecentItems(const std::vector<std::string>& oldest_first, int first_id, bool enabled);
// The active-project and tools lists: "&%d %s" plus each item's key text,
// id first + 2i; the active name (compared without case) checked; an empty
// list gives the single greyed "(nothing)".
std::vector<ListItem> NameItems(const std::vector<std::string>& names, int first_id, bool enabled,
                                const std::string& active, bool english,
                                const std::vector<std::string>& key_texts = {});

}  // namespace hq
