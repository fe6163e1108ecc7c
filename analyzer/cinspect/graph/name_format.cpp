/*
 * Fits names, signatures and longer texts into byte widths, asking IsInsideCharacter whether a cut
 * would split a double-byte character. ShortenName does the basic step of dropping the middle of a
 * name; FormatQualifiedName shares a width out between qualifier, name and bracketed text and
 * passes each part through it. WrapSignature and SplitIntoChunks spread the text over several
 * strings instead, and SplitTextLines applies the latter to each line. The functions keep no state
 * between calls.
 */
#include "analyzer/cinspect/graph/name_format.h"

#include <algorithm>

#include "platform/kanji.h"

namespace cinspect {

namespace {

// The length of a cut of at most n bytes from the start that does not
// end inside a double-byte character.
size_t head_cut(std::string_view s, size_t n) {
  if (n >= s.size()) return s.size();
  return IsInsideCharacter(s, n) ? n - 1 : n;
}
// The start of the last bytes (at most n) that begin on a character.
size_t tail_cut(std::string_view s, size_t n) {
  if (n >= s.size()) return 0;
  size_t at = s.size() - n;
  while (at < s.size() && IsInsideCharacter(s, at)) ++at;
  return at;
}

std::string shortened(std::string_view s, int width) {
  std::string out;
  ShortenName(out, s, width);
  return out;
}

// A part split at its first '(' into the name and the inner text (the
// rest without any bracket).
void split_part(std::string_view part, std::string& name, std::string& inner) {
  const size_t open = part.find('(');
  name.assign(part.substr(0, open));
  inner.clear();
  // Needs a '(' in the part, which the callers check first: without one, open + 1 wraps to 0 and
  // inner would take the whole part. "f(int (*)(char))" gives "f" and "int *char".
  for (char c : part.substr(open + 1))
    if (c != '(' && c != ')') inner += c;
}

}  // namespace

// Walks from the start because a Shift-JIS second byte can have the value of a lead byte or of an
// ASCII character, so one byte alone does not tell where a character begins. A lead byte at the
// very end counts as a single byte.
int IsInsideCharacter(std::string_view text, size_t position) {
  size_t i = 0;
  while (i < position && i < text.size()) {
    const size_t step =
        plat::is_sjis_lead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    if (i + step > position) return 1;
    i += step;
  }
  return 0;
}

int ShortenName(std::string& out, std::string_view name, int width) {
  if (width < 3) width = 3;
  if (name.size() < static_cast<size_t>(width)) {
    out.assign(name);
    return 0;
  }
  // Head and tail get d bytes each beside the two dots: width 20 gives d = 8 and at most 8 + 2 + 8
  // = 18 bytes.
  const int d = std::max((width - 1) / 2 - 1, 0);
  const size_t colons = name.find("::");
  if (colons == std::string_view::npos) {
    const size_t head = head_cut(name, static_cast<size_t>(d));
    out.assign(name.substr(0, head));
    out += "..";
    out.append(name.substr(tail_cut(name, static_cast<size_t>(d))));
    return 1;
  }
  // Keeps what precedes the first "::" and what follows the last ':', so a long "a::b::c" becomes
  // "a::c" with both ends shortened. Neither end holds a "::" itself, so the recursion stops after
  // one level.
  const std::string_view qualifier = name.substr(0, colons);
  const std::string_view member = name.substr(name.rfind(':') + 1);
  out = shortened(qualifier, d + 1) + "::" + shortened(member, d + 1);
  return 1;
}

std::string AbbreviateName(std::string_view name, int width) { return shortened(name, width); }

int FormatQualifiedName(std::string& out, std::string_view name, int width) {
  const int w = width;
  const size_t colon = name.find(':');
  // Only the first ':' is tested, so the drive colon of a path leaves the name unqualified.
  const bool qualified = colon != std::string_view::npos && colon + 1 < name.size() && name[colon + 1] == ':';
  const std::string_view qualifier = qualified ? name.substr(0, colon) : std::string_view{};
  const std::string_view member = qualified ? name.substr(colon + 2) : name;
  const bool memberOpen = member.find('(') != std::string_view::npos;
  const bool qualifierOpen = qualifier.find('(') != std::string_view::npos;
  std::string qn, qi, mn, mi;
  if (!qualified) {
    // A path is never taken apart at a bracket.
    if (!memberOpen || name.find('\\') != std::string_view::npos) {
      out = shortened(name, w - 1);
      return 1;
    }
    split_part(member, mn, mi);
    // The bracketed text gets the room the name leaves: w = 40 gives m = 18, so at most 17 + 1 +
    // 20 + 1 = 39 bytes.
    const int m = (w - 3) / 2;
    out = shortened(mn, m) + "(" + shortened(mi, w - m - 1) + ")";
    return 1;
  }
  if (!qualifierOpen && !memberOpen) {
    const int m = (w - 3) / 2;
    out = shortened(qualifier, m) + "::" + shortened(member, w - m - 1);
  } else if (!qualifierOpen) {
    split_part(member, mn, mi);
    const int m = (w - 5) / 3;
    out = shortened(qualifier, m) + "::" + shortened(mn, m) + "(" + shortened(mi, w - 2 * m - 1) + ")";
  } else if (!memberOpen) {
    split_part(qualifier, qn, qi);
    const int m = (w - 5) / 3;
    out = shortened(qn, m) + "(" + shortened(qi, w - m - 1) + ")::" + shortened(member, m);
  } else {
    split_part(qualifier, qn, qi);
    split_part(member, mn, mi);
    const int m = (w - 7) / 4;
    out = shortened(qn, m) + "(" + shortened(qi, w - m - 1) + ")::" + shortened(mn, m) + "(" + shortened(mi, m) + ")";
  }
  return 1;
}

// Cuts after the first "::" and before the parameter list, indents each piece a step deeper, and
// breaks at commas only when the parameters do not fit. With width 12 and step 2, "A::f(int a, int
// b)" becomes "A::", "f", "(int a," and "int b)", indented by 0, 2, 4 and 4.
std::vector<std::string> WrapSignature(std::string_view s, int width, int indentStep) {
  if (s.size() < static_cast<size_t>(std::max(width, 0))) return {std::string(s)};
  // The pieces: after the first "::", and at the '(' matching the last ')'.
  std::vector<size_t> cuts;
  const size_t colon = s.find(':');
  if (colon != std::string_view::npos && colon + 1 < s.size() && s[colon + 1] == ':') cuts.push_back(colon + 2);
  size_t paramAt = std::string_view::npos;
  if (!s.empty() && s.back() == ')') {
    int depth = 0;
    // Counting depth from the back finds the '(' of the parameter list itself, not one nested
    // inside it.
    for (size_t i = s.size(); i-- > 0;) {
      if (s[i] == ')') ++depth;
      else if (s[i] == '(' && --depth == 0) {
        paramAt = i;
        break;
      }
    }
    if (paramAt != std::string_view::npos && paramAt > 0 && (cuts.empty() || paramAt != cuts.back()))
      cuts.push_back(paramAt);
  }
  // A "::" inside the parameters lies behind the '(': "f(A::B)" pushes 5 and then 1, while the
  // pieces need rising positions.
  std::sort(cuts.begin(), cuts.end());
  std::vector<std::string_view> pieces;
  size_t from = 0;
  for (size_t c : cuts) {
    pieces.push_back(s.substr(from, c - from));
    from = c;
  }
  pieces.push_back(s.substr(from));
  const bool commas = s.find(',') != std::string_view::npos;
  std::vector<std::string> lines;
  int paramLevel = -1;
  bool splitting = false;
  size_t offset = 0;
  for (size_t k = 0; k < pieces.size(); ++k) {
    std::string_view piece = pieces[k];
    if (paramLevel < 0 && offset == paramAt && !piece.empty() && piece.front() == '(') paramLevel = static_cast<int>(k);
    offset += piece.size();
    const int level = paramLevel >= 0 ? paramLevel : static_cast<int>(k);
    const int room = std::max(width - indentStep * level - 1, 1);
    const std::string indent(static_cast<size_t>(std::max(indentStep * level, 0)), ' ');
    std::vector<std::string_view> parts{piece};
    if (paramLevel >= 0 && commas && (splitting || piece.size() > static_cast<size_t>(room))) {
      splitting = true;
      parts.clear();
      while (!piece.empty()) {
        const size_t comma = piece.find(',');
        if (comma == std::string_view::npos) {
          parts.push_back(piece);
          break;
        }
        parts.push_back(piece.substr(0, comma + 1));
        size_t next = comma + 1;
        while (next < piece.size() && piece[next] == ' ') ++next;
        piece.remove_prefix(next);
      }
    }
    for (std::string_view part : parts) {
      do {
        const size_t n = head_cut(part, static_cast<size_t>(room));
        lines.push_back(indent + std::string(part.substr(0, n ? n : 1)));
        part.remove_prefix(n ? n : 1);
      } while (!part.empty());
    }
  }
  return lines;
}

std::vector<std::string> SplitIntoChunks(std::string_view text, int width) {
  std::vector<std::string> pieces;
  // The floor of 2 leaves at least one byte after --n, so each round moves on. Text left after
  // 1024 pieces is dropped.
  const size_t room = static_cast<size_t>(std::max(width - 1, 2));
  size_t at = 0;
  while (at < text.size() && pieces.size() < 1024) {
    size_t n = std::min(room, text.size() - at);
    // Pieces begin on a character, so the test can start at the piece.
    if (at + n < text.size() && IsInsideCharacter(text.substr(at), n)) --n;
    pieces.emplace_back(text.substr(at, n));
    at += n;
  }
  return pieces;
}

std::vector<std::string> SplitTextLines(std::string_view text, int width) {
  std::vector<std::string> out;
  size_t from = 0;
  // The <= gives an empty text one empty line, and a text ending in a newline an empty last line.
  while (from <= text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) out.emplace_back();
    for (std::string& piece : SplitIntoChunks(line, width)) out.push_back(std::move(piece));
    if (end == text.size()) break;
    from = end + 1;
  }
  return out;
}

// Red is the lowest byte: 0x336699 gives red 0x99, green 0x66 and blue 0x33. The result is not
// masked as blue is, so bits above the third byte stay in it.
unsigned SplitColour(unsigned colour, int& red, int& green, int& blue) {
  red = static_cast<int>(colour & 0xFF);
  green = static_cast<int>(colour >> 8 & 0xFF);
  blue = static_cast<int>(colour >> 16 & 0xFF);
  return colour >> 16;
}

}  // namespace cinspect
