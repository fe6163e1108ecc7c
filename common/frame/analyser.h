// The table-driven option analyser of the console tools: command line,
// nested option files, a default option file and environment words become
// one ordered list of items, each handed to its row's handler.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/frame/analyser_profile.h"
#include "common/frame/command_line.h"
#include "common/frame/option_row.h"
#include "common/frame/values.h"
#include "platform/kanji.h"

namespace cap {

// The language of the analyser's texts is the code they are printed in.
using Language = plat::TextCode;
using enum plat::TextCode;

// Analyser error numbers, as handed to the error handler.
enum Error : int {
  kErrNoSource = 1,
  kErrBadOption = 2,
  kErrBadValue = 3,
  kErrBadKeyword = 4,
  kErrBadForm = 5,
  kErrCannotOpen = 6,
  kErrNesting = 7,
  kErrMemory = 8,
};

// Where a tool's own walk of its command line takes the words or the text
// after an option from; the handlers of its rows take it back as what it
// is (Item::source).
class ArgumentSource {
 protected:
  ~ArgumentSource() = default;
};

// One option found, one source name, one option file or the default file.
class Item {
 public:
  Item() = default;
  // An option a tool's own walk found, its argument still in source.
  Item(const Row& row, ArgumentSource& source) : kind_(row.kind), row_(&row), source_(&source) {}
  template <class Source>
  Source& source() const {
    return static_cast<Source&>(*source_);
  }

  Kind kind() const { return kind_; }
  const Row* row() const { return row_; }
  int id() const { return row_ ? row_->id : 0; }
  int32_t row_default() const { return row_ ? row_->deflt : 0; }

  // Source name, string, name or option-file name; nullopt for an optional
  // string that was not given.
  const std::optional<std::string>& text() const { return text_; }
  int32_t number() const { return number_; }      // kinds 4 and 5
  uint16_t keyword() const { return keyword_; }   // kinds 6 and 7
  const std::vector<std::string>& list() const { return list_; }  // kind 11
  const std::string& define_name() const { return define_name_; }  // kind 12
  const std::optional<std::string>& define_value() const { return define_value_; }
  bool attached() const { return attached_; }
  int level() const { return level_; }  // nesting level of an option file

 private:
  friend class Analyser;
  Kind kind_ = Kind::Text;
  const Row* row_ = nullptr;
  std::optional<std::string> text_;
  int32_t number_ = 0;
  uint16_t keyword_ = 0;
  std::vector<std::string> list_;
  std::string define_name_;
  std::optional<std::string> define_value_;
  bool attached_ = false;
  int level_ = 0;
  bool open_pending_ = false;
  bool active_ = true;
  ArgumentSource* source_ = nullptr;
};

// The handler of a row that calls a tool's own take: the tool's run and
// the argument source of its walk, each as what it is.
template <class Run, class Source, auto Take>
void take_handler(const Item& item, Context& run) {
  Take(static_cast<Run&>(run), item.source<Source>());
}

// A row of a tool that walks its command line itself: the option's name
// (without "-"), the kind of its argument and its handler.
constexpr Row walked_row(const char* name, Kind kind, Handler handler) {
  Row row;
  row.name = name;
  row.kind = kind;
  row.handler = handler;
  return row;
}

using SourceHandler = void (*)(const Item& item, Context& context);
// Calls a handler with an item: an API whose handlers take the item
// being handled through accessors of its own makes it current there.
using Dispatch = void (*)(Handler handler, const Item& item, Context& context);
using NoArgsHandler = void (*)(Context& context);
// detail is the composed detail text (may be empty).
using ErrorHandler = void (*)(int error, const std::string& detail, Context& context);

struct Config {
  const Row* table = nullptr;            // ends with a row whose name is nullptr
  // The default option file, or none; a name without a folder lies in
  // $(command_line->variable), else in $HOME.
  const char* default_file = nullptr;
  SourceHandler on_source = nullptr;
  NoArgsHandler on_no_args = nullptr;    // none: the whole help is printed
  ErrorHandler on_error = nullptr;       // none: the built-in printer
  const char* suffix = nullptr;          // added to option-file names without extension
  // The rules of the tool's option files: their words, comments and
  // nesting.
  const frame::CommandLinePolicy* command_line = &frame::kAnalyserCommandLine;
  Context* context = nullptr;            // passed to every handler (none: an empty one)
  const Profile* profile = &kLandedProfile;  // the form of the analyser
  Dispatch dispatch = nullptr;           // none: each handler is called directly
};

class Analyser {
 public:
  Analyser();
  ~Analyser();
  Analyser(const Analyser&) = delete;
  Analyser& operator=(const Analyser&) = delete;

  // The language of the texts (the tool sets it: each tool reads LUMLANG
  // through common/msg).
  void set_language(int language);
  int language() const;

  // Analyses a command line: words[0] is the program, options start at 1.
  // 0, or -1 when memory ran out.
  int analyse(const std::vector<std::string>& words, const Config& config);
  // The environment run: every word is read, from the first.
  int analyse_environment(const std::vector<std::string>& words, const Config& config);

  // The command-line words from index from, joined by single blanks.
  std::string command_line(size_t from) const;

  // The full name of the default option file of the last run.
  const std::string& default_file_name() const;

  // Releases every list, text and buffer of the last run.
  void free();

  // Prints the help of the last table given, to standard output.
  void help(unsigned mask) const;
  // The same, for a table that was not analysed.
  void help(const Row* table, unsigned mask) const;

  // The part of a bilingual text for the current language, converted to
  // the output code; "" for an empty or missing text.
  std::string pick(const char* bilingual) const;

  // The text of analyser error number n in the current language.
  std::string error_text(int n) const;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// Splits an environment variable's value into words: blanks and tabs
// separate outside double quotes; quotes switch quoting and are dropped;
// \\ is one backslash and \" a literal quote; double-byte characters are
// taken whole.
std::vector<std::string> split_environment_words(std::string_view value);

}  // namespace cap
