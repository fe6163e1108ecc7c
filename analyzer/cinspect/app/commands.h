// The main frame's command table: every command of the frame by its id,
// with the rule that enables it (and sets its check mark) over the state
// the frame shares with the rest of the program. A row whose body has not
// been given stays disabled whatever its rule says: the commands of later
// windows are listed from the start and come alive when their part of the
// program gives the body.
#pragma once

#include <functional>
#include <span>
#include <unordered_map>

#include "common/ui/model/command.h"

namespace cinspect {

// What the rules read: the application's run flags, the project, the
// frame's own flags and the state of its bars and views.
struct FrameState {
  bool busy = false;                // a tool run is in progress
  bool open = false;                // an analysis project is open
  bool modified = false;            // it has unsaved changes
  bool compiling = false;           // a compile run is in progress
  bool compile_stop_requested = false;
  bool has_files = false;           // the project lists a source file
  bool file_selected = false;       // the project tree reports a file entry
  bool tree_selection = false;      // the shown project tree has a selected item
  bool source_root_selected = false;  // the source tree is shown with its root selected
  int family = 1;                   // 0 742, 1 513, 2 318, 3 ANSI
  bool find_open = false;           // the message window's find dialog
  bool options_dialog = false;
  bool analysis_options_dialog = false;
  bool scan_running = false;
  bool stop_requested = false;      // the analysis run's stop request
  bool reanalysis_pending = false;  // the list of files that need analysis is not empty
  bool project_folder_set = false;
  bool graph_view_open = false;     // the call-graph or the graph-tree view
  bool third_view_open = false;
  bool message_text = false;        // the message window holds text
  bool message_selection = false;   // and a selection
  bool project_bar_visible = false, message_bar_visible = false;
  bool combo_toolbar_visible = false, main_toolbar_visible = false;
  bool project_bar_docked = true, message_bar_docked = true, combo_toolbar_docked = true;
};

enum class Rule {
  kAlways,
  kNever,
  kNotBusy,
  kSaveProject,      // open, modified, not busy
  kOpenNotBusy,
  kRemoveEntries,    // not busy, the shown tree has a selection
  kFileSelected,
  kProperties,       // file selected, or the source tree's root
  kAnalyse,          // has files; not compile stop, compiling, busy
  kAnalyseAgain,     // the re-analysis list, and kAnalyse
  kStopAnalysis,     // busy, no stop request, no scan
  kStopCompile,      // compiling, no compile stop
  kCompileOptions,   // open; not busy, compiling, analysis-options dialog
  kAnalysisOptions,  // open; not busy, compiling, options dialog
  kResultView,       // not busy, project folder, open
  kGraphViewOpen,    // the call-graph or graph-tree view is open
  kFamily513or318,
  kAnyResultViewOpen,
  kMessageText,
  kMessageSelection,
  kMessageFind,      // text, and the find dialog not open
  kProjectBarCheck,  // check = visible
  kMessageBarCheck,
  kDockProjectBar,   // enabled while visible, check = docked
  kDockMessageBar,
  kDockComboToolBar,
  kComboToolBarCheck,
  kMainToolBarCheck,
};

struct CommandRow {
  int id;
  Rule rule;
};

// The frame's rows in the order of their menus.
std::span<const CommandRow> frame_command_rows();
const CommandRow* frame_command_row(int id);

// A rule over the state.
ui::CommandState rule_state(Rule rule, const FrameState& s);

// The table on a command target: each row listed with its rule; a row
// without a body is listed disabled. Bodies may be given before or after
// install.
class FrameCommandTable {
 public:
  using Body = std::function<void()>;
  explicit FrameCommandTable(std::function<FrameState()> state) : state_(std::move(state)) {}

  void set_body(int id, Body body);
  bool has_body(int id) const { return bodies_.count(id) != 0; }
  void install(ui::CommandTarget& target);
  // What the update pass sets for the row (disabled for an unknown id).
  ui::CommandState state(int id) const;

 private:
  std::function<FrameState()> state_;
  std::unordered_map<int, Body> bodies_;
};

}  // namespace cinspect
