#include "toolchain/lib/driver.h"

#include <cstdio>
#include <ctime>

#include "common/cpuinfo/core.h"
#include "common/cpuinfo/cpuinfo.h"
#include "common/msg/tool_messages.h"
#include "platform/clock.h"
#include "toolchain/lib/list.h"
#include "toolchain/lib/load.h"
#include "toolchain/lib/options.h"
#include "toolchain/lib/requests.h"
#include "toolchain/lib/write.h"

namespace qlib {

namespace {

constexpr frame::ToolIdentity kIdentity = {
    "qlib513s", "Z4QN-16 Family MERIDAX Librarian ", "V30L07", ".lib", kDefaultOptionFile, "qlib513s",
    "CPUi Library V02L01R04"};
static_assert(std::char_traits<char>::compare(kIdentity.reader_version, "CPUi Library V02L01R04", 22) == 0);

constexpr uint16_t id(Msg m) { return static_cast<uint16_t>(m); }

// The frame's own messages, as the librarian's file numbers them.
constexpr frame::FrameMessages kFrameMessages = {
    .too_long = id(Msg::kOptionTextTooLong),
    .unknown_option = id(Msg::kUnknownOption),
    .bad_parameter = id(Msg::kBadOptionArgument),
    .no_input = id(Msg::kNoLibraryName),
    .second_input = id(Msg::kSecondLibraryName),
    .nested_option_file = id(Msg::kOptionFileInOptions),
    .same_file = id(Msg::kCannotOpen),
    .cannot_open = id(Msg::kCannotOpen),
    .write_error = id(Msg::kWriteError),
    .read_error = id(Msg::kReadError),
    .close_error = id(Msg::kWriteError),
    .no_memory = id(Msg::kNoMemory),
};

// The oldest CPU-information file version the librarian reads.
constexpr int kFirstUsableCpuFile = 4;

// The library's and its new members' date: plat::output_time, which a
// reproducible build fixes through SOURCE_DATE_EPOCH.
std::string today_text() {
  const std::tm tm = plat::output_time();
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", (tm.tm_year + 1900) % 10000, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

// The chip class from the chip's family; false when the run cannot go on.
bool select_chip(LibRun& run) {
  if (!run.chip) {
    say(run, Msg::kNoCpu);
    return false;
  }
  cpui::Reader reader;
  const int result = reader.look_up(cpui::Series::k513, *run.chip, run.frame.root, run.cif);
  // A read a stop cut short says nothing of the file.
  frame::check_abort(run.frame);
  const bool explicit_file = run.cif.has_value();
  bool ok = false;
  switch (result) {
    case cpui::kFound:
      if (reader.file_version() < kFirstUsableCpuFile) {
        say(run, Msg::kCpuFileVersion, reader.file_name());
        break;
      }
      if (const cpui::CpuType* type = cpui::cpu_type_of(reader.family() ? *reader.family() : std::string())) {
        run.chip_class = run.register_parameters ? cpui::in_second_convention(type->chip_class) : type->chip_class;
        ok = true;
      } else {
        say(run, Msg::kNoCpuFile, *run.chip);
      }
      break;
    case cpui::kNotFound: say(run, explicit_file ? Msg::kChipNotInFile : Msg::kChipNotFound, *run.chip); break;
    case cpui::kCannotOpen:
      say(run, explicit_file ? Msg::kCpuFileUnusable : Msg::kNoCpuFile, explicit_file ? *run.cif : *run.chip);
      break;
    case cpui::kNoMemory: say(run, Msg::kNoMemory); break;
    default:
      if (explicit_file)
        say(run, Msg::kFormatError, *run.cif);
      else
        say(run, Msg::kCpuFileFormat, reader.file_name());
      break;
  }
  reader.free();
  return ok;
}

void work(LibRun& run) {
  if (!select_chip(run)) return;
  run.today = today_text();
  if (!load_library(run)) return;
  apply_requests(run);
  if (run.stop) return;
  UpdatedLibrary updated;
  if (run.check) {
    check_library(run);
  } else if (run.optimise || run.backup || !run.requests.empty()) {
    if (!write_library(run, updated)) return;
  }
  // The list is of the library the run leaves. When it cannot be written
  // whole nothing takes its name: the library stays the old one, and no
  // list of a library that was not made is left beside it.
  plat::OutputFile list;
  const std::string& library = updated.library ? updated.library->work_name() : *run.library;
  if (run.list && !write_list(run, library, list)) return;
  if (!name_library(run, updated)) return;
  if (list.closed() && !list.commit()) say(run, Msg::kWriteError, *run.list);
}

int end(LibRun& run) {
  run.frame.keep_temporaries = run.keep_temporaries;
  const int code = frame::finish(run.frame);
  if (run.exectime) {
    std::printf("time = %u sec\n", static_cast<unsigned>(std::time(nullptr) - run.frame.start_time));
    std::fflush(stdout);
  }
  return code;
}

}  // namespace

void say(LibRun& run, Msg id, std::optional<std::string> text, std::optional<std::string> text2, bool deferred) {
  frame::Slots s;
  s.text = std::move(text);
  s.text2 = std::move(text2);
  frame::message(run.frame, static_cast<uint16_t>(id), s, deferred);
}

void say_number(LibRun& run, Msg id, int32_t number) {
  frame::Slots s;
  s.number1 = number;
  frame::message(run.frame, static_cast<uint16_t>(id), s);
}

int run_qlib513s(int argc, char** argv) {
  LibRun run;
  frame::ToolFrame tool;
  tool.identity = &kIdentity;
  tool.messages = &msg::kLibrarianMessages;
  tool.numbers = &kFrameMessages;
  tool.state = &run;
  return frame::guarded(run.frame, [&] { return librarian(run, tool, argc, argv); });
}

int librarian(LibRun& run, const frame::ToolFrame& tool, int argc, char** argv) {
  frame::begin(run.frame, tool, argc, argv);
  if (run.frame.args.empty()) {
    run.frame.console.help = true;
    frame::print_help_text(run.frame);
    return end(run);
  }
  run.frame.deferred_name = frame::make_temporary(run.frame);
  run.frame.sink.set_queue(run.frame.deferred_name);
  run.frame.sink.open_queue();

  const std::vector<std::string> tokens = argument_tokens(run);
  banner_pass(run, tokens);
  option_pass(run, tokens);
  frame::check_abort(run.frame);
  if (run.frame.console.banner) {
    const std::string b = frame::banner_lines(run.frame);
    std::fwrite(b.data(), 1, b.size(), stdout);
  }
  run.frame.keep_temporaries = run.keep_temporaries;
  frame::show_deferred(run.frame);
  if (run.frame.console.help) {
    run.frame.worst = 0;
    run.frame.warned = false;
    frame::print_help_text(run.frame);
    return end(run);
  }
  if (!run.stop && run.frame.worst < 2 && run.library) work(run);
  return end(run);
}

}  // namespace qlib
