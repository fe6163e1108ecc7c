/*
 * Turns the command line and the option files it names into the run's settings. read_options first
 * scans for the language, then lets a Reader walk the words, looking each option up in a sorted
 * table whose row calls a take function. A take draws its values from the Words being walked,
 * which moves the shared position past them, and writes to the settings or adds a warning. -f
 * makes the same Reader walk the words of a file, so depth and stop hold across nested files.
 */
#include "options.h"

#include <cstdio>
#include <fstream>
#include <optional>

#include "common/frame/analyser.h"

namespace tavro {

namespace {

// Option files naming option files: a chain this deep is taken for a loop.
constexpr int kOptionFileDepth = 8;

// Declared ahead because Words refers to its Reader, and the Reader in turn creates a Words for
// each argument list.
struct Reader;

// The arguments being walked, for the takes of the options: each draws
// the values it needs from here.
struct Words : cap::ArgumentSource {
  // Both the reader and the argument list are held by reference and must outlive this object.
  Words(Reader& r, const std::vector<std::string>& a) : reader(r), args(a) {}
  Reader& reader;
  const std::vector<std::string>& args;
  size_t at = 0;  // the option's word

  const std::string& option() const { return args[at]; }
  // The next word, nullopt when the arguments end there.
  std::optional<std::string> next() {
    // At the last word the position stays put. With args {"-o", "x"} and at 0 this returns "x" and
    // leaves at 1, so the walk goes on after the value.
    if (at + 1 >= args.size()) return std::nullopt;
    return args[++at];
  }
  // The option's value: the next word, or W1003 and nullopt.
  std::optional<std::string> value();
};

// One Reader serves the whole command line. depth counts the option files now open in the chain,
// and stop ends the walks at all levels once a take sets it.
struct Reader {
  Run& run;
  int depth = 0;
  bool stop = false;

