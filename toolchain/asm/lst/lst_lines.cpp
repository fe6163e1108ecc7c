// The line group every part of the listing prepares its lines in, and the
// placement of texts into it. Buffers are made once and reused, so a long
// listing allocates nothing per line; the little-endian forms lay texts out
// from the right so that code bytes read in the order of their addresses
// from right to left.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/kanji.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/char_constant.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/lst/listing.h"

namespace qasm::lst {
namespace {

// A text ends at its first zero or form feed.
std::string_view visible(std::string_view text) {
  const size_t end = text.find_first_of(std::string_view("\0\f", 2));
  return end == std::string_view::npos ? text : text.substr(0, end);
}

void clamp(int& column, int& width, int& line) {
  if (column < 0) column = 0;
  if (width < 1) width = 1;
  if (line < 1) line = 1;
}

void reset_buffer(const LineGroup& g, LineBuffer& b) {
  std::memcpy(b.data(), g.blank.data(), kLineChars);
  b[kLineChars] = 0;
}

// Copies into line n from the column on, never past the buffer's end.
void copy_into(Listing& L, int n, int column, std::string_view text) {
  if (column >= kLineChars || text.empty()) return;
  char* buffer = group_line(L, n);
  const size_t room = static_cast<size_t>(kLineChars - column);
  std::memcpy(buffer + column, text.data(), std::min(text.size(), room));
}

// The full test of the code, not the one words are read with: that one
// refuses lead bytes 0xA0-0xDF (single-byte katakana in Shift-JIS), which
// in EUC begin most characters, and a piece would end inside them.
int pair_at(const Listing& L, std::string_view text, size_t i) {
  if (i + 1 >= text.size()) return 1;
  const auto first = static_cast<unsigned char>(text[i]);
  const auto second = static_cast<unsigned char>(text[i + 1]);
  const bool pair = L.kanji == kKanjiEuc ? plat::is_euc_pair(first, second) : plat::is_sjis_pair(first, second);
  return pair ? 2 : 1;
}

// Left-to-right placement: the first piece has width - offset columns from
// column + offset, every further piece `width` columns from the column.
// With a tab width above 0, tabs expand to the next multiple of it counted
// from the text's first character, and the blanks a tab still owes at a
// piece's end start the next piece.
int place_forward(Listing& L, std::string_view text, int column, int offset, int width, int line, int tab) {
  clamp(column, width, line);
  offset = std::clamp(offset, 0, width - 1);
  int n = line;
  int at = column + offset;   // where the current piece starts
  int room = width - offset;  // its capacity
  int col = 0;                // characters in the current piece
  size_t expanded = 0;        // position in the expanded text
  // Buffers never move once made, so the line's buffer is taken once per
  // piece and not once per character.
  char* buffer = group_line(L, n);
  auto next_piece = [&] {
    ++n;
    at = column;
    room = width;
    col = 0;
    buffer = group_line(L, n);
  };
  auto put = [&](char c) {
    if (at + col < kLineChars) buffer[at + col] = c;
    ++col;
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\t' && tab > 0) {
      size_t owed = static_cast<size_t>(tab) - expanded % static_cast<size_t>(tab);
      expanded += owed;
      while (owed-- > 0) {
        if (col >= room) next_piece();
        put(' ');
      }
      ++i;
      continue;
    }
    const int step = static_cast<unsigned char>(text[i]) < 0x80 ? 1 : pair_at(L, text, i);
    if (col + step > room && col > 0) next_piece();
    for (int k = 0; k < step; ++k) put(text[i + static_cast<size_t>(k)]);
    expanded += static_cast<size_t>(step);
    i += static_cast<size_t>(step);
  }
  return n - line + 1;
}

// The first character boundary at or after p, and the last one before
// end (a double-byte character is never split, even when it is wider
// than the room left).
size_t boundary_from(const Listing& L, std::string_view text, size_t p) {
  size_t i = 0;
  while (i < p) i += static_cast<size_t>(pair_at(L, text, i));
  return i;
}
size_t boundary_before(const Listing& L, std::string_view text, size_t end) {
  size_t last = 0;
  for (size_t i = 0; i < end; i += static_cast<size_t>(pair_at(L, text, i))) last = i;
  return last;
}

// Right-to-left placement: each line takes the last characters still left
// of the text, right-aligned; the first line ends `offset` columns before
// the field's right end.
int place_backward(Listing& L, std::string_view text, int column, int offset, int width, int line) {
  clamp(column, width, line);
  offset = std::clamp(offset, 0, width - 1);
  int n = line;
  size_t end = text.size();
  int right = column + width - offset;
  int room = width - offset;
  group_line(L, n);
  while (end > 0) {
    size_t start = end > static_cast<size_t>(room) ? end - static_cast<size_t>(room) : 0;
    start = boundary_from(L, text, start);
    if (start >= end) start = boundary_before(L, text, end);
    const std::string_view piece = text.substr(start, end - start);
    copy_into(L, n, std::max(right - static_cast<int>(piece.size()), 0), piece);
    end = start;
    if (end > 0) {
      ++n;
      group_line(L, n);
      right = column + width;
      room = width;
    }
  }
  return n - line + 1;
}

void hex_item(std::string& out, const uint8_t* b, size_t count, int step, bool little, bool blank) {
  // The items' bytes in the order shown: the little-endian form reads the
  // bytes from the last to the first.
  auto byte = [&](size_t i) { return little ? b[count - 1 - i] : b[i]; };
  const int digits = step == 1 ? 2 : step == 2 ? 4 : 8;
  for (size_t i = 0; i < count; i += static_cast<size_t>(step)) {
    unsigned long value = 0;
    const size_t take = std::min(static_cast<size_t>(step), count - i);
    for (size_t k = 0; k < take; ++k) value = (value << 8) | byte(i + k);
    append_hex(out, value, digits);
    if (blank) out += ' ';
  }
}

size_t hex_text(const Listing& L, std::string& out, const uint8_t* bytes, size_t count, int step, bool blank,
                const char* error) {
  out.clear();
  if (step != 1 && step != 2 && step != 4) {
    std::fputs(error, stdout);
    return 0;
  }
  hex_item(out, bytes, count, step, L.layout.little, blank);
  return out.size();
}

}  // namespace

