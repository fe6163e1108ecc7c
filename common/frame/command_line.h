// The command line of a console tool, assembled from its default option
// file, the option files of -f and its arguments, in one of three forms:
// the frame's tools (the converters, the librarian) take it as the tokens
// their rows read, option files read before any of them; the HEX tools
// and the linker join their arguments into one text and read an option
// file as a text of its own where -f stands; the assembler pulls words one
// by one through the option analyser (analyser.h). Each tool says how in
// one CommandLinePolicy: where its default option file lies, how its
// option-file lines are read, the rules of the one walk of its text into
// words (words.h) and how deep its option files nest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/frame/option_row.h"
#include "common/frame/words.h"

namespace frame {

struct Run;

inline constexpr const char* kNoDefaultFileOption = "-Xdof";
inline constexpr const char* kOptionFileOption = "-f";

// The default option file name: in the folder $variable names when it is
// set and not empty, else in folder. With fall_back, one missing from
// $variable's folder is looked for in folder as well.
std::string default_option_file(const char* name, const char* variable, const std::string& folder,
                                bool fall_back = false);

// An argument as it stands in a joined command line, by how the option
// before it quotes its argument: an empty one, or one that holds a blank,
// in double quotes (each item of a comma list, or each value of a list of
// key=value items, by itself).
std::string quoted_argument(std::string_view arg, cap::Quoting quoting = cap::Quoting::kWhole);

// What reading an option file as a joined text came to; a tool takes
// the text of kRead and of the outcomes from kReadError on.
enum class JoinedFile : uint8_t {
  kRead,
  kMissing,      // not there, or not to be looked at
  kDirectory,
  kUnreadable,   // there, but not to be read
  kCannotOpen,
  kLineTooLong,  // a line over the policy's line_max where lines do not split
  kTooLarge,     // past kMaxOptionFileText
  kReadError,    // the text read before the error
  kAborted,      // the text read before the abort flag stopped the reading
};
inline constexpr size_t kJoinedFileOutcomes = 9;

// How a tool reads its command line; the fields a form does not use stay
// as they are by default.
struct CommandLinePolicy {
  // The default option file lies in $variable, else in folder under the
  // tool's root; with fall_back one missing from $variable's folder is
  // looked for in the tool's folder too. In the joined form a directory of
  // that name is passed over (directory_is_missing) or read, to give the
  // tool's message; so is a name in a folder that may not be searched
  // (unsearchable_is_missing). In the token form one that is there but
  // cannot be read gives the read-error message
  // (default_unreadable_is_read_error), else the cannot-open message.
  const char* variable = nullptr;
  const char* folder = "";
  bool fall_back = false;
  bool directory_is_missing = false;
  bool unsearchable_is_missing = false;
  bool default_unreadable_is_read_error = false;

  // An option-file line of the joined form holds at most line_max bytes;
  // a longer one goes on as further lines (long_lines_split) or is
  // kLineTooLong. A comment runs from the comment character, outside
  // quotes, to the line's end; a quote left open in a line closes at its
  // end with close_open_quote. The assembler's analyser reads a file
  // whole, its comments by the word rules; with open_quote_is_error a
  // quote still open at the end of its line is the analyser's error 5,
  // its detail the file and the line ("drv.opt(3)"), and none of the
  // file's words are taken.
  size_t line_max = 0;
  bool long_lines_split = false;
  char comment = 0;
  bool close_open_quote = false;
  bool open_quote_is_error = false;

  // How the text is walked into words.
  WordRules words = {};

  // A file read at max_level may name no further option file (the command
  // line's files are level 1). Where files may nest, files that name each
  // other several times would be read a number of times that grows with
  // the power of the depth: past max_files_read reads in a run the
  // analyser refuses further files like files nested too deep.
  int max_level = 1;
  int max_files_read = 1;

  // The token form's assembled text holds fewer bytes than room (its zero
  // aside): what does not fit gives the tool's too_long message and is
  // left out; an option-file line is read no further than that.
  size_t room = 0;
  bool skip_empty_arguments = false;  // an empty argument is no token
  bool stop_at_error = false;         // no argument after an error is taken
  const char* file_option_text = kOptionFileOption;  // the text of the message for a -f without a file
  const char* cannot_open_text2 = nullptr;           // the second text of the cannot-open message

  // The joined form's message for each outcome of reading an option file
  // (0: none), by JoinedFile.
  uint16_t message[kJoinedFileOutcomes] = {};
};

// The converters' command line: $OPT or the tool root's lib/ for the
// default option file, 10000 bytes with the zero, no argument taken after
// an error.
inline constexpr size_t kCommandLineBuffer = 10000;
inline constexpr CommandLinePolicy kFrameCommandLine = {
    .variable = "OPT",
    .folder = "lib/",
    .default_unreadable_is_read_error = true,
    .comment = '#',
    .room = kCommandLineBuffer,
    .skip_empty_arguments = true,
    .stop_at_error = true,
};

// The option analyser's option files: read whole, "#", "//" and "/* */"
// comments, \" escapes, double-byte characters whole; a file read at the
// ninth level names no further one, nor does any after 1000 reads. A
// tool's own table adds its comment character.
inline constexpr CommandLinePolicy kAnalyserCommandLine = {
    .words = {.escapes = true, .pairs = true, .line_ends = true, .hash_comments = true, .slash_comments = true},
    .max_level = 9,
    .max_files_read = 1000,
};

// The part of an option-file line the command line takes: up to the first
// comment character outside double quotes (and up to a NUL byte, which
// ends a text).
std::string_view line_before_comment(std::string_view line, char comment);

// The words of text by the policy's rules, each but an empty one a token.
void split_tokens(std::string_view text, const CommandLinePolicy& policy, std::vector<std::string>& tokens);

// The tokens: the default option file's unless an argument is "-Xdof",
// then each argument, with "-f" and its file's tokens in its place. Its
// messages wait for the banner.
std::vector<std::string> assemble_command_line(Run& run, const CommandLinePolicy& policy);

// ---------------------------------------------------------------------
// The joined form: the arguments as one text, an option file read as a
// text where -f names it, the tool's analysis walking it by the policy's
// word rules.


// The default option file named name in $policy.variable or folder;
// nullopt when there is none to read.
std::optional<std::string> joined_default_file(const CommandLinePolicy& policy, const char* name,
                                               const std::string& folder);

// Whether the text of an outcome is the file's, as far as it was read.
constexpr bool joined_text_taken(JoinedFile read) { return read == JoinedFile::kRead || read >= JoinedFile::kReadError; }

// The lines of the option file at path, each without its comment, joined
// with blanks into text (which begins empty).
JoinedFile read_joined_option_file(const std::string& path, const CommandLinePolicy& policy, std::string& text);

// The arguments joined with single blanks, each quoted as
// quoting_after(the argument before it) says (the first: kWhole).
template <class QuotingAfter>
std::string join_arguments(const std::vector<std::string>& args, QuotingAfter&& quoting_after) {
  std::string joined;
  cap::Quoting quoting = cap::Quoting::kWhole;
  for (const std::string& arg : args) {
    if (&arg != &args.front()) joined += ' ';
    joined += quoted_argument(arg, quoting);
    quoting = quoting_after(arg);
  }
  return joined;
}

// The same, every argument quoted whole.
inline std::string join_arguments(const std::vector<std::string>& args) {
  return join_arguments(args, [](const std::string&) { return cap::Quoting::kWhole; });
}

}  // namespace frame
