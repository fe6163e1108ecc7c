/*
 * Reads a saved window placement from ten comma-separated numbers and writes it back. Parsing is
 * all or nothing: one bad number, a wrong count or an empty rectangle gives nullopt. Writing puts
 * 0 in the flags' place whatever the struct holds, so parsed flags do not survive a round trip.
 */
#include "checker/cverify/model/placement.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace cverify {

std::optional<Placement> parse_placement(std::string_view text) {
  std::vector<long long> n;
  size_t i = 0;
  // Eleven numbers are enough to fail the count below, so a long damaged text is not read to its
  // end. i may equal the size: after a closing comma the empty last part is still met and refused.
  while (i <= text.size() && n.size() <= 10) {
    const size_t comma = text.find(',', i);
    std::string_view part = text.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    long long v = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
    n.push_back(v);
    if (comma == std::string_view::npos) break;
    i = comma + 1;
  }
  if (n.size() != 10) return std::nullopt;
  for (long long v : n)
    if (v < -1000000 || v > 1000000) return std::nullopt;
  // Flags and show become unsigned, so negatives are refused. A rectangle of no width or height
  // fails too: left 100 with right 100 gives nullopt.
  if (n[0] < 0 || n[1] < 0 || n[8] <= n[6] || n[9] <= n[7]) return std::nullopt;
  Placement p;
  p.flags = static_cast<unsigned>(n[0]);
  p.show = static_cast<unsigned>(n[1]);
  p.min_x = static_cast<int>(n[2]);
  p.min_y = static_cast<int>(n[3]);
  p.max_x = static_cast<int>(n[4]);
  p.max_y = static_cast<int>(n[5]);
  p.left = static_cast<int>(n[6]);
  p.top = static_cast<int>(n[7]);
  p.right = static_cast<int>(n[8]);
  p.bottom = static_cast<int>(n[9]);
  return p;
}

std::string format_placement(const Placement& p) {
  char buf[160];
  // Ten numbers of at most 11 characters, nine commas and the closing zero take 120 bytes, so
  // nothing is cut off.
  std::snprintf(buf, sizeof buf, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", 0u, p.show, p.min_x, p.min_y, p.max_x, p.max_y, p.left,
                p.top, p.right, p.bottom);
  return buf;
}

Placement placement_of(bool maximised, int left, int top, int width, int height) {
  return Placement{0, maximised ? 3u : 1u, -1, -1, -1, -1, left, top, left + width, top + height};
}

}  // namespace cverify
