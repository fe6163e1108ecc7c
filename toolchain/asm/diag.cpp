/*
 * Turns message numbers into printed diagnostics, keeps the counts behind the exit code, and ends
 * the run. The general report calls drop hidden warnings first, then count, then print through the
 * sink in run.diag. The preprocessor's calls share the printing step but keep their own counts and
 * hold each diagnostic for the listing markers. Fatal reports print and then leave through
 * fatal_exit, while a normal end goes through finish_run, which commits the outputs first. The
 * message file depends on the run's language and directories, so those must be set before it is
 * opened.
 */
#include "toolchain/asm/diag.h"

#include <cstdio>
#include <cstdlib>

#include "common/frame/abort.h"
#include "platform/kanji.h"
#include "platform/paths.h"
#include "platform/signals.h"
#include "toolchain/asm/am.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/fixed_texts.h"

namespace qasm {
namespace {

constexpr const char* kMessageStem = "asm513";
constexpr const char* kTestModeDir = "//TestMode//";

// A fixed text in the language of option e.
std::string in_language(const AsmRun& run, const char* const texts[2]) {
  // The Japanese text is stored as Shift JIS, so only EUC needs converting; any other language
  // value gets the English text.
  switch (run.language()) {
    case cap::kSjis: return texts[1];
    case cap::kEuc: return plat::sjis_to_euc(texts[1]);
    default: return texts[0];
  }
}

bool test_names(const AsmRun& run) { return run.test_mode || run.is_set(kOpt_tt); }

// File and line are pushed even when the file is absent, so the insert stays third: "a.asm", 12
// and "X" give three arguments, and an empty insert leaves two.
msg::Args make_args(const AsmRun& run, int32_t line, const OptText& file, const OptText& insert) {
  msg::Args args;
  args.push_back(msg::Arg::str(file ? OptText(shown_file_name(run, *file)) : std::nullopt));
  args.push_back(msg::Arg::num(line));
  if (insert && !insert->empty()) args.push_back(msg::Arg::str(*insert));
  return args;
}

// Prints without counting; callers that want a count must make it themselves.
OptText print_line(AsmRun& run, Msg number, msg::Severity severity, int32_t line, const OptText& file,
                   const OptText& insert) {
  run.diag.style().quote_file = run.is_set(kOpt_dqerr);
  return run.diag.emit(key_of(number), severity, make_args(run, line, file, insert));
}

void pp_report(AsmRun& run, Msg number, msg::Severity severity, const OptText& file, int32_t line,
               const OptText& insert) {
  print_line(run, number, severity, line, file, insert);
  // A line with more diagnostics than its marker table holds still
  // reports and counts every one; only the marker is lost.
  run.pending.record(line, severity, key_of(number), insert && !insert->empty() ? insert : std::nullopt);
  // Anything but an error counts as a warning here, so callers may pass only those two severities.
  if (severity == msg::kError) ++run.pp_counts.errors;
  else ++run.pp_counts.warnings;
}

}  // namespace

// The sink gets the address of option w's value and hooks that capture this, so the object must
// stay where it was built; a copied or moved run would leave them pointing at the old one.
AsmRun::AsmRun() {
  diag.follow_warning_level(&options[kOpt_w].value);
  // Diagnostics that cannot reach their reader end the run as a write
  // failure: exit 3 and the work files removed.
  diag.set_on_write_failure([this] { report_fatal(*this, Msg::kWriteError, std::string("stdout")); });
  diag.set_clean_up([this](int) {
    cleanup_work_files(*this);
    // What the run did not finish goes now, not only when the process
    // ends: the run may be hosted by a program that goes on.
    for (WorkSlot& slot : slots) slot.output.discard();
    if (heap_stats) {
      std::printf(fixed::kHeapMalloc, static_cast<unsigned long>(heap.malloc_total()));
      std::printf(fixed::kHeapConst, static_cast<unsigned long>(heap.const_total()));
    }
  });
}

// Does not return, since report_fatal ends the run. The starting value of routine serves kString,
// and a new store needs its own case or it would be reported under that name.
void AsmRun::out_of_memory(cap::Store what) {
  // The routines of the assembler's value tables, as the fatal insert names them.
  const char* routine = "AMset_tbl_str";
  switch (what) {
    case cap::Store::kString: break;
    case cap::Store::kChain: routine = "AMset_strchn"; break;
    case cap::Store::kDefine: routine = "AMset_define"; break;
    case cap::Store::kOptionFile: routine = "AMopen_optfile"; break;
  }
  report_fatal(*this, Msg::kNoMemory, routine);
}

void open_message_file(AsmRun& run) {
  run.diag.set_stream(stdout);
  std::string dir = msg::message_directory("MSG513", kMessageStem, run.lib_dir, run.program_dir);
  std::string path = plat::join(dir, msg::message_file_name(kMessageStem, run.language()));
  if (run.diag.messages().load(path) == 0) return;
  // With no messages loaded the sink is detached, and the built-in text goes straight to standard
  // output.
  run.diag.set_stream(nullptr);
  std::printf("%s\n", in_language(run, fixed::kNoMessageFile).c_str());
  fatal_exit(run);
}

std::string shown_file_name(const AsmRun& run, const std::string& name) {
  if (!test_names(run)) return name;
  return plat::replace_directory(name, kTestModeDir);
}

void count_diagnostic(AsmRun& run, msg::Severity severity, int32_t line) {
  // The preprocessor counts its own diagnostics; the run's counters must
  // not see them twice.
  if (run.phase == Phase::PP) return;
  const bool placed = run.phase >= Phase::FE && run.statement_position;
  run.diag.count(severity, {line, placed ? run.statement_position(run) : 0});
}

OptText report_error(AsmRun& run, Msg number, int32_t line, const OptText& file, const OptText& insert) {
  count_diagnostic(run, msg::kError, line);
  return print_line(run, number, msg::kError, line, file, insert);
}

OptText report_warning(AsmRun& run, Msg number, int level, int32_t line, const OptText& file,
                       const OptText& insert) {
  // The level is tested before counting, so a hidden warning cannot change the exit code.
  if (!run.diag.warning_shown(level)) return std::nullopt;
  count_diagnostic(run, msg::kWarning, line);
  return print_line(run, number, msg::kWarning, line, file, insert);
}

OptText report(AsmRun& run, Msg number, msg::Severity severity, int32_t line, const OptText& file,
               const OptText& insert) {
  OptText ins = insert && !insert->empty() ? insert : std::nullopt;
  if (severity == msg::kWarning) return report_warning(run, number, 1, line, file, ins);
  if (severity == msg::kError) return report_error(run, number, line, file, ins);
  return std::nullopt;
}

void report_option_message(AsmRun& run, Msg number, const OptText& insert) {
  print_line(run, number, msg::kFatal, -1, std::nullopt, insert);
}

void report_fatal(AsmRun& run, Msg number, const OptText& insert, Fault fault) {
  print_line(run, number, msg::kFatal, -1, std::nullopt, insert);
#ifdef M513_FUZZ
  if (fault == Fault::kProgram && (number == Msg::kNoMemory || number == Msg::kInternalError)) {
    // abort need not flush stdio buffers, so without this the fatal line just printed could be
    // lost.
    std::fflush(stdout);
    std::abort();
  }
#else
  (void)fault;
#endif
  fatal_exit(run);
}

OptText format_only(AsmRun& run, Msg number, msg::Severity severity, int32_t line, const OptText& file,
                    const OptText& insert) {
  // A severity other than warning or error is composed as fatal, where report would return
  // nothing.
  if (severity != msg::kWarning && severity != msg::kError) severity = msg::kFatal;
  run.diag.style().quote_file = run.is_set(kOpt_dqerr);
  return run.diag.compose(key_of(number), severity, make_args(run, line, file, insert));
}

void count_and_report_previous(AsmRun& run, Msg number, msg::Severity severity) {
  const int32_t line = static_cast<int32_t>(run.files.running_line) - 1;
  if (severity == msg::kWarning && !run.diag.warning_shown(1)) return;
  if (severity != msg::kWarning && severity != msg::kError) return;
  count_diagnostic(run, severity, line);
  print_line(run, number, severity, -1, std::nullopt, std::nullopt);
}

void pp_error(AsmRun& run, Msg number, const OptText& file, int32_t line, const OptText& insert) {
  pp_report(run, number, msg::kError, file, line, insert);
}

void pp_warning(AsmRun& run, Msg number, int level, const OptText& file, int32_t line, const OptText& insert) {
  // A hidden warning leaves no marker and no preprocessor count either.
  if (!run.diag.warning_shown(level)) return;
  pp_report(run, number, msg::kWarning, file, line, insert);
}

void pp_fatal(AsmRun& run, Msg number, const OptText& insert) { report_fatal(run, number, insert); }

// Drops the held marker entries only; pp_counts keeps its totals.
void pp_reset(AsmRun& run) { run.pending.clear(); }

std::string fixed_text(const AsmRun& run, const char* const texts[2]) { return in_language(run, texts); }

// Built from fixed texts alone, so it works even when no message file is loaded.
std::string internal_error_text(const AsmRun& run) {
  std::string text = fixed::kAssemblerDown;
  text += '\n';
  text += in_language(run, fixed::kInternalError);
  text += " (";
  text += fixed::kInternalErrorInsert;
  text += ")\n";
  return text;
}

// Can be called again: closed streams are nulled and removed files lose their work-file mark, so a
// second pass skips them. Under the tmp option it returns before closing any stream.
void cleanup_work_files(AsmRun& run) {
  if (run.is_set(kOpt_tmp)) {
    std::fputs(fixed::kUndeleteTmp, stdout);
    return;
  }
  for (WorkSlot& slot : run.slots) {
    // The stream is closed before the removal because some platforms refuse to delete an open
    // file.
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

int exit_code(const AsmRun& run) { return run.diag.exit_code(run.is_set(kOpt_cwno)); }

void finish_run(AsmRun& run) {
  // A stop after the last phase's check is a stop still: the outputs keep
  // their old contents.
  if (frame::aborted()) fatal_exit(run);
  // Must come before the exit call, which does not return.
  commit_outputs(run);
  if (run.is_set(kOpt_cmsg)) {
    // Only errors choose the wording, so a run with warnings alone still says no error was found.
    std::printf("COMPLETED Assembler, %s%s\n",
                run.diag.counters().errors > 0 ? "FOUND ERRORS : " : "FOUND NO ERROR : ",
                run.sources.empty() ? "" : run.sources.front().c_str());
  }
  run.diag.exit(exit_code(run));
}

// Skips commit_outputs. The end reaches run_qasm513s as a msg::RunEnd exception, so code in
// between must not swallow it with a catch-all handler.
void fatal_exit(AsmRun& run) { run.diag.fatal_exit(); }

}  // namespace qasm
