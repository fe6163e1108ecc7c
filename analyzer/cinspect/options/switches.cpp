/*
 * Builds the argument words, macro names and environment entries of a tool run from a family's
 * settings, and cuts the tool's output into pieces for display. The functions keep no state
 * between calls; the ones that look at the disk do so through PathExists. series_word supplies the
 * family part of the compiler macro, the library folder and the message file names, and its empty
 * result marks a family without them. Texts that may hold Shift-JIS are walked from their start,
 * since a trail byte can have the value of a backslash.
 */
#include "analyzer/cinspect/options/switches.h"

#include <sys/stat.h>

#include <array>
#include <unordered_set>

namespace cinspect {

namespace {

struct SeriesMacro {
  const char* series;
  const char* macro;
};
// Compared as whole names, so "RQN16" does not catch "RQN16LX" and the order of the rows is free.
constexpr std::array<SeriesMacro, 7> kSeriesMacros = {{
    {"RQN8L", "__CPU_8L__"},
    {"RQN8FX", "__CPU_8FX__"},
    {"RQN16", "__CPU_16L__"},
    {"RQN16H", "__CPU_16L__"},
    {"RQN16L", "__CPU_16L__"},
    {"RQN16F", "__CPU_16F__"},
    {"RQN16LX", "__CPU_16LX__"},
}};
constexpr SeriesMacro kSeries16FX = {"RQN16FX", "__CPU_16FX__"};

// The message files of a family under lib/SERIES: the preprocessor's and
// the compiler's, English (a) and Japanese (s).
std::string message_file(std::string_view folder, int family, bool preprocessor, bool english) {
  // For folder "/t", 513 and English this gives "/t/lib/513/qcc513p_a.msg" for the preprocessor
  // and "/t/lib/513/qcc513_a.msg" for the compiler.
  const std::string s = series_word(family);
  return std::string(folder) + "/lib/" + s + "/qcc" + s + (preprocessor ? "p_" : "_") + (english ? "a" : "s") + ".msg";
}

// The bytes 0xA0 to 0xDF between the two ranges are no lead bytes: the half-width katakana there
// are single-byte characters.
bool is_sjis_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

// The result is never null, so callers may append it or test its first character directly.
const char* series_word(int family) {
  switch (family) {
    case FAMILY_742:
    case FAMILY_ANSI32: return "742";
    case FAMILY_513: return "513";
    case FAMILY_318: return "318";
    default: return "";
  }
}

std::string CompilerNameMacro(int family) { return std::string("__COMPILER_QCC") + series_word(family) + "__"; }

std::string CpuTypeMacro(std::string_view cpu_type) { return "__CPU_" + std::string(cpu_type) + "__"; }

// An index outside the list falls back to the first series. A series that no table row names makes
// its own macro: "QT" gives "__CPU_QT__".
std::optional<std::string> ChipSeriesMacro(const CPreproSettings& record) {
  if (record.SeriesList.empty()) return std::nullopt;
  const int i = record.SeriesIndex >= 0 && record.SeriesIndex < static_cast<int>(record.SeriesList.size())
                    ? record.SeriesIndex
                    : 0;
  const std::string& item = record.SeriesList[static_cast<size_t>(i)];
  for (const SeriesMacro& m : kSeriesMacros)
    if (item == m.series) return std::string(m.macro);
  if (item == kSeries16FX.series) return std::string(kSeries16FX.macro);
  return "__CPU_" + item + "__";
}

std::string SetCpuMacro(int family, std::string_view series) {
  // Unlike ChipSeriesMacro, an unknown series makes no macro of its own here but falls to the
  // family's default.
  if (family == FAMILY_513) {
    if (series == "RQN16F") return "__CPU_16F__";
    if (series == "RQN16LX") return "__CPU_16LX__";
    if (series == "RQN16FX") return "__CPU_16FX__";
    return "__CPU_16L__";
  }
  if (family == FAMILY_318) return series == "RQN8FX" ? "__CPU_8FX__" : "__CPU_8L__";
  return "__CPU_QT__";
}

std::string without_final_separator(std::string_view folder) {
  std::string f(folder);
  // Only one separator goes, so "/t//" becomes "/t/". The backslash test must respect Shift-JIS,
  // or half of a two-byte character would be cut off.
  if (f.size() > 1 && (f.back() == '/' || EndsWithBackslash(f))) f.pop_back();
  return f;
}

bool EndsWithBackslash(std::string_view text) {
  bool last_is_backslash = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The pair 0x83 0x5C is stepped over as one character, so its second byte does not count as a
    // backslash. A lead byte at the very end has no partner and is judged alone.
    if (is_sjis_lead(c) && i + 1 < text.size()) {
      ++i;
      last_is_backslash = false;
    } else {
      last_is_backslash = c == '\\';
    }
  }
  return last_is_backslash;
}

// For the bytes 0x83 0x5C 0x61, position 1 gives true and positions 0 and 2 give false. A position
// past the end gives false.
bool IsNotCharStart(std::string_view text, size_t pos) {
  for (size_t i = 0; i < text.size() && i <= pos; ++i) {
    if (is_sjis_lead(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
      if (i + 1 == pos) return true;
      ++i;
    }
  }
  return false;
}

bool PathExists(const std::string& path, bool* is_folder) {
  struct stat st {};
  // An empty path is answered without a stat call, and a missing path also sets *is_folder to
  // false.
  const bool exists = !path.empty() && ::stat(path.c_str(), &st) == 0;
  if (is_folder != nullptr) *is_folder = exists && S_ISDIR(st.st_mode);
  return exists;
}

// The path is written to out even when the result is false. An unknown family leaves the series
// folder out: "/t/lib/include".
bool GetCompilerLibDir(std::string& out, std::string_view tool_root, int family) {
  out = without_final_separator(tool_root);
  // The root already ends with its separator; adding another would give "//lib".
  if (out != "/") out += '/';
  out += "lib/";
  if (*series_word(family) != '\0') out += std::string(series_word(family)) + "/";
  out += "include";
  bool folder = false;
  return PathExists(out, &folder) && folder;
}

// The user's folders stand before the last one, so a header found there wins over one of the same
// name in the last folder.
std::vector<std::string> BuildIncludeSwitches(const CPreproSettings& record, std::string_view last_folder) {
  std::vector<std::string> words;
  words.reserve(record.IncludeList.size() + 1);
  for (const std::string& folder : record.IncludeList) words.push_back("-I" + without_final_separator(folder));
  words.push_back("-I" + std::string(last_folder));
  return words;
}

std::vector<std::string> BuildMacroSwitches(const CPreproSettings& record, bool no_predef_cpu) {
  std::vector<std::string> words;
  for (const std::string& m : record.PredefinedMacros) words.push_back("-D" + m);
  for (const std::string& m : record.MacroList) words.push_back("-D" + m);
  if (no_predef_cpu) words.emplace_back("-nopredefcpu");
  return words;
}

std::vector<std::string> BuildMessageFileSwitch(std::string_view folder, int family, bool english,
                                                MessageSwitchForm form) {
  std::vector<std::string> words;
  // Without a series word there is no message folder to look in, so no switch is made.
  if (*series_word(family) == '\0') return words;
  const std::string base = without_final_separator(folder);
  const bool driver = form == MessageSwitchForm::kCompilerDriver;
  const std::string pre = message_file(base, family, true, english);
  const std::string main = message_file(base, family, false, english);
  if (PathExists(pre)) words.push_back((driver ? "-Tp,-msg=" : "-Wp,-msg=") + pre);
  if (PathExists(main)) words.push_back((driver ? "-Tc,-zfe=Mb" : "-W0,-zfe=Mb") + main);
  return words;
}

// Quotes inside the word are not escaped: the result is for reading, not for splitting into words
// again.
std::string shown_word(std::string_view word) {
  if (word.find_first_of(" \t") == std::string_view::npos) return std::string(word);
  std::string quoted;
  quoted.reserve(word.size() + 2);
  quoted += '"';
  quoted.append(word);
  quoted += '"';
  return quoted;
}

std::string shown_command(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) {
    if (!text.empty()) text += ' ';
    text += shown_word(w);
  }
  return text;
}

// An entry without '=' is its own name. The view points into the entry, which must outlive it.
std::string_view entry_name(std::string_view entry) { return entry.substr(0, entry.find('=')); }

namespace {
// Only a to z change, independent of the locale.
std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}
}  // namespace

