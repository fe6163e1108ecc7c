#include "tools/e2e/listing.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

namespace e2e {
namespace {

bool is_hex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

std::optional<uint32_t> hex_value(std::string_view s) {
  if (s.empty() || s.size() > 8 || !std::all_of(s.begin(), s.end(), is_hex)) return std::nullopt;
  return static_cast<uint32_t>(std::stoul(std::string(s), nullptr, 16));
}

// The source line in "(   12)" (after a file number, if any) that stands
// under the SLINE title.
std::optional<int> source_line(std::string_view line, size_t column) {
  const size_t from = column >= 3 ? column - 3 : 0;
  if (from >= line.size()) return std::nullopt;
  const size_t open = line.find('(', from);
  if (open == std::string_view::npos || open > column + 1) return std::nullopt;
  const size_t close = line.find(')', open);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view inner = line.substr(open + 1, close - open - 1);
  const size_t b = inner.find_first_not_of(' ');
  if (b == std::string_view::npos) return std::nullopt;
  const std::string_view digits = inner.substr(b);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  return std::stoi(std::string(digits));
}

}  // namespace

Listing read_listing(const std::string& text) {
  Listing out;
  bool in_source = false;
  size_t line_column = std::string_view::npos;
  std::string file;
  std::string section;
  // The source line whose listed lines come in a row, and whether they
  // have shown a location yet.
  std::optional<std::pair<std::string, int>> group;
  bool group_placed = false;
  size_t order = 0;

  size_t b = 0;
  while (b < text.size()) {
    size_t e = text.find('\n', b);
    if (e == std::string::npos) e = text.size();
    std::string_view line(text.data() + b, e - b);
    b = e + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    // A page of the source part has its column titles under the page
    // title (which .TITLE and .HEADING replace, so it tells nothing).
    if (line.size() >= 20 && line.find_first_not_of('_') == std::string_view::npos) {
      in_source = false;
      continue;
    }
    if (line.substr(0, 6) == "SN LOC") {
      in_source = true;
      line_column = line.find("SLINE");
      out.has_line_column = out.has_line_column || line_column != std::string_view::npos;
      continue;
    }
    if (!in_source) continue;
    if (line.substr(0, 3) == "***") continue;
    if (!line.empty() && line[0] == '<') {
      const size_t close = line.find("> ");
      if (close != std::string_view::npos) file = line.substr(1, close - 1);
      group.reset();
      continue;
    }
    if (line_column == std::string_view::npos) continue;

    // SN, then the location (a bit location as BYTE:BIT), then the object.
    std::optional<uint32_t> loc;
    size_t obj_from = 10;
    if (line.size() > 3 && is_hex(line[3])) {
      const size_t end = std::min(line.find(' ', 3), line.size());
      const std::string_view token = line.substr(3, end - 3);
      loc = hex_value(token.substr(0, token.find(':')));
      obj_from = end + 1;
    }
    std::string_view obj = obj_from < line.size() ? line.substr(obj_from) : std::string_view();
    obj = obj.substr(0, std::min(obj.size(), line_column > obj_from + 3 ? line_column - 3 - obj_from : 0));

    // A line without a source line continues the statement above: its
    // object goes on, or its expansion shows where it starts (a
    // pseudo-branch or a macro call lists its own line without one).
    const std::optional<int> source = source_line(line, line_column);
    if (!source) {
      if (group && !group_placed && loc) {
        out.placements.push_back(Placement{group->first, group->second, section, *loc, order++});
        group_placed = true;
      }
      continue;
    }
    const std::pair<std::string, int> key{file, *source};
    if (group != key) {
      group = key;
      group_placed = false;
    }
    // A section's first line names it between dashes.
    if (obj.substr(0, 2) == "--") {
      const size_t open = obj.find('<');
      if (open != std::string_view::npos) {
        const size_t close = obj.find('>', open);
        section = obj.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
      }
    }
    if (!loc || group_placed) continue;
    // An alignment or skip shows where it ends and, after a dash, where it
    // starts.
    uint32_t start = *loc;
    if (obj.substr(0, 2) == "- ") {
      const std::string_view from = obj.substr(2, obj.find(' ', 2) - 2);
      if (const std::optional<uint32_t> v = hex_value(from)) start = *v;
    }
    out.placements.push_back(Placement{file, *source, section, start, order++});
    group_placed = true;
  }
  return out;
}

}  // namespace e2e
