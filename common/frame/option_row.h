// The rows every console tool describes its options with. One table of
// rows drives the analysis, the argument checks and, where the tool prints
// one from its table, the help text; the tools whose usage text stands in
// their message file walk their command line with their rows by name.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace cap {

enum class Kind : uint8_t {
  Text = 0,            // help only: the argument text as a line
  Usage = 1,           // help only: the usage block
  Heading = 2,         // help only: a group heading
  Switch = 3,
  Number = 4,
  OptNumber = 5,
  Keyword = 6,
  OptKeyword = 7,
  Name = 8,            // an identifier
  String = 9,
  OptString = 10,
  List = 11,           // comma-separated parts
  Define = 12,         // name[=value]
  OptionFile = 13,     // -f: the file's items are inserted
  CancelFiles = 14,    // every option file before it is ignored
  CancelDefault = 15,  // no default option file
  // Item kinds only, never row kinds:
  DefaultFile = 16,
  DeadFile = 17,       // an option file that could not be read
};

// Help visibility bits of a row; the help mask is tested against
// (show << 8) | id.
enum Show : uint8_t {
  kShowOrdinary = 1,
  kShowPreproc = 2,
  kShowTest = 8,
  kShowHidden = 16,
};

// A list of number rules accepts a number that one of its rules accepts;
// the end rule closes the list and gives the default of an optional
// number. An empty list (the end rule alone) accepts any number.
enum class RuleKind : int32_t { kEnd = 0, kExactly = 1, kRange = 2 };
struct NumberRule {
  RuleKind kind;
  int32_t from;  // the number itself, the range's first, or the default
  int32_t to;    // the range's last

  static constexpr NumberRule exactly(int32_t n) { return {RuleKind::kExactly, n, 0}; }
  static constexpr NumberRule range(int32_t first, int32_t last) { return {RuleKind::kRange, first, last}; }
  static constexpr NumberRule end(int32_t default_value = 0) { return {RuleKind::kEnd, default_value, 0}; }
};

// What may follow a keyword of a tool that reads its keywords itself (the
// compiler's sub-options, as "-zdump=x" or "-KSYSDBG=12,FF"); the
// analyser's keywords take nothing.
enum class KeywordValue : uint8_t {
  kNone = 0,
  kRequired = 1,     // "=value", always
  kOptionalHex = 2,  // "=hex[,hex]", or nothing
};

// Keywords the analyser reads are in upper case; the entry with a null
// text ends the list and its value is the default of an optional keyword.
struct KeywordRule {
  const char* text;
  uint16_t value;
  KeywordValue takes = KeywordValue::kNone;
};

class Item;
class Context;
using Handler = void (*)(const Item& item, Context& context);

// How the argument after an option is quoted when a tool joins its command
// line into one text (the linker): whole, item by item of a comma list, or
// value by value of a list of key=value items.
enum class Quoting : uint8_t { kWhole = 0, kListItems = 1, kValues = 2 };

// A bilingual text is the English text, the byte 0x01 and the Japanese text
// in Shift-JIS; either part may be empty, and nullptr means no text.
struct Row {
  const char* name = nullptr;        // without '-'; "" for help-layout rows, nullptr ends the table
  uint8_t immediate = 0;             // non-zero: the handler also runs as soon as the option is read
  Kind kind = Kind::Text;
  uint8_t id = 0;                    // the tool's option id, 0 for options without an entry
  uint8_t show = 0;                  // Show bits
  int32_t deflt = 0;                 // default value, or an extra id for file-name options
  const NumberRule* numbers = nullptr;
  const KeywordRule* keywords = nullptr;
  Handler handler = nullptr;         // nullptr for options the analyser handles itself
  const char* arg_text = nullptr;
  const char* help_text = nullptr;
  const char* default_text = nullptr;
  Quoting quoting = Quoting::kWhole;
  bool silent = false;               // no option "seen" for the linker (-V, -@V, -XV)
  uint16_t group = 0;                // the older analyser's help group (a bit mask)
  // The value may stand in the same word as the name (-IDIR, -Xa): a tool
  // that walks its command line itself matches the name as the start of
  // the word. (The analyser finds such options by its own prefix rule.)
  bool joined = false;
};

// The row of a word (its "-" taken off) in a table a tool walks itself:
// the row named by the whole word, else the longest joined row whose name
// starts the word; nullptr for none.
inline const Row* find_walked_row(std::span<const Row> rows, std::string_view word) {
  const Row* joined = nullptr;
  for (const Row& r : rows) {
    const std::string_view name = r.name;
    if (name == word) return &r;
    if (r.joined && word.size() > name.size() && word.substr(0, name.size()) == name &&
        (!joined || name.size() > std::string_view(joined->name).size()))
      joined = &r;
  }
  return joined;
}

// Tables a tool searches by halving must be sorted by the bytes of the
// names, each name once.
constexpr bool sorted_by_name(std::span<const Row> rows) {
  for (size_t i = 1; i < rows.size(); ++i) {
    const char* a = rows[i - 1].name;
    const char* b = rows[i].name;
    size_t k = 0;
    while (a[k] && a[k] == b[k]) ++k;
    if (static_cast<unsigned char>(a[k]) >= static_cast<unsigned char>(b[k])) return false;
  }
  return true;
}

// The row named name in a sorted table, or nullptr.
inline const Row* find_row(std::span<const Row> rows, std::string_view name) {
  size_t lo = 0, hi = rows.size();
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    const std::string_view at = rows[mid].name;
    if (at == name) return &rows[mid];
    if (at < name)
      lo = mid + 1;
    else
      hi = mid;
  }
  return nullptr;
}

}  // namespace cap
