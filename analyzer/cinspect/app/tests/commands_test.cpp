/*
 * Checks when the frame's commands are enabled or checked, and when they may run. A command id
 * leads to a row, the row's rule is applied to a FrameState, and the result is a ui::CommandState.
 * The first tests call the rule lookup directly; the last one goes through a FrameCommandTable
 * installed in a command target, where a body must be set as well. State reaches the table through
 * a callback, so a change to the state shows at the next query.
 */
#include "analyzer/cinspect/app/commands.h"

#include <gtest/gtest.h>

#include <set>

namespace cinspect {
namespace {

// One state a field at a time from the quiet state, for each rule.
struct Case {
  int id;
  FrameState state;
  bool enabled;
  // Defaults to false so that rows for commands without a check mark can leave it out.
  bool checked = false;
};

// Starts from a default FrameState and lets f change single fields, so a row shows just what
// differs from the quiet state. The lambdas passed in capture nothing, which is what lets them
// convert to a plain function pointer.
FrameState with(void (*f)(FrameState&)) {
  FrameState s;
  f(s);
  return s;
}

TEST(FrameCommands, EachRuleOverTheSharedState) {
  // Rows for one id belong together: one state that enables the command, then states that each
  // take away or add one condition. For example 33440 is enabled by busy, the flag that disables
  // 33397, and goes grey again once scan_running or stop_requested is set too. For 33597 the
  // family value decides: 2 enables it, 0 and 3 do not.
  const Case cases[] = {
      {33397, {}, true},
      {33397, with([](FrameState& s) { s.busy = true; }), false},
      {33401, with([](FrameState& s) { s.open = true; }), false},
      {33401, with([](FrameState& s) { s.open = s.modified = true; }), true},
      {33401, with([](FrameState& s) { s.open = s.modified = s.busy = true; }), false},
      {33542, with([](FrameState& s) { s.open = true; }), true},
      {33540, {}, false},
      {33541, with([](FrameState& s) { s.tree_selection = true; }), true},
      {33547, with([](FrameState& s) { s.tree_selection = s.busy = true; }), false},
      {33548, with([](FrameState& s) { s.file_selected = true; }), true},
      {33357, with([](FrameState& s) { s.source_root_selected = true; }), true},
      {33357, {}, false},
      {33439, with([](FrameState& s) { s.has_files = true; }), true},
      {33439, with([](FrameState& s) { s.has_files = s.compiling = true; }), false},
      {33342, with([](FrameState& s) { s.has_files = s.compile_stop_requested = true; }), false},
      {33573, with([](FrameState& s) { s.has_files = true; }), false},
      {33573, with([](FrameState& s) { s.has_files = s.reanalysis_pending = true; }), true},
      {33440, with([](FrameState& s) { s.busy = true; }), true},
      {33440, with([](FrameState& s) { s.busy = s.scan_running = true; }), false},
      {33440, with([](FrameState& s) { s.busy = s.stop_requested = true; }), false},
      {33557, with([](FrameState& s) { s.compiling = true; }), true},
      {33557, with([](FrameState& s) { s.compiling = s.compile_stop_requested = true; }), false},
      {33557, {}, false},
      {33341, with([](FrameState& s) { s.open = true; }), true},
      {33341, with([](FrameState& s) { s.open = s.analysis_options_dialog = true; }), false},
      {33341, with([](FrameState& s) { s.open = s.options_dialog = true; }), true},
      {33437, with([](FrameState& s) { s.open = s.options_dialog = true; }), false},
      {33580, with([](FrameState& s) { s.open = s.project_folder_set = true; }), true},
      {33580, with([](FrameState& s) { s.open = true; }), false},
      {33582, with([](FrameState& s) { s.open = s.project_folder_set = true; }), false},
      {33449, with([](FrameState& s) { s.graph_view_open = true; }), true},
      {33481, {}, false},
      {33597, with([](FrameState& s) { s.family = 0; }), false},
      {33597, with([](FrameState& s) { s.family = 2; }), true},
      {33597, with([](FrameState& s) { s.family = 3; }), false},
      {33554, with([](FrameState& s) { s.graph_view_open = s.third_view_open = true; }), false},
      {33442, {}, false},
      {33442, with([](FrameState& s) { s.graph_view_open = true; }), false},
      {33594, {}, true},
      {33526, with([](FrameState& s) { s.message_text = true; }), true},
      {33533, with([](FrameState& s) { s.message_text = true; }), false},
      {33536, with([](FrameState& s) { s.message_text = true; }), true},
      {33536, with([](FrameState& s) { s.message_text = s.find_open = true; }), false},
      {33552, {}, false},
      {33550, with([](FrameState& s) { s.project_bar_visible = true; }), true, true},
      {33550, with([](FrameState& s) { s.project_bar_docked = false; }), false, false},
      {33528, with([](FrameState& s) { s.message_bar_visible = true; }), true, true},
      {5029, {}, true, false},
      {33499, with([](FrameState& s) { s.busy = true; }), true},
  };
  for (const Case& c : cases) {
    const CommandRow* row = frame_command_row(c.id);
    // An assertion, not an expectation, because the row is dereferenced just below. An id without
    // a row ends the test here and the later cases are not tried.
    ASSERT_NE(row, nullptr) << c.id;
    const ui::CommandState st = rule_state(row->rule, c.state);
    EXPECT_EQ(st.enabled, c.enabled) << c.id;
    EXPECT_EQ(st.checked, c.checked) << c.id;
  }
}

TEST(FrameCommands, RowsAreUniqueAndCoverTheFrame) {
  std::set<int> seen;
  // insert() reports false in second when the id is already in the set, so a repeated row fails
  // with its id.
  for (const CommandRow& r : frame_command_rows()) EXPECT_TRUE(seen.insert(r.id).second) << r.id;
  // The check goes one way: each id listed here must have a row, but a row with an id outside this
  // list does not fail the test.
  for (int id : {33397, 33398, 33401, 33542, 33388, 33540, 33546, 33598, 33541, 33547, 33548, 33357, 33439, 33573,
                 33572, 33440, 33342, 33557, 33341, 33437, 33558, 33499, 33502, 33503, 33580, 33581, 33582, 33449,
                 33481, 33482, 33594, 33595, 33608, 33612, 33467, 33597, 33442, 33554, 33485, 33609, 33526, 33533,
                 33534, 33536, 33552, 33520, 33528, 33549, 33524, 33550, 33525, 33577, 33576, 5028, 5029, 5012, 33448})
    EXPECT_EQ(seen.count(id), 1u) << id;
}

TEST(FrameCommands, RowWithoutBodyStaysDisabledAndDoesNotRun) {
  FrameState st;
  st.has_files = true;
  // The lambda holds st by reference and returns a copy of it as it is at the time of the call.
  // That is why setting st.busy further down takes effect without installing the table again; st
  // must outlive the table.
  FrameCommandTable table([&st] { return st; });
  ui::CommandTarget target;
  table.install(target);
  ui::CommandState s;
  // update() returns true although the command ends up disabled: the return value says that the
  // target knows the id, and s carries the state.
  ASSERT_TRUE(target.update(33439, s));
  EXPECT_FALSE(s.enabled);  // the analysis has no body yet

  int ran = 0;
  // The body is set after install(), and the target sees it without a second install. With
  // has_files already true, the body was the one thing the command still lacked.
  table.set_body(33439, [&ran] { ++ran; });
  ASSERT_TRUE(target.update(33439, s));
  EXPECT_TRUE(s.enabled);
  target.run(33439);
  EXPECT_EQ(ran, 1);
  // The same command while its rule greys it is not run.
  st.busy = true;
  // run() applies the rule itself and does not rely on the caller having asked update() first, so
  // the counter stays at 1.
  target.run(33439);
  EXPECT_EQ(ran, 1);
  // The same grey state must come out when the command is asked through a chain of targets.
  ui::CommandChain chain({&target});
  EXPECT_FALSE(chain.state(33439).enabled);
}

}  // namespace
}  // namespace cinspect
