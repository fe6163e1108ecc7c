/*
 * Decides which frame commands can be used at a given moment and runs the ones that can. A
 * constant table ties a command id to a rule, rule_state evaluates that rule over a snapshot of
 * the program's flags, and FrameCommandTable adds the condition that a body has been registered.
 * The same state() answers both the update pass and the run path, so what is shown and what is
 * executed follow one decision. The snapshot is fetched anew for each query of a listed command,
 * and no enabled state is cached.
 */
#include "analyzer/cinspect/app/commands.h"

namespace cinspect {

namespace {

using R = Rule;

// Ids have to stay unique here: the lookup returns the first match, so a second row with the same
// id would never have its rule read. Several ids may share one rule, as 33439, 33572 and 33342 do.
constexpr CommandRow kRows[] = {
    // Project and files.
    {33397, R::kNotBusy},
    {33398, R::kNotBusy},
    {33401, R::kSaveProject},
    {33542, R::kOpenNotBusy},
    {33388, R::kOpenNotBusy},
    {33540, R::kOpenNotBusy},
    {33546, R::kOpenNotBusy},
    {33598, R::kOpenNotBusy},
    {33541, R::kRemoveEntries},
    {33547, R::kRemoveEntries},
    {33548, R::kFileSelected},
    {33357, R::kProperties},
    // Analysis and tools.
    {33439, R::kAnalyse},
    {33573, R::kAnalyseAgain},
    {33572, R::kAnalyse},
    {33440, R::kStopAnalysis},
    {33342, R::kAnalyse},
    {33557, R::kStopCompile},
    {33341, R::kCompileOptions},
    {33437, R::kAnalysisOptions},
    {33558, R::kAlways},
    {33499, R::kAlways},
    {33502, R::kAlways},
    {33503, R::kAlways},
    // Result and report views. The third result view and 33554 name
    // views the program never makes: they stay disabled. The argument
    // check's window comes through 33594; 33442, which would make a
    // second one beside it, stays off.
    {33580, R::kResultView},
    {33581, R::kResultView},
    {33582, R::kNever},
    {33449, R::kGraphViewOpen},
    {33481, R::kGraphViewOpen},
    {33482, R::kAlways},
    {33594, R::kAlways},
    {33595, R::kAlways},
    {33608, R::kAlways},
    {33612, R::kAlways},
    {33467, R::kAlways},
    {33597, R::kFamily513or318},
    {33442, R::kNever},
    {33554, R::kNever},
    {33485, R::kNever},
    {33609, R::kNever},
    // The message window.
    {33526, R::kMessageText},
    {33533, R::kMessageSelection},
    {33534, R::kMessageText},
    {33536, R::kMessageFind},
    {33552, R::kMessageText},
    // Bars.
    {33520, R::kProjectBarCheck},
    {33528, R::kMessageBarCheck},
    {33549, R::kAlways},
    {33524, R::kAlways},
    {33550, R::kDockProjectBar},
    {33525, R::kDockMessageBar},
    {33577, R::kDockComboToolBar},
    {33576, R::kComboToolBarCheck},
    {5028, R::kComboToolBarCheck},
    {5029, R::kMainToolBarCheck},
    {5012, R::kAlways},
    {33448, R::kAlways},
    // The built-in editor's commands that the frame answers while no
    // editor window is active.
    {33575, R::kAlways},
    {33607, R::kAlways},
};



}  // namespace

std::span<const CommandRow> frame_command_rows() { return kRows; }

const CommandRow* frame_command_row(int id) {
  for (const CommandRow& r : frame_command_rows())
    if (r.id == id) return &r;
  return nullptr;
}

ui::CommandState rule_state(Rule rule, const FrameState& s) {
  ui::CommandState st;
  // Shared by the two analysis rules so that they cannot drift apart. A requested compile stop
  // blocks analysis as well, until that flag falls again.
  const bool analyse = s.has_files && !s.compile_stop_requested && !s.compiling && !s.busy;
  // The cases for plain check marks set only st.checked and leave enabled as CommandState
  // constructs it. There is no default case, which lets a compiler warn when a new rule is added
  // without one.
  switch (rule) {
    case R::kAlways: break;
    case R::kNever: st.enabled = false; break;
    case R::kNotBusy: st.enabled = !s.busy; break;
    case R::kSaveProject: st.enabled = s.open && s.modified && !s.busy; break;
    case R::kOpenNotBusy: st.enabled = s.open && !s.busy; break;
    case R::kRemoveEntries: st.enabled = !s.busy && s.tree_selection; break;
    case R::kFileSelected: st.enabled = s.file_selected; break;
    case R::kProperties: st.enabled = s.file_selected || s.source_root_selected; break;
    case R::kAnalyse: st.enabled = analyse; break;
    case R::kAnalyseAgain: st.enabled = s.reanalysis_pending && analyse; break;
    case R::kStopAnalysis: st.enabled = s.busy && !s.stop_requested && !s.scan_running; break;
    case R::kStopCompile: st.enabled = s.compiling && !s.compile_stop_requested; break;
    // This rule and the next exclude each other's dialog: compile options are refused while the
    // analysis options dialog is open, and the other way round. Neither tests its own dialog.
    case R::kCompileOptions: st.enabled = s.open && !s.busy && !s.compiling && !s.analysis_options_dialog; break;
    case R::kAnalysisOptions: st.enabled = s.open && !s.busy && !s.compiling && !s.options_dialog; break;
    case R::kResultView: st.enabled = !s.busy && s.project_folder_set && s.open; break;
    case R::kGraphViewOpen: st.enabled = s.graph_view_open; break;
    case R::kFamily513or318: st.enabled = s.family == 1 || s.family == 2; break;
    case R::kAnyResultViewOpen: st.enabled = s.graph_view_open || s.third_view_open; break;
    case R::kMessageText: st.enabled = s.message_text; break;
    case R::kMessageSelection: st.enabled = s.message_selection; break;
    case R::kMessageFind: st.enabled = s.message_text && !s.find_open; break;
    case R::kProjectBarCheck: st.checked = s.project_bar_visible; break;
    case R::kMessageBarCheck: st.checked = s.message_bar_visible; break;
    case R::kDockProjectBar:
      st.enabled = s.project_bar_visible;
      st.checked = s.project_bar_docked;
      break;
    case R::kDockMessageBar:
      st.enabled = s.message_bar_visible;
      st.checked = s.message_bar_docked;
      break;
    case R::kDockComboToolBar:
      st.enabled = s.combo_toolbar_visible;
      st.checked = s.combo_toolbar_docked;
      break;
    case R::kComboToolBarCheck: st.checked = s.combo_toolbar_visible; break;
    case R::kMainToolBarCheck: st.checked = s.main_toolbar_visible; break;
  }
  return st;
}

void FrameCommandTable::set_body(int id, Body body) { bodies_[id] = std::move(body); }

ui::CommandState FrameCommandTable::state(int id) const {
  const CommandRow* row = frame_command_row(id);
  if (row == nullptr) return ui::CommandState{false, false, std::nullopt};
  // Without a state callback the rules see a default FrameState: no project, nothing running,
  // family 1. Rules that need an open project then come out disabled, while the family rule still
  // passes.
  ui::CommandState st = rule_state(row->rule, state_ ? state_() : FrameState{});
  // Applied after the rule and touching only enabled, so a row without a body keeps the check mark
  // its rule gave it.
  if (!has_body(id)) st.enabled = false;
  return st;
}

void FrameCommandTable::install(ui::CommandTarget& target) {
  for (const CommandRow& row : frame_command_rows()) {
    const int id = row.id;
    // Both callbacks capture this, so the table must outlive the target's use of them and stay at
    // the same address. They hold the id rather than the body, which is why a body set or replaced
    // after install takes effect at the next call.
    target.on_command(
        id,
        [this, id] {
          // A disabled command is never run: a script or an accelerator
          // reaching it is answered as a greyed menu item would be.
          if (!state(id).enabled) return;
          // The body is looked up at the moment of the call, and the second test matters because
          // calling an empty std::function throws.
          if (auto it = bodies_.find(id); it != bodies_.end() && it->second) it->second();
        },
        [this, id](ui::CommandState& s) { s = state(id); });
  }
}

}  // namespace cinspect
