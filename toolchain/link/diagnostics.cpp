/*
 * Turns a message number and its texts into a printed line and carries its severity into the state
 * of the run. message() fills the slots and hands them to issue(), which composes the line, sends
 * it to the console or the error stack, copies it to the message copy stream and books the
 * severity. load_message_file() turns the queue on, and print_queued() later shows what waited and
 * turns it off. Both the queue flag and the maxima live in run.diag, the streams in run.temps.
 */
#include "toolchain/link/diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "common/msg/builtin.h"
#include "common/msg/diag_line.h"
#include "common/msg/language.h"
#include "platform/paths.h"
#include "platform/tempfile.h"
#include "toolchain/link/driver.h"
#include "toolchain/link/work_files.h"

namespace lnk {

namespace {


// The memory checks' findings show at every level: the checks are asked
// for by name.
constexpr uint16_t kAlwaysShownFirst = 1368;
constexpr uint16_t kAlwaysShownLast = 1375;
constexpr uint16_t kAlwaysShownDirectSize = 1377;

// 1376 lies between the two ranges and stays subject to the warning level.
bool always_shown(uint16_t number) {
  return (number >= kAlwaysShownFirst && number <= kAlwaysShownLast) || number == kAlwaysShownDirectSize;
}

constexpr size_t kVersionByte = 15;
constexpr const char* kMessageFileStem = "lib/513/lkt513_";

// Null makes compose_line() treat the message as fatal, so a number without an entry ends the run
// unless it is queued. Of the built-in range one number alone is looked up.
const msg::Entry* find_entry(const LinkRun& run, uint16_t number) {
  if (number >= msg::kFirstBuiltin) return number == msg::kCannotOpenBuiltin ? msg::builtin_message(number) : nullptr;
  return msg::find_tool_message(run.diag.file, number);
}

// The order is fixed: line, file, $1, $2. A second text without a first is dropped, as it would
// otherwise land in the place of $1.
msg::Args args_of(const Slots& slots) {
  msg::Args args = {msg::Arg::num(slots.line), msg::Arg::str(slots.file)};
  if (slots.first) {
    args.push_back(msg::Arg::str(*slots.first));
    if (slots.second) args.push_back(msg::Arg::str(*slots.second));
  }
  return args;
}

void put_line(std::FILE* to, const std::string& line) {
  if (!to) return;
  std::fwrite(line.data(), 1, line.size(), to);
  std::fputc('\n', to);
}

// Raises the maximum the running phase keeps.
void book(LinkRun& run, int severity) {
  Diagnostics& d = run.diag;
  const auto level = static_cast<uint8_t>(std::clamp(severity, 0, 3));
  const auto phase = static_cast<int>(run.phase);
  // The list phases keep counts and maxima of their own, so an error in a list does not raise
  // error_level here.
  if (phase >= static_cast<int>(Phase::kAbsoluteList)) {
    if (severity == msg::kWarning) ++d.list_warnings;
    if (severity >= msg::kError) ++d.list_errors;
  }
  switch (run.phase) {
    case Phase::kAbsoluteList: d.phase_maximum[0] = std::max(d.phase_maximum[0], level); break;
    case Phase::kCrossReference: d.phase_maximum[1] = std::max(d.phase_maximum[1], level); break;
    case Phase::kLocalSymbols: d.phase_maximum[2] = std::max(d.phase_maximum[2], level); break;
    case Phase::kSectionMap: d.phase_maximum[3] = std::max(d.phase_maximum[3], level); break;
    default: d.error_level = std::max(d.error_level, level); break;
  }
}

}  // namespace

std::string compose_line(const LinkRun& run, uint16_t number, const Slots& slots, int* severity) {
  const msg::Entry* entry = find_entry(run, number);
  *severity = entry ? msg::severity_of_class(entry->cls) : msg::kFatal;
  // Errors and fatal messages are never suppressed. With warning level 2 the bound is 20: a
  // warning of class 20 is dropped, one of class 19 is shown. The -1 tells issue() to print and
  // book nothing.
  if (entry && *severity <= msg::kWarning && !always_shown(number) &&
      run.settings.warning_level * 10 <= entry->cls) {
    *severity = -1;
    return {};
  }
  msg::LineStyle style;
  style.file_context = run.diag.file_context || run.diag.at_position;
  style.quote_file = run.settings.dqerr;
  return msg::compose(entry, args_of(slots), static_cast<msg::Severity>(*severity), msg::kLinkerLayout, style);
}

int issue(LinkRun& run, uint16_t number, const Slots& slots, bool queued) {
  Diagnostics& d = run.diag;
  if (number == static_cast<uint16_t>(Msg::kNoMemory)) d.out_of_memory = true;
  int severity = 0;
  const std::string line = compose_line(run, number, slots, &severity);
  if (severity < 0) return 0;
  if (severity >= msg::kError) ++d.errors_in_run;

  if (queued) {
    TemporaryFiles& t = run.temps;
    // Opened at the first queued line, so a run without queued messages creates no stream here.
    if (!t.error_stack_stream && !t.error_stack.empty()) t.error_stack_stream = std::fopen(t.error_stack.c_str(), "w");
    // Without an error stack a queued line cannot wait: it is shown now.
    put_line(t.error_stack_stream ? t.error_stack_stream : stdout, line);
  } else {
    put_line(stdout, line);
  }
  put_line(run.temps.message_copy_stream, line);

  book(run, severity);
  if (severity >= msg::kFatal && !queued) {
    // Set directly, because in a list phase book() raised only that phase's maximum.
    d.error_level = 3;
    finish(run);
  }
  return severity;
}

int message(LinkRun& run, Msg number, std::optional<std::string_view> a, std::optional<std::string_view> b,
            uint32_t n) {
  Slots slots;
  if (run.diag.at_position) {
    slots.line = run.diag.position_line;
    slots.file = run.diag.position_file;
  }
  // A text takes precedence over n, and an n of 0 leaves $1 unset.
  if (a) {
    slots.first.emplace(*a);
    if (b) slots.second.emplace(*b);
  } else if (n != 0) {
    slots.first = std::to_string(n);
  }
  const int severity = issue(run, static_cast<uint16_t>(number), slots, run.diag.queue);
  // issue() does not end the run for a queued fatal message; memory exhaustion must end it even
  // then.
  if (run.diag.out_of_memory) finish(run);
  return severity;
}

std::string message_file_path(const std::string& test_dir, const std::string& tool_root, bool japanese) {
  const std::string name = std::string(kMessageFileStem) + (japanese ? "e.msg" : "a.msg");
  if (!test_dir.empty()) {
    const std::string under_test = plat::join(test_dir, name);
    if (std::FILE* f = std::fopen(under_test.c_str(), "rb")) {
      std::fclose(f);
      return under_test;
    }
  }
  // Not probed: if the file is missing here too, loading it reports the failure.
  return plat::join(tool_root, name);
}

void load_message_file(LinkRun& run) {
  Diagnostics& d = run.diag;
  const plat::TextCode language = msg::message_language();
  d.sjis = language == plat::kSjis;
  d.path = message_file_path(run.test_dir, run.tool_root, language != plat::kAscii);
  d.queue = true;
  int rc = -1;
  try {
    rc = msg::load_tool_messages(d.path, msg::kLinkerMessages, d.sjis, d.file);
  } catch (const std::bad_alloc&) {
    // Drops a partly loaded table; rc 0 keeps the cannot-open message from following the one about
    // memory.
    d.file = {};
    rc = 0;
    message(run, Msg::kNoMemory);
  }
  if (rc != 0) {
    Slots slots;
    slots.first = d.path;
    issue(run, msg::kCannotOpenBuiltin, slots, true);
    run.no_arguments = false;
    return;
  }
  d.loaded = true;
  if (std::FILE* f = std::fopen(d.path.c_str(), "rb")) {
    unsigned char head[kVersionByte + 1];
    // A file shorter than 16 bytes leaves file_version as it was.
    if (std::fread(head, 1, sizeof head, f) == sizeof head) d.file_version = head[kVersionByte];
    std::fclose(f);
  }
}

void print_usage(const LinkRun& run) {
  const auto& usage = run.diag.file.usage;
  if (usage) std::fwrite(usage->data(), 1, usage->size(), stdout);
}

void print_queued(LinkRun& run) {
  TemporaryFiles& t = run.temps;
  if (t.error_stack_stream) {
    // Closing flushes the buffered lines, which the reopening below would otherwise miss.
    std::fclose(t.error_stack_stream);
    t.error_stack_stream = nullptr;
  }
  if (!t.error_stack.empty()) {
    if (std::FILE* f = std::fopen(t.error_stack.c_str(), "r")) {
      char buf[1 << 16];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) std::fwrite(buf, 1, n, stdout);
      std::fclose(f);
    }
    plat::remove_temporary(t.error_stack);
  }
  run.diag.queue = false;
}

}  // namespace lnk
