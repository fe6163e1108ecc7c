#include "common/frame/response_file.h"

#include <cerrno>
#include <cstring>

#include "common/frame/option_file.h"
#include "common/frame/words.h"
#include "platform/run_inputs.h"

namespace frame {

namespace {

// A response file is lines of words: a quote toggles and runs no further
// than its line, \" is a quote but \\ two backslashes, a Shift-JIS pair is
// taken whole (so a trail byte equal to '"' or '\' is half a character),
// a Ctrl-Z ends the text and a pair of quotes alone is no argument.
constexpr WordRules kResponseFileWords = {
    .escapes = true,
    .pairs = true,
    .lines_end_quotes = true,
    .escaped_backslash = false,
    .end_of_text = '\x1A',
    .drop_empty = true,
};

}  // namespace

std::vector<std::string> split_response_text(std::string_view text) {
  std::vector<std::string> args;
  std::string word;
  for (size_t at = 0; next_word(text, at, kResponseFileWords, word);) args.push_back(word);
  return args;
}

ResponseFile read_response_file(const std::vector<std::string>& argv) {
  ResponseFile r;
  if (argv.size() < 3 || argv[1] != "-f") {
    r.args = argv;
    return r;
  }
  const std::string& name = argv[2];
  std::string text;
  int error = 0;
  switch (read_whole_option_file(name, text, error)) {
    case OptionFileRead::kReadError:
    case OptionFileRead::kTooLarge:  // EFBIG: "File too large"
      r.error = name + ": " + std::strerror(error);
      return r;
    default:
      break;  // an abort ends the run before its arguments are looked at
  }
  // A response file is an input of the run: no output may replace it.
  plat::note_input(name);
  r.args.push_back(argv[0]);
  for (std::string& a : split_response_text(text)) r.args.push_back(std::move(a));
  r.args.insert(r.args.end(), argv.begin() + 3, argv.end());
  return r;
}

}  // namespace frame
