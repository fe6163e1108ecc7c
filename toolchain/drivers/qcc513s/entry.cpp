#include "toolchain/drivers/qcc513s/entry.h"

#include <unistd.h>

#include <memory>

#include "common/frame/abort.h"
#include "common/frame/analyser.h"
#include "common/frame/command_line.h"
#include "common/msg/banner.h"
#include "common/msg/language.h"
#include "common/msg/run_end.h"
#include "platform/kanji.h"
#include "platform/named_event.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "platform/signals.h"
#include "toolchain/drivers/qcc513s/messages.h"
#include "toolchain/drivers/qcc513s/names.h"
#include "toolchain/drivers/qcc513s/option_table.h"
#include "toolchain/drivers/qcc513s/pipeline.h"
#include "toolchain/drivers/qcc513s/products.h"
#include "toolchain/drivers/qcc513s/temporaries.h"
#include "toolchain/drivers/qcc513s/translation.h"

namespace qcc {

namespace {

constexpr size_t kEventNameMax = 255;
constexpr size_t kSourceNameMax = 252;

// The option files of the driver: the analyser's, with ';' comments too.
constexpr frame::CommandLinePolicy kDriverCommandLine = [] {
  frame::CommandLinePolicy p = frame::kAnalyserCommandLine;
  p.variable = "OPT513";
  p.words.comment = ';';
  // A quote left open would take the rest of the file into one word.
  p.open_quote_is_error = true;
  return p;
}();

QccRun& run_of(cap::Context& ctx) { return static_cast<QccRun&>(ctx); }

void on_source(const cap::Item& item, cap::Context& ctx) {
  QccRun& run = run_of(ctx);
  const std::string& name = *item.text();
  if (source_class(name, run.opt.flag(kCaseExtensions)) == SourceClass::kNone) fail(run, Msg::kIllegalFileName, name);
  if (name.size() > kSourceNameMax) fail(run, Msg::kFileNameTooLong, name);
  if (plat::input_state(name) != plat::InputState::kReadable) fail(run, Msg::kCannotOpenFile, name);
  plat::note_input(name);
  run.sources.push_back(name);
}

void on_no_arguments(cap::Context& ctx) {
  QccRun& run = run_of(ctx);
  print_usage_file(run, run.usage_file);
}

void on_analyser_error(int error, const std::string& detail, cap::Context& ctx) {
  QccRun& run = run_of(ctx);
  if (error == cap::kErrNoSource) return;
  // Numbers the analyser does not give have no row: F9002D.
  fail(run, error >= cap::kErrBadOption && error <= cap::kErrMemory ? static_cast<Msg>(error) : Msg::kBadErrorNumber, detail);
}

// The "$$$" word: the event it names (the default when only "$$$"), cut
// at 255 characters, watched by a thread that raises the interrupt.
void bind_abort_event(QccRun& run, const std::string& word) {
  std::optional<std::string> name = msg::abort_event_name(word);
  if (name->size() > kEventNameMax) name->resize(kEventNameMax);
  run.abort_event = plat::NamedEvent::open(*name);
  if (!run.abort_event) return;
  if (!run.abort_event->watch(frame::request_abort)) fail(run, Msg::kCtrlCThread);
}

}  // namespace

void set_up(QccRun& run, std::vector<std::string> args) {
  run.args = std::move(args);
  run.tool_root = plat::tool_root();
  run.lib_dir = run.tool_root + "lib/513/";
  for (std::string& dir : run.program_dirs) dir = run.tool_root + "bin/";
  const std::optional<std::string> include = plat::env("INC513");
  run.include_dir = include ? *include : run.lib_dir + "include";
  run.temp_base = temporary_directory();
  run.default_option_file = run.lib_dir + "qcc513.opt";
  load_messages(run);
  plat::set_name_code(static_cast<plat::TextCode>(run.language));
  static constexpr const char* kLetters[] = {"a", "s", "e"};
  const std::string letter = kLetters[run.language];
  run.compiler_message_switch = "-zfe=Mb" + run.lib_dir + "qcc513_" + letter + ".msg";
  run.preprocessor_message_switch = "-msg=" + run.lib_dir + "qcc513p_" + letter + ".msg";
  run.usage_file = run.lib_dir + "qcc513_" + letter + ".usg";
  run.hidden_usage_file = run.lib_dir + "qcc513_@.usg";
  run.process_number = static_cast<unsigned>(::getpid());
  // Slot 0 of each vector waits for its program's path, slot 1 of the C++
  // front end's for its source.
  for (std::vector<std::string>& v : run.vectors) v.assign(1, std::string());
  run.vectors[kCxxFrontEnd].emplace_back();
  for (size_t i = 1; i < run.args.size(); ++i) {
    if (run.args[i] == "-@nolcc") run.opt.flags[kCaseExtensions] = true;
    if (run.args[i] == "-@Xnolcc") run.opt.flags[kCaseExtensions] = false;
  }
  run.opt.table_size.reset();
}

void analyse_options(QccRun& run) {
  cap::Analyser analyser;
  analyser.set_language(run.language);
  cap::Config config;
  config.table = kOptionTable;
  config.default_file = run.default_option_file.c_str();
  config.on_source = on_source;
  config.on_no_args = on_no_arguments;
  config.on_error = on_analyser_error;
  config.suffix = ".opt";
  config.command_line = &kDriverCommandLine;
  config.context = &run;
  if (analyser.analyse(run.args, config) < 0) fail(run, Msg::kInsufficientMemory);
  // The driver compiles and assembles only: the link and the optimiser's
  // post-pass never run.
  run.opt.flags[kCompileOnly] = true;
}

int run_pipeline(QccRun& run) {
  if (run.opt.flag(kVerbose)) {
    std::string line = "\n";
    for (const std::string& a : run.args) line += a + " ";
    say(line + "\n");
  }
  run_sources(run);
  if (run.interrupt_set()) end_stopped(run);
  name_products(run);
  clean_up(run);
  if (!run.opt.flag(kWarningsCount) && run.exit_code == 1) return 0;
  return run.exit_code;
}

namespace {

int run_driver(int argc, char** argv, ToolRunner& runner) {
  std::vector<std::string> args(argv, argv + argc);
  QccRun run;
  run.runner = &runner;
  load_messages(run);
  try {
    std::string event_word;
    if (args.size() >= 2 && args[1].compare(0, 3, "$$$") == 0) {
      event_word = args[1];
      args.erase(args.begin() + 1);
    }
    if (!event_word.empty()) bind_abort_event(run, event_word);
    // A crash ends as a fatal error, with the work files gone.
    frame::start_abort_watch(message_line(run, Msg::kInternalError, {}) + '\n');
    set_up(run, std::move(args));
    analyse_options(run);
    translate(run);
    return run_pipeline(run);
  } catch (const msg::RunEnd& end) {
    return end.code;
  } catch (const std::bad_alloc&) {
    try {
      fail(run, Msg::kInsufficientMemory);
    } catch (const msg::RunEnd& end) {
      return end.code;
    } catch (...) {
    }
    return 2;
  }
}

}  // namespace

int qcc513s_main(int argc, char** argv, ToolRunner& runner) {
  frame::begin_run();
  // What could not be written to standard output (the usage text, the
  // messages) is never a success.
  return msg::checked_exit_code(run_driver(argc, argv, runner));
}

}  // namespace qcc
