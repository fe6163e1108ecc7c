/*
 * Turns the command line into an Options value by way of one table, which also yields the usage
 * text. ParseOptions looks up each argument that starts with "--", takes the following argument if
 * the row names a value, and lets the row's handler check and store it. Rules that span several
 * options are tested after the loop, so the order of arguments does not matter to them. Parsing
 * stops at the first error and may leave options partly filled, so they are of use only when it
 * returns true.
 */
#include "ide/editor/tools/uxotext/options.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace uxotext {

namespace {

using Handler = bool (*)(Options& o, std::string_view value);

// A row with a value name makes the parser consume the next argument; with nullptr the handler
// gets an empty view. The handler returns false to reject the value. It is a plain function
// pointer, so the lambdas in the table cannot capture anything.
struct OptionRow {
  const char* name;
  const char* value;  // the value's name, nullptr for a switch
  const char* help;
  Handler handle;
};

// Leaves out untouched on failure. The whole string must be consumed, so "12x" fails, while a
// leading sign or blank passes as strtol takes it. Where long has 32 bits, an overflow is clamped
// to its limit, which lies outside the ranges used here and so is refused too.
bool number_in(std::string_view v, long lo, long hi, int& out) {
  if (v.empty() || v.size() > 12) return false;
  char* end = nullptr;
  const std::string s(v);
  const long n = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || n < lo || n > hi) return false;
  out = static_cast<int>(n);
  return true;
}

// Keeps empty parts: "a,,b" gives three, and an empty value gives one empty part, never none.
// Callers can therefore count commas by the number of parts.
std::vector<std::string> split_commas(std::string_view v) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    const size_t comma = v.find(',', from);
    parts.emplace_back(v.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    if (comma == std::string_view::npos) return parts;
    from = comma + 1;
  }
}

// Adding an option takes one row here and a field in Options. Switch handlers return the value of
// their assignment, which is true, and so always succeed. Text options such as --find reject an
// empty value, but --replace accepts one, since replacing a match with nothing is a valid request.
inline constexpr OptionRow kOptions[] = {
    // Loading.
    {"--code", "0..4", "character code of the load: 1 Shift JIS, 2 UTF-16, 3 EUC-JP, 4 detect (default)",
     [](Options& o, std::string_view v) { return number_in(v, 0, 4, o.code); }},
    {"--readonly", nullptr, "open the file read-only", [](Options& o, std::string_view) { return o.read_only = true; }},
    {"--answer-invalid", "convert|all|abort", "answer to the invalid-character question (default abort)",
     [](Options& o, std::string_view v) {
       if (v == "convert") o.answer_invalid = uxo::InvalidCharAnswer::kConvert;
       else if (v == "all") o.answer_invalid = uxo::InvalidCharAnswer::kConvertAll;
       else if (v == "abort") o.answer_invalid = uxo::InvalidCharAnswer::kAbort;
       else return false;
       return true;
     }},
    {"--answer-converted", "edit,overwrite", "check boxes ticked in the conversion question (or none)",
     [](Options& o, std::string_view v) {
       // Starts from a fresh answer, so a repeated option replaces the earlier one instead of
       // adding to it. "none" sets nothing, and an empty part is refused.
       uxo::ConvertedAnswer a;
       for (const std::string& p : split_commas(v)) {
         if (p == "edit") a.allow_edit = true;
         else if (p == "overwrite") a.allow_overwrite = true;
         else if (p != "none") return false;
       }
       o.answer_converted = a;
       return true;
     }},
    // Finding and replacing.
    {"--find", "TEXT", "list every match as LINE:START-END",
     [](Options& o, std::string_view v) { return !(o.find = std::string(v))->empty(); }},
    {"--replace", "TEXT", "replace the first match (every match with --all)",
     [](Options& o, std::string_view v) { return o.replace = std::string(v), true; }},
    {"--all", nullptr, "replace every match", [](Options& o, std::string_view) { return o.all = true; }},
    {"--up", nullptr, "search backward", [](Options& o, std::string_view) { return o.up = true; }},
    {"--from", "caret|top|end", "where the search starts (default top)",
     [](Options& o, std::string_view v) {
       if (v == "caret") o.from = 0;
       else if (v == "top") o.from = 1;
       else if (v == "end") o.from = 2;
       else return false;
       return true;
     }},
    {"--word", nullptr, "whole words", [](Options& o, std::string_view) { return o.word = true; }},
    {"--case", nullptr, "match case", [](Options& o, std::string_view) { return o.match_case = true; }},
    {"--regex", nullptr, "regular expression", [](Options& o, std::string_view) { return o.regex = true; }},
    {"--fuzzy", nullptr, "fuzzy match", [](Options& o, std::string_view) { return o.fuzzy = true; }},
    // Editing.
    {"--script", "FILE", "replay the edits of FILE, then print the text and the undo stacks",
     [](Options& o, std::string_view v) { return !(o.script = std::string(v))->empty(); }},
    {"--undo", "N", "undo N steps", [](Options& o, std::string_view v) { return number_in(v, 0, 1000000, o.undo); }},
    {"--redo", "N", "redo N steps", [](Options& o, std::string_view v) { return number_in(v, 0, 1000000, o.redo); }},
    {"--stack", "BYTES", "size of the undo and redo stacks",
     [](Options& o, std::string_view v) {
       // Parsed into an int first because number_in writes one; the lower bound of 0 keeps the
       // cast to size_t from wrapping.
       int n = 0;
       if (!number_in(v, 0, 2000000000, n)) return false;
       o.stack = static_cast<size_t>(n);
       return true;
     }},
    // Reports.
    {"--marks", nullptr, "print the mark list as DispTagAll gives it",
     [](Options& o, std::string_view) { return o.marks = true; }},
    {"--lines", nullptr, "print the logical lines, their display lines and comment ranges",
     [](Options& o, std::string_view) { return o.lines = true; }},
    {"--text", nullptr, "print the text at the end", [](Options& o, std::string_view) { return o.text = true; }},
    // Saving.
    {"--save", "PATH", "save the text to PATH (with --type)",
     [](Options& o, std::string_view v) { return !(o.save = std::string(v))->empty(); }},
    {"--type", "1..6", "file type of the save: 1 SJIS CR LF, 2 UTF-16, 3 EUC LF, 4 as the file, 5 SJIS LF, 6 EUC CR LF",
     [](Options& o, std::string_view v) { return number_in(v, 1, 6, o.type); }},
    {"--backup", "PREFIX,SUFFIX,EXT", "make a backup before the save, named by the rule",
     [](Options& o, std::string_view v) {
       std::vector<std::string> parts = split_commas(v);
       // All three parts must be given, though each may be empty: ",,bak" passes, "bak" alone does
       // not.
       if (parts.size() != 3) return false;
       o.backup = std::move(parts);
       return true;
     }},
    // Keyword files.
    {"--keywords", "DIR", "load the keyword file of --kind from DIR",
     [](Options& o, std::string_view v) { return !(o.keywords = std::string(v))->empty(); }},
    {"--kind", "1|2|4|8|16..128", "keyword kind",
     [](Options& o, std::string_view v) {
       int k = 0;
       // Takes a single bit only: 8 & 7 is 0 and passes, 6 & 5 is 4 and fails. So of 16..128 just
       // 16, 32, 64 and 128 are accepted.
       if (!number_in(v, 1, 128, k) || (k & (k - 1)) != 0) return false;
       o.kind = k;
       return true;
     }},
    {"--extended", "FILE", "load the extended keyword file FILE of DIR instead of the standard one",
     [](Options& o, std::string_view v) { return !(o.extended = std::string(v))->empty(); }},
};

}  // namespace

