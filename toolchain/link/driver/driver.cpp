#include "toolchain/link/driver/driver.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <new>

#include "common/frame/abort.h"
#include "common/msg/banner.h"
#include "common/msg/prepared_line.h"
#include "common/msg/run_end.h"
#include "platform/ascii.h"
#include "platform/input_file.h"
#include "platform/mapped_input.h"
#include "platform/memory_reserve.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "platform/signals.h"
#include "platform/tempfile.h"
#include "toolchain/link/driver/defaults.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/options.h"
#include "toolchain/link/driver/phases.h"
#include "toolchain/link/output/standby_check.h"
#include "toolchain/link/driver/runtime_log.h"
#include "toolchain/link/driver/work_files.h"

namespace lnk {

namespace {

// The internal version text; the banner's title is the text from its
// sixteenth character on.
constexpr std::string_view kInternalVersion = "KELVORA LUMTRA Z4QN-16 Family MERIDAX Linker V30L13";
constexpr std::string_view kTitle = kInternalVersion.substr(15);
static_assert(kTitle == "Z4QN-16 Family MERIDAX Linker V30L13");
constexpr const char* kTestTitle = "Integrated Linker";
constexpr const char* kProgram = "qlnk513s";

// "-.test" and "-.time" as the first two arguments, in either order and
// any case, so that the run-time log covers the whole run.
bool log_whole_run(const std::vector<std::string>& args) {
  if (args.size() < 3) return false;
  const bool a = plat::ascii_iequal(args[0], "-.test") && plat::ascii_iequal(args[1], "-.time");
  const bool b = plat::ascii_iequal(args[0], "-.time") && plat::ascii_iequal(args[1], "-.test");
  return a || b;
}

void print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Step 8: the banner, the usage text or the messages that waited for it.
void banner_and_queue(LinkContext& run) {
  // An option file a stop cut short names no inputs: the run ends as
  // stopped, not with a message of the files it lacks.
  check_abort(run);
  if (run.args.size() == 1 && run.has(kModeBanner)) {
    run.help_only = true;
    print(banner_lines(run));
    run.diag.set_level(msg::kInfo);
    run.diag.queue = false;
    return;
  }
  if (run.settings.banner_in_default_file) run.set(kModeBanner);
  if (run.has(kModeBanner) || run.no_arguments) print(banner_lines(run));
  if (run.no_arguments) {
    print_usage(run);
    run.diag.set_level(msg::kInfo);
    run.diag.queue = false;
    return;
  }
  print_queued(run);
  const bool only_banner = run.has(kModeHasArguments) && run.has(kModeBanner) && !run.has(kModeOptionSeen);
  if (run.diag.level() < 3 && run.inputs.empty() && !only_banner) message(run, Msg::kNoInput);
}

void running_time(const LinkContext& run) {
  const long elapsed = static_cast<long>(std::time(nullptr) - run.start_seconds);
  std::printf("### Running time is  %ldh ", elapsed / 3600);
  std::printf("%02dm %02ds", static_cast<int>(elapsed / 60 % 60), static_cast<int>(elapsed % 60));
}

// The phases of a link in their order, each with the condition it runs
// under and the state it takes; the abort flag is looked at between them.
struct LinkStep {
  const char* name;
  bool (*wanted)(const LinkContext& run);
  void (*run)(LinkRun& run);
};

bool always(const LinkContext&) { return true; }
bool below_fatal(const LinkContext& run) { return run.diag.level() < 3; }
bool below_error(const LinkContext& run) { return run.diag.level() < 2; }
bool absolute_output(const LinkContext& run) { return run.output_kind() == OutputKind::kAbsolute; }
// Not with -Xm, nor after memory ran out.
bool map_wanted(const LinkContext& run) { return !run.has(kModeNoMapList) && !run.diag.out_of_memory; }

// Allocation by areas needs areas to allocate in.
void allocation_level_for_areas(LinkContext& run) {
  if (run.lists.rom.empty() && run.lists.ram.empty()) run.set_allocation_level(0);
}

constexpr LinkStep kLinkSteps[] = {
    {"defaults", always, [](LinkRun& run) { set_defaults(run); }},
    {"allocation level", below_fatal, [](LinkRun& run) { allocation_level_for_areas(run); }},
    {"object input", below_fatal, [](LinkRun& run) { read_object_headers(run, run.input); }},
    {"mode summary", below_fatal, [](LinkRun& run) { mode_summary(run); }},
    {"link", below_fatal, [](LinkRun& run) { link_objects(run, run.input, run.resolution, run.layout, run.output); }},
    {"post-link checks", absolute_output, [](LinkRun& run) { post_link_checks(run, run.layout); }},
    {"map list", map_wanted, [](LinkRun& run) { write_map_list(run, run.results()); }},
    {"lists", below_error, [](LinkRun& run) { write_optional_lists(run, run.results()); }},
    {"standby check", standby_check_wanted, [](LinkRun& run) { run_standby_check(run); }},
};

void link(LinkRun& run) {
  for (const LinkStep& step : kLinkSteps) {
    if (step.wanted(run)) step.run(run);
    check_abort(run);
  }
}

}  // namespace

void abort_link(LinkContext& run) {
  std::signal(SIGINT, SIG_IGN);
  if (run.temps.load_module_stream) {
    std::fclose(run.temps.load_module_stream);
    run.temps.load_module_stream = nullptr;
  }
  close_work_files(run);
  remove_work_files(run);
  // The lists being written go too.
  plat::discard_unfinished_outputs();
  std::fflush(stdout);
  throw msg::RunEnd{3};
}

std::string banner_lines(const LinkContext& run) {
  const std::string reader = run.settings.reader_version ? run.chip.reader.text() : std::string();
  const char* version = run.settings.reader_version ? reader.c_str() : nullptr;
  if (run.settings.test_mode) return msg::banner_lines(kTestTitle, version, 1);
  return msg::banner_lines(kTitle, version);
}

std::string internal_dump(const LinkContext& run) {
  char version[8];
  std::snprintf(version, sizeof version, "%02X", run.diag.file_version);
  std::string s;
  s += "Linker_internal_V :" + std::string(kInternalVersion) + "\n";
  s += "Message_file_name :" + run.diag.path + "\n";
  s += "Message_file_ver. :" + std::string(version) + "\n";
  s += "Temp_error_message:" + run.temps.message_copy + "\n";
  s += "Temp_error_stack  :" + run.temps.error_stack + "\n";
  s += "Temp_option_file  :" + run.temps.option_record + "\n";
  const TemporaryFiles& t = run.temps;
  s += "Temp_loadmodule   :" + (t.load_module.empty() ? t.renamed_load_module : t.load_module) + "\n";
  return s;
}

// An input cut short while it was mapped was read as zeros past its cut:
// it is reported as unreadable, so that nothing made from it is kept.
static void report_cut_inputs(LinkContext& run) {
  if (!plat::mapped_input_cut()) return;
  std::vector<const plat::InputFile*> reported;
  for (const InputFile& file : run.inputs) {
    const plat::InputFile* content = file.content.get();
    if (!content || !content->cut() || std::find(reported.begin(), reported.end(), content) != reported.end()) continue;
    reported.push_back(content);
    message(run, Msg::kReadFailed, file.name);
  }
}

void finish(LinkContext& run) {
  Diagnostics& d = run.diag;
  // A fatal message of the rename below comes back here: the rest of the
  // step still runs, so the work files go all the same.
  if (!run.finishing) {
    run.finishing = true;
    report_cut_inputs(run);
    run.inputs.clear();
    run.input_names.clear();
    // Nothing takes its name after an error, the lists' errors included:
    // a new list beside an old output would pass for the output's; nor
    // when what the run said could not be written (the exit code is 3).
    const bool said = std::fflush(stdout) == 0 && !std::ferror(stdout);
    const bool well = std::max(d.level(), d.list_maximum) < 2 && said;
    // A stop before the module and the lists take their names keeps every
    // older one; once the module has its name the lists follow.
    if (plat::OutputFile::stopped_before_naming()) abort_link(run);
    if (well && run.temps.load_module_written) {
      // A library is read after the names were checked: the output may be
      // one of them (-o x.lib ... -l x.lib), and stays as it is.
      if (const auto input = plat::input_at(run.output_name)) message(run, Msg::kInputIsOutput, *input);
      // One rename over the old output: there is never a moment without one.
      if (plat::replace_file(run.temps.load_module, run.output_name)) {
        run.temps.renamed_load_module = run.temps.load_module;
        run.temps.load_module.clear();
      }
      else
        message(run, Msg::kCannotCreateOutput, run.output_name);
    }
    if (well && d.level() < 2)
      for (const std::string& list : name_lists(run)) message(run, Msg::kCannotCreateOutput, list);
  }
  close_work_files(run);
  if (run.has(kModeKeepTemporaries))
    print(internal_dump(run));
  else
    remove_work_files(run);
  run.chip.reader.free();
  const int code = msg::exit_code_of(std::max(d.level(), d.list_maximum), run.settings.cwno);
  if (run.has(kModeRunningTime)) running_time(run);
  if (run.settings.cmsg) {
    if (d.sink.errors_booked())
      std::printf("%s Completed found %d error\n", kProgram, static_cast<int>(d.sink.errors_booked()));
    else
      std::printf("%s Completed found no error\n", kProgram);
  }
  throw msg::RunEnd{msg::checked_exit_code(code)};
}

namespace {

// What ends a step of the entry: the next one, or the exit code.
struct StepEnd {
  enum class Next : uint8_t { kDone, kFinish, kAbort, kNoMemory } next;
  int code = 3;
};

template <class Step>
StepEnd attempt(Step&& step) {
  try {
    step();
  } catch (const RunStop& stop) {
    return {stop.aborted ? StepEnd::Next::kAbort : StepEnd::Next::kFinish};
  } catch (const msg::RunEnd& end) {
    return {StepEnd::Next::kDone, end.code};
  } catch (const std::bad_alloc&) {
    return {StepEnd::Next::kNoMemory};
  }
  return {StepEnd::Next::kFinish};
}

// The steps after a stop, to the exit code. A message of the finishing
// step itself comes back to it: the rest of the step still runs, so the
// work files go all the same. No step can stop more often than the
// finishing step has places that stop.
int conclude(LinkContext& run, StepEnd end) {
  for (int steps = 0; end.next != StepEnd::Next::kDone && steps < 8; ++steps) {
    switch (end.next) {
      case StepEnd::Next::kFinish: end = attempt([&] { finish(run); }); break;
      case StepEnd::Next::kAbort: end = attempt([&] { abort_link(run); }); break;
      case StepEnd::Next::kNoMemory:
        // Memory ran out outside the places that report it themselves:
        // 936, which ends the run through its finishing step.
        end = attempt([&] {
          run.diag.queue = false;
          message(run, Msg::kNoMemory);
        });
        break;
      case StepEnd::Next::kDone: break;
    }
  }
  return end.next == StepEnd::Next::kDone ? end.code : 3;
}

}  // namespace

int finish_with_code(LinkContext& run) { return conclude(run, {StepEnd::Next::kFinish}); }

int run_qlnk513s(int argc, char** argv, Teardown teardown) {
  // Before the first allocation: under a tight address-space limit the C++
  // run time may have had no room for its own emergency store, and a
  // bad_alloc thrown then ends the process in std::terminate. With the
  // reserve taken, the first failure gives it back and throws; without it,
  // or without room for the run's state, the built-in line is all there is
  // (nothing is made yet that would need removing).
  static const msg::PreparedLine kNoMemoryLine{"*** F0936L: Insufficient memory"};
  LinkRun* run = plat::reserve_memory() ? new (std::nothrow) LinkRun : nullptr;
  if (run == nullptr) {
    kNoMemoryLine.write();
    return msg::checked_exit_code(3);
  }
  const int code = conclude(*run, attempt([&] { run_linker(*run, argc, argv); }));
  // The run's records live until the process ends when it is about to:
  // freeing them one by one at the exit took a fifth of a large link. (Held
  // here, where a leak checker sees them still reachable.)
  [[maybe_unused]] static LinkRun* left_to_the_exit = nullptr;
  if (teardown == Teardown::kFree)
    delete run;
  else
    left_to_the_exit = run;
  return code;
}

void run_linker(LinkRun& run, int argc, char** argv) {
  // 1: the state is fresh; interrupts only raise the abort flag.
  frame::begin_run();
  hold_reserve(run);
  std::signal(SIGINT, SIG_IGN);
  frame::start_abort_watch();
  run.start_seconds = std::time(nullptr);
  run.phase = Phase::kLink;
  plat::set_argv0(argc > 0 ? argv[0] : nullptr);
  for (int i = 1; i < argc; ++i) run.args.emplace_back(argv[i]);

  // 2, 3
  if (run.args.empty()) run.no_arguments = true;
  if (log_whole_run(run.args)) run.settings.test_mode = run.settings.runtime_log = true;
  log_header(run);

  // 4-6
  make_work_files(run);
  run.tool_root = plat::tool_root();
  if (auto test = plat::env("LUMTEST")) run.test_dir = *test;
  load_message_file(run);

  // 7-9
  if (!run.args.empty()) {
    run.set(kModeHasArguments);
    analyse_options(run);
  }
  banner_and_queue(run);
  check_abort(run);

  if (!run.no_arguments && !run.inputs.empty() && !run.help_only) link(run);

  log_phase(run, "Before exit");
  check_abort(run);
  std::fflush(stdout);
  finish(run);
}

}  // namespace lnk
