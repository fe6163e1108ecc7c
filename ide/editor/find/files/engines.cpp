#include "ide/editor/find/files/engines.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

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
bool ReadChunk(Job& job, int fd, Chunk& c) {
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

void Job::write_result(const std::string& path, uint32_t line, std::string_view text) {
  if (!result) return;
  std::fprintf(result, "%s(%u) : ", path.c_str(), line);
  std::fwrite(text.data(), 1, text.size(), result);
  std::fputs("\r\n", result);
}

int64_t FindInChunk(std::string_view word, std::string_view text, int64_t line_base, size_t& line_start,
                    size_t& next, bool whole_word, int match_case, int64_t& lines_passed) {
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

ChunkResult SearchFileChunked(Job& job, int fd, const std::string& path) {
  try {
    if (job.chunk.empty()) job.chunk.resize(job.chunk_capacity + 1);
  } catch (const std::bad_alloc&) {
    return ChunkResult::kMemory;
  }
  Chunk c;
  try {
    if (!ReadChunk(job, fd, c)) return ChunkResult::kMemory;
  } catch (const std::bad_alloc&) {
    return ChunkResult::kMemory;
  }
  int64_t line_base = 0;
  for (;;) {
    size_t pos = 0;
    for (;;) {
      if (!job.running()) return ChunkResult::kDone;
      const std::string_view text(job.chunk.data() + pos, c.text_end - pos);
      size_t line_start = 0, next = 0;
      int64_t passed = 0;
      const int64_t h = FindInChunk(job.word, text, line_base, line_start, next, job.params.whole_word,
                                    job.params.match_case, passed);
      if (h < 0) {
        line_base += passed + 1;
        break;
      }
      ++job.count;
      size_t end = next == npos ? text.size() : next - 1;
      if (next != npos && end > line_start && text[end - 1] == '\r') --end;
      const std::string line(text.substr(line_start, end - line_start));
      const auto number = static_cast<uint32_t>(h + 1);
      if (job.sink) job.sink->Hit(path, number, line);
      job.write_result(path, number, line);
      line_base = h + 1;
      if (next == npos) break;  // the chunk's last line: the next chunk starts after it
      pos += next;
    }
    if (c.eof) {
      if (job.result) std::fflush(job.result);
      return ChunkResult::kDone;
    }
    try {
      if (!ReadChunk(job, fd, c)) return ChunkResult::kMemory;
    } catch (const std::bad_alloc&) {
      return ChunkResult::kMemory;
    }
  }
}

bool SearchFileWhole(Job& job, int fd, const std::string& path, uint64_t size) {
  const bool fold_case = job.params.match_case == 0;
  const size_t need = static_cast<size_t>(size) + 1;
  try {
    if (job.file_buffer.size() < (fold_case ? 2 * need : need)) job.file_buffer.resize(fold_case ? 2 * need : need);
  } catch (const std::bad_alloc&) {
    return true;  // skipped
  }
  const ssize_t got = read_full(fd, job.file_buffer.data(), static_cast<size_t>(size));
  if (got < 0) return true;
  const size_t n = static_cast<size_t>(got);
  const std::string_view data(job.file_buffer.data(), n);
  std::string lowered;
  std::string_view searched = data;
  if (fold_case) {
    lowered = Lowered(data);
    searched = lowered;
  }
  const std::string_view word = job.word;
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
    std::string_view line = searched.substr(at, line_end - at);
    if (const size_t z = line.find('\0'); z != npos) line = line.substr(0, z);
    size_t from = 0, boundary = 0;
    for (;;) {
      size_t hit = line.find(word, from);
      if (hit == npos) break;
      // Only occurrences that start a character count.
      while (boundary < hit) boundary += char_length(line, boundary);
      if (boundary != hit) {
        from = hit + 1;
        continue;
      }
      bool counts = true;
      if (job.params.whole_word) {
        const bool before_ok = hit == 0 || !is_word_byte(byte_at(line, hit - 1));
        const size_t after = hit + word.size();
        const bool after_ok = after >= line.size() || !is_word_byte(byte_at(line, after));
        counts = before_ok && after_ok;
      }
      if (counts) {
        const std::string text(data.substr(at, line.size()));
        job.write_result(path, number, text);
        if (job.result) std::fflush(job.result);
        if (job.sink) job.sink->Hit(path, number, text);
        ++job.count;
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
