// Start-up and end of a run of the frame.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>

#include "common/frame/command_line.h"
#include "common/frame/options.h"
#include "common/frame/run.h"
#include "common/msg/banner.h"
#include "common/msg/builtin.h"
#include "common/msg/language.h"
#include "platform/input_file.h"
#include "platform/memory_reserve.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "platform/signals.h"
#include "platform/tempfile.h"

namespace frame {

namespace {

// The message file of the language: Japanese takes the _e file, in
// Shift-JIS converting its texts; English the _a file.
void load_messages(Run& run) {
  const plat::TextCode language = msg::message_language();
  run.sjis = language == plat::kSjis;
  plat::set_name_code(language);
  const msg::ToolKind& kind = *run.tool.messages;
  run.message_path = msg::tool_message_path(run.root, kind, language);
  try {
    if (msg::load_tool_messages(run.message_path, kind, run.sjis, run.sink, run.usage) != 0)
      message(run, msg::kCannotOpenBuiltin, with_text(run.message_path));
  } catch (const std::bad_alloc&) {
    run.sink.messages().clear();
    run.usage.reset();
    no_memory_message(run);
    return;
  }
  try {
    prepare_no_memory(run);
  } catch (const std::bad_alloc&) {
    // The built-in line prepared before stands.
  }
}

}  // namespace

std::string make_temporary(Run& run) {
  const std::string folder = plat::temp_dir();
  auto name = plat::make_temporary(folder);
  if (!name) {
    message(run, msg::kCannotOpenBuiltin, with_text(plat::temporary_template(folder)));
    return "";
  }
  return *name;
}

void remove_temporary(std::string& name) {
  plat::remove_temporary(name);
  name.clear();
}

namespace {

// False after 9998: a run without its work files goes no further, so the
// messages are not followed by others that the missing folder caused (an
// input that was given reported missing).
bool make_temporaries(Run& run) {
  run.deferred_name = make_temporary(run);
  bool made = !run.deferred_name.empty();
  if (made) {
    run.sink.set_queue(run.deferred_name);
    if (!run.sink.open_queue()) {
      message(run, msg::kCannotOpenBuiltin, with_text(run.deferred_name));
      made = false;
    }
  }
  // One 9998 tells the folder takes no work file: the second is not tried.
  if (made && run.tool.adjuster_file) {
    run.adjust_name = make_temporary(run);
    made = !run.adjust_name.empty();
  }
  return made;
}

// The output: a stop before it takes its name keeps the older one.
plat::OutputFile::Options output_options() {
  plat::OutputFile::Options options;
  options.buffer = 1 << 16;
  options.stops_on_abort = true;
  return options;
}

void open_files(Run& run) {
  if (!run.input) return;
  // Examined on the descriptor it is read from, so a FIFO is opened once;
  // a FIFO or a device is read as a stream, which its reader bounds.
  plat::InputFileOptions options;
  options.streams = true;
  plat::InputFault fault;
  run.in = plat::open_input_stream(*run.input, options, fault);
  if (!run.in) {
    message(run, run.tool.numbers->cannot_open, with_text(*run.input), true);
    return;
  }
  // The output is written under a work name and takes its name at the
  // end, so an older file of that name stays until the run succeeds. A
  // run that already failed writes none.
  // With an adjuster the adjuster writes the work file, and the output
  // takes its name only when the adjuster ended well and the run was not
  // stopped, so an interrupted run keeps the old output.
  if (run.output && run.worst < 2 && !run.out.open(*run.output, "wb", output_options())) {
    const int error = errno;
    // A name the output cannot take is told with the system's reason: a
    // folder or a FIFO under it for what it is.
    if (run.out.error() == plat::OutputFile::Error::kIsInput)
      message(run, run.tool.numbers->same_file, with_text(*run.output), true);
    else
      message(run, run.tool.numbers->cannot_open,
              with_text(*run.output + " (" + plat::why_not_opened(run.out, error) + ")"), true);
  }
}

void close_deferred(Run& run) { run.sink.close_queue(); }

}  // namespace

// The deferred messages after the banner, line by line; the file goes
// unless -fdi keeps it.
void show_deferred(Run& run) {
  run.sink.release_queue();
  if (!run.keep_temporaries) remove_temporary(run.deferred_name);
}

void check_abort(Run& run) {
  if (aborted()) abort_end(run);
}

void abort_end(Run& run) {
  std::signal(SIGINT, SIG_IGN);
  std::signal(SIGTERM, SIG_IGN);
  if (run.in) std::fclose(run.in);
  run.in = nullptr;
  run.out.discard();
  close_deferred(run);
  remove_temporary(run.deferred_name);
  remove_temporary(run.adjust_name);
  remove_temporary(run.adjust_output);
  std::fflush(stdout);
  throw msg::RunEnd{3};
}

int out_of_memory(Run& run) {
  no_memory_message(run);
  try {
    return finish(run);
  } catch (const std::bad_alloc&) {
    // The end of the run ran out as well: what remains is the clean-up.
    if (run.in) std::fclose(run.in);
    run.in = nullptr;
    run.out.discard();
    plat::discard_unfinished_outputs();
    close_deferred(run);
    remove_temporary(run.deferred_name);
    remove_temporary(run.adjust_name);
    remove_temporary(run.adjust_output);
    return msg::checked_exit_code(3);
  }
}

std::string banner_lines(const Run& run) {
  const ToolIdentity& id = *run.tool.identity;
  return msg::banner_lines(std::string(id.banner) + id.version, run.console.reader_version ? id.reader_version : nullptr);
}

void print_help_text(const Run& run) {
  if (run.usage) std::fwrite(run.usage->data(), 1, run.usage->size(), stdout);
}

void begin(Run& run, const ToolFrame& tool, int argc, char** argv) {
  // Without the reserve not even an exception can be thrown: the built-in
  // line, and the end (nothing is made yet that would need removing).
  if (!plat::reserve_memory()) {
    run.no_memory_line.write();
    ::_exit(3);
  }
  begin_run();
  run.tool = tool;
  plat::set_argv0(argc > 0 ? argv[0] : nullptr);
  for (int i = 1; i < argc; ++i) run.args.emplace_back(argv[i]);
  if (!run.args.empty() && watch_abort_event(run.args[0])) run.args.erase(run.args.begin());
  start_abort_watch();
  run.start_time = std::time(nullptr);

  try {
    prepare_no_memory(run);
  } catch (const std::bad_alloc&) {
    // The built-in line stands.
  }
  run.root = plat::tool_root();
  load_messages(run);
}

bool start(Run& run, const ToolFrame& tool, int argc, char** argv) {
  begin(run, tool, argc, argv);
  if (!make_temporaries(run)) return false;
  if (run.args.empty()) run.console.help = true;

  // With -help the messages of the command line are not shown, so they
  // do not count either.
  const int worst_before = run.worst;
  const bool warned_before = run.warned;
  parse_tokens(run, assemble_command_line(run, *run.tool.command_line));
  check_abort(run);
  check_parse(run);
  if (!run.console.help) open_files(run);
  check_abort(run);

  if (run.console.banner) {
    const std::string b = banner_lines(run);
    std::fwrite(b.data(), 1, b.size(), stdout);
  }
  if (run.console.help) {
    close_deferred(run);
    if (!run.keep_temporaries) remove_temporary(run.deferred_name);
    run.worst = worst_before;
    run.warned = warned_before;
    print_help_text(run);
    return false;
  }
  show_deferred(run);
  return run.worst < 2;
}

int finish(Run& run) {
  check_abort(run);
  if (run.in && std::fclose(run.in) != 0) message(run, run.tool.numbers->close_error, with_text(*run.input));
  run.in = nullptr;
  if (run.out.is_open() || run.out.closed()) {
    if (run.worst < 2 && !run.console.help) {
      const std::string name = run.out.target();
      if (!run.out.finish(true)) {
        // A stop while the output was closed: the older one stays.
        if (run.out.error() == plat::OutputFile::Error::kAborted) abort_end(run);
        message(run, run.tool.numbers->write_error, with_text(name));
      }
    } else {
      run.out.discard();
    }
  }
  close_deferred(run);
  if (!run.keep_temporaries) {
    remove_temporary(run.deferred_name);
    remove_temporary(run.adjust_name);
    remove_temporary(run.adjust_output);
  }
  run.sink.messages().clear();
  run.usage.reset();

  if (run.time) {
    const long elapsed = static_cast<long>(std::time(nullptr) - run.start_time);
    std::printf("### Running time is  %ldh ", elapsed / 3600);
    std::printf("%02dm %02ds", static_cast<int>(elapsed / 60 % 60), static_cast<int>(elapsed % 60));
  }
  const int code = exit_code(run);
  if (run.console.cmsg && !run.console.help)
    std::printf("%s%s", run.tool.identity->completion_name,
                code == 0 ? " completed, found no error.\n" : " completed, found error.\n");
  return msg::checked_exit_code(code);
}

}  // namespace frame
