// The stack-usage listing: per function the bytes its entry code puts on
// the stack and the functions it calls, for the maximum-stack tool and
// the source analyser.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace plat {
class OutputFile;
}

namespace cc {

struct CcRun;
struct PudRec;

// The callee class of a call through a pointer, and its name.
inline constexpr char kStackPointerCall = '*';
inline constexpr std::string_view kStackPointerCallName = "$pointer_call";

struct StackListingState {
  StackListingState();
  ~StackListingState();
  StackListingState(const StackListingState&) = delete;
  StackListingState& operator=(const StackListingState&) = delete;

  std::unique_ptr<plat::OutputFile> file;  // open from the file's head to its end
  bool failed = false;  // the listing could not be made: the run ends with at least 1
  // Each procedure's callees by name in ascending byte order, with the
  // class of their first call; the empty name is the placeholder.
  std::unordered_map<const PudRec*, std::map<std::string, char>> calls;
};

// Whether the run writes a listing (the back-end option stack=).
bool s_stack_wanted(const CcRun& run);
// The current procedure's call list, begun by its code generation.
void s_stack_begin_calls(CcRun& run);
// A call of the current procedure: a name is entered once, with the class
// of its first call.
void s_stack_add_call(CcRun& run, std::string_view name, char cls);
// The listing's head, before .PROGRAM; a listing that cannot be made is
// reported in the perror form and the compilation goes on without it.
void s_stack_open(CcRun& run);
// The function's line, from the prologue.
void s_stack_function_line(CcRun& run, const PudRec* proc, long count, char cls, const std::string& label);
// The function's call lines, from the epilogue; its list is released.
void s_stack_call_lines(CcRun& run, const PudRec* proc);
// At the file's end: the listing is closed whole, unless the compilation
// failed (then it goes); it takes its name with the compiler's output.
void s_stack_close(CcRun& run, bool keep);
// The listing closed and waiting for its name, else nullptr.
plat::OutputFile* s_stack_closed(CcRun& run);
// Says why the listing did not take its name (the compilation goes on).
void s_stack_not_named(CcRun& run);

}  // namespace cc
