// The message routine of the frame.
#include <algorithm>

#include "common/frame/run.h"
#include "common/msg/builtin.h"
#include "common/msg/diag_line.h"

namespace frame {

namespace {

// Turns a message number into a line on the run's sink and folds its severity into the run's exit
// code. message() looks up the entry, composes and puts the line, then counts it; count() keeps
// warnings apart from the other severities until exit_code() joins them. The out-of-memory line is
// composed ahead by prepare_no_memory(), so that no_memory_message() only has to write it.
const msg::Entry* find_entry(const Run& run, uint16_t id) {
  if (id >= msg::kFirstBuiltin) return msg::builtin_message(id);
  return run.sink.messages().find(id);
}

std::string compose_line(const msg::Entry* entry, msg::Severity severity, const Slots& slots) {
  const msg::Args args = {msg::Arg::num(slots.front_number), msg::Arg::str(slots.front), msg::Arg::str(slots.text),
                          msg::Arg::str(slots.text2),
                          msg::Arg::num(slots.number1), msg::Arg::num(slots.number2)};
  return msg::compose(entry, args, severity, msg::kConverterLayout);
}

void count(Run& run, msg::Severity severity) {
  if (severity == msg::kWarning)
    run.warned = true;
  else
    // A class byte whose units digit is no severity (a damaged file) still
    // ends no better than fatal.
    run.worst = std::max(run.worst, std::min<int>(severity, msg::kFatal));
}

}  // namespace

void message(Run& run, uint16_t id, const Slots& slots, bool deferred) {
  const msg::Entry* entry = find_entry(run, id);
  // An id with no entry is still put out, and counts as fatal.
  msg::Severity severity = msg::kFatal;
  if (entry) {
    severity = msg::severity_of_class(entry->cls);
    // Such a message is dropped whole: it is neither shown nor counted, so it cannot change the
    // exit code.
    if (severity <= msg::kWarning && msg::level_of_class(entry->cls) >= 1) return;
  }
  run.sink.put(compose_line(entry, severity, slots), deferred);
  count(run, severity);
}

void prepare_no_memory(Run& run) {
  const msg::Entry* entry = run.tool.numbers ? find_entry(run, run.tool.numbers->no_memory) : nullptr;
  if (!entry) entry = msg::builtin_message(msg::kNoMemoryBuiltin);
  run.no_memory_severity = msg::severity_of_class(entry->cls);
  run.no_memory_line.set(compose_line(entry, run.no_memory_severity, {}));
}

void no_memory_message(Run& run) {
  run.no_memory_line.write();
  count(run, run.no_memory_severity);
}

int exit_code(const Run& run) {
  if (aborted()) return 3;
  // Warnings are weighed only here, because cwno may still change after one was counted.
  return std::max(run.worst, msg::exit_code_of(run.warned ? msg::kWarning : msg::kInfo, run.console.cwno));
}

}  // namespace frame
