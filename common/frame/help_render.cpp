// Help layout: option names and arguments in a column N wide, the help text
// in a column W wide broken into lines, the default text after it.
#include "common/frame/help_render.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "common/frame/texts.h"

namespace cap {

namespace {

// Lays out an option table as help text in two passes over its rows. The first pass measures the
// widest name with argument, help text and default text among the option rows shown; from these
// come the column widths, and the help column shrinks when a row would pass 79 columns. The second
// pass prints the shown rows, with wrap() cutting each help text into lines that are then indented
// under the help column.
constexpr size_t kNarrowName = 22;

// Length of the character at pos (a double-byte pair counts as one).
size_t char_length(std::string_view s, size_t pos) {
  if (pos + 1 < s.size() && plat::pair_code(s[pos], s[pos + 1], false) != plat::kAscii) return 2;
  return 1;
}

// Bytes of s that fit a column of the given width, never splitting a
// double-byte character and always at least one whole character, so that
// any width (even 0 or less) makes progress.
size_t fit_column(std::string_view s, long width) {
  size_t pos = 0;
  while (pos < s.size()) {
    size_t len = char_length(s, pos);
    if (static_cast<long>(pos + len) > width) break;
    pos += len;
  }
  return pos == 0 ? char_length(s, 0) : pos;
}

// Where an over-long line is broken: English at the last blank within the
// column (a longer word is cut at the column), Japanese at the column.
size_t break_at(std::string_view s, long width, bool english) {
  if (english && width > 0) {
    // The blank may stand at index width itself, since it is not printed: at width 10, "alpha beta
    // gamma" breaks at index 10 and gives "alpha beta". Ending at 1 rules out an empty cut. s must
    // not be empty, or size() - 1 would wrap round.
    for (size_t i = std::min(static_cast<size_t>(width), s.size() - 1); i >= 1; --i)
      if (s[i] == ' ') return i;
  }
  return fit_column(s, width);
}

std::string_view drop_leading_blanks(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return s.substr(i);
}

std::vector<std::string> wrap(std::string_view text, long width, bool english) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (;;) {
    size_t end = text.find('\n', from);
    std::string_view seg = text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
    if (!lines.empty()) seg = drop_leading_blanks(seg);
    bool broken = false;
    while (static_cast<long>(seg.size()) > width && !seg.empty()) {
      size_t cut = break_at(seg, width, english);
      lines.emplace_back(seg.substr(0, cut));
      seg = drop_leading_blanks(seg.substr(cut));
      broken = true;
    }
    // A segment that was never cut is kept even when empty, so the result has at least one line,
    // which render_help relies on when it takes lines.front(). After a cut, an empty rest adds no
    // line.
    if (!broken || !seg.empty()) lines.emplace_back(seg);
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
  return lines;
}

void pad_to(std::string& line, long column) {
  // The test also keeps the subtraction, which is done in size_t, from wrapping round when the
  // line is already past the column or the column is negative.
  if (static_cast<long>(line.size()) < column) line.append(column - line.size(), ' ');
}

}  // namespace

std::string render_help(const Row* table, unsigned mask, const Analyser& analyser, const Profile& profile) {
  std::string out;
  if (!table) return out;
  const bool japanese = analyser.language() != kAscii;
  // Single bits are compared, not whole ids: show 1 with id 5 gives 0x105, which mask 0x100
  // selects and so does mask 0x004. Mask 0 shows every row.
  auto shown = [mask, &profile](const Row& r) {
    const unsigned bits = profile.help_by_group ? r.group : (static_cast<unsigned>(r.show) << 8) | r.id;
    return mask == 0 || (mask & bits) != 0;
  };

  size_t name_w = 0, help_w = 0, default_w = 0;
  for (const Row* r = table; r->name; ++r) {
    // Usage, heading and text rows have no say in the widths, so the help of a text row can be
    // wider than the column and wrap.
    if (static_cast<int>(r->kind) < static_cast<int>(Kind::Switch) || !shown(*r)) continue;
    name_w = std::max(name_w, std::strlen(r->name) + analyser.pick(r->arg_text).size());
    help_w = std::max(help_w, analyser.pick(r->help_text).size());
    default_w = std::max(default_w, analyser.pick(r->default_text).size());
  }
  if (default_w >= 1 && default_w <= 8) default_w = 9;
  long n = static_cast<long>(name_w);
  const long h = static_cast<long>(help_w);
  const long d = static_cast<long>(default_w);
  // The 9 is the fixed part of a row: 3 columns before the name, 3 between name and help, and 3
  // for the blank and parentheses of the default.
  const bool narrow = n + h + d + 9 >= 80 && n > static_cast<long>(kNarrowName);
  if (narrow) n = kNarrowName;
  // The sum is tested again because n may just have shrunk. With n 30, h 40 and d 9 a row needs
  // 88; n drops to 22, the sum is still 80, so w becomes 39 and the row ends at 79.
  const long w = n + h + d + 9 > 79 ? 70 - n - d : h;

  auto word = [&](const char* english, const char* sjis) {
    std::string text = japanese ? sjis : english;
    plat::convert_code(text, static_cast<plat::TextCode>(analyser.language()));
    return text;
  };

  for (const Row* r = table; r->name; ++r) {
    if (!shown(*r)) continue;
    const std::string arg = analyser.pick(r->arg_text);
    const std::string help = analyser.pick(r->help_text);
    switch (r->kind) {
      case Kind::Usage: {
        out += '\n';
        out += word("usage", texts::kUsageJapanese);
        out += " : ";
        out += arg;
        out += "\n------------\n";
        const std::string options = word("options", texts::kOptionsJapanese);
        out += options;
        out += " :";
        if (d != 0) {
          // Brings the heading to the column where the rows open their default: with 7 bytes of
          // options, n 22 and w 39, 58 blanks follow the 9 bytes written, which makes 67, or n + 6
          // + w.
          long blanks = n + w - static_cast<long>(options.size()) + 4;
          if (blanks > 0) out.append(blanks, ' ');
          out += " (";
          out += word("default", texts::kDefaultJapanese);
          out += ")\n";
        } else {
          out += '\n';
        }
        continue;
      }
      case Kind::Heading:
        out += "\n            ------- ";
        out += arg;
        out += " -------\n";
        continue;
      case Kind::Text:
        if (help.empty() || (profile.help_by_group && !arg.empty())) {
          if (!arg.empty()) {
            out += arg;
            out += '\n';
          }
          continue;
        }
        break;
      default:
        break;
    }

    const bool text_row = r->kind == Kind::Text;
    std::string line = "  ";
    line += text_row ? ' ' : '-';
    line += r->name;
    line += arg;
    if (narrow && line.size() > kNarrowName + 3) {
      out += line;
      out += '\n';
      line.assign(n + 3, ' ');
    }
    pad_to(line, n + 3);
    line += text_row ? "   " : " : ";
    std::vector<std::string> lines = wrap(help, w, !japanese);
    line += lines.front();
    pad_to(line, n + 6 + w);
    const std::string deflt = analyser.pick(r->default_text);
    if (!deflt.empty()) {
      line += " (";
      line += deflt;
      line += ')';
    }
    out += line;
    out += '\n';
    for (size_t i = 1; i < lines.size(); ++i) {
      out.append(n + 6, ' ');
      out += lines[i];
      out += '\n';
    }
  }
  out += '\n';
  return out;
}

}  // namespace cap
