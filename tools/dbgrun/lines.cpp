#include "tools/dbgrun/lines.h"

#include <cstdio>

#include "debugger/core/messages/message_line.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/engine/errors.h"
#include "tools/dbgrun/blocks.h"
#include "tools/dbgrun/command_log.h"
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
    const std::string text = message_line(*e, language);
    say(text);
    log_output_line(text);
    if (error_class(e->number) != kErrorClassNotice) failing = true;
  }
  err_clear();
  return failing;
}

namespace {

// Runs one line that stands outside the control blocks' keywords: true
// when it neither failed nor left an error; *result is the command's.
bool run_plain(const std::string& line, const char* echo_prefix, int* result) {
  RunState& s = run_state();
  const Words words = split_words(line);
  if (echo_prefix && !words.empty()) echo_line(line, echo_prefix);
  Outcome outcome;
  *result = 0;
  if (nothing_to_do(words)) {
  } else if (words[0][0] != '.') {
    // A command line longer than the debugger's line is cut there.
    *result = execute_command(line);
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
  bool ok = true;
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
  int result = 0;
  run_plain(line, "> ", &result);
}

bool run_selected_line(const std::string& line) {
  int result = 0;
  return run_plain(line, nullptr, &result);
}

void echo_line(const std::string& line, const char* prefix) {
  if (run_state().options.echo) say(prefix + line);
  log_command_line(line);
}

int run_source_line(const std::string& line, const char* echo_prefix) {
  int result = 0;
  run_plain(line, echo_prefix, &result);
  return result;
}

void run_core_line(const std::string& line) {
  RunState& s = run_state();
  const Words words = split_words(line);
  if (!words.empty() && words[0][0] == '.') {
    if (UxDebIsExecuting()) {
      if (s.options.echo) say("> " + line);
      say("? a host directive is refused while the target runs");
      s.failed = true;
    } else {
      int result = 0;
      run_plain(line, "> ", &result);
    }
  } else {
    UxDebExecCommand(line.c_str());
    if (take_failure()) s.failed = true;
  }
  std::fflush(stdout);
}

}  // namespace dbgrun
