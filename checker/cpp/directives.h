// The directives: the table the scanner dispatches from and the handlers,
// each given the rest of its line.
#pragma once

#include <cstddef>
#include <string_view>

#include "checker/cpp/run_state.h"
#include "checker/cpp/scanner.h"

namespace cpp {

struct DirectiveEnd {
  size_t resume;  // where the scan goes on: the line's newline or the text's end
  bool newline;   // the line ends with a newline in the output
};

// The directive line whose `#` stands at hash in the file level's text.
DirectiveEnd dispatch_directive(CppRun& run, Level& file, size_t hash, bool in_call);

// Macros.
void handle_define(CppRun& run, DirectiveLine& line);
void handle_undef(CppRun& run, DirectiveLine& line);
// Conditionals.
void handle_if(CppRun& run, DirectiveLine& line);
void handle_ifdef(CppRun& run, DirectiveLine& line);
void handle_ifndef(CppRun& run, DirectiveLine& line);
void handle_elif(CppRun& run, DirectiveLine& line);
void handle_else(CppRun& run, DirectiveLine& line);
void handle_endif(CppRun& run, DirectiveLine& line);
// The others.
void handle_include(CppRun& run, DirectiveLine& line);
void handle_line(CppRun& run, DirectiveLine& line);
void handle_error(CppRun& run, DirectiveLine& line);
void handle_pragma(CppRun& run, DirectiveLine& line);
void handle_ident(CppRun& run, DirectiveLine& line);
void handle_assert(CppRun& run, DirectiveLine& line);
void handle_unassert(CppRun& run, DirectiveLine& line);

// The text of a directive line as it is written out or shown: comment
// marks as blanks, separator runs as one blank, fillers dropped.
std::string plain_line_text(const CppRun& run, std::string_view text);

// An answer as assertions keep it: blank runs made one blank, the blanks
// at its ends removed.
std::string normalized_answer(const CppRun& run, std::string_view text);
// True when the predicate has the answer.
bool has_answer(const CppRun& run, const NameNode* predicate, std::string_view answer);

// The mode-c check of a directive's rest of line: a blank other than
// space, tab and a comment mark, outside literals, warns (once a line).
bool has_odd_white_space(CppRun& run, const char* text, size_t begin, size_t end);

}  // namespace cpp