// Names are compared without regard to case, so a user's "PATH=y" removes a prepared "Path=x".
// Empty entries are dropped from both lists.
std::vector<std::string> BuildEnvironmentBlock(const std::vector<std::string>& entries,
                                               const std::vector<std::string>& user_entries) {
  std::unordered_set<std::string> user_names;
  for (const std::string& e : user_entries) user_names.insert(upper(entry_name(e)));
  std::vector<std::string> block;
  block.reserve(entries.size() + user_entries.size());
  for (const std::string& e : entries) {
    if (e.empty()) continue;
    const std::string name = upper(entry_name(e));
    // The exception keeps the prepared LUMTRA even when the user names it too; the loop below
    // drops the user's, so the two conditions belong together.
    if (name != "LUMTRA" && user_names.count(name) != 0) continue;
    block.push_back(e);
  }
  for (const std::string& e : user_entries)
    if (!e.empty() && upper(entry_name(e)) != "LUMTRA") block.push_back(e);
  return block;
}

// Here names are compared exactly, unlike in BuildEnvironmentBlock: "Path" in the block leaves the
// process's "PATH" standing.
std::vector<std::string> child_environment_with(const std::vector<std::string>& block,
                                                const std::vector<std::string>& process_environment) {
  std::unordered_set<std::string> names;
  for (const std::string& e : block) names.insert(std::string(entry_name(e)));
  std::vector<std::string> env;
  env.reserve(process_environment.size() + block.size());
  for (const std::string& e : process_environment)
    if (names.count(std::string(entry_name(e))) == 0) env.push_back(e);
  env.insert(env.end(), block.begin(), block.end());
  return env;
}

