// The state of one module's absolute assembly list, reset before each
// module: its page, the lines it repeats at each page break and the file
// it writes. The symbol listings write through it too.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/lists/listing_lines.h"

namespace lnk {

// The page number stands at this column of the heading line ("%4d\n"),
// after the listing's "Page:"; columns count from 0.
inline constexpr size_t kHeadingPageColumn = 73;

struct AbsoluteListState {
  // Taken from the listing's command line when it names -pl or -pw.
  int page_length = 60;
  int page_width = 100;
  int page_number = 1;
  int page_lines = 0;
  // The listing's first line, kept to recognise and to write page breaks.
  std::string rule_line;
  // The listing's page heading as rewritten, the page number at column 73.
  std::string heading_line;
  // The title line and column heading of the part being copied.
  std::string title_line;
  std::string column_heading;
  // The output file while the module is handled.
  std::FILE* output = nullptr;
  std::string output_name;   // the work name it is written under
  std::string listing_path;  // the listing read, for the messages
  // Set by the symbol listings once one of them wrote its heading, so that
  // the source listing starts on a new page.
  bool symbol_page = false;
  // The module's index in the module table and its first section table entry.
  size_t module_index = 0;
  size_t section_base = 0;
  bool unusable = false;
};

// Puts the page number into the heading line: "%4d\n" at column 73.
void set_heading_page(AbsoluteListState& state);

// Writes a line (its line end included) and counts it on the page: 0, or
// 3 after message 114 with the output's name.
int write_state_line(LinkContext& run, AbsoluteListState& state, std::string_view line);

// Starts a new page: the page number grows, a form feed unless the rule
// line begins with one, the rule line and the heading line. 0 or 3.
int write_page_break(LinkContext& run, AbsoluteListState& state);

}  // namespace lnk
