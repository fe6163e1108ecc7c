#include "checker/cpp/source_input.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "checker/cpp/catalogue.h"
#include "checker/cpp/chars.h"
#include "checker/cpp/diagnostics.h"

namespace cpp {
namespace {

// No source is read past this: a device that never ends stops here.
constexpr size_t kMaxSource = size_t{256} << 20;
// Room after the text: a newline, a NUL, and what a kept comment's mark
// may take past a comment cut off by the end of the file.
constexpr size_t kSpare = 8;

char trigraph_of(char c) {
  switch (c) {
    case '=': return '#';
    case '(': return '[';
    case '/': return '\\';
    case ')': return ']';
    case '\'': return '^';
    case '<': return '{';
    case '!': return '|';
    case '>': return '}';
    case '-': return '~';
    default: return 0;
  }
}

// Text mode and trigraphs in one pass: a CR before an LF goes, a Ctrl-Z
// ends the text, the marker bytes 1 to 5 of a source become blanks.
size_t text_mode_and_trigraphs(const CppRun& run, char* t, size_t n) {
  size_t w = 0;
  for (size_t r = 0; r < n; ++r) {
    char c = t[r];
    if (c == '\x1A') break;
    if (c == '\r' && r + 1 < n && t[r + 1] == '\n') continue;
    if (c >= 1 && c <= 5) c = ' ';
    if (c == '?' && !run.sw.trigraphs_off && r + 2 < n && t[r + 1] == '?') {
      if (const char m = trigraph_of(t[r + 2])) {
        t[w++] = m;
        r += 2;
        continue;
      }
    }
    t[w++] = c;
  }
  return w;
}

bool word_at(const char* t, size_t i, size_t n, const char* word) {
  const size_t len = std::strlen(word);
  return i + len <= n && std::memcmp(t + i, word, len) == 0 && (i + len == n || !is_identifier_char(t[i + len]));
}

enum class AsmWord : uint8_t { kNone, kAsm, kEndasm };

// `#`, blanks, "pragma", a blank or more, then "asm" or "endasm" as a word.
AsmWord pragma_word(const char* t, size_t i, size_t n) {
  while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
  if (i >= n || t[i] != '#') return AsmWord::kNone;
  ++i;
  while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
  if (i + 6 > n || std::memcmp(t + i, "pragma", 6) != 0) return AsmWord::kNone;
  i += 6;
  const size_t blanks = i;
  while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
  if (i == blanks) return AsmWord::kNone;
  if (word_at(t, i, n, "asm")) return AsmWord::kAsm;
  if (word_at(t, i, n, "endasm")) return AsmWord::kEndasm;
  return AsmWord::kNone;
}

void put_index(char* p, size_t index) {
  for (int k = 0; k < 3; ++k) {
    p[k] = static_cast<char>(kIndexDigit0 + index % kIndexBase);
    index /= kIndexBase;
  }
}

// The splicing-and-comment phase, in place: the output never grows past
// the read position, since every newline it puts back after a line stands
// for one it removed before.
size_t splice_and_comments(CppRun& run, char* t, size_t n) {
  size_t r = 0, w = 0;
  uint32_t pending = 0;
  int32_t line = 1;
  bool line_start = true;
  bool in_asm = false;
  bool asm_from_next_line = false;
  auto splice_at = [&](size_t i) { return i + 1 < n && t[i] == '\\' && t[i + 1] == '\n'; };
  // Moves i past the splices that stand at it; how many.
  auto pass_splices = [&](size_t& i) {
    uint32_t count = 0;
    for (; splice_at(i); i += 2) ++count;
    return count;
  };
  auto end_with_newline = [&]() {
    t[w++] = '\n';
    return w;
  };
  while (r < n) {
    if (line_start) {
      line_start = false;
      switch (pragma_word(t, r, n)) {
        case AsmWord::kAsm:
          if (!in_asm) asm_from_next_line = true;
          break;
        case AsmWord::kEndasm: in_asm = false; break;
        case AsmWord::kNone: break;
      }
    }
    const char c = t[r];
    if (c == '\n') {
      t[w++] = '\n';
      ++r;
      ++line;
      for (; pending; --pending) t[w++] = '\n';
      line_start = true;
      if (asm_from_next_line) {
        in_asm = true;
        asm_from_next_line = false;
      }
      continue;
    }
    if (splice_at(r)) {
      r += 2;
      ++pending;
      ++line;
      continue;
    }
    // A double-byte character (of Shift-JIS, whatever the code) is one.
    if (r + 1 < n && is_sjis_pair(static_cast<unsigned char>(c), static_cast<unsigned char>(t[r + 1]))) {
      t[w++] = t[r++];
      t[w++] = t[r++];
      continue;
    }
    if (in_asm) {
      t[w++] = t[r++];
      continue;
    }
    if (c == '\\') {
      t[w++] = t[r++];
      if (r < n) t[w++] = t[r++];
      continue;
    }
    if (c == '"' || c == '\'') {
      const int32_t first_line = line;
      t[w++] = t[r++];
      for (;;) {
        if (r >= n) {
          const int32_t saved = run.pos.line;
          run.pos.line = first_line;
          warning(run, c == '"' ? key::kUnterminatedString : key::kUnterminatedCharacter);
          run.pos.line = saved;
          return end_with_newline();
        }
        const char d = t[r];
        if (r + 1 < n && is_sjis_pair(static_cast<unsigned char>(d), static_cast<unsigned char>(t[r + 1]))) {
          t[w++] = t[r++];
          t[w++] = t[r++];
          continue;
        }
        if (splice_at(r) || d == '\n') {
          r += d == '\n' ? 1 : 2;
          ++pending;
          ++line;
          continue;
        }
        if (d == '\\') {
          t[w++] = t[r++];
          if (r < n) t[w++] = t[r++];
          continue;
        }
        t[w++] = t[r++];
        if (d == c) break;
      }
      continue;
    }
    if (c == '/') {
      // The second byte of a comment's opening, past any splices.
      size_t j = r + 1;
      const uint32_t splices = pass_splices(j);
      if (j < n && t[j] == '*') {
        const size_t begin = r;
        pending += splices;
        line += static_cast<int32_t>(splices);
        r = j + 1;
        bool closed = false;
        while (r < n) {
          const char d = t[r];
          if (d == '\n') {
            ++pending;
            ++line;
            ++r;
            continue;
          }
          if (d == '*') {
            size_t k = r + 1;
            const uint32_t inner = pass_splices(k);
            if (k < n && t[k] == '/') {
              pending += inner;
              line += static_cast<int32_t>(inner);
              r = k + 1;
              closed = true;
              break;
            }
          }
          ++r;
        }
        if (!closed) {
          if (run.checks.m) {
            const int32_t saved = run.pos.line;
            run.pos.line = line;
            warning(run, key::kEofInComment);
            run.pos.line = saved;
          }
        }
        if (run.sw.keep_comments) {
          if (run.comments.size() >= kMaxKeptComments) fatal(run, Fatal::kTooManyComments);
          std::string kept;
          kept.reserve(r - begin);
          for (size_t i = begin; i < r; ++i) {
            if (splice_at(i)) {
              kept += ' ';
              ++i;
            } else {
              kept += t[i] == '\n' ? ' ' : t[i];
            }
          }
          t[w] = kCommentMark;
          put_index(t + w + 1, run.comments.size());
          w += kKeptCommentMarkLength;
          run.comments.push_back(std::move(kept));
        } else {
          t[w++] = run.sw.transition ? kCommentMark : ' ';
        }
        if (!closed) return end_with_newline();
        continue;
      }
      if (j < n && t[j] == '/' && run.sw.line_comments) {
        pending += splices;
        line += static_cast<int32_t>(splices);
        r = j + 1;
        while (r < n && t[r] != '\n') {
          if (splice_at(r)) {
            t[w++] = '\n';
            r += 2;
            ++line;
            continue;
          }
          ++r;
        }
        continue;
      }
    }
    t[w++] = t[r++];
  }
  return w;
}

}  // namespace

size_t prepare_text(CppRun& run, char* text, size_t length) {
  length = text_mode_and_trigraphs(run, text, length);
  if (length > 0 && text[length - 1] != '\n') text[length++] = '\n';
  if (!run.sw.no_fix_phase) length = splice_and_comments(run, text, length);
  text[length] = '\0';
  return length;
}

SourceRead open_source(CppRun& run, const std::string& path, Level& level, int& error_number) {
  plat::InputFileOptions options;
  options.max = kMaxSource;
  options.streams = true;
  options.map_from = static_cast<size_t>(-1);
  options.spare = kSpare;
  error_number = 0;
  const plat::InputFault fault = level.file.read(path, options);
  switch (fault) {
    case plat::InputFault::kNone: break;
    case plat::InputFault::kMissing:
    case plat::InputFault::kUnreadable:
    case plat::InputFault::kAborted:
      error_number = level.file.error_number();
      return SourceRead::kCannotOpen;
    case plat::InputFault::kDirectory: return SourceRead::kDirectory;
    case plat::InputFault::kNotRegular: fatal(run, Fatal::kInvalidFileMode);
    case plat::InputFault::kTooLarge:
    case plat::InputFault::kReadFailed:
      error(run, key::kReadError);
      fatal(run, Fatal::kRead);
  }
  level.kind = Level::Kind::kFile;
  level.pos = 0;
  return SourceRead::kRead;
}

void prepare_source(CppRun& run, Level& level) {
  char* text = reinterpret_cast<char*>(level.file.writable());
  size_t length = level.file.size();
  if (!text) {  // an empty file has no buffer of its own
    level.own.assign(kSpare, '\0');
    text = level.own.data();
    length = 0;
  }
  level.text = text;
  level.length = prepare_text(run, text, length);
  level.pos = 0;
  if (run.sw.verify) run.sink->append(level.text, level.length);
}

SourceRead read_source(CppRun& run, const std::string& path, Level& level, int& error_number) {
  const SourceRead r = open_source(run, path, level, error_number);
  if (r == SourceRead::kRead) prepare_source(run, level);
  return r;
}

void write_line_marker(CppRun& run, int32_t line, int flag) {
  if (!run.sw.line_markers) return;
  std::string& o = *run.sink;
  o += "# ";
  o += std::to_string(line);
  o += " \"";
  o += run.pos.file;
  o += '"';
  if (flag == 1 || flag == 2) {
    o += ' ';
    o += static_cast<char>('0' + flag);
  }
  if (flag != 2) o += '\n';
}

long kept_comment_index(const char* mark, size_t available) {
  if (available < kKeptCommentMarkLength) return -1;
  long index = 0;
  for (int k = 2; k >= 0; --k) {
    const unsigned d = static_cast<unsigned char>(mark[1 + k]);
    if (d < kIndexDigit0) return -1;
    index = index * kIndexBase + (d - kIndexDigit0);
  }
  return index;
}

void put_back_comments(const CppRun& run, std::string& text) {
  std::string out;
  out.reserve(text.size() + 2000);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kCommentMark) {
      out += text[i];
      continue;
    }
    const long index = kept_comment_index(text.data() + i, text.size() - i);
    if (index >= 0 && static_cast<size_t>(index) < run.comments.size()) {
      out += run.comments[static_cast<size_t>(index)];
      i += kKeptCommentMarkLength - 1;
    } else {
      out += ' ';
    }
  }
  text.swap(out);
}

void remove_comment_marks(const CppRun& run, std::string& text, size_t from) {
  size_t w = from;
  for (size_t r = from; r < text.size(); ++r) {
    if (text[r] != kCommentMark) {
      text[w++] = text[r];
      continue;
    }
    if (run.sw.keep_comments) {
      text[w++] = ' ';
      r += std::min(kKeptCommentMarkLength, text.size() - r) - 1;
    }
  }
  text.resize(w);
}

}  // namespace cpp
