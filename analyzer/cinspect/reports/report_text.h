// The lines of a read-only text report and what its window needs of
// them: which lines are headings (drawn bold and blue), the text of the
// chosen sections joined, and the file a double-clicked legend line names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cinspect {

struct ReportLine {
  std::string text;
  bool heading = false;
};
using ReportLines = std::vector<ReportLine>;

// The text of the sections in order, lines ending in '\n', and the byte
// ranges of the heading lines (their line feed included).
struct ReportText {
  std::string text;
  std::vector<std::pair<size_t, size_t>> headings;
};
void AppendReportLines(ReportText& out, const ReportLines& lines);

// A multi-line text as lines, the first marked as a heading when asked.
void AppendTextLines(ReportLines& out, std::string_view text, bool firstIsHeading);

// The file a line of a file legend names: a line that begins with eight
// blanks or " [#" and holds a path (a letter, '/' or '.') at column 8,
// read to the line end. Empty for any other line.
std::string LegendFileOf(std::string_view line);

// Line `index` of a text (0-based), without its line feed; `isLast` says
// whether no line follows it.
std::string_view LineOf(std::string_view text, size_t index, bool* isLast = nullptr);

// `n` blanks after the text, up to column `column` (nothing when past it).
void PadTo(std::string& line, size_t column);

// A column of `width` characters: the text cut or filled with blanks.
std::string Field(std::string_view s, size_t width);

// The NUL-ended text of a database item in b[at, end), or up to `end`
// without a NUL; empty when the range is not inside b.
std::string_view TextIn(std::span<const uint8_t> b, size_t at, size_t end);

// printf of one integer into a std::string.
std::string Format(const char* format, long value);
std::string Format2(const char* format, long a, long b);

}  // namespace cinspect
