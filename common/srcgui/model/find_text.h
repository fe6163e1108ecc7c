// Searches over byte texts: the report views' find, the message bar's
// find with its wrap, and the search of a text in the files of a folder
// whose hits the message bar lists.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace srcgui {

// The search from *position towards the end (or the start): 1 with
// *position at the match, else 0 with *position one step past the last
// index tried (the text's length + 1 forward, -1 backward); a start
// outside the text leaves it as it was. Without match_case the letters A
// to Z equal a to z, byte by byte (the bytes of a pair are bytes too).
int FindTextForward(std::string_view text, std::string_view pattern, long* position, bool match_case);
int FindTextBackward(std::string_view text, std::string_view pattern, long* position, bool match_case);

// The message bar's finder: forward from one after the selection's
// start, backward from one before it, each once more from the other end
// when nothing was found. The match's offset, or -1.
long find_next(std::string_view text, std::string_view pattern, long selection_start, bool forward, bool match_case);

// One hit of a search in files: "path(line): text".
struct FileHit {
  std::string path;
  long line = 0;
  std::string text;
};
std::string format_hit(const FileHit& hit);

// The patterns of a types field ("*.c;*.h", blanks and commas alike).
std::vector<std::string> split_patterns(std::string_view types);
// Every line of the regular files of the folder (not below it) whose name
// matches one of the patterns that holds the text, files in name order;
// with whole_word only where no letter, digit or '_' touches it.
std::vector<FileHit> find_in_files(std::string_view text, const std::string& folder, std::string_view types,
                                   bool match_case, bool whole_word = false);

// Appends a line to a text held to a bound: when the text and the line
// would reach the bound, the first third of the text (to the start of the
// line after it) gives way to a line end first.
void append_bounded(std::string& text, std::string_view line, size_t bound);

}  // namespace srcgui
