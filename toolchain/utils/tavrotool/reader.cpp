/*
 * Parses stack-usage listings into the run's graph and works out which class-library listings to
 * read. A listing's text goes line by line to Reading::take, which keeps the current source and
 * function so that call lines attach to the function read before them. finish_graph must run after
 * all listings, library ones included, are in, because calls are resolved by name across files.
 * class_library_files only builds paths from the settings; whether a line lands in the main or the
 * library list depends on its kind letter, not on its file.
 */
#include "reader.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "common/cpuinfo/cpuinfo.h"
#include "common/cpuinfo/family_code.h"
#include "platform/input_file.h"

namespace tavro {

namespace {

constexpr bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Up to four tokens; the rest of the line after the fourth is ignored.
std::vector<std::string_view> split(std::string_view line) {
  // The tokens are views into the line, so what is kept longer must be copied to a string. None of
  // them is empty.
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (tokens.size() < 4) {
    while (i < line.size() && is_blank(line[i])) ++i;
    if (i == line.size()) break;
    size_t start = i;
    while (i < line.size() && !is_blank(line[i])) ++i;
    tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

// A decimal size, optionally followed by '+' (a merged listing's
// incomplete total); nothing else.
bool parse_size(std::string_view token, int32_t& size, bool& plus) {
  // "120+" gives size 120 with plus set; "+" alone is refused, as nothing is left after the mark.
  plus = !token.empty() && token.back() == '+';
  if (plus) token.remove_suffix(1);
  // Ten digits are enough for INT32_MAX (2147483647) and too few to overflow the 64-bit value, so
  // the range check can wait until after the loop.
  if (token.empty() || token.size() > 10) return false;
  int64_t value = 0;
  for (char c : token) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > INT32_MAX) return false;
  size = static_cast<int32_t>(value);
  return true;
}

// The first letter is the kind and the rest are marks: "ER*" is an external function that is
// recursive and calls through a pointer. Under -va the marks R, * and ? also make the record
// incomplete. M is accepted without effect, and another character refuses the line.
bool parse_kind(std::string_view token, FunctionRecord& f, bool verbose) {
  if (token.empty()) return false;
  char kind = token[0];
  if (kind != 'E' && kind != 'S' && kind != 'I' && kind != 'L') return false;
  f.kind = kind;
  for (char mark : token.substr(1)) {
    switch (mark) {
      case 'R': f.recursive = true; if (verbose) f.incomplete = true; break;
      case '*': f.pointer = true; if (verbose) f.incomplete = true; break;
      case '?': if (verbose) f.incomplete = true; break;
      case 'M': break;
      default: return false;
    }
  }
  return true;
}

// State kept between the lines of one listing. source and last_function are indices, as the
// vectors they point into grow during the read, and -1 means none seen yet. name refers to an
// entry of graph.files, so no file may be added while this object is in use.
struct Reading {
  Run& run;
  int file;
  const std::string& name;
  int source = -1;
  int last_function = -1;
  long line = 0;

  // Takes one line and returns false when it breaks the grammar.
  bool take(std::string_view text) {
    // Counted before any test, so comment lines count too and the number fits the file as an
    // editor shows it.
    ++line;
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (!text.empty() && text[0] == '#') return true;
    Graph& graph = run.graph;
    if (!text.empty() && (text[0] == '@' || text[0] == '!')) {
      if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
      // A header opens a new entry even if its text came before; the first character stays in the
      // text, and same_source allows for it.
      graph.sources.emplace_back(text);
      source = static_cast<int>(graph.sources.size()) - 1;
      if (text[0] == '!') run.warnings.add(1005, std::string(text.substr(1)), name, 1);
      return true;
    }
    // A function or call line before the first header has no source to belong to.
    if (source < 0) return false;
    std::vector<std::string_view> t = split(text);
    // Both line forms need three tokens: size, kind and name, or "->", kind and callee.
    if (t.size() < 3) return false;
    if (t[0] == "->") {
      char kind = t[1][0];
      // A call line needs a function before it in this same listing, since last_function starts at
      // -1 for each file.
      if ((kind != '*' && kind != 'E' && kind != 'S') || last_function < 0) return false;
      CallRecord call;
      call.callee = std::string(t[2]);
      call.source = source;
      call.kind = kind;
      call.file = file;
      call.line = line;
      graph.functions[last_function].callees.push_back(std::move(call));
      return true;
    }
    // For example "24 ER _f A" gives own size 24, kind E, the recursive mark, name _f, and W1013
    // for the flag A.
    if (t[0][0] < '0' || t[0][0] > '9') return false;
    FunctionRecord f;
    bool plus = false;
    if (!parse_size(t[0], f.own, plus) || !parse_kind(t[1], f, run.settings.verbose)) return false;
    // Unlike the marks, a '+' makes the record incomplete whether or not -va is in force.
    if (plus) f.incomplete = true;
    f.name = std::string(t[2]);
    f.source = source;
    f.file = file;
    f.line = line;
    if (t.size() > 3) {
      // Flags can be combined, so "AD" stores both warnings; other letters are ignored.
      for (char flag : t[3]) {
        if (flag == 'A') run.warnings.add(1013, f.name, name, line);
        if (flag == 'D') run.warnings.add(1014, f.name, name, line);
      }
    }
    // A library function's size is its total (its callees are not
    // followed), which the reports show for it.
    if (f.kind == 'L') f.total = f.own;
    // Taken before the push, so it is the place the record is about to get.
    int index = static_cast<int>(graph.functions.size());
    (f.kind == 'L' ? graph.library_list : graph.main_list).push_back(index);
    graph.functions.push_back(std::move(f));
    last_function = index;
    return true;
  }
};

}  // namespace

void read_listing_text(Run& run, const std::string& name, const std::string& text) {
  run.graph.files.push_back(name);
  Reading reading{run, static_cast<int>(run.graph.files.size()) - 1, run.graph.files.back()};
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The line end stays with its line, and a last line without one runs to the end of the text.
    end = end == std::string::npos ? text.size() : end + 1;
    if (!reading.take(std::string_view(text).substr(start, end - start))) {
      // reading.line is the number of the line just refused, and reading ends there.
      run.warnings.add(1012, name, name, reading.line);
      return;
    }
    start = end;
  }
}

void read_listing(Run& run, const std::string& path) {
  // A directory, a device or a FIFO is no listing; what is read is one of
  // the run's inputs, which no output may replace.
  plat::InputFile in;
  if (in.read(path) != plat::InputFault::kNone) {
    run.warnings.add(1001, path);
    return;
  }
  const std::span<const uint8_t> bytes = in.bytes();
  read_listing_text(run, path, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void finish_graph(Graph& graph) {
  // The name maps must be filled first, because resolving looks callees up in them.
  index_names(graph);
  resolve_calls(graph);
}

namespace {

std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The series of a chip name by its prefix; 0 when none applies.
int series_of_chip(const std::string& chip) {
  struct Prefix {
    const char* prefix;
    int series;
  };
  static constexpr Prefix kPrefixes[] = {{"KQ62", 742}, {"KQ58", 513}, {"KQ51", 513}, {"KQ47", 318},
                                         {"KQ49", 318}, {"KQ665", 746}, {"KQ664", 745}};
  // Compared in upper case, so "kq51" counts as "KQ51". No prefix in the table begins another, so
  // the order of the rows does not matter.
  std::string name = upper(chip);
  for (const Prefix& p : kPrefixes)
    if (starts_with(name, p.prefix)) return p.series;
  return 0;
}

// The chip's digits with its letters skipped.
std::string digits_of(std::string_view chip) {
  std::string digits;
  for (char c : chip)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

// The digit rule, for chips the CPU information does not know.
std::string sub_series_by_digits(const std::string& chip) {
  // "483" gives "487", while "478" is in neither list and ends at "513".
  std::string group = digits_of(chip).substr(0, 3);
  if (group == "483" || group == "488" || group == "433" || group == "439") return "487";
  if (group == "513" || group == "486" || group == "482" || group == "487") return group;
  return "513";
}

// The run-time library series the compiler driver links for the chip, by
// the family code of its CPU information; the digit rule otherwise.
std::string sub_series_16bit(const std::string& chip, const std::string& root) {
  const std::string name = upper(chip);
  cpui::Reader reader;
  // Each step may fail: chip not found, no family, no code for it, no row. Any of these falls
  // through to the digit rule.
  if (reader.look_up(cpui::Series::k513, name, root, std::nullopt) == cpui::kFound && reader.family())
    if (const std::optional<int> code = cpui::family_code(name, *reader.family()))
      if (const cpui::FamilyRow* row = cpui::family_row(*code)) return row->library_series;
  return sub_series_by_digits(chip);
}

}  // namespace

// An empty list means no library is read and the run goes on; nullopt means the run must end.
std::optional<std::vector<std::string>> class_library_files(Run& run) {
  Settings& s = run.settings;
  std::vector<std::string> files;
  // -cc counts only under -va, and then takes precedence over -cpu.
  bool from_cc = s.verbose && s.cc_given;
  if (!s.cpu_given && !from_cc) return files;
  std::string lib_dir = "lib";
  int series = 0;
  if (from_cc) {
    // "c513" gives series 513 and the directory "cc"; fewer than three digits give 0, which is
    // refused below with W1004.
    std::string digits = digits_of(s.cc).substr(0, 3);
    series = digits.size() == 3 ? std::atoi(digits.c_str()) : 0;
    if (!s.cc.empty() && (s.cc[0] == 'c' || s.cc[0] == 'C')) lib_dir = "cc";
  } else {
    if (!starts_with(upper(s.cpu), "KQ")) {
      run.warnings.add(1004, "-cpu " + s.cpu);
      return files;
    }
    series = series_of_chip(s.cpu);
  }
  static constexpr int kSixteenBit[] = {513, 482, 483, 487, 486, 478, 488};
  bool sixteen = false;
  for (int n : kSixteenBit) sixteen = sixteen || n == series;
  if (!sixteen && series != 742 && series != 318 && series != 746 && series != 745) {
    run.warnings.add(1004, from_cc ? "-cc " + s.cc : "-cpu " + s.cpu);
    return files;
  }
  // The two sources of the series meet here; from now on the paths depend on lib_dir and the
  // series.
  const std::string root = s.tool_root + "/" + lib_dir + "/";
  if (sixteen) {
    // With -cc there is only a number, so the digit rule decides; a chip name can be looked up in
    // the CPU information first.
    const std::string sub =
        from_cc ? sub_series_by_digits(std::to_string(series)) : sub_series_16bit(s.cpu, s.tool_root + "/");
    if (!s.model_given) {
      std::printf("option `-cpu %d' needs option `-model'\n", series);
      std::fflush(stdout);
      return std::nullopt;
    }
    std::string model = upper(s.model);
    std::string letter;
    if (model == "SMALL") letter = "s";
    else if (model == "MEDIUM") letter = "m";
    else if (model == "COMPACT") letter = "c";
    else if (model == "LARGE") letter = "l";
    else {
      run.warnings.add(1004, "-model " + s.model);
      return files;
    }
    // The "r" variant is chosen for the small and medium models only; elsewhere -ramconst leaves
    // the name alone.
    if (s.ramconst && (letter == "s" || letter == "m")) letter += "r";
    // With -cc 483, -model small and -ramconst the stem ends in "513/lib487sr", and the first file
    // is "lib487srif.stk", or "lib487srif_rp.stk" with -rp.
    const std::string stem = root + "513/lib" + sub + letter;
    const std::string rp = s.register_passing ? "_rp" : "";
    files.push_back(stem + "if" + rp + ".stk");
    // Opened just to see whether it is there: a "d" listing takes the place of the plain one, and
    // its name has no "_rp" part.
    std::FILE* probe = std::fopen((stem + "d.stk").c_str(), "r");
    if (probe) {
      std::fclose(probe);
      files.push_back(stem + "d.stk");
    } else {
      files.push_back(stem + rp + ".stk");
    }
    return files;
  }
  std::string digits = digits_of(s.cpu);
  // File number and directory can differ: a KQ49 chip reads "318/lib490.stk", and a KQ664 chip
  // reads "746/lib745.stk".
  std::string number = starts_with(digits, "7465") ? "7465" : starts_with(digits, "49") ? "490" : std::to_string(series);
  int directory = series == 745 ? 746 : series;
  const std::string stem = root + std::to_string(directory) + "/lib" + number;
  files.push_back(stem + ".stk");
  files.push_back(stem + "if.stk");
  // The variant is added to the two base files, not put in their place, and is read last.
  if (!s.library_letter.empty()) files.push_back(stem + s.library_letter + ".stk");
  return files;
}

}  // namespace tavro
