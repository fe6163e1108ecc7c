#include "ide/editor/text/comments.h"

#include <cstring>
#include <string>

#include "ide/editor/text/buffers.h"
#include "ide/editor/text/text_functions.h"

namespace uxo {

namespace {

// The line being scanned when the caller has not read it: one per thread,
// reused from line to line.
TextBuffer& scan_buffer() {
  // In the loader's static block, though the control's module is loaded at
  // run time: the leak checker's exit scan crashed on dynamically
  // allocated thread-local blocks.
  [[gnu::tls_model("initial-exec")]] thread_local TextBuffer buffer;
  return buffer;
}

// "/" and "*" are never the trail byte of a double-byte character, so
// every one of them starts a character: a byte search finds what a search
// by characters would.
size_t find_close(std::string_view line, size_t from) {
  while (from + 1 < line.size()) {
    const void* star = std::memchr(line.data() + from, '*', line.size() - 1 - from);
    if (!star) return kNotFound;
    const size_t at = static_cast<size_t>(static_cast<const char*>(star) - line.data());
    if (line[at + 1] == '/') return at;
    from = at + 1;
  }
  return kNotFound;
}

// The first "/*" or "//" from from; line_comment tells which.
size_t find_open(std::string_view line, size_t from, bool& line_comment) {
  while (from + 1 < line.size()) {
    const void* slash = std::memchr(line.data() + from, '/', line.size() - 1 - from);
    if (!slash) return kNotFound;
    const size_t at = static_cast<size_t>(static_cast<const char*>(slash) - line.data());
    if (line[at + 1] == '*' || line[at + 1] == '/') {
      line_comment = line[at + 1] == '/';
      return at;
    }
    from = at + 1;
  }
  return kNotFound;
}

}  // namespace

bool EndsOpen(const CommentList& ranges) {
  return ranges.tail() && (ranges.tail()->flags & CommentRange::kOpenAtEnd) != 0;
}

CommentList ScanComments(const TextStore& store, const LineTable& table, int32_t id, bool in_comment,
                         bool& open_at_end, std::optional<std::string_view> text) {
  open_at_end = false;
  CommentList list;
  if (!table.has(id)) return list;
  std::string_view line;
  if (text) {
    line = *text;
  } else {
    TextBuffer& buffer = scan_buffer();
    buffer.clear();
    LogicalLineText(store, table, id, buffer.bytes());
    line = buffer.bytes();
  }
  const auto length = static_cast<int32_t>(line.size());
  size_t pos = 0;
  int32_t open_start = 0;
  uint8_t open_flags = 0;
  bool inside = in_comment;
  if (inside) open_flags = CommentRange::kContinued;
  for (;;) {
    if (inside) {
      const size_t close = find_close(line, pos);
      if (close == kNotFound) {
        list.ListAppend(new CommentRange(open_start, length, open_flags | CommentRange::kOpenAtEnd));
        open_at_end = true;
        break;
      }
      const auto end = static_cast<int32_t>(close + 2);
      list.ListAppend(new CommentRange(open_start, end, open_flags));
      pos = static_cast<size_t>(end);
      inside = false;
      continue;
    }
    bool line_comment = false;
    const size_t at = find_open(line, pos, line_comment);
    if (at == kNotFound) break;
    const auto start = static_cast<int32_t>(at);
    if (line_comment) {
      list.ListAppend(new CommentRange(start, length, CommentRange::kLineComment));
      break;
    }
    open_start = start;
    open_flags = 0;
    inside = true;
    pos = at + 2;
  }
  return list;
}

bool UpdateLineComments(const TextStore& store, LineTable& table, int32_t id, std::optional<std::string_view> text) {
  if (!table.has(id)) return false;
  const bool in_comment = id > 0 && EndsOpen(table.comments(id - 1));
  const bool old_open = EndsOpen(table.comments(id));
  if (!in_comment && text && table.comments(id).empty() && text->find('/') == std::string_view::npos) {
    // No comment starts here and none goes on into the line: no ranges.
    const bool first = !table.comments_valid(id);
    table.set_comments_valid(id, true);
    return first;
  }
  bool new_open = false;
  CommentList fresh = ScanComments(store, table, id, in_comment, new_open, text);
  table.comments(id) = std::move(fresh);
  if (table.comments_valid(id)) return new_open != old_open;
  table.set_comments_valid(id, true);
  return true;
}

bool IsInRanges(const CommentList* ranges, uint32_t offset) {
  if (!ranges) return false;
  for (const CommentRange* r = ranges->head(); r; r = r->next()) {
    if (offset < static_cast<uint32_t>(r->start)) return false;
    if (offset < static_cast<uint32_t>(r->end)) return true;
  }
  return false;
}

}  // namespace uxo
