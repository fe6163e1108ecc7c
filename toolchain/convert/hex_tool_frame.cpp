// Start-up, messages, outputs and the end of a run of the HEX tools.
#include "toolchain/convert/hex_tool_frame.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <vector>

#include "common/frame/abort.h"
#include "common/msg/banner.h"
#include "common/msg/builtin.h"
#include "common/msg/diag_line.h"
#include "common/msg/language.h"
#include "platform/memory_reserve.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "platform/signals.h"
#include "toolchain/convert/hex_tool_command.h"

namespace convert {

namespace {

// The lines printed when the message file itself fails (with the built-in
// 60000 when it cannot be opened).
constexpr const char* kMessageFileCut = "*** F9999U: Internal Error (Message file read)";
constexpr const char* kMessagesNoMemory = "*** F9999U: Internal Error (Insufficient memory)";

constexpr size_t kOutputBuffer = size_t{1} << 16;

// Every message the HEX tools show is fatal.
void say(HexToolRun& run, uint16_t key, std::string_view text, uint32_t start = 0, uint32_t end = 0) {
  // Slot 0 a number 0 and slot 1 an empty text, as in the converters'
  // line: "$1" is the text parameter, "#1" and "#2" the range's numbers.
  const msg::Args args = {msg::Arg::num(0), msg::Arg::str(std::string()), msg::Arg::str(std::string(text)),
                          msg::Arg::num(static_cast<int32_t>(start)), msg::Arg::num(static_cast<int32_t>(end))};
  run.sink.put(run.sink.compose(key, msg::kFatal, args));
}

bool print_message(HexToolRun& run, Msg id, std::string_view text, uint32_t start, uint32_t end) {
  say(run, static_cast<uint16_t>(id), text, start, end);
  run.outputs.discard();
  run.failed = true;
  return false;
}

// The message file of the language: Japanese takes the _e file, in
// Shift-JIS converting its texts; English the _a file. False after one of
// the fixed lines.
bool load_messages(HexToolRun& run) {
  const plat::TextCode language = msg::message_language();
  plat::set_name_code(language);
  const std::string path = msg::tool_message_path(run.root, msg::kConverterMessages, language);
  try {
    if (msg::load_tool_messages(path, msg::kConverterMessages, language == plat::kSjis, run.sink, run.usage) != 0) {
      say(run, msg::kCannotOpenBuiltin, path);
      return false;
    }
  } catch (const std::bad_alloc&) {
    run.sink.messages().clear();
    msg::PreparedLine(kMessagesNoMemory).write();
    return false;
  }
  if (run.sink.messages().cut_short()) {
    run.sink.put(kMessageFileCut);
    return false;
  }
  try {
    const msg::Args args = {msg::Arg::num(0), msg::Arg::str(std::string()), msg::Arg::str(std::string()),
                            msg::Arg::num(0), msg::Arg::num(0)};
    run.no_memory_line.set(run.sink.compose(static_cast<uint16_t>(Msg::kNoMemory), msg::kFatal, args));
  } catch (const std::bad_alloc&) {
    // The built-in line stands.
  }
  return true;
}

void print_banner(const HexToolRun& run) {
  const std::string b = msg::banner_lines(std::string(run.program.constants->title) + run.program.constants->version);
  std::fwrite(b.data(), 1, b.size(), stdout);
}

void print_help(const HexToolRun& run) {
  if (run.usage) std::fwrite(run.usage->data(), 1, run.usage->size(), stdout);
}

int end_code(int code) { return msg::checked_exit_code(code); }

int end_run(HexToolRun& run) {
  if (frame::aborted()) {
    run.outputs.discard();
    return end_code(3);
  }
  if (run.failed) run.outputs.discard();
  if (run.console.cmsg)
    std::printf(run.failed ? "%s COMPLITED, FOUND ERRORS" : "%s COMPLITED, FOUND NO ERROR",
                run.program.constants->completion_name);
  run.sink.messages().clear();
  run.usage.reset();
  return end_code(run.failed ? 3 : 0);
}

}  // namespace

HexToolOutputs::HexToolOutputs() = default;

HexToolOutputs::~HexToolOutputs() { discard(); }

plat::OutputFile* HexToolOutputs::open(HexToolRun& run, const std::string& target, const char* mode) {
  if (!hex_tool_go_on(run)) return nullptr;
  auto file = std::make_unique<plat::OutputFile>();
  plat::OutputFile::Options options;
  options.buffer = kOutputBuffer;
  options.stops_on_abort = true;
  if (!file->open(target, mode, options)) {
    if (file->error() == plat::OutputFile::Error::kIsInput) hex_tool_message(run, Msg::kSameFile, target);
    else hex_tool_message(run, Msg::kCannotOpen, target + " (" + plat::why_not_opened(*file, errno) + ")");
    return nullptr;
  }
  files_.push_back(std::move(file));
  return files_.back().get();
}

bool HexToolOutputs::commit(HexToolRun& run) {
  if (!hex_tool_go_on(run)) return false;
  // Every output is whole before the first takes its name, so a failed
  // write leaves none of them under its name.
  // The message discards every output, so the name is taken first.
  for (auto& f : files_) {
    const std::string target = f->target();
    if (f->is_open() && !f->close()) return hex_tool_message(run, Msg::kWriteError, target);
  }
  // They take their names together: a stop meanwhile keeps every older
  // one (and ends the run without a message).
  std::vector<plat::OutputFile*> all;
  for (auto& f : files_) all.push_back(f.get());
  if (!plat::OutputFile::commit_together(all)) {
    if (!hex_tool_go_on(run)) return false;
    const plat::OutputFile* failed = nullptr;
    for (auto& f : files_) {
      if (f->error() == plat::OutputFile::Error::kNone) named_.push_back(f->target());
      else if (!failed) failed = f.get();
    }
    const std::string target = failed ? failed->target() : std::string();
    return hex_tool_message(run, Msg::kWriteError, target);
  }
  files_.clear();
  named_.clear();
  return true;
}

void HexToolOutputs::discard() {
  for (auto& f : files_) f->discard();
  files_.clear();
  for (const std::string& name : named_) std::remove(name.c_str());
  named_.clear();
}

bool hex_tool_message(HexToolRun& run, Msg id, std::string_view text) { return print_message(run, id, text, 0, 0); }

bool hex_tool_range_message(HexToolRun& run, Msg id, std::string_view option, uint32_t start, uint32_t end) {
  return print_message(run, id, option, start, end);
}

bool hex_tool_go_on(HexToolRun& run) {
  if (!frame::aborted()) return true;
  run.outputs.discard();
  run.failed = true;
  return false;
}

bool hex_tool_not_an_input(HexToolRun& run, const std::string& output) {
  return hex_tool_distinct(run, output, run.settings.inputs, Msg::kSameFile);
}

bool hex_tool_distinct(HexToolRun& run, const std::string& name, std::span<const std::string> others, Msg id) {
  for (const std::string& other : others)
    if (plat::same_file(name, other)) return hex_tool_message(run, id, name);
  return true;
}

bool hex_tool_check_inputs(HexToolRun& run) {
  for (const std::string& input : run.settings.inputs) {
    switch (plat::input_state(input)) {
      case plat::InputState::kMissing: return hex_tool_message(run, Msg::kNoSuchFile, input);
      case plat::InputState::kDirectory: return hex_tool_message(run, Msg::kBadParameter, input);
      case plat::InputState::kReadable:
      case plat::InputState::kUnreadable: break;  // the open says 113
    }
    plat::note_input(input);
  }
  return true;
}

bool hex_tool_output_name(HexToolRun& run, std::string_view extension, std::string& name) {
  const std::optional<std::string>& given = run.settings.output;
  std::string base;
  if (given) {
    if (given->empty()) return hex_tool_message(run, Msg::kBadParameter, "-o");
    base = *given;
    if (base.back() == '.') {
      // "-o ." names the current folder (103), not an empty name.
      if (base.size() > 1) base.pop_back();
      extension = {};
    }
    if (!plat::has_extension(base)) base += extension;
  } else {
    if (run.settings.inputs.empty()) return hex_tool_message(run, Msg::kNoInput);
    const std::string& first = run.settings.inputs.front();
    // The base name keeps any inner dot ("a.b" of "a.b.hex"), so the
    // extension goes on whatever it holds.
    base = plat::directory_of(first) + plat::base_name_of(first) + std::string(extension);
  }
  if (!plat::path_fits(base)) return hex_tool_message(run, Msg::kNameTooLong, base);
  if (plat::input_state(base) == plat::InputState::kDirectory) return hex_tool_message(run, Msg::kBadParameter, "-o");
  name = std::move(base);
  return true;
}

namespace {

int hex_tool_run(HexToolRun& run, const HexToolProgram& program, int argc, char** argv) {
  plat::set_argv0(argc > 0 ? argv[0] : nullptr);
  run.root = plat::tool_root();
  if (!load_messages(run)) return end_code(3);

  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
  if (args.empty()) {
    print_help(run);
    return end_code(0);
  }
  if (frame::watch_abort_event(args[0])) args.erase(args.begin());
  frame::start_abort_watch();

  if (!hex_tool_read_command_line(run, args)) return end_run(run);
  const HexToolSettings& s = run.settings;
  if (run.console.banner) print_banner(run);
  if (run.console.help) {
    print_help(run);
    return end_code(0);
  }
  // "-V" alone asks for the banner and nothing more.
  if (run.console.banner && args.size() == 1 && s.inputs.empty()) return end_code(0);
  if (!hex_tool_go_on(run)) return end_run(run);
  // A work that fails without a message (Ctrl-C) still fails.
  if (!program.work(run)) run.failed = true;
  else run.outputs.commit(run);
  return end_run(run);
}

}  // namespace

int hex_tool_main(const HexToolProgram& program, int argc, char** argv) {
  // Ctrl-C raises the abort flag from the start, never lost while the
  // message file and the options are read.
  frame::start_abort_watch();
  // Without the reserve not even an exception can be thrown: the built-in
  // line, and the end (nothing is made yet that would need removing).
  if (!plat::reserve_memory()) {
    msg::PreparedLine("*** F9001U: Insufficient memory").write();
    return 3;
  }
  HexToolRun run;
  run.program = program;
  try {
    frame::begin_run();
    return hex_tool_run(run, program, argc, argv);
  } catch (const std::bad_alloc&) {
    // Anywhere: the outputs go with the message, as after any other; the
    // message needs no memory.
    run.no_memory_line.write();
    run.outputs.discard();
    plat::discard_unfinished_outputs();
    run.failed = true;
    try {
      return end_run(run);
    } catch (const std::bad_alloc&) {
      return 3;
    }
  }
}

}  // namespace convert
