#include "ide/editor/text/text_store.h"

#include <algorithm>
#include <cstring>

#include "ide/editor/text/byte_scan.h"
#include "ide/editor/text/cp932.h"

namespace uxo {

namespace {

// One display line from p: its bytes and whether CR LF ends it (else it
// wraps or the text ends).
struct Segment {
  size_t length;
  bool ends_in_break;
};

Segment next_segment(const char* p, size_t n) {
  // CR is never a trail byte, so the first CR LF a byte search meets
  // within the display line's reach is the one the character walk below
  // would stop at; only a line longer than that is walked.
  const size_t reach = std::min(n, static_cast<size_t>(kDisplayLineBytes) + 1);
  for (size_t from = 0; from < reach;) {
    const void* cr = std::memchr(p + from, '\r', reach - from);
    if (!cr) break;
    const size_t i = static_cast<size_t>(static_cast<const char*>(cr) - p);
    if (i + 1 < n && p[i + 1] == '\n') return {i, true};
    from = i + 1;
  }
  if (n <= static_cast<size_t>(kDisplayLineBytes)) return {n, false};
  size_t i = 0;
  while (i < n) {
    const auto c = static_cast<unsigned char>(p[i]);
    if (c == '\r' && i + 1 < n && p[i + 1] == '\n') return {i, true};
    if (i == static_cast<size_t>(kDisplayLineBytes)) return {i, false};
    const size_t len = i + 1 < n && is_pair(c, static_cast<unsigned char>(p[i + 1])) ? 2 : 1;
    if (i + len > static_cast<size_t>(kDisplayLineBytes)) return {i, false};
    i += len;
  }
  return {n, false};
}

constexpr size_t kMinGap = 4096;

}  // namespace

TextStore::TextStore() { starts_.push_back(0); }

bool TextStore::SetText(std::string_view text) {
  if (text.size() > kMaxText) return false;
  return AdoptText(std::string(text));
}

bool TextStore::AdoptText(std::string&& text, size_t expected_lines) {
  if (text.size() > kMaxText) return false;
  ++revision_;
  buf_ = std::move(text);
  gap_start_ = buf_.size();
  buf_.resize(buf_.size() + kMinGap);
  gap_end_ = buf_.size();
  starts_.clear();
  starts_.reserve(expected_lines + 1);
  divide();
  sel_start_ = sel_end_ = 0;
  first_visible_ = 0;
  return true;
}

void TextStore::divide() {
  starts_.push_back(0);
  logical_lines_ = 1;
  size_t pos = 0;
  const size_t n = gap_start_;
  for (;;) {
    const Segment seg = next_segment(buf_.data() + pos, n - pos);
    const size_t next = pos + seg.length + (seg.ends_in_break ? 2 : 0);
    if (seg.ends_in_break) ++logical_lines_;
    if (!seg.ends_in_break && next == n) break;
    starts_.push_back(static_cast<int32_t>(next));
    pos = next;
  }
}

std::string TextStore::GetRange(int32_t from, int32_t to) const {
  std::string out;
  AppendRange(from, to, out);
  return out;
}

void TextStore::AppendRange(int32_t from, int32_t to, std::string& out) const {
  const size_t len = text_len();
  size_t a = from < 0 ? 0 : std::min(static_cast<size_t>(from), len);
  const size_t b = to < 0 ? 0 : std::min(static_cast<size_t>(to), len);
  if (a >= b) return;
  if (a < gap_start_) {
    const size_t stop = std::min(b, gap_start_);
    out.append(buf_.data() + a, stop - a);
    a = stop;
  }
  if (a < b) out.append(buf_.data() + a + (gap_end_ - gap_start_), b - a);
}

namespace {

// Whether the text byte t can stand where the folded pattern has p.
bool loosely_equal(unsigned char t, unsigned char p, bool fold) {
  if (t == p) return true;
  if (!fold) return false;
  // An upper-case ASCII letter, or the trail of a full-width capital.
  return (p >= 'a' && p <= 'z' && t == p - 0x20) || (p >= 0x81 && p <= 0x9A && t == p - 0x21);
}

}  // namespace

int32_t TextStore::FindLiteral(int32_t from, std::string_view literal, bool fold) const {
  const size_t len = text_len();
  if (from < 0) from = 0;
  if (literal.empty()) return static_cast<size_t>(from) <= len ? from : -1;
  const auto p0 = static_cast<unsigned char>(literal[0]);
  // A first byte that folding may have made from two others is not
  // looked for: every position is a candidate then.
  if (fold && p0 >= 0x81 && p0 <= 0x9A) return static_cast<size_t>(from) < len ? from : -1;
  const unsigned char alt = fold && p0 >= 'a' && p0 <= 'z' ? static_cast<unsigned char>(p0 - 0x20) : p0;
  const size_t m = literal.size();
  const size_t gap = gap_end_ - gap_start_;
  size_t pos = static_cast<size_t>(from);
  while (pos + m <= len) {
    // The candidates of the part before the gap, then of the part after.
    const bool before = pos < gap_start_;
    const size_t part_end = before ? gap_start_ : len;
    const char* base = before ? buf_.data() : buf_.data() + gap;
    const size_t at = pos + FindEitherByte(base + pos, part_end - pos, p0, alt);
    if (at >= part_end) {
      if (!before) return -1;
      pos = gap_start_;
      continue;
    }
    if (at + m > len) return -1;
    size_t k = 1;
    while (k < m && loosely_equal(static_cast<unsigned char>(raw(at + k)), static_cast<unsigned char>(literal[k]), fold))
      ++k;
    if (k == m) return static_cast<int32_t>(at);
    pos = at + 1;
  }
  return -1;
}

bool TextStore::IsCharStart(int32_t pos) const {
  if (pos <= 0 || static_cast<size_t>(pos) >= text_len()) return true;
  size_t leads = 0;
  for (size_t i = static_cast<size_t>(pos); i > 0 && is_lead(static_cast<unsigned char>(raw(i - 1))); --i) ++leads;
  // Pairs run from the first of the leads: an odd count leaves the last
  // one to pair with the byte at pos.
  return leads % 2 == 0 || !is_trail(static_cast<unsigned char>(raw(static_cast<size_t>(pos))));
}

unsigned char TextStore::ByteAt(int32_t pos) const {
  if (pos < 0 || static_cast<size_t>(pos) >= text_len()) return 0;
  return static_cast<unsigned char>(raw(static_cast<size_t>(pos)));
}

int32_t TextStore::LineIndex(int32_t line) const {
  if (line < 0 || line >= LineCount()) return -1;
  return starts_.get(static_cast<size_t>(line));
}

int32_t TextStore::LineFromChar(int32_t pos) const {
  if (pos < 0) pos = 0;
  if (static_cast<size_t>(pos) > text_len()) pos = TextLength();
  return static_cast<int32_t>(starts_.upper_bound(pos)) - 1;
}

bool TextStore::ends_with_break(int32_t line) const {
  if (line + 1 >= LineCount()) return false;
  const size_t next = static_cast<size_t>(starts_.get(static_cast<size_t>(line) + 1));
  return next >= 2 && raw(next - 2) == '\r' && raw(next - 1) == '\n';
}

bool TextStore::IsContinued(int32_t line) const {
  return line >= 0 && line + 1 < LineCount() && !ends_with_break(line);
}

int32_t TextStore::DisplayLineLength(int32_t line) const {
  if (line < 0 || line >= LineCount()) return 0;
  const int32_t start = starts_.get(static_cast<size_t>(line));
  const int32_t end = line + 1 < LineCount() ? starts_.get(static_cast<size_t>(line) + 1) : TextLength();
  return end - start - (ends_with_break(line) ? 2 : 0);
}

int32_t TextStore::LineLength(int32_t pos) const { return DisplayLineLength(LineFromChar(pos)); }

std::string TextStore::GetLine(int32_t line) const {
  const int32_t start = LineIndex(line);
  if (start < 0) return {};
  return GetRange(start, start + DisplayLineLength(line));
}

Position TextStore::PosFromChar(int32_t pos) const {
  Position p;
  p.row = LineFromChar(pos);
  p.column = std::clamp(pos, 0, TextLength()) - LineIndex(p.row);
  return p;
}

void TextStore::SetSel(int32_t start, int32_t end) {
  const int32_t len = TextLength();
  start = std::clamp(start, 0, len);
  end = std::clamp(end, 0, len);
  if (start > end) std::swap(start, end);
  sel_start_ = start;
  sel_end_ = end;
}

void TextStore::move_gap(size_t pos) {
  const size_t gap = gap_end_ - gap_start_;
  if (pos < gap_start_) {
    std::memmove(buf_.data() + pos + gap, buf_.data() + pos, gap_start_ - pos);
  } else if (pos > gap_start_) {
    std::memmove(buf_.data() + gap_start_, buf_.data() + gap_end_, pos - gap_start_);
  }
  gap_start_ = pos;
  gap_end_ = pos + gap;
}

void TextStore::make_room(size_t n) {
  const size_t gap = gap_end_ - gap_start_;
  if (gap >= n) return;
  const size_t grow = std::max(n, text_len() / 2 + kMinGap);
  buf_.insert(buf_.begin() + static_cast<std::ptrdiff_t>(gap_end_), grow, '\0');
  gap_end_ += grow;
}

int32_t TextStore::count_breaks(size_t from, size_t to) const {
  const size_t len = text_len();
  int32_t n = 0;
  for (size_t i = from; i <= to && i + 1 < len; ++i)
    if (raw(i) == '\r' && raw(i + 1) == '\n') ++n;
  return n;
}

void TextStore::ReplaceSel(std::string_view text) {
  const size_t s = static_cast<size_t>(sel_start_);
  const size_t e = static_cast<size_t>(sel_end_);
  ++revision_;
  const size_t window = s > 0 ? s - 1 : 0;
  const int32_t old_breaks = count_breaks(window, e);
  // Division starts again at the display line holding the byte before the
  // change: a trail byte or an LF put at s may change how it ends.
  const size_t d0 = static_cast<size_t>(LineFromChar(static_cast<int32_t>(window)));
  const size_t a = static_cast<size_t>(starts_.get(d0));
  const size_t d_last = starts_.upper_bound(static_cast<int32_t>(e)) - 1;
  if (d_last > d0) starts_.erase(d0 + 1, d_last - d0);

  move_gap(s);
  gap_end_ += e - s;
  make_room(text.size());
  if (!text.empty()) std::memcpy(buf_.data() + gap_start_, text.data(), text.size());
  gap_start_ += text.size();
  const size_t new_end = s + text.size();
  starts_.add_from(d0 + 1, static_cast<int32_t>(text.size()) - static_cast<int32_t>(e - s));
  logical_lines_ += count_breaks(window, new_end) - old_breaks;

  // The bytes from a on lie after the gap, contiguous.
  move_gap(a);
  const char* p = buf_.data() + gap_end_;
  const size_t len = text_len();
  size_t idx = d0 + 1;
  size_t pos = a;
  for (;;) {
    const Segment seg = next_segment(p + (pos - a), len - pos);
    const size_t next = pos + seg.length + (seg.ends_in_break ? 2 : 0);
    if (!seg.ends_in_break && next == len) {
      if (idx < starts_.size()) starts_.erase(idx, starts_.size() - idx);
      break;
    }
    while (idx < starts_.size() && static_cast<size_t>(starts_.get(idx)) < next) starts_.erase(idx);
    // Past the new bytes, an old start met again divides the rest as before.
    if (idx < starts_.size() && static_cast<size_t>(starts_.get(idx)) == next && next >= new_end) break;
    starts_.insert(idx, static_cast<int32_t>(next));
    ++idx;
    pos = next;
  }
  sel_start_ = sel_end_ = static_cast<int32_t>(new_end);
}

int32_t TextStore::DisplayLinesOf(std::string_view line) {
  int32_t count = 1;
  size_t pos = 0;
  for (;;) {
    const Segment seg = next_segment(line.data() + pos, line.size() - pos);
    pos += seg.length + (seg.ends_in_break ? 2 : 0);
    if (pos >= line.size()) return count;
    ++count;
  }
}

}  // namespace uxo
