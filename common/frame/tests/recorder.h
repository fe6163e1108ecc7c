// A test option table covering every kind, and handlers that record what
// the analyser hands them as short texts ("pl=19", "src:a.asm", "E3:-pl 19").
#pragma once

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/frame/analyser.h"
#include "tests/scoped_env.h"
#include "tests/scratch.h"

namespace cap_test {

using cap::Item;
using cap::Kind;

inline std::string describe(const Item& it) {
  const std::string name = it.row() ? it.row()->name : "";
  switch (it.kind()) {
    case Kind::Text:
      return "src:" + it.text().value_or("?");
    case Kind::Switch:
    case Kind::CancelFiles:
    case Kind::CancelDefault:
      return name;
    case Kind::Number:
    case Kind::OptNumber:
      return name + "=" + std::to_string(it.number());
    case Kind::Keyword:
    case Kind::OptKeyword:
      return name + "=" + std::to_string(it.keyword());
    case Kind::Name:
    case Kind::String:
    case Kind::OptString:
      return name + ":" + it.text().value_or("<none>");
    case Kind::List: {
      std::string s = name + ":";
      for (size_t i = 0; i < it.list().size(); ++i) s += (i ? "|" : "") + it.list()[i];
      return s;
    }
    case Kind::Define:
      return name + ":" + it.define_name() + (it.define_value() ? "=" + *it.define_value() : "");
    case Kind::OptionFile:
      return "f:" + it.text().value_or("?") + "@" + std::to_string(it.level());
    case Kind::DefaultFile:
      return "default:" + it.text().value_or("?") + "@" + std::to_string(it.level());
    default:
      return "?";
  }
}

// The run the handlers are handed: what they were given, in order, and a
// value table for the common handlers.
struct Log : cap::ValueContext {
  std::vector<std::string> events;
  std::vector<cap::Value> values = std::vector<cap::Value>(20);
  std::vector<cap::Define> defines;
  std::vector<cap::OptionFileRecord> files;
  std::string text() const {
    std::string s;
    for (size_t i = 0; i < events.size(); ++i) s += (i ? " | " : "") + events[i];
    return s;
  }
  std::span<cap::Value> option_values() override { return values; }
  std::vector<cap::Define>& define_list() override { return defines; }
  std::vector<cap::OptionFileRecord>& option_file_list() override { return files; }
  void out_of_memory(cap::Store) override { events.push_back("out of memory"); }
};

inline Log& log_of(cap::Context& ctx) { return static_cast<Log&>(ctx); }
inline void record(const Item& it, cap::Context& ctx) { log_of(ctx).events.push_back(describe(it)); }
inline void record_error(int error, const std::string& detail, cap::Context& ctx) {
  std::string event = "E";
  event += std::to_string(error);
  event += ':';
  event += detail;
  log_of(ctx).events.push_back(std::move(event));
}
inline void record_no_args(cap::Context& ctx) { log_of(ctx).events.push_back("no-args"); }

inline constexpr cap::NumberRule kPageRules[] = {cap::NumberRule::exactly(0), cap::NumberRule::range(20, 255),
                                                 cap::NumberRule::end()};
inline constexpr cap::NumberRule kLevelRules[] = {cap::NumberRule::range(0, 3), cap::NumberRule::end(2)};
inline constexpr cap::KeywordRule kOnOff[] = {{"ON", 1}, {"OFF", 0}, {nullptr, 0}};
inline constexpr cap::KeywordRule kExpansion[] = {{"ON", 1}, {"OFF", 0}, {"OBJ", 2}, {nullptr, 7}};
inline constexpr cap::KeywordRule kCode[] = {{"ASCII", 0}, {"SJIS", 1}, {"EUC", 2}, {nullptr, 0}};

constexpr cap::Row row(const char* name, Kind kind, uint8_t id, const cap::NumberRule* numbers = nullptr,
                       const cap::KeywordRule* keywords = nullptr, uint8_t immediate = 0,
                       cap::Handler handler = record) {
  return cap::Row{name, immediate, kind, id, cap::kShowOrdinary, 0, numbers, keywords, handler,
                  nullptr, nullptr, nullptr};
}

inline constexpr cap::Row kTable[] = {
    {"", 0, Kind::Usage, 0, cap::kShowOrdinary, 0, nullptr, nullptr, nullptr, "t [-option ...] file",
     nullptr, nullptr},
    row("l", Kind::Switch, 1),
    row("lf", Kind::String, 2),
    row("lfn", Kind::Keyword, 3, nullptr, kOnOff),
    row("pl", Kind::Number, 4, kPageRules),
    row("w", Kind::OptNumber, 5, kLevelRules),
    row("lexp", Kind::OptKeyword, 6, nullptr, kExpansion),
    row("name", Kind::Name, 7),
    row("o", Kind::OptString, 8),
    row("I", Kind::List, 9),
    row("D", Kind::Define, 10),
    row("f", Kind::OptionFile, 11),
    row("Xf", Kind::CancelFiles, 12),
    row("x", Kind::CancelDefault, 13),
    row("e", Kind::Keyword, 14, nullptr, kCode, 1),
    row("q", Kind::Switch, 15, nullptr, nullptr, 0, nullptr),
    row("n", Kind::Number, 16),
    {nullptr, 0, Kind::Text, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// The analyser's option files with ";" comments too.
inline constexpr frame::CommandLinePolicy kSemicolonComments = [] {
  frame::CommandLinePolicy policy = frame::kAnalyserCommandLine;
  policy.words.comment = ';';
  return policy;
}();

inline cap::Config config(Log& log) {
  cap::Config c;
  c.table = kTable;
  c.on_source = record;
  c.on_no_args = record_no_args;
  c.on_error = record_error;
  c.command_line = &kSemicolonComments;
  c.suffix = ".opt";
  c.context = &log;
  return c;
}

inline std::vector<std::string> command(std::vector<std::string> words) {
  words.insert(words.begin(), "prog");
  return words;
}

// A scratch directory per test, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    path_ = m513_test::short_dir("m513_options_").string() + "/";
  }
  ~TempDir() {
    if (path_.empty()) return;
    if (DIR* d = opendir(path_.c_str())) {
      while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name != "." && name != "..") unlink((path_ + name).c_str());
      }
      closedir(d);
    }
    rmdir(path_.c_str());
  }
  std::string file(const std::string& name) const { return path_ + name; }
  const std::string& path() const { return path_; }
  void write(const std::string& name, const std::string& bytes) const {
    std::FILE* f = std::fopen(file(name).c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

 private:
  std::string path_;
};

using ScopedEnv = m513_test::ScopedEnv;

}  // namespace cap_test
