// The host's directives: lines starting with "." that reach the engine of
// the debugger module's process directly, beside the command lines its
// interpreter runs. Each prints its result lines; the pending errors
// follow them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace dbgrun {

using Words = std::vector<std::string>;

// A directive that is not well formed, or that could not run (what it was
// given cannot be used), says why; the line then fails.
struct Outcome {
  bool ok = true;
  std::string reason;
};
inline Outcome done() { return {}; }
inline Outcome refused(std::string reason) { return {false, std::move(reason)}; }

inline void say(const std::string& line) { std::printf("%s\n", line.c_str()); }

using DirectiveFn = Outcome (*)(const Words& words);

struct DirectiveRow {
  std::string_view name;
  std::string_view usage;  // what a malformed line is told
  DirectiveFn run;
};

// The text after the directive's name as typed (blanks kept), for the
// directives that take a command line.
const std::string& directive_rest();
// The directive of a name, or null.
const DirectiveRow* find_directive(std::string_view name);
// A malformed line's reason: the directive's usage.
Outcome usage_of(const Words& words);

// The command language.
Outcome parse_directive(const Words& w);
Outcome expand_directive(const Words& w);
// Files by kind.
Outcome loadfile_directive(const Words& w);
Outcome savefile_directive(const Words& w);
// Session and memory map.
Outcome map_directive(const Words& w);
Outcome image_directive(const Words& w);
Outcome status_directive(const Words& w);
Outcome reset_directive(const Words& w);
// The execution timer.
Outcome timer_directive(const Words& w);
Outcome scale_directive(const Words& w);
// The trace.
Outcome trace_directive(const Words& w);
Outcome srcmode_directive(const Words& w);
Outcome tracesave_directive(const Words& w);
// The emulator settings.
Outcome setup_directive(const Words& w);
Outcome menu_directive(const Words& w);
Outcome brkmap_directive(const Words& w);
Outcome rtmem_directive(const Words& w);
Outcome features_directive(const Words& w);
Outcome autowait_directive(const Words& w);
Outcome volt_directive(const Words& w);
Outcome perf_directive(const Words& w);
// Guarded-access areas.
Outcome guard_directive(const Words& w);
Outcome unguard_directive(const Words& w);
Outcome guards_directive(const Words& w);
// Registers.
Outcome regs_directive(const Words& w);
Outcome reg_directive(const Words& w);
Outcome regsave_directive(const Words& w);
Outcome regload_directive(const Words& w);
// Memory.
Outcome mem_directive(const Words& w);
Outcome write_directive(const Words& w);
Outcome fill_directive(const Words& w);
Outcome copy_directive(const Words& w);
Outcome compare_directive(const Words& w);
Outcome search_directive(const Words& w);
// Breaks.
Outcome break_directive(const Words& w);
Outcome dbreak_directive(const Words& w);
Outcome unbreak_directive(const Words& w);
Outcome undbreak_directive(const Words& w);
Outcome enable_directive(const Words& w);
Outcome disable_directive(const Words& w);
Outcome breaks_directive(const Words& w);
// The program's debug information.
Outcome load_directive(const Words& w);
Outcome modules_directive(const Words& w);
Outcome sym_directive(const Words& w);
Outcome eval_directive(const Words& w);
Outcome radix_directive(const Words& w);
Outcome line_directive(const Words& w);
Outcome where_directive(const Words& w);
Outcome src_directive(const Words& w);
Outcome path_directive(const Words& w);
Outcome cwd_directive(const Words& w);
Outcome scope_directive(const Words& w);
Outcome locals_directive(const Words& w);
Outcome globals_directive(const Words& w);
Outcome demangle_directive(const Words& w);
// Runs.
Outcome go_directive(const Words& w);
Outcome call_directive(const Words& w);
Outcome step_directive(const Words& w);
Outcome over_directive(const Words& w);
// Floating-point values and the decoder.
Outcome float_directive(const Words& w);
Outcome dis_directive(const Words& w);
Outcome disradix_directive(const Words& w);
// The real-time kernel.
Outcome rtos_directive(const Words& w);
Outcome xbreak_directive(const Words& w);
Outcome sbreak_directive(const Words& w);

}  // namespace dbgrun
