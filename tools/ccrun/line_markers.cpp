/*
 * Turns cpp's line markers into the form ccores reads, and lists the files such markers name.
 * rewrite_line_markers walks the text line by line and hands each line that starts with '#' to
 * rewrite_marker, whose answer is a new marker, the unchanged line, or an empty string to drop it.
 * marked_files expects text that has already been through this, as it undoes no escapes.
 */
#include "tools/ccrun/line_markers.h"

#include <functional>
#include <set>

namespace ccrun {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The marker line rewritten, or "" to drop it; the line itself (as it
// stands) when it is no marker cpp writes.
std::string rewrite_marker(std::string_view line) {
  size_t i = 1;  // after '#'
  while (i < line.size() && line[i] == ' ') ++i;
  const size_t digits = i;
  while (i < line.size() && is_digit(line[i])) ++i;
  if (i == digits || i >= line.size() || line[i] != ' ' || i + 1 >= line.size() || line[i + 1] != '"')
    return std::string(line);
  const std::string_view number = line.substr(digits, i - digits);
  i += 2;
  std::string name;
  bool closed = false;
  while (i < line.size()) {
    char c = line[i++];
    if (c == '"') {
      closed = true;
      break;
    }
    if (c != '\\' || i >= line.size()) {
      name += c;
      continue;
    }
    c = line[i++];
    if (c >= '0' && c <= '7') {
      int value = c - '0';
      // At most three octal digits make one byte: \303 runs through 3 and 24 to 195.
      for (int k = 0; k < 2 && i < line.size() && line[i] >= '0' && line[i] <= '7'; ++k) value = value * 8 + (line[i++] - '0');
      name += static_cast<char>(value);
    } else {
      name += c;
    }
  }
  if (!closed) return std::string(line);
  if (name == "<built-in>" || name == "<command-line>") return "";
  // The first flag, when it is an entry into (1) or a return to (2) a file.
  char flag = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  // A longer number is no flag: `1 3` gives 1, while `3 4` gives none.
  if (i < line.size() && (line[i] == '1' || line[i] == '2') && (i + 1 == line.size() || line[i + 1] == ' '))
    flag = line[i];
  std::string out = "# ";
  out += number;
  out += " \"";
  out += name;
  out += '"';
  if (flag) {
    out += ' ';
    out += flag;
  }
  return out;
}

}  // namespace

std::string rewrite_line_markers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    const bool ended = end != std::string_view::npos;
    if (!ended) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line[0] == '#') {
      const std::string marker = rewrite_marker(line);
      // The newline goes with the line. An empty answer can only mean a dropped marker, since line
      // is not empty here.
      if (marker.empty()) continue;
      out += marker;
    } else {
      out += line;
    }
    // A last line without a newline gets none.
    if (ended) out += '\n';
  }
  return out;
}

std::vector<std::string> marked_files(std::string_view text) {
  std::vector<std::string> files;
  std::set<std::string, std::less<>> seen;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (line.empty() || line[0] != '#') continue;
    size_t i = 1;
    while (i < line.size() && line[i] == ' ') ++i;
    const size_t digits = i;
    while (i < line.size() && is_digit(line[i])) ++i;
    if (i == digits || line.substr(i, 2) != " \"") continue;
    const size_t close = line.find('"', i + 2);
    if (close == std::string_view::npos || close == i + 2) continue;
    const std::string_view name = line.substr(i + 2, close - i - 2);
    // The set only filters repeats; the vector keeps the order of first appearance.
    if (seen.insert(std::string(name)).second) files.emplace_back(name);
  }
  return files;
}

}  // namespace ccrun
