#include "tools/dbgrun/lines.h"

#include <cstdio>

#include "debugger/core/messages/message_line.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/engine/errors.h"
#include "tools/dbgrun/blocks.h"
#include "tools/dbgrun/commands.h"
#include "tools/dbgrun/core_host.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/run_state.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

inline constexpr size_t kLongestLine = 2048;

// A blank line, or one that starts with "#", is nothing to do.
bool nothing_to_do(const std::vector<std::string>& words) { return words.empty() || words[0][0] == '#'; }

std::string directive_text;

}  // namespace

const std::string& directive_rest() { return directive_text; }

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

namespace {

// Runs one line that stands outside the control blocks' keywords: true
// when it neither failed nor left an error.
bool run_plain(const std::string& line, bool echo) {
  RunState& s = run_state();
  const Words words = split_words(line);
  if (echo && s.options.echo && !words.empty()) say("> " + line);
  Outcome outcome;
  bool command_ok = true;
  if (nothing_to_do(words)) {
  } else if (words[0][0] != '.') {
    // A command line longer than the debugger's line is cut there.
    command_ok = run_command(line);
  } else if (line.size() > kLongestLine) {
    outcome = refused("the line is longer than 2048 characters");
  } else {
    const DirectiveRow* d = find_directive(words[0]);
    const size_t name_at = line.find(words[0]);
    directive_text = line.substr(name_at + words[0].size());
    const size_t first = directive_text.find_first_not_of(" \t");
    directive_text.erase(0, first == std::string::npos ? directive_text.size() : first);
    outcome = d ? d->run(words) : refused("no directive " + words[0]);
  }
  bool ok = command_ok;
  if (!outcome.ok) {
    say("? " + outcome.reason);
    ok = false;
  }
  if (show_errors()) ok = false;
  if (!ok) s.failed = true;
  std::fflush(stdout);
  return ok;
}

}  // namespace

void run_line(const std::string& line) {
  if (line.size() <= kLongestLine && block_line(line)) {
    std::fflush(stdout);
    return;
  }
  run_plain(line, true);
}

bool run_selected_line(const std::string& line) { return run_plain(line, false); }

void run_core_line(const std::string& line) {
  RunState& s = run_state();
  const Words words = split_words(line);
  if (!words.empty() && words[0][0] == '.') {
    if (UxDebIsExecuting()) {
      if (s.options.echo) say("> " + line);
      say("? a host directive is refused while the target runs");
      s.failed = true;
    } else {
      run_plain(line, true);
    }
  } else {
    UxDebExecCommand(line.c_str());
    if (take_failure()) s.failed = true;
  }
  std::fflush(stdout);
}

}  // namespace dbgrun