// error must be empty on entry, because the final result is read from it.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A single dash does not make an option: "-x" is taken as the file name, while a bare "--"
    // goes to the lookup and is reported as unknown.
    if (arg.size() < 2 || arg.substr(0, 2) != "--") {
      if (!options.file.empty()) {
        error = "a second file: " + std::string(arg);
        return false;
      }
      options.file = arg;
      continue;
    }
    const OptionRow* row = nullptr;
    // Names must match in full, so neither a shortened name nor "--find=x" is recognised.
    for (const OptionRow& r : kOptions)
      if (arg == r.name) row = &r;
    if (!row) {
      error = "unknown option " + std::string(arg);
      return false;
    }
    std::string_view value;
    if (row->value) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs " + row->value;
        return false;
      }
      // The next argument is taken whatever it looks like: "--find --all" searches for the text
      // "--all". Advancing i keeps it from being parsed again.
      value = argv[++i];
    }
    if (!row->handle(options, value)) {
      error = "bad value for " + std::string(arg) + ": " + std::string(value) + " (" + (row->value ? row->value : "") +
              ")";
      return false;
    }
  }
  // Reports one problem at most, the first that applies. For type and kind, 0 lies outside the
  // range their handlers accept and so means not given.
  if (options.file.empty()) error = "no file";
  else if (options.save && options.type == 0) error = "--save needs --type";
  else if (options.keywords && options.kind == 0) error = "--keywords needs --kind";
  else if (options.replace && !options.find) error = "--replace needs --find";
  return error.empty();
}

std::string Usage() {
  std::string out = "usage: uxotext FILE [options]\n";
  for (const OptionRow& r : kOptions) {
    std::string left = std::string("  ") + r.name + (r.value ? std::string(" ") + r.value : std::string());
    // Pads to a 36-character column, and the space added below keeps a name that fills it apart
    // from its help: "  --answer-invalid convert|all|abort" is exactly 36 long. A longer one would
    // push its help to the right, not be cut.
    if (left.size() < 36) left.append(36 - left.size(), ' ');
    out += left + " " + r.help + "\n";
  }
  return out;
}

}  // namespace uxotext
