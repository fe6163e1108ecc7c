#include "options.h"

#include <cstdio>
#include <fstream>

namespace tavro {

namespace {

// Option files naming option files: a chain this deep is taken for a loop.
constexpr int kOptionFileDepth = 8;

enum class Arg { kNone, kOne, kTwo };

struct OptionRow {
  const char* name;
  Arg arg;
  void (*apply)(Settings&, const std::string&, const std::string&);
};

void clear_classes(Settings& s) { s.all = s.statics = s.externals = s.interrupts = s.list = false; }

inline constexpr OptionRow kOptions[] = {
    {"func", Arg::kOne, [](Settings& s, const std::string& v, const std::string&) { s.function = v; clear_classes(s); }},
    {"all", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { clear_classes(s); s.all = true; }},
    {"stc", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.statics = true; }},
    {"ext", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.externals = true; }},
    {"int", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.interrupts = true; }},
    {"short", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.format = Format::kShort; }},
    {"long", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.format = Format::kLong; }},
    {"line", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.format = Format::kLine; }},
    {"info", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.format = Format::kInfo; }},
    {"list", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.list = true; }},
    {"o", Arg::kOne, [](Settings& s, const std::string& v, const std::string&) { s.output = v; s.output_given = true; }},
    {"V", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.version = true; }},
    {"cpu", Arg::kOne, [](Settings& s, const std::string& v, const std::string&) { s.cpu = v; s.cpu_given = true; }},
    {"model", Arg::kOne, [](Settings& s, const std::string& v, const std::string&) { s.model = v; s.model_given = true; }},
    {"ramconst", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.ramconst = true; }},
    {"rp", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.register_passing = true; }},
    {"lumtra", Arg::kOne, [](Settings& s, const std::string& v, const std::string&) { s.tool_root = v; s.tool_root_given = true; }},
    {"maxroute", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.max_route = true; }},
    {"maxfunc", Arg::kTwo, [](Settings& s, const std::string& v, const std::string& w) {
       s.max_function = v;
       s.max_function_file = w;
       s.max_function_given = true;
     }},
    {"mli", Arg::kNone, [](Settings& s, const std::string&, const std::string&) {
       s.merged = true;
       s.format = Format::kInfo;
       clear_classes(s);
       s.externals = true;
     }},
    {"fileinf", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.file_in_messages = true; }},
    {"inf1", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.level = MessageLevel::kNoWarnings; }},
    {"inf0", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.level = MessageLevel::kNothing; }},
    {"va", Arg::kNone, [](Settings& s, const std::string&, const std::string&) { s.verbose = true; }},
    {"cc", Arg::kOne, [](Settings& s, const std::string& v, const std::string&) { s.cc = v; s.cc_given = true; }},
};

struct Reader {
  Run& run;
  int depth = 0;
  bool stop = false;

  void option_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in || depth >= kOptionFileDepth) {
      run.warnings.add(1001, path);
      return;
    }
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line[0] == '#') continue;
      for (std::string& word : option_file_words(line)) words.push_back(std::move(word));
    }
    ++depth;
    arguments(words);
    --depth;
  }

  void arguments(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size() && !stop; ++i) {
      const std::string& a = args[i];
      if (a.empty() || a[0] != '-') {
        if (!a.empty()) run.settings.inputs.push_back(a);
        continue;
      }
      if (a == "-") continue;
      const std::string name = a.substr(1);
      if (name == "lang=a" || name == "lang=s") continue;
      if (name == "f") {
        if (i + 1 >= args.size()) {
          run.warnings.add(1003, a);
          continue;
        }
        option_file(args[++i]);
        continue;
      }
      if (name.size() > 1 && name[0] == 'L') {
        run.settings.library_letter = name.substr(1);
        continue;
      }
      const OptionRow* row = nullptr;
      for (const OptionRow& r : kOptions)
        if (name == r.name) row = &r;
      if (!row) {
        run.warnings.add(1002, a);
        continue;
      }
      if (row->name == std::string_view("cc") && !run.settings.verbose) {
        // -cc is taken only once -va is in force; its value is still used up.
        run.warnings.add(1002, "-cc");
        if (i + 1 < args.size()) ++i;
        continue;
      }
      std::string first, second;
      if (row->arg != Arg::kNone) {
        if (i + 1 >= args.size()) {
          run.warnings.add(1003, a);
          continue;
        }
        first = args[++i];
      }
      if (row->arg == Arg::kTwo) {
        if (i + 1 >= args.size()) {
          std::printf("Not found file name\n");
          stop = true;
          return;
        }
        second = args[++i];
      }
      row->apply(run.settings, first, second);
    }
  }
};

}  // namespace

std::vector<std::string> option_file_words(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (i < line.size()) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i == line.size()) break;
    std::string word;
    if (line[i] == '"') {
      size_t end = line.find('"', i + 1);
      if (end == std::string::npos) end = line.size();
      word = line.substr(i + 1, end - i - 1);
      i = end == line.size() ? end : end + 1;
    } else {
      while (i < line.size() && !blank(line[i])) word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

OptionsEnd read_options(Run& run, const std::vector<std::string>& args) {
  if (args.empty() || (args.size() == 1 && args[0].rfind("-lang", 0) == 0)) return OptionsEnd::kUsage;
  for (const std::string& a : args) {
    if (a == "-lang=a") run.settings.message_file.clear(), run.settings.japanese = false;
    if (a == "-lang=s") run.settings.message_file = "tavr_s.msg", run.settings.japanese = true;
  }
  Reader reader{run};
  reader.arguments(args);
  if (reader.stop) return OptionsEnd::kExitZero;
  Settings& s = run.settings;
  if (s.all || s.statics || s.externals || s.interrupts || s.list) s.function.clear();
  return OptionsEnd::kGoOn;
}

}  // namespace tavro
