// The frame of the HEX and S-format tools (ihexadj, srecadj, ihex2bin,
// srec2bin): the message file, a command line of option rows, option
// files and a name list, numbers, every message fatal, the outputs a run
// creates (written under a work name, named when whole, deleted after a
// failure), Ctrl-C and the completion line. Smaller than the console tool
// frame of the converters, and apart from it: one severity, its own option
// file rules and its own completion line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/frame/analyser.h"
#include "common/frame/console_options.h"
#include "common/msg/prepared_line.h"
#include "common/msg/sink.h"
#include "common/msg/tool_messages.h"
#include "lib/messages/lkt_converters_ids.h"
#include "platform/output_file.h"

namespace convert {

// What tells the four programs apart in the frame.
struct HexToolConstants {
  const char* program;
  const char* option_file;      // the default option file
  const char* input_extension;  // given to an input name without one
  const char* completion_name;  // before " COMPLITED, ..."
  const char* title;            // the banner's first line before the version
  const char* version;
};

inline constexpr HexToolConstants kHexTools[] = {
    {"ihexadj", "ihexadj.opt", ".hex", "IHEXADJ", "MERIDAX HEX-FORMAT Adjuster ", "V30L03"},
    {"srecadj", "srecadj.opt", ".mhx", "SRECADJ", "MERIDAX S-FORMAT Adjuster ", "V30L07"},
    {"ihex2bin", "ihex2bin.opt", ".hex", "IHEX2BIN", "MERIDAX HEX-FORMAT to BINARY Converter ", "V30L02"},
    {"srec2bin", "srec2bin.opt", ".mhx", "SREC2BIN", "MERIDAX S-FORMAT to BINARY Converter ", "V30L04"},
};
static_assert(std::size(kHexTools) == 4);

// The row of a program by its name; nullptr for another name.
constexpr const HexToolConstants* hex_tool_constants(std::string_view program) {
  for (const HexToolConstants& t : kHexTools)
    if (program == t.program) return &t;
  return nullptr;
}
static_assert(hex_tool_constants("srec2bin") == &kHexTools[3]);

// The name list holds inputs and option files together.
inline constexpr size_t kHexNameListMax = 64;
inline constexpr size_t kHexOptionLineMax = 1024;
inline constexpr uint8_t kHexDefaultPad = 0xFF;

struct HexToolRun;

// An option as found: its name with its "-" and the arguments its row's
// kind took (Switch none, String one token, List a comma list of up to
// two values).
struct HexOptionUse : cap::ArgumentSource {
  std::string name;
  std::string values[2];
  size_t count = 0;
};

// What an option does with what was found; false after a message (the
// run ends).
using HexTake = bool (*)(HexToolRun& run, const HexOptionUse& use);

// The row of an option of the HEX tools: its name without "-" (compared
// exactly), its take and the kind of its arguments.
template <HexTake TakeIt>
constexpr cap::Row hex_option(const char* name, cap::Kind kind = cap::Kind::Switch) {
  return cap::walked_row(name, kind, cap::take_handler<HexToolRun, HexOptionUse, TakeIt>);
}

// The settings of the options every program has.
// (The banner, -help and -cmsg are the frame's console options.)
struct HexToolSettings {
  bool no_default_file = false;
  std::optional<std::string> output;  // -o as given
  bool range_given = false;           // -ran
  uint32_t range_start = 0;
  uint32_t range_end = 0;
  uint8_t pad = kHexDefaultPad;       // -p
  std::vector<std::string> inputs;    // in command-line order, extension given
};

// The files a run creates, each written under a work name beside its
// target. They take their names together when the run is whole; after a
// failure every one of them goes, and so does any this run already named.
class HexToolOutputs {
 public:
  HexToolOutputs();
  ~HexToolOutputs();
  // A new output for target, opened with mode ("wb", "w"); nullptr after
  // message 113 with the target (111 when it is one of the inputs), or
  // after Ctrl-C.
  plat::OutputFile* open(HexToolRun& run, const std::string& target, const char* mode);
  // Closes every output and gives each its name; false after message 114
  // with the name that failed (every output of the run is gone then).
  bool commit(HexToolRun& run);
  // Removes every output of the run, open, closed or already named.
  void discard();
  size_t size() const { return files_.size(); }

 private:
  std::vector<std::unique_ptr<plat::OutputFile>> files_;
  std::vector<std::string> named_;  // targets this run has created
};

// What a program gives the frame.
struct HexToolProgram {
  const HexToolConstants* constants = nullptr;
  // Its own options, sorted by name, looked at before the common ones.
  std::span<const cap::Row> options;
  // Its checks and work, called after the command line; false after a
  // message. The frame names the outputs when it answers true.
  bool (*work)(HexToolRun& run) = nullptr;
  void* state = nullptr;  // the program's run state, for its handlers
};

struct HexToolRun : frame::ConsoleRun {
  HexToolRun() { sink.set_stream(stdout); }
  HexToolProgram program;
  HexToolSettings settings;
  std::string root;  // the tool root, with its separator
  msg::Sink sink{msg::kHexToolLayout};   // the message file's table, standard output
  std::optional<std::string> usage;      // the message file's usage text
  // The message that memory ran out, composed while there was memory
  // (the built-in line until then).
  msg::PreparedLine no_memory_line{"*** F9001U: Insufficient memory"};
  HexToolOutputs outputs;
  size_t names = 0;     // entries of the name list so far
  int option_file_level = 0;  // how deep in option files the tokens are read
  bool failed = false;  // a message was printed
};

template <class T>
T& hex_tool_state(HexToolRun& run) {
  return *static_cast<T*>(run.program.state);
}


// The whole run of a program: its exit code, 0 or 3.
int hex_tool_main(const HexToolProgram& program, int argc, char** argv);

// Prints the message (every message the HEX tools raise is fatal), deletes
// the outputs of the run and marks it failed. Always false, for the caller to return.
bool hex_tool_message(HexToolRun& run, Msg id, std::string_view text = {});
// Message 122 or 123: the option and the range's two numbers.
bool hex_tool_range_message(HexToolRun& run, Msg id, std::string_view option, uint32_t start, uint32_t end);

// 0 and the value; 1 when it passes 0xFFFFFFFF; 2 when the text is no
// number (decimal digits, or 0x / 0X and hexadecimal digits).
int hex_tool_parse_number(std::string_view text, uint32_t& value);
// One argument of an option as a number: message 124 with the text when
// it is too large, 103 with the option when it is no number.
bool hex_tool_number(HexToolRun& run, std::string_view option, std::string_view text, uint32_t& value);

// hex_tool_go_on answers false once the abort flag is set (Ctrl-C): the
// outputs go and the run ends with 3 and no message.
bool hex_tool_go_on(HexToolRun& run);

// Every input must exist (112) and be no directory (103 with its name).
bool hex_tool_check_inputs(HexToolRun& run);
// An output name from -o, or from the first input: a name ending in "."
// loses the dot and gets no extension, one without an extension gets
// extension (with its dot). 146 when it would pass the system's limits on
// a path or one of its names (plat::path_fits); 103
// with "-o" for an empty -o or a name that is a directory.
bool hex_tool_output_name(HexToolRun& run, std::string_view extension, std::string& name);
// An output that is one of the inputs (same name, or same device and
// inode) is message 111 with the output.
bool hex_tool_not_an_input(HexToolRun& run, const std::string& output);
// A name that is one of others (as above) is message id with the name
// (145: the information file is one of the images).
bool hex_tool_distinct(HexToolRun& run, const std::string& name, std::span<const std::string> others, Msg id);

}  // namespace convert
