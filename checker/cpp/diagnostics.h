// The diagnostics of a run: one line each on standard output, "*** ",
// the position, the kind letter, the printed number, "P: " and the text
// (the message file's for the key, else the built-in one); the counters
// behind the exit code; the message file; the fatal stops.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "checker/cpp/run_state.h"

namespace cpp {

// One argument of a message text: a number or a string.
struct MessageArg {
  bool is_number = false;
  int64_t number = 0;
  std::string_view text;
};
inline MessageArg num(int64_t n) { return MessageArg{true, n, {}}; }
inline MessageArg str(std::string_view s) { return MessageArg{false, 0, s}; }
using MessageArgs = std::initializer_list<MessageArg>;

void error(CppRun& run, uint16_t key, MessageArgs args = {});
// Nothing at all under -w.
void warning(CppRun& run, uint16_t key, MessageArgs args = {});
// An error whose text is given as it stands: not looked up, not formatted.
void error_verbatim(CppRun& run, uint16_t key, std::string_view text);

// The message file's text for the key, else the built-in one.
const char* message_text(const CppRun& run, uint16_t key);

// The text with its conversions (%% %R %c %d %o %s %u %x) filled in. A
// conversion past the arguments given prints nothing; one of another
// letter stands as it is written.
std::string format_message(const CppRun& run, std::string_view text, MessageArgs args);

// The fatal stops: the line is printed without a position and the run
// ends with exit code 3 (FatalStop is thrown).
enum class Fatal : uint8_t {
  kTooNested,       // F9001P
  kTooManyComments, // F9004P
  kFileMode,        // F9005P
  kRead,            // F9006P
  kInvalidFileMode, // F9007P
  kMessageFile,     // F9008P
  kMemory,          // F9009P
};
[[noreturn]] void fatal(CppRun& run, Fatal which);
// The line of a fatal stop, with its line end.
const char* fatal_line(Fatal which);

// Loads the binary message file (-msg=): warning 7001 when it cannot be
// opened, nothing for a file shorter than its header, F9008P for one that
// is not such a file.
void load_message_file(CppRun& run, const std::string& name);

// Text for standard output, as diagnostics are written.
void print(std::string_view text);

}  // namespace cpp
