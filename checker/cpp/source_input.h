// Reading a source: the whole file in one buffer, made text (CR LF, Ctrl-Z,
// a final newline), its trigraphs replaced and its lines spliced and its
// comments removed or kept in place; the line markers of the output and
// the kept comments put back.
#pragma once

#include <string>

#include "checker/cpp/run_state.h"

namespace cpp {

enum class SourceRead : uint8_t {
  kRead,
  kCannotOpen,  // missing or unreadable: error_number tells why
  kDirectory,
};

// Reads path ("/dev/stdin" for standard input) whole into a file level's
// buffer. A read that fails is error 1115 and the fatal stop F9006P; a
// socket or other kind of file the fatal stop F9007P.
SourceRead open_source(CppRun& run, const std::string& path, Level& level, int& error_number);
// The early phases on a level open_source read, with the run's position
// naming the file (-verify writes the result out).
void prepare_source(CppRun& run, Level& level);
// Both.
SourceRead read_source(CppRun& run, const std::string& path, Level& level, int& error_number);

// The early phases on a buffer of length bytes with room behind them for
// a newline, a NUL and a comment mark cut off by the end; returns the new
// length (a NUL stands after it).
size_t prepare_text(CppRun& run, char* text, size_t length);

// "# LINE "FILE"" and the flag (1 entering a file, 2 back in it) into the
// output, when line markers are on; flag 2 writes no newline (the
// directive's own follows).
void write_line_marker(CppRun& run, int32_t line, int flag);

// Each kept comment's mark replaced by its text (-C).
void put_back_comments(const CppRun& run, std::string& text);
// Each comment mark deleted (transition rules) or made a blank (-C), from
// the offset on.
void remove_comment_marks(const CppRun& run, std::string& text, size_t from = 0);

// The index a kept comment's mark carries, or -1 for a mark cut short.
long kept_comment_index(const char* mark, size_t available);

}  // namespace cpp