  void option_file(const std::string& path);
  void arguments(const std::vector<std::string>& args);
};

std::optional<std::string> Words::value() {
  std::optional<std::string> v = next();
  if (!v) reader.run.warnings.add(1003, option());
  return v;
}

Settings& settings(Run& run) { return run.settings; }

// The five class flags are reset together, so a later -func or -all overrides the class choices
// before it.
void clear_classes(Settings& s) { s.all = s.statics = s.externals = s.interrupts = s.list = false; }

// The row of an option: its name without "-" and its take.
template <void (*Take)(Run&, Words&)>
constexpr cap::Row row(const char* name, cap::Kind kind = cap::Kind::Switch) {
  return cap::walked_row(name, kind, cap::take_handler<Run, Words, Take>);
}

// A switch that sets one of the settings.
template <bool Settings::*Flag>
void set_flag(Run& run, Words&) {
  settings(run).*Flag = true;
}
template <Format F>
void set_format(Run& run, Words&) {
  settings(run).format = F;
}
template <MessageLevel L>
void set_level(Run& run, Words&) {
  settings(run).level = L;
}
// A value into a setting, its mark of being given set too.
template <std::string Settings::*Value, bool Settings::*Given>
void set_value(Run& run, Words& w) {
  // Without a value the setting and its mark stay as they were; W1003 has already been stored by
  // value().
  if (std::optional<std::string> v = w.value()) {
    settings(run).*Value = *v;
    settings(run).*Given = true;
  }
}

// "-all -func f" ends with just f chosen, since the flags are cleared here. In "-func f -all" the
// class wins, because read_options drops the name at the end.
void take_func(Run& run, Words& w) {
  if (std::optional<std::string> v = w.value()) {
    settings(run).function = *v;
    clear_classes(settings(run));
  }
}
void take_all(Run& run, Words&) {
  clear_classes(settings(run));
  settings(run).all = true;
}
void take_maxfunc(Run& run, Words& w) {
  const std::optional<std::string> function = w.value();
  if (!function) return;
  // Two words are needed, function and file. The second comes from next(), so its absence gives
  // the printed line and a stop instead of W1003.
  const std::optional<std::string> file = w.next();
  if (!file) {
    std::printf("Not found file name\n");
    w.reader.stop = true;
    return;
  }
  // Stored only when both words are there, so the three settings change together.
  Settings& s = settings(run);
  s.max_function = *function;
  s.max_function_file = *file;
  s.max_function_given = true;
}
void take_mli(Run& run, Words&) {
  Settings& s = settings(run);
  s.merged = true;
  s.format = Format::kInfo;
  // The flags are cleared before externals is set; the other order would wipe the choice. A later
  // -ext or -stc still adds to it.
  clear_classes(s);
  s.externals = true;
}
void take_cc(Run& run, Words& w) {
  // The order of options matters: "-va -cc 513" sets the value, while "-cc 513 -va" gives W1002.
  if (!settings(run).verbose) {
    // -cc is taken only once -va is in force; its value is still used up.
    run.warnings.add(1002, "-cc");
    // Left in place, the value would be walked next and taken for an input file.
    w.next();
    return;
  }
  set_value<&Settings::cc, &Settings::cc_given>(run, w);
}
void take_option_file(Run&, Words& w) {
  if (std::optional<std::string> path = w.value()) w.reader.option_file(*path);
}

constexpr cap::Kind kValue = cap::Kind::String;

// Sorted by the bytes of the names (cap::find_row).
constexpr cap::Row kOptions[] = {
    row<set_flag<&Settings::version>>("V"),
    row<take_all>("all"),
    row<take_cc>("cc", kValue),
    row<set_value<&Settings::cpu, &Settings::cpu_given>>("cpu", kValue),
    row<set_flag<&Settings::externals>>("ext"),
    row<take_option_file>("f", kValue),
    row<set_flag<&Settings::file_in_messages>>("fileinf"),
    row<take_func>("func", kValue),
    row<set_level<MessageLevel::kNothing>>("inf0"),
    row<set_level<MessageLevel::kNoWarnings>>("inf1"),
    row<set_format<Format::kInfo>>("info"),
    row<set_flag<&Settings::interrupts>>("int"),
    row<set_format<Format::kLine>>("line"),
    row<set_flag<&Settings::list>>("list"),
    row<set_format<Format::kLong>>("long"),
    row<set_value<&Settings::tool_root, &Settings::tool_root_given>>("lumtra", kValue),
    row<take_maxfunc>("maxfunc", kValue),
    row<set_flag<&Settings::max_route>>("maxroute"),
    row<take_mli>("mli"),
    row<set_value<&Settings::model, &Settings::model_given>>("model", kValue),
    row<set_value<&Settings::output, &Settings::output_given>>("o", kValue),
    row<set_flag<&Settings::ramconst>>("ramconst"),
    row<set_flag<&Settings::register_passing>>("rp"),
    row<set_format<Format::kShort>>("short"),
    row<set_flag<&Settings::statics>>("stc"),
    row<set_flag<&Settings::verbose>>("va"),
};
// Byte order puts upper case first, so "V" stands before "all", and digits before letters, so
// "inf1" stands before "info". A row out of place stops the build.
static_assert(cap::sorted_by_name(kOptions));

void Reader::option_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Files named on the command line open at depth 0 and the eighth in a chain at depth 7. A ninth
  // is refused with the same W1001 as a file that does not open.
  if (!in || depth >= kOptionFileDepth) {
    run.warnings.add(1001, path);
    return;
  }
  // The words of all lines are gathered before the walk, so an option may stand on one line and
  // its value on the next. A value cannot come from beyond the file's end.
  std::vector<std::string> words;
  std::string line;
  while (std::getline(in, line)) {
    // Only a '#' in the first column makes a comment; after a blank it is part of a word.
    if (!line.empty() && line[0] == '#') continue;
    for (std::string& word : option_file_words(line)) words.push_back(std::move(word));
  }
  ++depth;
  arguments(words);
  --depth;
}

void Reader::arguments(const std::vector<std::string>& args) {
  Words words(*this, args);
  // The step passes the option's own word; values have already moved the position while the
  // handler ran.
  for (; words.at < args.size() && !stop; ++words.at) {
    const std::string& a = args[words.at];
    if (a.empty() || a[0] != '-') {
      if (!a.empty()) run.settings.inputs.push_back(a);
      continue;
    }
    if (a == "-") continue;
    const std::string name = a.substr(1);
    // The language was settled by the scan in read_options, which sees the command line only, so
    // these words have no effect in an option file.
    if (name == "lang=a" || name == "lang=s") continue;
    // -L and a letter: the class library's variant.
    if (name.size() > 1 && name[0] == 'L') {
      run.settings.library_letter = name.substr(1);
      continue;
    }
    const cap::Row* r = cap::find_row(kOptions, name);
    if (!r) {
      // Whether an unknown option had a value cannot be told, so the next word is walked as usual
      // and may become an input.
      run.warnings.add(1002, a);
      continue;
    }
    r->handler(cap::Item(*r, words), run);
  }
}

}  // namespace

std::vector<std::string> option_file_words(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (i < line.size()) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i == line.size()) break;
    std::string word;
    // A quote counts only at the start of a word: `-o "a b"` gives -o and a b, while `x"a b"`
    // splits at the blank into x"a and b".
    if (line[i] == '"') {
      size_t end = line.find('"', i + 1);
      // An unclosed quote takes the rest of the line, trailing blanks and '\r' included.
      if (end == std::string::npos) end = line.size();
      word = line.substr(i + 1, end - i - 1);
      i = end == line.size() ? end : end + 1;
    } else {
      while (i < line.size() && !blank(line[i])) word += line[i++];
    }
    // An empty pair of quotes gives an empty word: it can serve as a value, but is skipped where
    // an input is expected.
    words.push_back(std::move(word));
  }
  return words;
}

OptionsEnd read_options(Run& run, const std::vector<std::string>& args) {
  if (args.empty() || (args.size() == 1 && args[0].rfind("-lang", 0) == 0)) return OptionsEnd::kUsage;
  // Done before the walk and over all words, so the last -lang wins wherever it stands.
  for (const std::string& a : args) {
    if (a == "-lang=a") run.settings.message_file.clear(), run.settings.japanese = false;
    if (a == "-lang=s") run.settings.message_file = "tavr_s.msg", run.settings.japanese = true;
  }
  Reader reader{run};
  reader.arguments(args);
  if (reader.stop) return OptionsEnd::kExitZero;
  Settings& s = run.settings;
  // Runs after the whole walk, since class flags can come in any order; a name left in place would
  // still be in force beside the classes.
  if (s.all || s.statics || s.externals || s.interrupts || s.list) s.function.clear();
  return OptionsEnd::kGoOn;
}

}  // namespace tavro
