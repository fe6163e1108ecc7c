/*
 * Sorts the program's arguments into option flags, one project path and a list of files to open.
 * parse decides whether an argument is a switch and strips its leading character, then ParseParam
 * stores it in the public fields. Nothing is reset between calls, so results add up and a later
 * project path replaces an earlier one.
 */
#include "analyzer/cinspect/app/command_line.h"

#include <array>

#include "platform/nocase.h"

namespace cinspect {

namespace {

enum class Switch { kToolView, kEnglish, kD, kHide, kTest };
struct SwitchRow {
  const char* name;
  Switch what;
};
inline constexpr std::array<SwitchRow, 6> kSwitches = {{
    {"TOOLVIEW", Switch::kToolView},
    {"ENGLISH", Switch::kEnglish},
    {"@E", Switch::kEnglish},
    {"D", Switch::kD},
    {"HIDE", Switch::kHide},
    {"TEST", Switch::kTest},
}};

inline constexpr std::array<std::string_view, 6> kProjectExtensions = {"anp", "ANP", "cpj", "CPJ", "prj", "PRJ"};

}  // namespace

bool is_project_argument(std::string_view arg) {
  const size_t dot = arg.rfind('.');
  if (dot == std::string_view::npos) return false;
  // The last dot may belong to a folder: "a.prj/main" gives "prj/main", which equals no extension,
  // so the argument is not taken for a project.
  const std::string_view ext = arg.substr(dot + 1);
  for (std::string_view e : kProjectExtensions)
    if (ext == e) return true;
  return false;
}

void CInspectCommandLineInfo::ParseParam(std::string_view param, bool is_switch, bool) {
  if (is_switch) {
    for (const SwitchRow& s : kSwitches) {
      if (!plat::equal_nocase(param, s.name)) continue;
      switch (s.what) {
        case Switch::kToolView: tool_view = true; break;
        case Switch::kEnglish: english = true; break;
        case Switch::kD: d_switch = true; break;
        case Switch::kHide: hide_splash = true; break;
        case Switch::kTest: test_mode = true; break;
      }
      return;
    }
    unknown_switches.emplace_back(param);
    return;
  }
  if (is_project_argument(param)) {
    project_path = std::string(param);
    project_named = true;
    return;
  }
  files_to_open.emplace_back(param);
}

void CInspectCommandLineInfo::parse(const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A path that begins with '/' is a parameter on this system: only a
    // known switch name after it makes it a switch.
    bool is_switch = a.size() > 1 && (a[0] == '-' || a[0] == '/');
    // "/home/x.prj" is compared as "home/x.prj", matches no row and is passed on whole as a
    // project path, while "/test" becomes the TEST switch. An unknown name after '-' stays a
    // switch and ends in unknown_switches.
    if (is_switch && a[0] == '/') {
      is_switch = false;
      for (const SwitchRow& s : kSwitches)
        if (plat::equal_nocase(std::string_view(a).substr(1), s.name)) is_switch = true;
    }
    ParseParam(is_switch ? std::string_view(a).substr(1) : std::string_view(a), is_switch, i + 1 == args.size());
  }
}

}  // namespace cinspect
