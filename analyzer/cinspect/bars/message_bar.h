// The message bar: the analyser's output pane. Its frame keeps the text
// log (bytes as the tools write them), the line count, the scroll rule
// that keeps the view following the output, the format of each added
// run of text, the tool-run line marks, and the jump from a double-
// clicked diagnostic line to its source line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/srcgui/model/bar_frame.h"
#include "common/srcgui/model/resize_bar.h"

namespace cinspect {

// One line for the message bar, as a worker sends it: a 1024-byte
// zero-terminated text and the highlight flag. The frame takes a copy;
// the sender may free its record once the send returns.
struct MessageLine {
  char text[1024];
  int32_t highlight;
};
static_assert(sizeof(MessageLine) == 1028);
MessageLine make_message_line(std::string_view text, bool highlight);
// The message line of a tool's output: highlighted when it has more than
// two characters, begins with "***" and holds ": " or ")".
MessageLine CheckMessageLineStart(std::string_view text);

// How many lines to scroll after an addition, so that the view follows
// the output: by the added lines when there was a scroll range already,
// by what no longer fits when the text first outgrows the pane, and not
// at all when the range did not grow.
int lines_to_scroll(int old_max, int new_max, int old_lines, int new_lines, int line_height, int client_height);

// A double-clicked line's jump: its file and line, or nothing.
struct JumpTarget {
  std::string file;
  long line = 0;
  bool operator==(const JumpTarget&) const = default;
};
// line is the text of the line (up to and with its line end), start its
// offset in the log. Lines of the tools ("*** FILE(LINE) ..." and
// "*** \"FILE\"(LINE): ...") and lines that begin with an absolute path
// followed by "(LINE)" jump; only their first 1023 characters count, and
// a file name of PATH_MAX characters or more gives no jump.
std::optional<JumpTarget> parse_jump_line(std::string_view log, size_t start, std::string_view line);

class CMessageBar;

class CMessageFrm : public srcgui::CBarFrame {
 public:
  explicit CMessageFrm(CMessageBar& bar);

  // What the view measures: the height of a line of its font and of its
  // text area, in pixels.
  struct Metrics {
    int line_height = 10;
    int client_height = 100;
  };
  std::function<Metrics()> metrics;

  // One addition as the view shows it: the run of text appended, its
  // format, and how many lines to scroll.
  struct Added {
    size_t begin = 0, end = 0;
    bool highlight = false;
    int scroll = 0;
  };
  Added AddText(std::string_view text, bool highlight);
  std::function<void(const Added&)> on_added;
  // Empties the log, its counters and the view.
  int ClearAll();
  std::function<void()> on_cleared;

  const std::string& log() const { return log_; }
  int line_count() const { return line_count_; }
  // The format of the character at pos: true for the highlight format.
  bool highlighted_at(size_t pos) const;
  // The range SelectAll selects.
  std::pair<size_t, size_t> all() const { return {0, log_.size()}; }

  // The offset of a line's first character, and the line with its end.
  size_t line_start(int line) const;
  std::string_view line_text(int line) const;
  // A double click on a line: selects it (the view), and when the line
  // names a source line asks the jump. True when a jump was asked.
  bool double_click(int line);
  // The jump itself: the file (a relative one against the folder the
  // base gives), the line, and the flag that marks an error line.
  std::function<void(const std::string& file, long line)> jump;
  std::function<std::string()> base_folder;

  // The lines at which the output of the last tool run starts and ends.
  int run_start_line = 0;
  int run_end_line = 0;

 private:
  std::string log_;
  std::vector<size_t> line_starts_{0};
  struct Run {
    size_t begin, end;
    bool highlight;
  };
  std::vector<Run> runs_;
  int line_count_ = 1;
  int scroll_min_ = 0, scroll_max_ = 0;
};

class CMessageBar : public srcgui::CResizeBar {
 public:
  CMessageBar();
  CMessageFrm& frame() { return frame_; }
  CMessageFrm* GetChildFrame() { return &frame_; }

 private:
  CMessageFrm frame_;
};

// Save Messages: the log into a chosen text file (proposed in the start
// folder), written whole under a work name; a failure is reported with
// its cause, then 3257.
void SaveMessagesAs(std::string_view log, const std::string& startFolder);

}  // namespace cinspect
