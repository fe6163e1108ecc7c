/*
 * Splits filters and name fields into parts and makes a typed name whole. chosen_path joins the
 * folder first, then passes the result to with_default_extension, which looks at the last path
 * part alone. The functions keep no state, and '/' is the one path separator they know.
 */
#include "common/ui/model/file_chooser.h"

#include <cctype>

namespace ui {

std::vector<FilterEntry> parse_filter(std::string_view filter) {
  std::vector<std::string_view> parts;
  while (!filter.empty()) {
    const size_t bar = filter.find('|');
    parts.push_back(filter.substr(0, bar));
    if (bar == std::string_view::npos) break;
    filter.remove_prefix(bar + 1);
  }
  std::vector<FilterEntry> out;
  // Parts pair up as name and patterns: "C|*.c;*.h|" gives one entry with two patterns. An empty
  // name ends the list, dropping whatever follows.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty()) break;
    FilterEntry e{std::string(parts[i]), {}};
    std::string_view p = parts[i + 1];
    while (!p.empty()) {
      const size_t semi = p.find(';');
      std::string one(p.substr(0, semi));
      while (!one.empty() && one.front() == ' ') one.erase(0, 1);
      if (!one.empty()) e.patterns.push_back(std::move(one));
      if (semi == std::string_view::npos) break;
      p.remove_prefix(semi + 1);
    }
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<std::string> either_case(const std::string& pattern) {
  // Only "*.ext" with a plain extension has a second case to offer.
  if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0 || pattern == "*.*") return {pattern};
  std::string lower = pattern, upper = pattern;
  for (size_t i = 2; i < pattern.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(pattern[i]);
    // A further wildcard or a bracket, as in "*.c?", returns the pattern alone and unchanged.
    if (c == '*' || c == '?' || c == '[') return {pattern};
    lower[i] = static_cast<char>(std::tolower(c));
    upper[i] = static_cast<char>(std::toupper(c));
  }
  // An extension without letters, such as "*.001", would otherwise be listed twice.
  if (lower == upper) return {pattern};
  return {lower, upper};
}

std::string with_default_extension(const std::string& name, const std::string& extension) {
  if (extension.empty() || name.empty()) return name;
  const size_t slash = name.find_last_of('/');
  const size_t dot = name.find_last_of('.');
  // A dot counts only after the last slash: "/a.b/c" gains the extension, while "/a/c.x" and a
  // name ending in a dot stay as they are.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return name;
  if (name.back() == '/') return name;
  return name + "." + extension;
}

std::string chosen_path(const std::string& typed, const std::string& directory, const std::string& extension) {
  if (typed.empty()) return {};
  std::string path = typed;
  if (path.front() != '/' && !directory.empty())
    path = directory.back() == '/' ? directory + typed : directory + "/" + typed;
  return with_default_extension(path, extension);
}

std::vector<std::string> split_file_names(std::string_view typed) {
  std::vector<std::string> out;
  if (typed.find('"') == std::string_view::npos) {
    if (!typed.empty()) out.emplace_back(typed);
    return out;
  }
  for (size_t open = typed.find('"'); open != std::string_view::npos;) {
    const size_t close = typed.find('"', open + 1);
    // An unclosed last quote takes the rest of the text, and text between quoted names is ignored.
    const std::string_view name = typed.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
    if (!name.empty()) out.emplace_back(name);
    if (close == std::string_view::npos) break;
    open = typed.find('"', close + 1);
  }
  return out;
}

std::string with_argument(const std::string& text, const std::string& argument) {
  std::string out = text;
  // The first %1 alone is replaced and the result is not searched again, so a path that itself
  // contains %1 goes in unchanged.
  if (const size_t at = out.find("%1"); at != std::string::npos) out.replace(at, 2, argument);
  return out;
}

}  // namespace ui
