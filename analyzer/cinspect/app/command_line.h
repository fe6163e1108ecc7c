// The analyser's command line: CINSPECT [switches] [project.anp|.prj|.cpj].
// Switches are led by '-' or '/', their names compared without case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cinspect {

class CInspectCommandLineInfo {
 public:
  // One argument as the class library hands it: a switch without its
  // leading character.
  void ParseParam(std::string_view param, bool is_switch, bool is_last);
  // Splits each argument into switch or parameter and parses it.
  void parse(const std::vector<std::string>& args);

  std::string project_path;
  bool project_named = false;
  bool d_switch = false;
  bool tool_view = false;
  bool english = false;
  bool hide_splash = false;
  bool test_mode = false;
  // The other arguments, in their order: each a file to open, as File >
  // Open Source opens it.
  std::vector<std::string> files_to_open;
  // Switches of no meaning to the program; they are passed over.
  std::vector<std::string> unknown_switches;
};

// True when the text after the path's last dot is exactly one of the
// project extensions in one case or the other ("x.ANP" yes, "x.Anp" no).
bool is_project_argument(std::string_view arg);

}  // namespace cinspect
