// The numbered diagnostic line of the console tools:
//   "*** " [file] ["(" line ") "] letter number tool ":" text
// Where the tools differ (which file part, how the number is written, how
// an argument the text names is missing, the cut) is a layout, kept as
// data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/msg/message_file.h"
#include "common/msg/severity.h"

namespace msg {

// Severity letter and base of the shown number ('?' and 0 for others).
char severity_letter(Severity severity);
uint32_t severity_base(Severity severity);
// The severity a tool's class byte gives (its units digit), and the
// warning level it carries (its tens digit).
Severity severity_of_class(uint8_t cls);
int level_of_class(uint8_t cls);

// One argument of a diagnostic: a string (possibly none) or a number. The
// first string is the file name, the first number the line.
struct Arg {
  bool is_number = false;
  std::optional<std::string> text;
  int32_t number = 0;

  static Arg str(std::optional<std::string> s) { return Arg{false, std::move(s), 0}; }
  static Arg num(int32_t n) { return Arg{true, std::nullopt, n}; }
};
using Args = std::vector<Arg>;

// The n-th string argument and the n-th number argument, each counted from
// 0 among its own kind; nullptr and nullopt when there are not so many.
const std::optional<std::string>* msg_arg_text(size_t n, const Args& args);
std::optional<int32_t> msg_arg_number(size_t n, const Args& args);

// What stands before the severity letter.
enum class FilePart : uint8_t {
  // The file when given; the line unless it is -1 (0, the wrapped 16-bit
  // line, shows 65536). The assembler.
  kFileAndLine,
  // Only in file context and with a file: file "(" line ") ". The linker.
  kFileInContext,
  // The file (an empty one shows nothing); the line unless it is 0. The
  // converters.
  kFileLineUnlessZero,
  // Only with a file: file "(" line ") ", whatever the line. The compiler.
  kFileWithLine,
};

struct LineLayout {
  char tool_letter;
  FilePart file_part;
  // The assembler adds the severity's base to the shown number (9000 + 905
  // gives F9905); the others write the shown number in four digits.
  bool adds_base;
  const char* after_tool;      // between the tool letter and the text
  const char* number_format;   // a "#d" argument, as a 32-bit number
  // "$d" naming a string that was not given: the assembler ends the text
  // there and takes the two characters before it away; the others leave
  // it out and go on.
  bool missing_string_ends_text;
  size_t limit;                // the line is cut at this many characters
  // The line for a key the table does not hold; the character at
  // no_entry_letter_at (when not -1) becomes the tool letter, and the
  // assembler follows it with an empty line.
  const char* no_entry_line;
  int no_entry_letter_at;
  bool no_entry_blank_line;
  // The linker and the converters take the severity and the warning level
  // from the entry's class byte; the assembler is told them.
  bool severity_from_class;
  // The compiler expands its own placeholders before the line is made:
  // its text is taken as it stands, "$1" and "#1" included.
  bool expands_arguments = true;
};

inline constexpr LineLayout kAssemblerLayout{
    'A', FilePart::kFileAndLine, true, ": ", "0x%X", true, 512,
    "*** F9999 : Internal Error ( Error Message Table )", 9, true, false};
inline constexpr LineLayout kLinkerLayout{
    'L', FilePart::kFileInContext, false, ":", "0x%08X", false, 1024,
    "*** F9999 : Internal Error ( Error Message Table )", 9, false, true};
inline constexpr LineLayout kConverterLayout{
    'U', FilePart::kFileLineUnlessZero, false, ":", "0x%08X", false, 1023,
    "*** F9999 : Internal Error (Error Message Table)", -1, false, true};
// The HEX and S-format tools: every message fatal, no file part in use.
inline constexpr LineLayout kHexToolLayout{
    'U', FilePart::kFileLineUnlessZero, false, ":", "0x%08X", false, 1024,
    "*** F9999U: Internal Error (Error Message Table)", -1, false, true};

// The compiler's: "*** file(line) E4062C: text", the file part only once
// a source is being read, the information numbers in four digits too
// (I0001C), no cut.
inline constexpr LineLayout kCompilerLayout{
    'C', FilePart::kFileWithLine, false, ": ", "0x%08X", false, SIZE_MAX,
    "*** F9999C: Internal Error (Error Message Table)", -1, false, false, false};

// The compiler driver's: "*** E4002D : text", no file part (the file
// slot of the arguments is never shown), no cut; a key its table lacks is
// its internal error of an illegal number.
inline constexpr LineLayout kCompilerDriverLayout{
    'D', FilePart::kFileInContext, false, " : ", "%d", false, SIZE_MAX,
    "*** F9002D : internal error : Illegal error-no", -1, false, true};

// The checker driver's: "*** W1001D: text", numbers in decimal.
inline constexpr LineLayout kCheckerDriverLayout{
    'D', FilePart::kFileInContext, false, ": ", "%d", false, SIZE_MAX,
    "*** F9019D: Internal error(unknown error number)", -1, false, true};

// Settings a run changes.
struct LineStyle {
  bool quote_file = false;    // the file name in double quotes (-dqerr)
  bool file_context = false;  // the linker's file(line) part is on
};

// The line for an entry (without line end), cut at the layout's limit. A
// null entry gives the layout's fixed line for a missing key (with its
// empty line as "\n" where the layout has one).
std::string compose(const Entry* entry, const Args& args, Severity severity, const LineLayout& layout,
                    const LineStyle& style = {});

}  // namespace msg
