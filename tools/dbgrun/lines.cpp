#include "tools/dbgrun/lines.h"

#include <cstdio>

#include "debugger/core/messages/message_line.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/engine/errors.h"
#include "tools/dbgrun/core_host.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/run_state.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

inline constexpr size_t kLongestLine = 2048;

std::string directive_text;

// Shows and clears the pending errors a directive left; true when one of
// them is an error or a fatal error (a notice alone is no failure).
bool show_errors() {
  const MessageLanguage language = debugger_language();
  bool failing = false;
  for (int32_t i = 0; i < err_count(); ++i) {
    const deb_error_entry* e = err_entry_at(i);
    say(message_line(*e, language));
    if (error_class(e->number) != kErrorClassNotice) failing = true;
  }
  err_clear();
  return failing;
}

// Runs a directive line, echoed as typed: false when it failed or left
// an error.
bool run_directive(const std::string& line, const Words& words) {
  if (command_echo_on()) say("> " + line);
  Outcome outcome;
  if (line.size() > kLongestLine) {
    outcome = refused("the line is longer than 2048 characters");
  } else {
    const DirectiveRow* d = find_directive(words[0]);
    const size_t name_at = line.find(words[0]);
    directive_text = line.substr(name_at + words[0].size());
    const size_t first = directive_text.find_first_not_of(" \t");
    directive_text.erase(0, first == std::string::npos ? directive_text.size() : first);
    outcome = d ? d->run(words) : refused("no directive " + words[0]);
  }
  bool ok = true;
  if (!outcome.ok) {
    say("? " + outcome.reason);
    ok = false;
  }
  if (show_errors()) ok = false;
  return ok;
}

}  // namespace

const std::string& directive_rest() { return directive_text; }

void run_core_line(const std::string& line) {
  RunState& s = run_state();
  s.fatal_line.clear();
  const Words words = split_words(line);
  if (!words.empty() && words[0][0] == '.') {
    if (UxDebIsExecuting()) {
      if (command_echo_on()) say("> " + line);
      say("? a host directive is refused while the target runs");
      s.failed = true;
    } else if (!run_directive(line, words)) {
      s.failed = true;
    }
  } else {
    UxDebExecCommand(line.c_str());
    if (take_failure()) s.failed = true;
  }
  std::fflush(stdout);
}

}  // namespace dbgrun
