#include "tools/dbgrun/lines.h"

#include <cstdio>

#include "debugger/core/messages/message_line.h"
#include "debugger/engine/errors.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/run_state.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

inline constexpr uint32_t kErrCommandName = 1;
inline constexpr size_t kLongestLine = 2048;

// A blank line, or one that starts with "#", is nothing to do.
bool nothing_to_do(const std::vector<std::string>& words) { return words.empty() || words[0][0] == '#'; }

}  // namespace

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

void run_line(const std::string& line) {
  RunState& s = run_state();
  const Words words = split_words(line);
  if (s.options.echo && !words.empty()) say("> " + line);
  Outcome outcome;
  if (line.size() > kLongestLine) {
    outcome = refused("the line is longer than 2048 characters");
  } else if (nothing_to_do(words)) {
  } else if (words[0][0] == '.') {
    const DirectiveRow* d = find_directive(words[0]);
    outcome = d ? d->run(words) : refused("no directive " + words[0]);
  } else {
    err_push(kErrCommandName);
  }
  if (!outcome.ok) {
    say("? " + outcome.reason);
    s.failed = true;
  }
  if (show_errors()) s.failed = true;
  std::fflush(stdout);
}

}  // namespace dbgrun
