// Help requests of every program go to one hook: the help file and the
// context (0 for contents). A request whose help file is not there shows
// the program's notice that there is no help to show; the program installs
// a viewer for the case that it is.
#pragma once

#include <functional>
#include <string>

namespace ui {

struct HelpRequest {
  // kKeyword: the topics whose keyword begins with `keyword` (a
  // partial-key search of the help file's index).
  enum class Kind { kContents, kContext, kKeyword } kind = Kind::kContents;
  // The help file, perhaps followed by ">" and the name of the help window
  // the topic opens in ("...cverify.hlp>SUBW2"); empty for the program's
  // help file.
  std::string file;
  unsigned context = 0;
  std::string keyword{};
};

void set_help_viewer(std::function<void(const HelpRequest&)> viewer);
// Returns whether a help file was there to show; when it was not, the
// notice has been shown (a message box through the runner).
bool request_help(const HelpRequest& request);
// The program's help file, which help on a message box opens and a
// request without a file asks.
void set_help_file(std::string file);
const std::string& help_file();
// The program's notice of a missing help file: a string id whose text
// names the file at its "%s" (0: the shared text).
void set_no_help_notice(int string_id);
// The notice's text for a help file that is not there (empty: no file
// was named at all).
std::string no_help_notice(const std::string& file);
// The file a request names, without the help window's name.
std::string help_file_path(const std::string& file);
// Help on the box now showing: its context in the program's help file;
// false when the box has no context.
bool request_box_help();
// The last request made, for tests.
const HelpRequest& last_help_request();
// Help by keyword; returns whether a help file was there to show.
bool request_keyword_help(const std::string& file, const std::string& keyword);
const std::string& last_help_keyword();

}  // namespace ui
