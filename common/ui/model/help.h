// Help requests of every program go to one hook: the help file and the
// context (0 for contents). Nothing is shown while the help file does not
// exist; the program installs a viewer for the case that it does.
#pragma once

#include <functional>
#include <string>

namespace ui {

struct HelpRequest {
  // kKeyword: the topics whose keyword begins with `keyword` (a
  // partial-key search of the help file's index).
  enum class Kind { kContents, kContext, kKeyword } kind = Kind::kContents;
  std::string file;
  unsigned context = 0;
  std::string keyword{};
};

void set_help_viewer(std::function<void(const HelpRequest&)> viewer);
// Returns whether a help file was there to show.
bool request_help(const HelpRequest& request);
// The program's help file, which help on a message box opens.
void set_help_file(std::string file);
const std::string& help_file();
// Help on the box now showing: its context in the program's help file;
// false when the box has no context.
bool request_box_help();
// The last request made, for tests.
const HelpRequest& last_help_request();
// Help by keyword; returns whether a help file was there to show.
bool request_keyword_help(const std::string& file, const std::string& keyword);
const std::string& last_help_keyword();

}  // namespace ui
