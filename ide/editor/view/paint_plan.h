// What the control paints over the plain text of its visible logical
// lines, as positions and colours a view turns into pixels: coloured runs
// of keywords and comments in the order they are drawn (later over
// earlier), the marks of tabs, full-width spaces, control characters and
// line breaks, "[EOF]", the line number of each logical line and the
// mark backgrounds. Only the lines asked for are planned.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ide/editor/text/engine.h"

namespace uxo {

struct PaintSwitches {
  uint8_t display = 0;   // the display bits
  uint8_t keywords = 0;  // the keyword kinds on
  bool comments = false;
  int tab_width = 4;
  uint32_t text_colour = 0x000000;     // the window's text colour
  uint32_t comment_colour = 0x008000;
  uint32_t tab_colour = 0xFF0000;
  uint32_t space_colour = 0xFF0000;
  uint32_t break_colour = 0xFF0000;
  uint32_t eof_colour = 0xFF0000;
  uint32_t number_colour = 0x23238B;
};

// A range of text drawn in a colour. Plain runs restore the text colour
// under a keyword-like start ("int" of "integer"); selected parts of a
// plain run are not drawn, selected parts of a keyword or comment run are
// drawn in the inverse colour.
struct ColourRun {
  int32_t from = 0;
  int32_t to = 0;
  uint32_t colour = 0;
  bool selected = false;
  bool keyword = false;  // a keyword or comment run, not a plain one
  bool operator==(const ColourRun&) const = default;
};

enum class MarkShape : uint8_t { kTab, kSpaceBox, kControlChar, kLineBreak, kEof };

struct PlannedMark {
  MarkShape shape = MarkShape::kTab;
  int32_t pos = 0;  // the text position the mark stands at
  bool selected = false;
  uint32_t colour = 0;
  bool operator==(const PlannedMark&) const = default;
};

struct LinePlan {
  int32_t id = 0;                // the logical line
  int32_t first_display_line = 0;
  int32_t display_lines = 1;
  std::vector<ColourRun> runs;  // in drawing order
  std::vector<PlannedMark> marks;
  int32_t number = 0;           // id + 1 when numbers show, else 0
  int32_t eof_column = -1;      // "[EOF]"'s display column on the last line
};

struct PaintPlan {
  std::vector<LinePlan> lines;
  // The mark backgrounds of the planned lines, as the engine fills them.
  std::vector<MarkPaint> backgrounds;
};

// A stretch of a display line's characters in one colour.
struct ColourPiece {
  int32_t from = 0;  // characters from the line's start
  int32_t to = 0;
  uint32_t colour = 0;
  bool operator==(const ColourPiece&) const = default;
};

// The colours of the display line whose bytes start at text position
// start, as few pieces as show them: the unselected runs that reach it,
// later over earlier; the text colour as no piece; and the blanks between
// two pieces of one colour taken into them, a blank showing no ink. A
// text layout shapes every piece on its own.
std::vector<ColourPiece> LineColourPieces(std::string_view line, int32_t start, const std::vector<ColourRun>& runs,
                                          uint32_t text_colour);

// The plan of the logical lines that hold display lines first..last.
PaintPlan PlanLines(const TextEngine& engine, const PaintSwitches& switches, int32_t first_display_line,
                    int32_t last_display_line);

// The display width of a line's bytes with tabs to the next multiple of
// tab_width (one column each below 2).
int32_t DisplayWidth(std::string_view bytes, int tab_width);

}  // namespace uxo
