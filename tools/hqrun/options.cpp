/*
 * Turns the command line into an Options record in one pass from left to right; the first bad
 * argument ends it with a message in error, leaving out partly filled. Actions such as exec, open
 * and save share the list steps, which keeps their order for run_steps, while keys, commands and
 * notices have lists of their own. Arguments that are no option go on to the IDE.
 */
#include "tools/hqrun/options.h"

#include <cerrno>
#include <cstdlib>

namespace hqrun {
namespace {

// Reads a whole number from 0 to max, both included, and leaves out alone on failure. Base 0 lets
// strtol take the prefixes of C: 0x10 is 16 and 010 is 8.
bool number(const std::string& text, long max, long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtol reports overflow through errno but never clears it, so an earlier error must not remain
  // here.
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 0);
  if (errno != 0 || *end != '\0' || v < 0 || v > max) return false;
  out = v;
  return true;
}

}  // namespace

bool parse_options(const std::vector<std::string>& args, Options& out, std::string& error) {
  // The IDE's own program name takes first place, and the loop starts at 1 to skip this program's.
  out.ide_arguments = {"Hq513s"};
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop does not read it as an option; a value that itself
    // begins with "--" is accepted.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--answer") {
      if (!value(v)) return false;
      if (v != "yes" && v != "no") {
        error = "--answer takes yes or no, not " + v;
        return false;
      }
      out.answer_yes = v == "yes";
    } else if (a == "--slots") {
      out.slots = true;
    } else if (a == "--menus") {
      out.menus = true;
    } else if (a == "--cmd") {
      long id = 0;
      if (!value(v)) return false;
      if (!number(v, 0xFFFF, id)) {
        error = "--cmd takes a command id, not " + v;
        return false;
      }
      out.commands.push_back(static_cast<unsigned>(id));
    } else if (a == "--notice") {
      if (!value(v)) return false;
      Notice n;
      const size_t colon = v.find(':');
      long code = 0;
      // Only the first colon divides: 7:a:b gives code 7 and text a:b. Without a colon substr
      // takes the whole text as the code.
      if (!number(v.substr(0, colon), 255, code)) {
        error = "--notice takes a code from 0 to 255, not " + v;
        return false;
      }
      n.code = static_cast<int>(code);
      if (colon != std::string::npos) n.text = v.substr(colon + 1);
      out.notices.push_back(std::move(n));
    } else if (a == "--exec" || a == "--recover") {
      if (!value(v)) return false;
      out.steps.push_back({a == "--exec" ? Step::Kind::kExec : Step::Kind::kRecover, v, {}});
    } else if (a == "--exec-file" || a == "--backup") {
      std::string second;
      if (!value(v) || !value(second)) return false;
      out.steps.push_back({a == "--backup" ? Step::Kind::kBackup : Step::Kind::kExecFile, v, second});
    } else if (a == "--open" || a == "--type") {
      if (!value(v)) return false;
      out.steps.push_back({a == "--open" ? Step::Kind::kOpen : Step::Kind::kType, v, {}});
    } else if (a == "--save" || a == "--close") {
      out.steps.push_back({a == "--save" ? Step::Kind::kSave : Step::Kind::kClose, {}, {}});
    } else if (a == "--save-all") {
      long mode = 0;
      if (!value(v)) return false;
      if (!number(v, 1, mode)) {
        error = "--save-all takes 0 (no question) or 1 (ask), not " + v;
        return false;
      }
      out.steps.push_back({Step::Kind::kSaveAll, v, {}});
    } else if (a == "--file") {
      if (!value(v)) return false;
      out.files.push_back(v);
    } else if (a == "--edit-states") {
      out.edit_states = true;
    } else if (a == "--bookmarks") {
      out.bookmarks = true;
    } else if (a == "--settings") {
      out.settings = true;
    } else if (a == "--stop-after") {
      long ms = 0;
      if (!value(v)) return false;
      if (!number(v, 24L * 3600 * 1000, ms)) {
        error = "--stop-after takes milliseconds, not " + v;
        return false;
      }
      out.stop_after_ms = ms;
    } else if (a == "--output") {
      out.output = true;
    } else if (a == "--backups") {
      out.backups = true;
    } else if (a == "--tools") {
      out.tools = true;
    } else if (a == "--key") {
      if (!value(v)) return false;
      // Only the "=" is checked here; assign_key judges the key and the name once the IDE has
      // started.
      if (v.find('=') == std::string::npos) {
        error = "--key takes KEY=NAME, not " + v;
        return false;
      }
      out.keys.push_back(v);
    } else if (a == "--key-list") {
      out.key_list = true;
    } else if (a == "--save-settings") {
      out.save_settings = true;
    } else if (a == "--about") {
      out.about = true;
    } else if (a == "--serve-dde") {
      long seconds = 0;
      if (!value(v)) return false;
      if (!number(v, 3600, seconds)) {
        error = "--serve-dde takes seconds, not " + v;
        return false;
      }
      // Zero still counts as given: main then prints the DDE state and its serving loop ends at
      // once.
      out.serve_dde_seconds = seconds;
    } else if (a.rfind("--", 0) == 0) {
      error = "unknown option " + a;
      return false;
    } else {
      out.ide_arguments.push_back(a);
    }
  }
  return true;
}

}  // namespace hqrun