// Walks the text in two states. Outside a diagnostic, line ends do not split; text gathers until
// the next "***", the length limit or the end. Inside one, the piece ends after the ')' once ": "
// is met, or at the line end when there is none.
std::vector<std::string> SplitMessageLines(std::string_view text, bool* in_message) {
  std::vector<std::string> lines;
  std::string line;
  bool message = false;
  auto at_stars = [&](size_t i) { return text.size() - i >= 3 && text.compare(i, 3, "***") == 0; };
  auto end_line = [&] {
    lines.push_back(std::move(line));
    line.clear();
  };
  size_t i = 0;
  // An unfinished rest comes back at the front of the next text, so one that begins with the stars
  // is taken up as a diagnostic again.
  if (at_stars(0)) {
    line = "***";
    message = true;
    i = 3;
  }
  while (i < text.size()) {
    const char c = text[i];
    if (!message && at_stars(i)) {
      if (!line.empty()) end_line();
      line = "***";
      message = true;
      i += 3;
      continue;
    }
    if (message && c == ':' && i + 1 < text.size() && text[i + 1] == ' ') {
      // Take "*** a.c(12) E1: bad": at the ':' i is 14, the line has 14 bytes and the ')' is at
      // 10. i goes back by 3 to 11, the line is cut to "*** a.c(12)", and the next piece starts
      // with " E1: bad".
      const size_t close = line.rfind(')');
      if (close != std::string::npos && close >= 3) {
        // The line ends with the ')'; what was copied after it is walked
        // again as the start of the next line.
        i -= line.size() - close - 1;
        line.resize(close + 1);
        end_line();
        message = false;
        continue;
      }
      line += ": ";
      i += 2;
      continue;
    }
    // A full line is handed on before the next byte is added; the diagnostic state carries over
    // the cut.
    if (line.size() >= kMessageLineMax) end_line();
    line += c;
    ++i;
    if (message && c == '\n') {
      end_line();
      message = false;
    }
  }
  // Pushed even when empty, so the result has at least one entry and the caller can always take
  // the last as the rest.
  lines.push_back(std::move(line));
  if (in_message != nullptr) *in_message = message;
  return lines;
}

}  // namespace cinspect
