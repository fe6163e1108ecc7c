/*
 * Reads the two lists that sort the torture programs into those to run and those left out, and
 * checks them against the program files themselves. read_lists gathers names and format problems;
 * check_lists then reads the named programs, weighs their directives and looks for the construct a
 * skip reason claims; unlisted_programs finds .c files named in neither list. Problems are
 * collected as text rather than stopping the work, so one pass can report many.
 */
#include "toolchain/cc/runtime/tests/torture/torture_lists.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/textfile.h"

namespace torture {
namespace {

std::string trim(const std::string& s) {
  // The carriage return counts as blank, so a list with CRLF line ends reads the same.
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // Blank lines are kept, so that the line numbers counted by read_lists stay right; a final
  // newline adds no empty line.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace

Lists read_lists(const std::string& run_path, const std::string& skip_path) {
  Lists lists;
  // Shared by both files, so a name in the run list and again in the skip list is reported as
  // named twice, and then left out of skip.
  std::set<std::string> seen;
  std::string text;
  if (!plat::read_text_file(run_path, text)) {
    lists.problems.push_back(run_path + ": cannot be read");
  } else {
    int n = 0;
    for (const std::string& raw : lines_of(text)) {
      ++n;
      std::string line = trim(raw);
      if (line.empty() || line[0] == '#') continue;
      if (!seen.insert(line).second) lists.problems.push_back(run_path + ":" + std::to_string(n) + ": " + line + " named twice");
      lists.run.push_back(line);
    }
  }
  if (!plat::read_text_file(skip_path, text)) {
    lists.problems.push_back(skip_path + ": cannot be read");
    return lists;
  }
  int n = 0;
  for (const std::string& raw : lines_of(text)) {
    ++n;
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    // Splits at the first colon, so a reason may contain more of them.
    size_t colon = line.find(':');
    std::string where = skip_path + ":" + std::to_string(n) + ": ";
    if (colon == std::string::npos) {
      lists.problems.push_back(where + "no reason (NAME: REASON)");
      continue;
    }
    std::string name = trim(line.substr(0, colon));
    std::string reason = trim(line.substr(colon + 1));
    if (!seen.insert(name).second) {
      lists.problems.push_back(where + name + " named twice");
      continue;
    }
    lists.skip[name] = reason;
  }
  return lists;
}

bool read_program(const std::string& dir, const std::string& name, std::string& text) {
  if (!plat::read_text_file(dir + "/" + name, text)) return false;
  std::set<std::string> seen = {name};
  // Included text is appended to the text being searched, so the same loop finds its own includes
  // in turn; at stays valid as nothing before it moves. seen ends the loop for files that include
  // each other.
  for (size_t at = 0; (at = text.find("#include", at)) != std::string::npos;) {
    at += 8;
    size_t open = text.find_first_not_of(" \t", at);
    if (open == std::string::npos || text[open] != '"') continue;
    size_t close = text.find('"', open + 1);
    if (close == std::string::npos) break;
    std::string included = text.substr(open + 1, close - open - 1);
    std::string more;
    // An included name with a slash, one taken already or one that cannot be read is passed over
    // without an error.
    if (included.find('/') == std::string::npos && seen.insert(included).second &&
        plat::read_text_file(dir + "/" + included, more)) {
      text += "\n" + more;
    }
  }
  return true;
}

std::vector<std::string> programs_in(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  // With ec a directory that cannot be opened gives an empty list instead of an exception.
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    if (e.is_regular_file() && e.path().extension() == ".c") out.push_back(e.path().filename().string());
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> check_lists(const Lists& lists, const std::string& dir, const Target& target) {
  std::vector<std::string> problems = lists.problems;
  // The directives are the program's own; the constructs those of every
  // file it includes as well.
  auto source_of = [&](const std::string& name, std::string& text) {
    if (plat::read_text_file(dir + "/" + name, text)) return true;
    problems.push_back(name + ": not in the package");
    return false;
  };
  std::string text;
  for (const std::string& name : lists.run) {
    if (!source_of(name, text)) continue;
    DgPlan plan = plan_directives(text, target);
    if (!plan.skip.empty()) problems.push_back(name + ": run, but its directives keep it out (" + plan.skip + ")");
  }
  for (const auto& [name, words] : lists.skip) {
    Reason reason;
    if (!reason_from_text(words, reason)) {
      problems.push_back(name + ": \"" + words + "\" is not a reason to leave a program out");
      continue;
    }
    if (!source_of(name, text)) continue;
    DgPlan plan = plan_directives(text, target);
    if (!plan.skip.empty()) {
      problems.push_back(name + ": its directives keep it out already (" + plan.skip + "); it belongs in neither list");
    }
    // Has to run after plan_directives, since it replaces text with the program plus its includes.
    read_program(dir, name, text);
    std::vector<Finding> found = find_constructs(text);
    // The stated reason need not be the leading one; a finding of that kind anywhere is enough.
    bool shown = std::any_of(found.begin(), found.end(), [&](const Finding& f) { return f.reason == reason; });
    if (!shown) problems.push_back(name + ": left out for " + words + ", which it does not show");
  }
  return problems;
}

std::vector<std::string> unlisted_programs(const Lists& lists, const std::string& dir) {
  std::set<std::string> named(lists.run.begin(), lists.run.end());
  for (const auto& [name, reason] : lists.skip) named.insert(name);
  std::vector<std::string> out;
  for (const std::string& p : programs_in(dir)) {
    if (named.count(p) == 0) out.push_back(p);
  }
  return out;
}

}  // namespace torture
