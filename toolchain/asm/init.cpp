#include "platform/ascii.h"
#include "toolchain/asm/init.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "common/cpuinfo/cpuinfo.h"
#include "common/frame/abort.h"
#include "common/frame/command_line.h"
#include "common/msg/banner.h"
#include "common/msg/language.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "platform/signals.h"
#include "platform/tempfile.h"
#include "toolchain/asm/am.h"
#include "toolchain/asm/cpu_select.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/driver.h"
#include "toolchain/asm/option_table.h"
#include "toolchain/asm/work_files.h"

namespace qasm {
namespace {

constexpr const char* kDefaultOptionFile = "qasm513.opt";
constexpr cpui::Series kCpuSeries = cpui::Series::k513;

// ---------------------------------------------------------------------
// Analyser call-backs

void on_source(const cap::Item& item, cap::Context& context) {
  AsmRun& run = static_cast<AsmRun&>(context);
  std::string name = item.text().value_or("");
  // The system's limits stand for the original host's 256 and 260.
  if (!plat::path_fits(name)) {
    report_option_message(run, Msg::kFileNameTooLong, name);
    run.option_error = true;
    return;
  }
  auto with_ext = plat::add_extension(name, ".asm", plat::kPathMax);
  if (!with_ext || !plat::path_fits(*with_ext)) {
    report_option_message(run, Msg::kFileNameTooLong, name);
    run.option_error = true;
    return;
  }
  if (!run.sources.empty()) {
    report_option_message(run, Msg::kSecondSource, *with_ext);
    run.option_error = true;
    return;
  }
  // Tested without opening what an open would wait on or empty (a FIFO is
  // read once, by the phase that reads the source); a directory is no
  // source, though Linux opens it.
  if (plat::input_state(*with_ext) != plat::InputState::kReadable) report_fatal(run, Msg::kCannotOpen, *with_ext);
  plat::note_input(*with_ext);
  add_source(run, *with_ext);
}

void on_analyser_error(int error, const std::string& detail, cap::Context& context) {
  AsmRun& run = static_cast<AsmRun&>(context);
  // By the analyser's error number, 2 to 7.
  static constexpr Msg kMessageFor[] = {Msg{}, Msg{}, Msg::kBadOptionName, Msg::kBadOptionValue,
                                        Msg::kBadSubParameter, Msg::kBadParameterForm, Msg::kCannotOpen,
                                        Msg::kOptionFilesTooDeep};
  if (error == cap::kErrMemory) report_fatal(run, Msg::kNoMemory, detail);
  if (error < cap::kErrBadOption || error > cap::kErrNesting) return;
  report_option_message(run, kMessageFor[error], detail);
  run.option_error = true;
}

void on_no_arguments(cap::Context& context) {
  cap::set_value(static_cast<AsmRun&>(context).options[kOpt_help], 1);
}

// The default option file in $OPT513, else in the tool's library folder;
// option files read whole with "#", ";", "//" and "/* */" comments, \"
// escapes and double-byte characters whole, nine levels deep.
constexpr frame::CommandLinePolicy kCommandLine = {
    .variable = "OPT513",
    .words = {.escapes = true,
              .pairs = true,
              .line_ends = true,
              .hash_comments = true,
              .slash_comments = true,
              .comment = ';'},
    .max_level = frame::kAnalyserCommandLine.max_level,
    .max_files_read = frame::kAnalyserCommandLine.max_files_read,
};

cap::Config analyser_config(AsmRun& run) {
  cap::Config c;
  c.table = kOptionTable;
  c.on_source = on_source;
  c.on_no_args = on_no_arguments;
  c.on_error = on_analyser_error;
  c.command_line = &kCommandLine;
  c.context = &run;
  return c;
}

// ---------------------------------------------------------------------
// Help, banner and the checks after the analysis

// Prints what the options asked for; help ends the run. True when
// something was printed.
bool help_and_banner(AsmRun& run) {
  if (run.is_set(kOpt_help) || run.is_set(kOpt_HELP)) {
    print_banner(run, false);
    run.analyser.help(run.is_set(kOpt_HELP) ? 0x1300 : 0x300);
    fatal_exit(run);
  }
  if (run.banner_printed) return true;
  if (run.is_set(kOpt_atV)) {
    print_banner(run, true);
    return true;
  }
  if (run.is_set(kOpt_V)) {
    print_banner(run, false);
    return true;
  }
  return false;
}

void check_options(AsmRun& run) {
  if (!run.option_error && !run.sources.empty()) return;
  bool printed = help_and_banner(run);
  if (!printed && run.sources.empty()) report_option_message(run, Msg::kNoSource);
  fatal_exit(run);
}

// ---------------------------------------------------------------------
// CPU information

void read_cpu_information(AsmRun& run) {
  const cap::Value& cpu = run.opt(kOpt_cpu);
  const std::string chip = cpu.str.value_or("");
  try {
    run.cpu.chip_upper = plat::ascii_upper_copy(chip);
  } catch (const std::bad_alloc&) {
    report_fatal(run, Msg::kNoMemory, "CPUsetopt_cputype");
  }
  run.cpu.chip_arg_length = chip.size();

  std::optional<std::string> cif;
  if (run.is_set(kOpt_cif) && run.opt(kOpt_cif).str) cif = run.opt(kOpt_cif).str;

  cpui::Reader reader;
  std::optional<std::string> cpu_type;
  const int found = reader.look_up(kCpuSeries, chip, run.root, cif);
  // A read a stop cut short says nothing of the file.
  if (frame::aborted()) fatal_exit(run);
  switch (found) {
    case cpui::kFound:
      if (reader.file_version() == 0) report_fatal(run, Msg::kCpuInfoVersion);
      if (reader.family()) cpu_type = *reader.family();
      break;
    case cpui::kIncomplete:
    case cpui::kFormatError:
      report_fatal(run, Msg::kReadError, cif ? *cif : std::string("CPU infomation file"));
    case cpui::kNoMemory:
      report_fatal(run, Msg::kNoMemory, "CPUi_lib");
    default:
      break;  // chip not found or no main file: the core check reports it
  }
  reader.free();
  cpu_set_core(run, cpu_type);
}

// ---------------------------------------------------------------------
// Output names

bool too_long(const std::string& name) { return !plat::path_fits(name); }

void name_error(AsmRun& run, Msg number, const std::string& name) {
  report_option_message(run, number, name);
  run.option_error = true;
}

// An output named by an option: the name as given with ext when it has
// none; a name ending in a separator is a directory that gets the
// source's name with ext.
std::string named_output(const std::string& given, const std::string& source, const char* ext) {
  if (plat::ends_with_separator(given))
    return given + plat::replace_extension(plat::name_of(source), ext);
  if (plat::has_extension(given)) return given;
  return given + ext;
}

// An output named after the source, in the current directory.
std::string default_output(const std::string& source, const char* ext) {
  return plat::replace_extension(plat::name_of(source), ext);
}

}  // namespace

void derive_file_names(AsmRun& run) {
  const std::string& source = run.sources.front();
  enter_file(run, source, kEnterReplace);
  const bool pp_only = run.is_set(kOpt_P) || run.is_set(kOpt_Pf);

  if (!pp_only) {
    const cap::Value& o = run.opt(kOpt_o);
    std::string obj = o.set && o.str && run.value(kOptObject) ? named_output(*o.str, source, ".obj")
                                                              : default_output(source, ".obj");
    if (too_long(obj)) name_error(run, Msg::kFileNameTooLong, obj);
    else run.slots[kSlotObject].name = obj;

    std::optional<std::string> lst;
    const cap::Value& lf = run.opt(kOpt_lf);
    if (lf.set && lf.str) lst = named_output(*lf.str, source, ".lst");
    else if (run.is_set(kOpt_l)) lst = default_output(source, ".lst");
    if (lst && too_long(*lst)) name_error(run, Msg::kFileNameTooLong, *lst);
    else run.slots[kSlotList].name = lst;
  }

  WorkSlot& pre = run.slots[kSlotPreprocessed];
  if (run.is_set(kOpt_P)) {
    pre.name = default_output(source, ".as");
  } else if (run.is_set(kOpt_Pf)) {
    pre.name = named_output(run.opt(kOpt_Pf).str.value_or(""), source, ".as");
  } else if (run.is_set(kOpt_p)) {
    pre.name = source;
  } else {
    auto work = work_file_name(run.work_dir, ".pur");
    if (!work) report_fatal(run, Msg::kCannotOpen, work_file_pattern(run.work_dir, ".pur"));
    take_work_file(run, kSlotPreprocessed, *work);
  }
  if (too_long(*pre.name)) name_error(run, Msg::kFileNameTooLong, *pre.name);

  if (run.is_set(kOpt_Hf) && run.opt(kOpt_Hf).str) {
    const std::string& hf = *run.opt(kOpt_Hf).str;
    if (plat::ends_with_separator(hf)) name_error(run, Msg::kBadSubParameter, hf);
    else if (too_long(hf)) name_error(run, Msg::kFileNameTooLong, hf);
    else run.slots[kSlotIncludeList].name = hf;
  }
}

// An output named after the source or an option file is refused before
// any work; one named after an include file is refused when it is opened
// or finished (plat::OutputFile), since includes are known only then.
void refuse_outputs_over_inputs(AsmRun& run) {
  const bool pp_only = run.is_set(kOpt_P) || run.is_set(kOpt_Pf);
  const int outputs[] = {kSlotObject, kSlotList, kSlotIncludeList};
  for (int slot : outputs) {
    const std::optional<std::string>& name = run.slots[slot].name;
    if (slot == kSlotObject && (pp_only || run.value(kOptObject) == 0)) continue;
    if (name && plat::input_at(*name)) report_fatal(run, Msg::kCannotOpen, *name);
  }
  const std::optional<std::string>& pre = run.slots[kSlotPreprocessed].name;
  if (pp_only && pre && plat::input_at(*pre)) report_fatal(run, Msg::kCannotOpen, *pre);
}

// ---------------------------------------------------------------------

std::string default_work_dir() {
  std::string dir = plat::temp_dir();
  if (dir.empty()) return "./";
  if (auto probe = work_file_name(dir, ".tmp")) {
    std::remove(probe->c_str());
    return dir;
  }
  return "./";
}

std::string default_include_dir(const AsmRun& run) {
  if (auto inc = plat::env("INC513")) return plat::with_trailing_separator(*inc);
  return plat::with_trailing_separator(run.lib_dir + "include");
}

void install_signal_handlers(AsmRun& run) {
  frame::start_abort_watch(internal_error_text(run));
}

void reset_run_tables(AsmRun& run) {
  for (cap::Value& e : run.options) e = cap::Value{};
  for (cap::Value& e : run.directives) e = cap::Value{};
  // A cancelling row shares its option's entry; the first row of an entry
  // gives the default, so -Xpl cannot hide the page length of -pl.
  std::array<bool, kOptCount> has_default{};
  for (const cap::Row* row = kOptionTable; row->name; ++row) {
    using cap::Kind;
    const bool valued = row->kind == Kind::Switch || row->kind == Kind::Number ||
                        row->kind == Kind::OptNumber || row->kind == Kind::Keyword;
    if (!valued || row->id == kOptNone || row->immediate || has_default[row->id]) continue;
    run.options[row->id].value = row->deflt;
    has_default[row->id] = true;
  }
  run.options[kOptObject].value = 1;
  run.options[kOpt_OVFM1].set = true;
  run.options[kOpt_OVFM0].set = false;
  run.options[kOpt_OVFM2].set = false;
  take_language_variable(run);
}

void take_language_variable(AsmRun& run) {
  run.options[kOpt_e].set = true;
  run.options[kOpt_e].value = msg::message_language();
  plat::set_name_code(msg::message_language());
}

void print_banner(AsmRun& run, bool with_reader_version) {
  std::fputs(msg::banner_text(kBannerTitle, run.version).c_str(), stdout);
  if (with_reader_version) std::printf("%s\n", cpui::Reader::version_text());
  run.banner_printed = true;
}

void set_up_defaults(AsmRun& run) {
  // An interrupt is taken from the start, so that one that comes while
  // the message file is read ends the run with 3 too; the handlers are
  // installed again with the crash line in the message file's language.
  install_signal_handlers(run);
  run.work_dir = default_work_dir();
  open_message_file(run);
  install_signal_handlers(run);
  reset_run_tables(run);
  run.analyser.set_language(run.language());
  cpu_defaults(run.cpu);
}

void set_up_run(AsmRun& run, const std::vector<std::string>& words) {
  set_up_defaults(run);
  abort_check(run);

  if (auto env = plat::env("OPT_QASM513S")) {
    cap::Config c = analyser_config(run);
    if (run.analyser.analyse_environment(cap::split_environment_words(*env), c) < 0)
      report_fatal(run, Msg::kNoMemory, "INmain");
  }

  std::string& default_file = run.default_option_file;
  default_file = frame::default_option_file(kDefaultOptionFile, kCommandLine.variable, run.lib_dir);
  // The command line is analysed in LUMLANG's language again, whatever -e
  // the environment's options gave.
  run.analyser.set_language(msg::message_language());
  cap::Config c = analyser_config(run);
  c.default_file = default_file.c_str();
  c.suffix = ".opt";
  if (run.analyser.analyse(words, c) < 0) report_fatal(run, Msg::kNoMemory, "INmain");

  check_options(run);
  abort_check(run);
  if (!run.is_set(kOpt_cpu) || !run.opt(kOpt_cpu).str) report_fatal(run, Msg::kNoCpu);

  read_cpu_information(run);
  help_and_banner(run);
  derive_file_names(run);
  check_options(run);
  refuse_outputs_over_inputs(run);

  try {
    run.command_line = run.analyser.command_line(0);
  } catch (const std::bad_alloc&) {
    report_fatal(run, Msg::kNoMemory, "INmain");
  }
  run.analyser.free();
}

}  // namespace qasm
