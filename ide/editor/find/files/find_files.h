// Find in files: every file of a folder tree whose name matches one of a
// list of patterns is searched for a word; each line holding it becomes a
// line of the result file and a hit told to a sink. Two engines read the
// files (whole, or in chunks that end at line boundaries); an older scan
// serves the synchronous member when the fast switch is off.
//
// The walk never changes the process's current directory: other threads
// of the IDE and every relative path depend on it. Folders are opened by
// their full paths and their files through the folder's descriptor.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/model/resources.h"

namespace uxo::files {

inline constexpr size_t kChunkSize = 102400;
inline constexpr uint64_t kDefaultMaxSize = 104857600;
inline constexpr const char* kDefaultResultName = "FindWord.txt";
// The title of the engine's message boxes.
inline constexpr const char* kBoxTitle = "grep";

// What the member was given.
struct Request {
  std::string word, folder, patterns, result_path;
  int match_case = 0;  // 1 case-sensitive, 0 not (the chunked engine matches nothing with another value)
  bool whole_word = false;
};

// The parameters of one search.
struct Params {
  std::string word, folder;
  std::vector<std::string> patterns;
  std::string result_path;
  std::string summary_format;  // with "%1" and "%2!u!", ending in CR LF
  int match_case = 0;
  bool whole_word = false;
  std::atomic<bool> running{false};
  uint64_t max_size = kDefaultMaxSize;
  bool fast = true;
  std::string memory_message, access_message;  // each with one "%s"
  // Threads that search files side by side (0: one per processor); the
  // results come in the order one thread gives.
  unsigned threads = 0;
};

// The lines one file gave, in order: their numbers and texts (without
// their line breaks), and the file's full path.
struct FileHits {
  std::string path;
  std::string texts;            // the line texts one after another
  std::vector<uint32_t> numbers;
  std::vector<size_t> ends;     // where each text ends in texts
  size_t count() const { return numbers.size(); }
  std::string_view text(size_t i) const {
    const size_t from = i == 0 ? 0 : ends[i - 1];
    return std::string_view(texts).substr(from, ends[i] - from);
  }
  void add(uint32_t number, std::string_view text) {
    texts.append(text);
    numbers.push_back(number);
    ends.push_back(texts.size());
  }
  void clear() {
    path.clear();
    texts.clear();
    numbers.clear();
    ends.clear();
  }
};

// Where a search tells what it finds (the control's window for the
// threaded search; nothing for the synchronous one).
class Sink {
 public:
  virtual ~Sink() = default;
  // The line's text without its line break.
  virtual void Hit(const std::string& path, uint32_t line, const std::string& text) = 0;
  // The hits taken over (a queue keeps them without a copy).
  virtual void TakeHits(FileHits&& hits) { Hits(hits); }
  // Every hit of one file, in order; a sink that queues them takes them at once.
  virtual void Hits(const FileHits& hits) {
    std::string text;
    for (size_t i = 0; i < hits.count(); ++i) {
      text.assign(hits.text(i));
      Hit(hits.path, hits.numbers[i], text);
    }
  }
  // The result file's full path, or none when it could not be created.
  virtual void Done(const std::optional<std::string>& result, uint32_t count) = 0;
  // A message for a box titled "grep" with the exclamation icon.
  virtual void Message(const std::string& text) = 0;
};

// Leading ";", "," and blanks are skipped; the rest is split at them and
// empty pieces are dropped.
std::vector<std::string> SplitPatterns(std::string_view patterns);
// "*" and "?" over a file name, letters without case; "*.*" matches every
// name, with or without a dot.
bool MatchPattern(std::string_view pattern, std::string_view name);

// Longest full path the walk forms.
size_t PathLimit();

// Checks the request and fills params. A threaded search without a result
// path gets a new file of its own in the temporary folder (the IDE deletes
// the file the end names, so it must never be one of the user's); the
// synchronous one writes "FindWord.txt" in the current directory. False
// when the request cannot run.
bool Prepare(const Request& request, Params& params, bool threaded, uint64_t max_size, bool fast,
             ui::Language language);

// Creates the result file, walks the folder, writes the summary line and
// tells the sink the end. Returns the number of lines found.
uint32_t Run(Params& params, Sink* sink);

// The older scan, on the calling thread: the number of lines found, -1
// after a file's memory could not be had, 0 when it could not run. The
// messages it shows go to show (text and whether it is a stop).
struct ScanMessage {
  std::string text;
  bool stop = false;  // 1417 with the stop icon; else 1469 with the warning icon
};
int32_t Scan(const Request& request, uint64_t max_size, ui::Language language,
             const std::function<void(const ScanMessage&)>& show);

// --- pieces the engines share, exposed for their tests ---------------------

// The chunked engine's matcher over text (zero bytes end nothing here):
// the line index (from line_base) of the first line holding the word, or
// -1. line_start and next get the offsets of that line and of the line
// after it (npos when the text has no further line).
int64_t FindInChunk(std::string_view word, std::string_view text, int64_t line_base, size_t& line_start,
                    size_t& next, bool whole_word, int match_case, int64_t& lines_passed);
// The same, walking the text character by character: what FindInChunk
// does for a word it cannot look for by its first byte (empty, or with a
// line break), and the measure of its block search.
int64_t FindInChunkByCharacters(std::string_view word, std::string_view text, int64_t line_base, size_t& line_start,
                                size_t& next, bool whole_word, int match_case, int64_t& lines_passed);

}  // namespace uxo::files
