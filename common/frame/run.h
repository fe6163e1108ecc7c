// The console tool frame of the librarian and the converters: start-up
// with the abort event, the message file and the temporary files, the
// command line assembled from the default option file, option files and
// the arguments, a table-driven option parse, numbered messages that can
// wait in a file until the banner is out, and the end of a run.
#pragma once

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/frame/abort.h"
#include "common/frame/analyser.h"
#include "common/frame/command_line.h"
#include "common/frame/console_options.h"
#include "common/frame/identity.h"
#include "common/msg/prepared_line.h"
#include "common/msg/run_end.h"
#include "common/msg/sink.h"
#include "common/msg/tool_messages.h"
#include "platform/output_file.h"

namespace frame {

// The numbers of the messages the frame raises itself, as the tool's
// message file holds them.
struct FrameMessages {
  uint16_t too_long;            // the assembled command line
  uint16_t unknown_option;
  uint16_t bad_parameter;       // an option's argument missing or illegal
  uint16_t no_input;
  uint16_t second_input;
  uint16_t nested_option_file;  // -f inside an option file
  uint16_t same_file;           // the output names the input
  uint16_t cannot_open;
  uint16_t write_error;
  uint16_t read_error;          // of an option file too
  uint16_t close_error;
  uint16_t no_memory;
};

// A message's arguments: what stands before the severity letter (a file
// and, unless 0, a number), the text argument ($1) and two numbers (#1,
// #2).
struct Slots {
  std::string front;
  int32_t front_number = 0;
  std::optional<std::string> text;
  std::optional<std::string> text2;  // $2, for a message with two texts
  int32_t number1 = 0;
  int32_t number2 = 0;
};

// The tokens of the assembled command line, for the option handlers.
class Tokens : public cap::ArgumentSource {
 public:
  explicit Tokens(std::vector<std::string> tokens) : tokens_(std::move(tokens)) {}
  // The next token, or nullptr at the end.
  const std::string* peek() const { return at_ < tokens_.size() ? &tokens_[at_] : nullptr; }
  void skip() { ++at_; }
  // The next token when there is one that is not an option; it is taken.
  const std::string* take_value();

 private:
  std::vector<std::string> tokens_;
  size_t at_ = 0;
};

struct Run;
// What an option of a frame tool does with the tokens after it.
using Take = void (*)(Run& run, Tokens& rest);

template <Take TakeIt>
constexpr cap::Handler row_handler = cap::take_handler<Run, Tokens, TakeIt>;

// The row of an option of a frame tool: its name without "-" and its take;
// kind String when it takes an argument from the tokens.
template <Take TakeIt>
constexpr cap::Row option(const char* name, cap::Kind kind = cap::Kind::Switch) {
  return cap::walked_row(name, kind, row_handler<TakeIt>);
}

// What a tool adds to the frame.
struct ToolFrame {
  const ToolIdentity* identity = nullptr;
  const msg::ToolKind* messages = &msg::kConverterMessages;
  // Its own options, sorted by name (they are searched by halving); the
  // frame's common options stand behind them.
  std::span<const cap::Row> options;
  // Its checks after the parse, before the frame's own.
  void (*check)(Run& run) = nullptr;
  // The tool's run state, for its option handlers (tool_state()).
  void* state = nullptr;
  // Tools without an adjuster make no option file for it.
  bool adjuster_file = true;
  // The numbers of the frame's own messages.
  const FrameMessages* numbers = nullptr;
  // How its command line is assembled.
  const CommandLinePolicy* command_line = &kFrameCommandLine;
};

struct Run : ConsoleRun {
  Run() { sink.set_stream(stdout); }
  ToolFrame tool;
  std::vector<std::string> args;  // without the program and a "$$$" argument
  std::string root;
  std::string message_path;
  bool sjis = false;
  // The message file's table, standard output and the deferred-message
  // file (the queue of the lines that wait for the banner).
  msg::Sink sink{msg::kConverterLayout};
  std::optional<std::string> usage;  // the message file's usage text
  // The message that memory ran out, composed while there was memory
  // (the built-in line until then).
  msg::PreparedLine no_memory_line{"*** F9001U: Insufficient memory"};
  msg::Severity no_memory_severity = msg::kFatal;

