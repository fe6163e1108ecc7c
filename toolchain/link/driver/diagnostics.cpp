#include "toolchain/link/driver/diagnostics.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "common/msg/builtin.h"
#include "common/msg/diag_line.h"
#include "common/msg/language.h"
#include "platform/paths.h"
#include "platform/tempfile.h"
#include "toolchain/link/driver/run_stop.h"
#include "toolchain/link/driver/work_files.h"

namespace lnk {

namespace {

// The memory checks' findings show at every level: the checks are asked
// for by name.
bool always_shown(uint16_t number) {
  constexpr auto first = static_cast<uint16_t>(Msg::kRomAreaOutsideChip);
  constexpr auto last = static_cast<uint16_t>(Msg::kNotPlacedByOption);
  static_assert(first == 1368 && last == 1375, "the memory checks' findings are numbered together");
  return (number >= first && number <= last) || number == static_cast<uint16_t>(Msg::kDirectAreasTooLarge);
}

constexpr size_t kVersionByte = 15;

const msg::Entry* find_entry(const LinkContext& run, uint16_t number) {
  if (number >= msg::kFirstBuiltin) return number == msg::kCannotOpenBuiltin ? msg::builtin_message(number) : nullptr;
  return run.diag.sink.messages().find(number);
}

msg::Args args_of(const Slots& slots) {
  msg::Args args = {msg::Arg::num(slots.line), msg::Arg::str(slots.file)};
  if (slots.first) {
    args.push_back(msg::Arg::str(*slots.first));
    if (slots.second) args.push_back(msg::Arg::str(*slots.second));
  }
  return args;
}

}  // namespace

std::string compose_line(const LinkContext& run, uint16_t number, const Slots& slots, std::optional<msg::Severity>* severity) {
  const msg::Entry* entry = find_entry(run, number);
  const msg::Severity shown = entry ? msg::severity_of_class(entry->cls) : msg::kFatal;
  *severity = shown;
  if (entry && shown <= msg::kWarning && !always_shown(number) && run.settings.warning_level * 10 <= entry->cls) {
    severity->reset();
    return {};
  }
  msg::LineStyle style;
  style.file_context = run.diag.file_context || run.diag.at_position;
  style.quote_file = run.settings.dqerr;
  return msg::compose(entry, args_of(slots), shown, msg::kLinkerLayout, style);
}

namespace {

// 936 without an allocation: the line composed in advance, the reserve
// given back for the clean-up that follows; the run ends.
[[noreturn]] void report_no_memory(LinkContext& run, bool queued) {
  Diagnostics& d = run.diag;
  d.out_of_memory = true;
  d.reserve.reset();
  if (!d.no_memory_line.empty()) d.sink.put(d.no_memory_line, queued);
  d.sink.set_phase(sink_phase(run.phase));
  d.sink.book(d.no_memory_severity);
  if (!queued) d.set_level(std::max(d.level(), d.no_memory_severity));
  stop_run();
}

}  // namespace

void hold_reserve(LinkContext& run) {
  constexpr size_t kReserve = size_t{1} << 20;
  // Not written: the pages need never be touched, only the address space.
  run.diag.reserve.reset(new (std::nothrow) char[kReserve]);
}

std::optional<msg::Severity> issue(LinkContext& run, uint16_t number, const Slots& slots, bool queued) {
  Diagnostics& d = run.diag;
  if (number == static_cast<uint16_t>(Msg::kNoMemory) && !d.no_memory_line.empty()) report_no_memory(run, queued);
  if (number == static_cast<uint16_t>(Msg::kNoMemory)) d.out_of_memory = true;
  std::optional<msg::Severity> severity;
  const std::string line = compose_line(run, number, slots, &severity);
  if (!severity) return std::nullopt;
  // Without an error stack a queued line cannot wait: it is shown now.
  d.sink.put(line, queued);
  if (queued && d.sink.queue()) d.queued_lines.push_back(line);
  d.sink.set_phase(sink_phase(run.phase));
#ifdef M513_FUZZ
  // An internal error the input did not ask for is the linker's own
  // fault: the fuzzer must see it as a crash.
  if (number == static_cast<uint16_t>(Msg::kInternal) && !d.internal_from_input) {
    std::fflush(stdout);
    std::abort();
  }
#endif
  d.sink.book(*severity);
  if (*severity >= msg::kFatal && !queued) {
    d.set_level(msg::kFatal);
    stop_run();
  }
  return severity;
}

msg::Severity message(LinkContext& run, Msg number, std::optional<std::string_view> a, std::optional<std::string_view> b,
                      uint32_t n) {
  if (number == Msg::kNoMemory && !run.diag.no_memory_line.empty()) report_no_memory(run, run.diag.queue);
  Slots slots;
  if (run.diag.at_position) {
    slots.line = run.diag.position_line;
    slots.file = run.diag.position_file;
  }
  if (a) {
    slots.first.emplace(*a);
    if (b) slots.second.emplace(*b);
  } else if (n != 0) {
    slots.first = std::to_string(n);
  }
  const std::optional<msg::Severity> severity = issue(run, static_cast<uint16_t>(number), slots, run.diag.queue);
  if (run.diag.out_of_memory) stop_run();
  return severity.value_or(msg::kInfo);
}

msg::Severity input_internal_error(LinkContext& run, std::optional<std::string_view> a, uint32_t n) {
  run.diag.internal_from_input = true;
  const msg::Severity severity = message(run, Msg::kInternal, a, std::nullopt, n);
  run.diag.internal_from_input = false;
  return severity;
}

std::string message_file_path(const std::string& test_dir, const std::string& tool_root, plat::TextCode language) {
  if (!test_dir.empty()) {
    const std::string under_test = msg::tool_message_path(plat::with_trailing_separator(test_dir), msg::kLinkerMessages, language);
    if (std::FILE* f = std::fopen(under_test.c_str(), "rb")) {
      std::fclose(f);
      return under_test;
    }
  }
  return msg::tool_message_path(plat::with_trailing_separator(tool_root), msg::kLinkerMessages, language);
}

void load_message_file(LinkContext& run) {
  Diagnostics& d = run.diag;
  const plat::TextCode language = msg::message_language();
  d.sjis = language == plat::kSjis;
  // Names are read in the language's code: a UTF-8 name keeps its dots.
  plat::set_name_code(language);
  d.path = message_file_path(run.test_dir, run.tool_root, language);
  d.queue = true;
  int rc = -1;
  try {
    rc = msg::load_tool_messages(d.path, msg::kLinkerMessages, d.sjis, d.sink, d.usage);
  } catch (const std::bad_alloc&) {
    d.sink.messages().clear();
    d.usage.reset();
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
  std::optional<msg::Severity> severity;
  d.no_memory_line = compose_line(run, static_cast<uint16_t>(Msg::kNoMemory), Slots{}, &severity);
  d.no_memory_severity = severity.value_or(msg::kFatal);
  if (std::FILE* f = std::fopen(d.path.c_str(), "rb")) {
    unsigned char head[kVersionByte + 1];
    if (std::fread(head, 1, sizeof head, f) == sizeof head) d.file_version = head[kVersionByte];
    std::fclose(f);
  }
}

void print_usage(const LinkContext& run) {
  const auto& usage = run.diag.usage;
  if (usage) std::fwrite(usage->data(), 1, usage->size(), stdout);
}

void print_queued(LinkContext& run) {
  Diagnostics& d = run.diag;
  std::FILE* stack = d.sink.queue();
  if (stack && (std::fflush(stack) != 0 || std::ferror(stack))) {
    // The error stack lost lines: they are shown from the copy kept.
    d.sink.close_queue();
    for (const std::string& line : d.queued_lines) std::printf("%s\n", line.c_str());
  } else {
    d.sink.release_queue();
  }
  d.queued_lines.clear();
  plat::remove_temporary(run.temps.error_stack);
  run.diag.queue = false;
}

}  // namespace lnk
