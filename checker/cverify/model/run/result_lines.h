// The lines of chkdrv's result file: a finding reads
// "*** /abs/path(12) W8202C: text" (or the drive form "*** C:\p\a.c(12) ..."
// of the original host); everything else is the driver's own say, which
// only the log shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "checker/cverify/model/messages/message_list.h"

namespace cverify::run {

struct ResultLine {
  bool finding = false;  // false: not a finding (nothing counted, nothing listed)
  char kind = 0;         // the code's first letter
  bool listed = false;   // goes into the message list
  messages::MsgRecord record;
};

ResultLine parse_result_line(std::string_view line);

// The row that lists a source whose run was cut short (the check or the
// compile did not end whole) with why: a fatal row, which counts as no
// finding, so that the failure shows among the findings.
messages::MsgRecord cut_short_row(const std::string& source, const std::string& why);

struct FindingCounts {
  int errors = 0, warnings = 0, informations = 0;
  // E, W and I count; a fatal line (F) is listed, since it tells the user
  // the check was cut short, and counts as nothing.
  void add(char kind) {
    if (kind == 'E') ++errors;
    if (kind == 'W') ++warnings;
    if (kind == 'I') ++informations;
  }
};

// The place a log line names, for its double click: a finding's line
// ("*** /abs/a.c(12) W8202C: ...") or a line that begins with an absolute
// path and "(" and a line number ("/abs/a.c(12): ..."). Nullopt for
// any other line.
struct LogPosition {
  std::string path;
  long line = 0;
};
std::optional<LogPosition> log_line_position(std::string_view line);

}  // namespace cverify::run
