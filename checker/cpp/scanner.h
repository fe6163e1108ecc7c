// The scanner: a prepared text in, final or intermediate text out. It
// finds directive lines and hands them to their handlers, skips the lines
// of inactive sections, copies text and expands macros with rescanning,
// on the stack of input levels.
#pragma once

#include <string>
#include <string_view>

#include "checker/cpp/run_state.h"

namespace cpp {

// Where a scan writes: the output (separators as blanks, no no-expand
// marks) or an intermediate buffer (both kept).
struct Target {
  std::string& buf;
  bool output;
};

// Scans the top input level to its end into the target; with nested set
// a `#` never starts a directive.
void scan(CppRun& run, Target target, bool nested);

// The text pushed as a level of its own and scanned nested into a fresh
// buffer, the active state forced on meanwhile.
std::string expand_text(CppRun& run, std::string_view text);

// Levels: pushing the 513th is the fatal stop F9001P. A macro level marks
// its macro as being expanded until it is popped.
Level& push_level(CppRun& run, Level::Kind kind);
void push_macro_level(CppRun& run, std::string&& text, NameNode* macro);
void pop_level(CppRun& run);

// Text buffers kept for reuse, so that a call allocates nothing once the
// run has warmed up.
std::string take_buffer(CppRun& run);
void give_buffer(CppRun& run, std::string&& buffer);

// What a directive handler is given: the rest of the directive line in
// the file level's text ([begin, end), end at the newline), whether it is
// met inside the arguments of a macro call, where the scan goes on (a
// handler that reads further lines moves it) and whether the directive's
// line ends with a newline in the output.
struct DirectiveLine {
  Level& file;
  size_t begin;
  size_t end;
  bool in_call;
  size_t resume;
  bool newline = true;

  char* text() const { return const_cast<char*>(file.text); }
  std::string_view view() const { return {file.text + begin, end - begin}; }
};

// The end of the line that starts at pos: its newline or the text's end,
// comment marks passed whole.
size_t line_end(const CppRun& run, const char* text, size_t length, size_t pos);

// The largest text one expansion or the output may grow to; past it the
// run stops as memory stops it (F9009P).
inline constexpr size_t kMaxExpansion = size_t{64} << 20;
inline constexpr size_t kMaxOutput = size_t{256} << 20;

}  // namespace cpp
