#include "toolchain/asm/diag.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/kanji.h"
#include "platform/paths.h"
#include "platform/signals.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/fixed_texts.h"

namespace qasm {
namespace {

constexpr const char* kMessageStem = "asm513";
constexpr const char* kTestModeDir = "//TestMode//";

// A fixed text in the language of option e.
std::string in_language(const AsmRun& run, const char* const texts[2]) {
  switch (run.language()) {
    case cap::kSjis: return texts[1];
    case cap::kEuc: return plat::sjis_to_euc(texts[1]);
    default: return texts[0];
  }
}

msg::LineStyle line_style(const AsmRun& run) {
  return msg::LineStyle{'A', run.is_set(kOpt_dqerr)};
}

bool test_names(const AsmRun& run) { return run.test_mode || run.is_set(kOpt_tt); }

msg::Args make_args(const AsmRun& run, int32_t line, const OptText& file, const OptText& insert) {
  msg::Args args;
  args.push_back(msg::Arg::str(file ? OptText(shown_file_name(run, *file)) : std::nullopt));
  args.push_back(msg::Arg::num(line));
  if (insert && !insert->empty()) args.push_back(msg::Arg::str(*insert));
  return args;
}

// The composed line, or nullopt when the key is not in the message file
// (compose then gives the fixed internal-error line).
OptText compose_line(AsmRun& run, int number, int severity, int32_t line, const OptText& file,
                     const OptText& insert, bool* found = nullptr) {
  const msg::Entry* entry = run.messages.find(static_cast<uint16_t>(number));
  if (found) *found = entry != nullptr;
  return msg::compose(entry, make_args(run, line, file, insert), severity, line_style(run));
}

OptText print_line(AsmRun& run, int number, int severity, int32_t line, const OptText& file,
                   const OptText& insert) {
  if (!run.diag_stream) return std::nullopt;
  bool found = false;
  OptText text = compose_line(run, number, severity, line, file, insert, &found);
  std::fputs(text->c_str(), run.diag_stream);
  std::fputc('\n', run.diag_stream);
  return found ? text : std::nullopt;
}

void note_line(std::optional<int32_t>& smallest, int32_t line) {
  if (line < 0) return;
  if (!smallest || line < *smallest) smallest = line;
}

void note_position(AsmRun& run, std::optional<uint32_t>& smallest) {
  const uint32_t position = run.phase >= Phase::FE ? fe::statement_position(run) : 0;
  if (!smallest || position < *smallest) smallest = position;
}

// The preprocessor counts its own diagnostics; the run's counters must
// not see them twice.
bool counting(const AsmRun& run) { return run.phase != Phase::PP; }

}  // namespace

void open_message_file(AsmRun& run) {
  run.diag_stream = stdout;
  std::string dir = msg::message_directory("MSG513", kMessageStem, run.lib_dir, run.program_dir);
  std::string path = plat::join(dir, msg::message_file_name(kMessageStem, run.language()));
  if (run.messages.load(path) == 0) return;
  run.diag_stream = nullptr;
  std::printf("%s\n", in_language(run, fixed::kNoMessageFile).c_str());
  fatal_exit(run);
}

std::string shown_file_name(const AsmRun& run, const std::string& name) {
  if (!test_names(run)) return name;
  return plat::replace_directory(name, kTestModeDir);
}

void count_diagnostic(AsmRun& run, int kind, int32_t line) {
  if (!counting(run)) return;
  if (kind == kKindError) {
    ++run.counters.errors;
    note_line(run.counters.first_error_line, line);
    note_position(run, run.counters.first_error_position);
  } else if (kind == kKindWarning) {
    ++run.counters.warnings;
    note_line(run.counters.first_warning_line, line);
    note_position(run, run.counters.first_warning_position);
  }
}

OptText report_error(AsmRun& run, int number, int32_t line, const OptText& file,
                     const OptText& insert) {
  count_diagnostic(run, kKindError, line);
  return print_line(run, number, msg::kError, line, file, insert);
}

OptText report_warning(AsmRun& run, int number, int level, int32_t line, const OptText& file,
                       const OptText& insert) {
  if (level > run.value(kOpt_w)) return std::nullopt;
  count_diagnostic(run, kKindWarning, line);
  return print_line(run, number, msg::kWarning, line, file, insert);
}

OptText report(AsmRun& run, int number, int kind, int32_t line, const OptText& file,
               const OptText& insert) {
  OptText ins = insert && !insert->empty() ? insert : std::nullopt;
  if (kind == kKindWarning) return report_warning(run, number, 1, line, file, ins);
  if (kind == kKindError) return report_error(run, number, line, file, ins);
  return std::nullopt;
}

void report_option_message(AsmRun& run, int number, const OptText& insert) {
  print_line(run, number, msg::kFatal, -1, std::nullopt, insert);
}

void report_fatal(AsmRun& run, int number, const OptText& insert) {
  print_line(run, number, msg::kFatal, -1, std::nullopt, insert);
  fatal_exit(run);
}

OptText format_only(AsmRun& run, int number, int kind, int32_t line, const OptText& file,
                    const OptText& insert) {
  int severity = kind == kKindWarning ? msg::kWarning
               : kind == kKindError   ? msg::kError
                                      : msg::kFatal;
  return compose_line(run, number, severity, line, file, insert);
}

void count_and_report_previous(AsmRun& run, int number, int kind) {
  int32_t line = static_cast<int32_t>(run.files.running_line) - 1;
  if (kind == kKindWarning) {
    if (1 > run.value(kOpt_w)) return;
    count_diagnostic(run, kKindWarning, line);
    print_line(run, number, msg::kWarning, -1, std::nullopt, std::nullopt);
  } else if (kind == kKindError) {
    count_diagnostic(run, kKindError, line);
    print_line(run, number, msg::kError, -1, std::nullopt, std::nullopt);
  }
}

namespace {

void pp_report(AsmRun& run, int number, int severity, const OptText& file, int32_t line,
               const OptText& insert) {
  print_line(run, number, severity, line, file, insert);
  // A line with more diagnostics than its marker table holds still
  // reports and counts every one; only the marker is lost.
  run.pending.record(line, static_cast<uint8_t>(severity), static_cast<uint16_t>(number),
                     insert && !insert->empty() ? insert : std::nullopt);
  if (severity == msg::kError) ++run.counters.pp_errors;
  else ++run.counters.pp_warnings;
}

}  // namespace

void pp_error(AsmRun& run, int number, const OptText& file, int32_t line, const OptText& insert) {
  pp_report(run, number, msg::kError, file, line, insert);
}

void pp_warning(AsmRun& run, int number, int level, const OptText& file, int32_t line,
                const OptText& insert) {
  if (level > run.value(kOpt_w)) return;
  pp_report(run, number, msg::kWarning, file, line, insert);
}

void pp_fatal(AsmRun& run, int number, const OptText& insert) { report_fatal(run, number, insert); }

void pp_reset(AsmRun& run) { run.pending.clear(); }

std::string fixed_text(const AsmRun& run, const char* const texts[2]) { return in_language(run, texts); }

std::string internal_error_text(const AsmRun& run) {
  std::string text = fixed::kAssemblerDown;
  text += '\n';
  text += in_language(run, fixed::kInternalError);
  text += " (";
  text += fixed::kInternalErrorInsert;
  text += ")\n";
  return text;
}

void cleanup_work_files(AsmRun& run) {
  if (run.is_set(kOpt_tmp)) {
    std::fputs(fixed::kUndeleteTmp, stdout);
    return;
  }
  for (WorkSlot& slot : run.slots) {
    if (slot.stream) {
      std::fclose(slot.stream);
      slot.stream = nullptr;
    }
    if (slot.is_work_file && slot.name) {
      std::remove(slot.name->c_str());
      plat::unregister_cleanup_file(*slot.name);
      slot.is_work_file = false;
    }
  }
}

int exit_code(const AsmRun& run) {
  if (run.counters.errors > 0) return 2;
  if (run.counters.warnings > 0 && run.is_set(kOpt_cwno)) return 1;
  return 0;
}

void finish_run(AsmRun& run) {
  if (run.is_set(kOpt_cmsg)) {
    std::printf("COMPLETED Assembler, %s%s\n",
                run.counters.errors > 0 ? "FOUND ERRORS : " : "FOUND NO ERROR : ",
                run.sources.empty() ? "" : run.sources.front().c_str());
  }
  cleanup_work_files(run);
  exit_process(run, exit_code(run));
}

void fatal_exit(AsmRun& run) {
  cleanup_work_files(run);
  exit_process(run, 3);
}

void exit_process(AsmRun& run, int code) {
  if (run.heap_stats) {
    std::printf(fixed::kHeapMalloc, static_cast<unsigned long>(run.heap.malloc_total()));
    std::printf(fixed::kHeapConst, static_cast<unsigned long>(run.heap.const_total()));
  }
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(code);
}

}  // namespace qasm
