// The assembler's diagnostic entry points, in front of the run's sink: they
// supply the file and line, name the file as test mode shows it, keep the
// preprocessor's own counts and end the run.
#pragma once

#include <cstdint>
#include <new>
#include <optional>
#include <string>

#include "toolchain/asm/messages/asm513_ids.h"
#include "toolchain/asm/run_context.h"

namespace qasm {

using OptText = std::optional<std::string>;

constexpr uint16_t key_of(Msg id) { return static_cast<uint16_t>(id); }

// Opens the message file of the current language (standard output becomes
// the diagnostic stream); without one the fixed fatal line is printed and
// the run ends with exit code 3.
void open_message_file(AsmRun& run);

// The name as diagnostics show it: in test mode a name's directory is
// replaced by "//TestMode//" (a name without one stays as it is).
std::string shown_file_name(const AsmRun& run, const std::string& name);

// Counts an error or a warning found at `line` without printing it (also
// keeping the smallest line and statement position with one).
void count_diagnostic(AsmRun& run, msg::Severity severity, int32_t line);

// Report calls print through the message file; the composed line is
// returned (nullopt when the key is missing or no message file is open).
OptText report_error(AsmRun& run, Msg number, int32_t line, const OptText& file, const OptText& insert = {});
OptText report_warning(AsmRun& run, Msg number, int level, int32_t line, const OptText& file,
                       const OptText& insert = {});
// A warning of level 1 or an error; other severities do nothing.
OptText report(AsmRun& run, Msg number, msg::Severity severity, int32_t line, const OptText& file,
               const OptText& insert = {});
// A diagnostic printed with the fatal letter that counts as nothing: the
// option messages, after which the run ends at the next check.
void report_option_message(AsmRun& run, Msg number, const OptText& insert = {});
// Whose fault a fatal report is: the fuzzing build (M513_FUZZ) aborts on a
// memory failure (901) and an internal error (902) unless the report names
// a condition outside the program (a work file the listing cannot open
// again), so that a fuzzer counts them as crashes.
enum class Fault : bool { kProgram, kEnvironment };
[[noreturn]] void report_fatal(AsmRun& run, Msg number, const OptText& insert = {}, Fault fault = Fault::kProgram);
// The composed text without printing or counting.
OptText format_only(AsmRun& run, Msg number, msg::Severity severity, int32_t line, const OptText& file,
                    const OptText& insert = {});
// Counts against the previous line and reports without file information.
void count_and_report_previous(AsmRun& run, Msg number, msg::Severity severity);

// The preprocessor's entry points, with the file and line of its innermost
// file level; each diagnostic is also held for the line's ";E>" markers
// and counted in the preprocessor's own counts.
void pp_error(AsmRun& run, Msg number, const OptText& file, int32_t line, const OptText& insert = {});
void pp_warning(AsmRun& run, Msg number, int level, const OptText& file, int32_t line,
                const OptText& insert = {});
[[noreturn]] void pp_fatal(AsmRun& run, Msg number, const OptText& insert = {});
void pp_reset(AsmRun& run);

// Runs f; running out of memory is fatal 901 naming the routine.
template <class F>
auto guarded(AsmRun& run, const char* routine, F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const std::bad_alloc&) {
    report_fatal(run, Msg::kNoMemory, routine);
  }
}

// One of the assembler's own texts (English, Japanese) in the language of
// option e.
std::string fixed_text(const AsmRun& run, const char* const texts[2]);

// "*** Assembler down !! ***" and the internal-error line, in the language
// of option e, as one text.
std::string internal_error_text(const AsmRun& run);

// Removes the work files the run made (none under -@tmp, which prints
// "undelete tmp file" instead).
void cleanup_work_files(AsmRun& run);

// The exit code from the counters: 2 errors, 1 warnings under -cwno, else 0.
int exit_code(const AsmRun& run);

// End of run: the completion line under -cmsg, clean-up, exit.
[[noreturn]] void finish_run(AsmRun& run);
// Clean-up and exit code 3.
[[noreturn]] void fatal_exit(AsmRun& run);

}  // namespace qasm
