#include "ide/editor/find/files/engines.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <new>

#include "ide/editor/find/files/walk.h"
#include "ide/editor/text/byte_scan.h"
#include "ide/editor/text/cp932.h"

namespace uxo::files {

namespace {

constexpr size_t npos = std::string::npos;

unsigned char fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

bool equal_at(std::string_view text, size_t at, std::string_view word, int match_case) {
  if (match_case == 1) return text.compare(at, word.size(), word) == 0;
  if (match_case != 0) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (fold(byte_at(text, at + i)) != fold(byte_at(word, i))) return false;
  return true;
}

// Lead bytes right before pos, back to from at most: the pairs of a run of
// them start at its first byte, so this tells whether pos is a trail.
size_t leads_before(std::string_view text, size_t from, size_t pos) {
  size_t n = 0;
  while (pos > from && is_lead(byte_at(text, pos - 1))) {
    --pos;
    ++n;
  }
  return n;
}

// Whether text[pos] is the trail byte of a pair, the text's characters
// counted from its start.
bool is_trail_at(std::string_view text, size_t pos) {
  return pos < text.size() && leads_before(text, 0, pos) % 2 == 1 && is_trail(byte_at(text, pos));
}

// The byte as the multibyte lower-casing leaves it: ASCII capitals, and
// the trails of full-width capitals (0x8260-0x8279), which sit 0x21 below
// their small forms.
unsigned char lowered_byte(std::string_view text, size_t pos, bool trail) {
  const unsigned char c = byte_at(text, pos);
  if (trail) return byte_at(text, pos - 1) == 0x82 && c >= 0x60 && c <= 0x79 ? static_cast<unsigned char>(c + 0x21) : c;
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 0x20) : c;
}

unsigned char folded_byte(std::string_view line, size_t pos, bool fold_case) {
  return fold_case ? lowered_byte(line, pos, is_trail_at(line, pos)) : byte_at(line, pos);
}

// The first place from from where the line, lower-cased, holds word
// (lower-cased too), read without making the lower-cased copy.
size_t find_folded(std::string_view line, std::string_view word, unsigned char first, size_t from) {
  if (word.empty()) return from <= line.size() ? from : npos;
  const unsigned char other = first >= 'a' && first <= 'z'   ? static_cast<unsigned char>(first - 0x20)
                              : first >= 0x81 && first <= 0x9A ? static_cast<unsigned char>(first - 0x21)
                                                               : first;
  const size_t m = word.size();
  while (from + m <= line.size()) {
    const size_t c = from + FindEitherByte(line.data() + from, line.size() - from, first, other);
    if (c + m > line.size()) return npos;
    bool trail = is_trail_at(line, c), equal = true;
    for (size_t k = 0; k < m && equal; ++k) {
      equal = lowered_byte(line, c + k, trail) == byte_at(word, k);
      trail = !trail && c + k + 1 < line.size() && is_pair(byte_at(line, c + k), byte_at(line, c + k + 1));
    }
    if (equal) return c;
    from = c + 1;
  }
  return npos;
}

// Reads up to n bytes; fewer only at the end of the file. -1 on error.
ssize_t read_full(int fd, char* to, size_t n) {
  size_t got = 0;
  while (got < n) {
    const ssize_t r = ::read(fd, to + got, n - got);
    if (r < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (r == 0) break;
    got += static_cast<size_t>(r);
  }
  return static_cast<ssize_t>(got);
}

// The chunk as the reader leaves it: text [0, text_end) to scan, the
// incomplete last line from rest on.
struct Chunk {
  size_t size = 0;      // data bytes held
  size_t text_end = 0;  // end of the complete lines
  size_t rest = npos;   // start of the incomplete last line, or npos
  bool eof = false;
};

// Fills the chunk with complete lines, growing it while a line is longer
// than the buffer. A zero byte ends the file's data.
bool ReadChunk(Reader& job, int fd, Chunk& c) {
  auto& buf = job.chunk;
  if (c.rest != npos) {
    std::memmove(buf.data(), buf.data() + c.rest, c.size - c.rest);
    c.size -= c.rest;
  } else {
    c.size = 0;
  }
  c.rest = npos;
  for (;;) {
    if (c.size == job.chunk_capacity) {
      job.chunk_capacity += kChunkSize;
      buf.resize(job.chunk_capacity + 1);
    }
    const size_t want = job.chunk_capacity - c.size;
    const ssize_t got = read_full(fd, buf.data() + c.size, want);
    if (got < 0) return false;
    const size_t n = static_cast<size_t>(got);
    if (const void* zero = std::memchr(buf.data() + c.size, 0, n)) {
      c.size = static_cast<size_t>(static_cast<const char*>(zero) - buf.data());
      c.eof = true;
    } else {
      c.size += n;
      if (n < want) c.eof = true;
    }
    buf[c.size] = 0;
    if (c.eof) {
      c.text_end = c.size;
      return true;
    }
    const void* last = memrchr(buf.data(), '\n', c.size);
    if (!last) continue;  // no complete line yet: read on after it
    const size_t lf = static_cast<size_t>(static_cast<const char*>(last) - buf.data());
    c.rest = lf + 1;
    c.text_end = lf > 0 && buf[lf - 1] == '\r' ? lf - 1 : lf;
    return true;
  }
}

}  // namespace

std::string Lowered(std::string_view text) {
  std::string s(text);
  lower_multibyte(s);
  return s;
}

void Job::FormatResult(const FileHits& hits, std::string& lines) const {
  char number[16];
  for (size_t i = 0; i < hits.count(); ++i) {
    const auto [end, ec] = std::to_chars(number, number + sizeof number, hits.numbers[i]);
    (void)ec;
    lines.append(hits.path);
    lines += '(';
    lines.append(number, end);
    lines.append(") : ");
    lines.append(hits.text(i));
    lines.append("\r\n");
  }
}

void Job::flush_result() {
  if (!result) return;
  if (!out.empty()) std::fwrite(out.data(), 1, out.size(), result);
  out.clear();
  std::fflush(result);
}

void Job::Report(FileHits& hits, const std::string& result_lines, ChunkResult r) {
  const std::string path = r == ChunkResult::kDone ? std::string() : hits.path;
  if (hits.count() > 0) {
    count += static_cast<uint32_t>(hits.count());
    if (result) {
      out.append(result_lines);
      if (out.size() >= 65536) flush_result();
    }
    if (sink) sink->TakeHits(std::move(hits));
  }
  if (r == ChunkResult::kMemory) {
    if (sink) sink->Message(WithPath(params.memory_message, path));
    params.running = false;
  } else if (r == ChunkResult::kAccess) {
    if (sink) sink->Message(WithPath(params.access_message, path));
  }
}

int64_t FindInChunkByCharacters(std::string_view word, std::string_view text, int64_t line_base,
                                size_t& line_start, size_t& next, bool whole_word, int match_case,
                                int64_t& lines_passed) {
  lines_passed = 0;
  size_t start = 0;
  bool prev_trail = false;  // the character before pos was a double-byte one
  size_t pos = 0;
  while (pos < text.size()) {
    const unsigned char c = byte_at(text, pos);
    if (c == '\n') {
      ++lines_passed;
      start = pos + 1;
      prev_trail = false;
      ++pos;
      continue;
    }
    if (text.size() - pos >= word.size() && equal_at(text, pos, word, match_case)) {
      bool counts = true;
      if (whole_word) {
        const bool before_ok = pos == start || prev_trail || !is_word_byte(byte_at(text, pos - 1));
        const size_t after = pos + word.size();
        const bool after_ok = after >= text.size() || !is_word_byte(byte_at(text, after));
        counts = before_ok && after_ok;
      }
      if (counts) {
        line_start = start;
        const size_t lf = text.find('\n', pos + (word.empty() ? 0 : word.size() - 1));
        next = lf == npos ? npos : lf + 1;
        return line_base + lines_passed;
      }
      if (!word.empty()) {
        // Stepped over whole; a line break inside it (a word with one) still counts.
        for (size_t i = pos; i < pos + word.size(); ++i)
          if (text[i] == '\n') {
            ++lines_passed;
            start = i + 1;
          }
        prev_trail = word.size() >= 2 && is_pair(byte_at(text, pos + word.size() - 2), byte_at(text, pos + word.size() - 1));
        pos += word.size();
        continue;
      }
    }
    const size_t len = char_length(text, pos);
    prev_trail = len == 2;
    pos += len;
  }
  line_start = npos;
  next = npos;
  return -1;
}

namespace {

// Line breaks in text[from, to), and the start of the line after the last.
int64_t count_breaks(std::string_view text, size_t from, size_t to, size_t& line_start) {
  int64_t n = 0;
  while (from < to) {
    const void* lf = std::memchr(text.data() + from, '\n', to - from);
    if (!lf) break;
    from = static_cast<size_t>(static_cast<const char*>(lf) - text.data()) + 1;
    line_start = from;
    ++n;
  }
  return n;
}

}  // namespace

// The character walk, done by candidates: the walk stands on every byte
// that is no trail of a pair, and the pairs of a run of lead bytes start
// at its first byte, so whether a candidate is a character start (and
// whether the character before it is a pair) is read from the lead bytes
// before it, back to the last place the walk is known to have stood: the
// line's start or the end of an occurrence it stepped over.
int64_t FindInChunk(std::string_view word, std::string_view text, int64_t line_base, size_t& line_start,
                    size_t& next, bool whole_word, int match_case, int64_t& lines_passed) {
  if (word.empty() || word.find('\n') != std::string_view::npos)
    return FindInChunkByCharacters(word, text, line_base, line_start, next, whole_word, match_case, lines_passed);
  lines_passed = 0;
  const size_t n = text.size(), m = word.size();
  size_t start = 0;  // the current line's
  if (match_case != 0 && match_case != 1) {
    // Nothing matches: the lines are only counted.
    lines_passed = count_breaks(text, 0, n, start);
    line_start = next = npos;
    return -1;
  }
  // Candidates by the first two bytes (the first alone for a word of one),
  // in either case when case is ignored.
  const auto folded = [&](size_t i) { return match_case == 0 ? fold(byte_at(word, i)) : byte_at(word, i); };
  const auto upper = [&](unsigned char c) {
    return match_case == 0 && c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
  };
  const unsigned char first = folded(0), other = upper(first);
  const unsigned char second = m > 1 ? folded(1) : 0, second_other = upper(second);
  size_t anchor = 0;  // a character start the walk reached
  bool anchor_after_pair = false;
  size_t pos = 0;
  while (pos + m <= n) {
    const size_t c = pos + (m > 1 ? FindBytePair(text.data() + pos, n - pos, first, other, second, second_other)
                                  : FindEitherByte(text.data() + pos, n - pos, first, other));
    if (c + m > n) break;
    if (const int64_t b = count_breaks(text, pos, c, start); b > 0) {
      lines_passed += b;
      anchor = start;
      anchor_after_pair = false;
    }
    pos = c + 1;
    if (!equal_at(text, c, word, match_case)) continue;
    if (leads_before(text, anchor, c) % 2 == 1 && is_trail(byte_at(text, c))) continue;  // a trail byte
    if (whole_word) {
      bool after_pair = anchor_after_pair;
      if (c > anchor) after_pair = c - 1 > anchor && leads_before(text, anchor, c - 1) % 2 == 1 &&
                                   is_trail(byte_at(text, c - 1));
      const bool before_ok = c == start || after_pair || !is_word_byte(byte_at(text, c - 1));
      const bool after_ok = c + m >= n || !is_word_byte(byte_at(text, c + m));
      if (!before_ok || !after_ok) {
        // Stepped over whole: the walk goes on after it.
        anchor = pos = c + m;
        anchor_after_pair = m >= 2 && is_pair(byte_at(text, c + m - 2), byte_at(text, c + m - 1));
        continue;
      }
    }
    line_start = start;
    const size_t lf = text.find('\n', c + m - 1);
    next = lf == npos ? npos : lf + 1;
    return line_base + lines_passed;
  }
  lines_passed += count_breaks(text, std::min(pos, n), n, start);
  line_start = npos;
  next = npos;
  return -1;
}

ChunkResult SearchFileChunked(const Job& job, Reader& reader, int fd, FileHits& hits) {
  try {
    if (reader.chunk.empty()) reader.chunk.resize(reader.chunk_capacity + 1);
  } catch (const std::bad_alloc&) {
    return ChunkResult::kMemory;
  }
  Chunk c;
  try {
    if (!ReadChunk(reader, fd, c)) return ChunkResult::kMemory;
  } catch (const std::bad_alloc&) {
    return ChunkResult::kMemory;
  }
  int64_t line_base = 0;
  for (;;) {
    size_t pos = 0;
    for (;;) {
      if (!job.running()) return ChunkResult::kDone;
      const std::string_view text(reader.chunk.data() + pos, c.text_end - pos);
      size_t line_start = 0, next = 0;
      int64_t passed = 0;
      const int64_t h = FindInChunk(job.word, text, line_base, line_start, next, job.params.whole_word,
                                    job.params.match_case, passed);
      if (h < 0) {
        line_base += passed + 1;
        break;
      }
      size_t end = next == npos ? text.size() : next - 1;
      if (next != npos && end > line_start && text[end - 1] == '\r') --end;
      hits.add(static_cast<uint32_t>(h + 1), text.substr(line_start, end - line_start));
      line_base = h + 1;
      if (next == npos) break;  // the chunk's last line: the next chunk starts after it
      pos += next;
    }
    if (c.eof) return ChunkResult::kDone;
    try {
      if (!ReadChunk(reader, fd, c)) return ChunkResult::kMemory;
    } catch (const std::bad_alloc&) {
      return ChunkResult::kMemory;
    }
  }
}

bool SearchFileWhole(const Job& job, Reader& reader, int fd, uint64_t size, FileHits& hits) {
  const bool fold_case = job.params.match_case == 0;
  const size_t need = static_cast<size_t>(size) + 1;
  try {
    if (reader.file_buffer.size() < need) reader.file_buffer.resize(need);
  } catch (const std::bad_alloc&) {
    return true;  // skipped
  }
  const ssize_t got = read_full(fd, reader.file_buffer.data(), static_cast<size_t>(size));
  if (got < 0) return true;
  const size_t n = static_cast<size_t>(got);
  const std::string_view data(reader.file_buffer.data(), n);
  // The lower-cased copy the search once ran on changes no byte's place,
  // so the word is matched in the data itself, folded as it is compared.
  const std::string_view word = job.word;
  const unsigned char first = word.empty() ? 0 : byte_at(word, 0);
  uint32_t number = 0;
  size_t at = 0;
  while (at < n) {
    if (!job.running()) return false;
    size_t lf = data.find('\n', at);
    const size_t line_end_raw = lf == npos ? n : lf;
    size_t line_end = line_end_raw;
    if (lf != npos && line_end > at && data[line_end - 1] == '\r') --line_end;
    ++number;
    // A line's text ends at its first zero byte, as the C strings it was once held in.
    std::string_view line = data.substr(at, line_end - at);
    if (const void* z = std::memchr(line.data(), 0, line.size()))
      line = line.substr(0, static_cast<size_t>(static_cast<const char*>(z) - line.data()));
    size_t from = 0, boundary = 0;
    for (;;) {
      const size_t hit = fold_case ? find_folded(line, word, first, from) : line.find(word, from);
      if (hit == npos) break;
      // Only occurrences that start a character count.
      while (boundary < hit) boundary += char_length(line, boundary);
      if (boundary != hit) {
        from = hit + 1;
        continue;
      }
      bool counts = true;
      if (job.params.whole_word) {
        const bool before_ok = hit == 0 || !is_word_byte(folded_byte(line, hit - 1, fold_case));
        const size_t after = hit + word.size();
        const bool after_ok = after >= line.size() || !is_word_byte(folded_byte(line, after, fold_case));
        counts = before_ok && after_ok;
      }
      if (counts) {
        hits.add(number, data.substr(at, line.size()));
        break;
      }
      from = hit + (word.empty() ? 1 : word.size());
    }
    if (lf == npos) break;
    at = lf + 1;
  }
  return true;
}

}  // namespace uxo::files
