// The options every console tool of the frame has alike (the converters,
// the librarian, the HEX tools): the banner, the help text, the completion
// line and whether warnings count. Their rows are written once; the run of
// each such tool is a ConsoleRun.
#pragma once

#include <span>
#include <string_view>

#include "common/frame/analyser.h"

namespace frame {

struct ConsoleOptions {
  bool banner = false;          // -V, -@V (cleared by -XV)
  bool reader_version = false;  // -@V: the reader library's version after the banner
  bool help = false;            // -help
  bool cmsg = false;            // -cmsg / -Xcmsg: the completion line
  bool cwno = false;            // -cwno / -Xcwno: warnings raise the exit code
};

struct ConsoleRun : cap::Context {
  ConsoleOptions console;
};

// -V, -XV, -Xcmsg, -Xcwno, -cmsg, -cwno and -help, sorted by name.
std::span<const cap::Row> console_options();
// -@V, for a tool whose banner can name the version of its reader library.
std::span<const cap::Row> reader_version_option();

// The row of name: the tool's own rows first, then the console options,
// then -@V when the tool has a reader.
const cap::Row* find_console_row(std::span<const cap::Row> own, std::string_view name, bool with_reader);

}  // namespace frame