  std::time_t start_time = 0;
  // The worst severity shown apart from warnings, and whether a warning
  // was: -cwno and -Xcwno decide at the end, the last one given winning.
  int worst = 0;
  bool warned = false;

  // The frame's own common options (the console options are in console).
  bool time = false;
  bool keep_temporaries = false;  // -fdi

  std::optional<std::string> input;
  std::optional<std::string> output;
  std::string deferred_name;  // the deferred-message file, "" when it could not be made
  std::string adjust_name;    // the adjuster's option file
  // The converter's own output when an adjuster writes the output (made
  // by the tool's checks), removed with the other temporaries; the
  // adjuster then writes the work file of out.
  std::string adjust_output;
  std::FILE* in = nullptr;
  plat::OutputFile out;
};

template <class T>
T& tool_state(Run& run) {
  return *static_cast<T*>(run.tool.state);
}


// Start-up: the abort event and the interrupt handler, the message file,
// the temporary files, the command line, the parse and its checks, the
// input and the output opened, the banner and the deferred messages, and
// the help text when asked for. argv[0] is the program. True when the
// tool's work is to run (no help asked, no error so far).
bool start(Run& run, const ToolFrame& tool, int argc, char** argv);

// The first steps of start() alone, for a tool with a command line of its
// own (the librarian): the abort event and the interrupt handler, the
// start time, the tool root and the message file.
void begin(Run& run, const ToolFrame& tool, int argc, char** argv);

// A temporary file (plat::make_temporary), made empty at once to prove the
// folder takes it; "" (and message 60000) when it cannot be made.
// remove_temporary removes it and clears the name.
std::string make_temporary(Run& run);
void remove_temporary(std::string& name);
// The messages held while the options were read, shown after the banner;
// their file goes unless the run keeps its temporaries.
void show_deferred(Run& run);

// Every message goes through here. A deferred one waits in the
// deferred-message file until the banner is out.
void message(Run& run, uint16_t id, const Slots& slots = {}, bool deferred = false);
// A message of the tool's generated ids.
template <class Id>
  requires std::is_enum_v<Id>
void message(Run& run, Id id, const Slots& slots = {}, bool deferred = false) {
  message(run, static_cast<uint16_t>(id), slots, deferred);
}
inline Slots with_text(std::string text) {
  Slots s;
  s.text = std::move(text);
  return s;
}

// The abort flag is set (Ctrl-C, the abort event): the tool tests it before
// each record (aborted()); check_abort() ends the run at once then.
void check_abort(Run& run);
[[noreturn]] void abort_end(Run& run);

// Memory ran out: the tool's message of it, and the end of the run with
// its clean-up; the exit code. Neither the message nor the clean-up needs
// memory.
int out_of_memory(Run& run);
// Composes the tool's message that memory ran out, for no_memory_message
// (after the message file is read, and before with the built-in text).
void prepare_no_memory(Run& run);
// Shows it without allocating.
void no_memory_message(Run& run);

// The tool's part of a run, from the start to frame::finish, as one call
// that answers the exit code: a run that ends inside it (Ctrl-C) gives its
// code, and memory running out anywhere gives the tool's message of it and
// the run's clean-up.
template <class Body>
int guarded(Run& run, Body&& body) {
  try {
    try {
      return std::forward<Body>(body)();
    } catch (const std::bad_alloc&) {
      return out_of_memory(run);
    }
  } catch (const msg::RunEnd& end) {
    return end.code;
  }
}

// The end of a run: the files closed (the output takes its name only when
// the run ends below severity 2), the temporary files removed, the running
// time and the completion line; the exit code.
int finish(Run& run);

// The exit code the run has now.
int exit_code(const Run& run);

// The usage text of the message file, as it stands, on standard output.
void print_help_text(const Run& run);

// The banner lines (and the reader's version line with -@V).
std::string banner_lines(const Run& run);

}  // namespace frame
