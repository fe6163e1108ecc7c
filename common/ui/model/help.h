// Help requests of every program go to one hook: the help file and the
// context (0 for contents). Nothing is shown while the help file does not
// exist; the program installs a viewer for the case that it does.
#pragma once

#include <functional>
#include <string>

namespace ui {

struct HelpRequest {
  enum class Kind { kContents, kContext } kind = Kind::kContents;
  std::string file;
  unsigned context = 0;
};

void set_help_viewer(std::function<void(const HelpRequest&)> viewer);
// Returns whether a help file was there to show.
bool request_help(const HelpRequest& request);
// The last request made, for tests.
const HelpRequest& last_help_request();

}  // namespace ui