char* group_line(Listing& L, int n) {
  if (n < 1) n = 1;
  LineGroup& g = L.group;
  const size_t index = static_cast<size_t>(g.base + n - 1);
  if (index >= g.buffers.size()) {
    guarded(L.run, "LSTget_lbuf()", [&] {
      if (g.blank.size() != kLineChars) g.blank.assign(kLineChars, ' ');
      while (g.buffers.size() <= index) {
        g.buffers.emplace_back();
        reset_buffer(g, g.buffers.back());
      }
    });
  }
  g.used = std::max(g.used, n);
  return g.buffers[index].data();
}

void put_lines(Listing& L) {
  LineGroup& g = L.group;
  const int count = g.base + g.used;
  const size_t cut = std::min<size_t>(L.width, kLineChars);
  for (int i = 0; i < count; ++i) {
    if (L.pl != 0 && L.page_lines + 1 > L.pl) page_heading(L);
    LineBuffer& b = g.buffers[static_cast<size_t>(i)];
    size_t end = cut;
    for (size_t k = 0; k < end; ++k)
      if (b[k] == 0) b[k] = ' ';
    while (end > 0 && b[end - 1] == ' ') --end;
    std::fwrite(b.data(), 1, end, L.out);
    std::fputc('\n', L.out);
    ++L.page_lines;
    reset_buffer(g, b);
  }
  g.greatest = std::max(g.greatest, count);
  g.base = 0;
  g.used = 0;
}

void drop_lines(Listing& L) {
  LineGroup& g = L.group;
  const int count = g.base + g.used;
  for (int i = 0; i < count; ++i) reset_buffer(g, g.buffers[static_cast<size_t>(i)]);
  g.base = 0;
  g.used = 0;
}

void keep_lines(Listing& L) {
  L.group.base += L.group.used;
  L.group.used = 0;
}

void merge_lines(Listing& L) {
  L.group.used += L.group.base;
  L.group.base = 0;
}

void reset_template(Listing& L, char frame) {
  LineGroup& g = L.group;
  g.blank.assign(kLineChars, ' ');
  if (frame != 0) {
    g.blank[0] = frame;
    g.blank[76] = frame;
  }
  for (LineBuffer& b : g.buffers) reset_buffer(g, b);
  g.base = 0;
  g.used = 0;
}

void put_field(Listing& L, std::string_view text, Field field, int line) {
  if (field.width <= 0) return;
  copy_into(L, line, std::max(field.start, 0), text.substr(0, static_cast<size_t>(field.width)));
}

void put_text(Listing& L, std::string_view text, int column, int line) {
  put_field(L, text, Field{column, static_cast<int>(text.size())}, line);
}

int put_leadered_name(Listing& L, std::string_view name, int column, int width) {
  std::string leaders;
  for (int i = 0; i < width / 2; ++i) leaders += " .";
  put_text(L, leaders, column);
  std::string text(name);
  if (text.size() < static_cast<size_t>(width)) text += ' ';
  return place_text(L, text, column, width, 1);
}

std::string number_text(const char* format, unsigned long value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

int place_text(Listing& L, std::string_view text, int column, int width, int line) {
  return place_forward(L, visible(text), column, 0, width, line, 0);
}

int place_text_at(Listing& L, std::string_view text, int column, int offset, int width, int line) {
  return place_forward(L, visible(text), column, offset, width, line, 0);
}

int place_file_line(Listing& L, std::string_view text, int column, int width, int line) {
  text = visible(text);
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  return place_forward(L, text, column, 0, width, line, L.tab);
}

int place_in_byte_order(Listing& L, std::string_view text, int column, int width, int line) {
  if (!L.layout.little) return place_text(L, text, column, width, line);
  return place_backward(L, visible(text), column, 0, width, line);
}

int place_in_byte_order_at(Listing& L, std::string_view text, int column, int offset, int width, int line) {
  if (!L.layout.little) return place_text_at(L, text, column, offset, width, line);
  return place_backward(L, visible(text), column, offset, width, line);
}

size_t hex_spaced(const Listing& L, std::string& out, const uint8_t* bytes, size_t count, int step) {
  return hex_text(L, out, bytes, count, step, true,
                  "*LSTstr2hext()\x82\xc5\x93\xe0\x95\x94\x83\x47\x83\x89\x81\x5b\x8c\x9f\x8f\x6f*\n");
}

size_t hex_packed(const Listing& L, std::string& out, const uint8_t* bytes, size_t count, int step) {
  return hex_text(L, out, bytes, count, step, false,
                  "*LSTbin2hext()\x82\xc5\x93\xe0\x95\x94\x83\x47\x83\x89\x81\x5b\x8c\x9f\x8f\x6f*\n");
}

}  // namespace qasm::lst
