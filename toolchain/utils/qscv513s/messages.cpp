/*
 * Prints the converter's messages on standard output and folds each into the source's status,
 * which raise() never lowers: 1 for a warning if so set, 2 for an error, 3 for a fatal one. The
 * texts sit in one table shared by the whole process. Muting a source silences warnings and errors
 * but not their effect on the status.
 */
#include "messages.h"

#include <algorithm>
#include <cstdio>

#include "common/msg/builtin_texts.h"
#include "toolchain/utils/qscv513s/messages/qscv513s_ids.h"

namespace qscv {

namespace {

msg::MessageTable& table() {
  static msg::MessageTable t;
  return t;
}

void raise(Run& run, int level) { run.source.status = std::max(run.source.status, level); }

}  // namespace

void set_message_language(plat::TextCode language) {
  table().assign(msg::builtin_entries(kTexts, severity_of, language));
}

const std::string& message_text(int number) {
  // A message asked for before the language is set gets the ASCII texts.
  if (table().empty()) set_message_language(plat::kAscii);
  // The range is checked before the cast, which would otherwise wrap 65536 + 9007 to 9007 and find
  // a wrong text.
  const msg::Entry* entry = number >= 0 && number <= 0xFFFF ? table().find(static_cast<uint16_t>(number)) : nullptr;
  if (!entry) entry = table().find(static_cast<uint16_t>(Msg::kInternal));
  return entry->text;
}

void warning(Run& run, int number) {
  const Settings& s = run.settings;
  if (!s.warnings) return;
  // Numbers outside the switchable range have no switch of their own and pass.
  if (number >= kFirstWarning && number <= kLastWarning && !s.warning_on[number - kFirstWarning]) return;
  // A message of the second reading was shown by the first; its effects
  // on the status stand all the same.
  if (!run.source.muted)
    std::printf("*** %s (%d) W%dV : %s\n", run.source.output.c_str(), run.source.line_number, number,
                message_text(number).c_str());
  if (s.warning_status) raise(run, 1);
}

void error(Run& run, int number) {
  if (!run.source.muted)
    std::printf("*** %s (%d) E%dV : %s\n", run.source.output.c_str(), run.source.line_number, number,
                message_text(number).c_str());
  raise(run, 2);
  run.source.statement_status = std::max(run.source.statement_status, 2);
}

// Prints even when the source is muted.
void fatal(Run& run, int number, const std::string& cause) {
  if (cause.empty())
    std::printf("*** F%dV : %s (%s)\n", number, message_text(number).c_str(), run.source.input.c_str());
  else
    std::printf("*** F%dV : %s (%s) %s\n", number, message_text(number).c_str(), run.source.input.c_str(), cause.c_str());
  raise(run, 3);
}

}  // namespace qscv
