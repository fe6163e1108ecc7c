#include "targets/montools/lanaddr/text_rules.h"

namespace lanaddr {
namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

// Reads `count` groups of at most `width` characters split by `sep` into
// out, each converted by `convert`; the rules of the form's texts.
template <size_t N, class Convert>
bool parse_groups(std::string_view text, char sep, size_t width, Convert convert, std::array<uint8_t, N>& out) {
  if (text.empty()) return false;
  size_t at = 0, done = 0;
  while (at < text.size() && done < N) {
    size_t end = at;
    while (end < text.size() && end - at < width && text[end] != sep && !blank(text[end])) ++end;
    size_t next = end;
    while (next < text.size() && blank(text[next])) ++next;
    bool last = done + 1 == N;
    if (next < text.size() && (last || text[next] != sep)) return false;
    int value = 0;
    if (!convert(text.substr(at, end - at), value)) return false;
    out[done++] = static_cast<uint8_t>(value);
    at = end < text.size() ? end + 1 : end;
  }
  return done == N && at >= text.size();
}

bool hex_group(std::string_view g, int& v) {
  v = 0;
  for (char c : g) {
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (d < 0) return false;
    v = v * 16 + d;
  }
  return true;
}

bool decimal_group(std::string_view g, int& v) {
  v = 0;
  for (char c : g) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  return v <= 255;
}

}  // namespace

bool parse_local_mac(std::string_view text, std::array<uint8_t, 6>& out) {
  std::array<uint8_t, 6> got{};
  if (!parse_groups(text, ':', 2, hex_group, got) || (got[0] & 3) != 2) return false;
  out = got;
  return true;
}

bool parse_dotted(std::string_view text, std::array<uint8_t, 4>& out) {
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  std::array<uint8_t, 4> got{};
  if (!parse_groups(text, '.', 3, decimal_group, got)) return false;
  out = got;
  return true;
}

bool parse_port(std::string_view text, uint16_t& out) {
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.empty() || text.size() > 5) return false;
  uint32_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint32_t>(c - '0');
  }
  if (v > 65535) return false;
  out = static_cast<uint16_t>(v);
  return true;
}

}  // namespace lanaddr
