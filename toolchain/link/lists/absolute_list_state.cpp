/*
 * Starts a new page of the absolute list: the heading takes the raised page number and the line
 * count returns to zero before the rule line and heading are written.
 */
#include "toolchain/link/lists/absolute_list_state.h"

#include <cstdio>

namespace lnk {

void set_heading_page(AbsoluteListState& state) {
  std::string& line = state.heading_line;
  if (line.size() < kHeadingPageColumn) line.resize(kHeadingPageColumn, ' ');
  char number[16];
  std::snprintf(number, sizeof number, "%4d\n", state.page_number);
  // Cuts off the previous number; the blank padding must come first, because this resize would
  // fill with NUL bytes.
  line.resize(kHeadingPageColumn);
  line += number;
}

int write_state_line(LinkContext& run, AbsoluteListState& state, std::string_view line) {
  return write_list_line(run, state.output, state.output_name, line, state.page_lines);
}

int write_page_break(LinkContext& run, AbsoluteListState& state) {
  ++state.page_number;
  set_heading_page(state);
  state.page_lines = 0;
  const bool fed = !state.rule_line.empty() && state.rule_line[0] == '\f';
  if (int r = write_state_line(run, state, (fed ? "" : "\f") + state.rule_line); r != 0) return r;
  return write_state_line(run, state, state.heading_line);
}

}  // namespace lnk
