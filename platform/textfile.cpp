#include "platform/textfile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace plat {

namespace {

constexpr size_t kChunk = 1 << 20;
constexpr char kEndOfFile = 0x1A;

}  // namespace

bool read_text_file(const std::string& path, std::string& out) {
  out.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  struct stat st;
  if (fstat(fileno(f), &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  std::string chunk(kChunk, '\0');
  for (;;) {
    size_t n = std::fread(chunk.data(), 1, chunk.size(), f);
    out.append(chunk, 0, n);
    if (n < chunk.size()) break;
  }
  bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) {
    out.clear();
    return false;
  }
  if (size_t eof = out.find(kEndOfFile); eof != std::string::npos) out.resize(eof);
  // Drop each CR that precedes an LF, compacting in place.
  size_t w = 0;
  for (size_t r = 0; r < out.size(); ++r) {
    if (out[r] == '\r' && r + 1 < out.size() && out[r + 1] == '\n') continue;
    out[w++] = out[r];
  }
  out.resize(w);
  return true;
}

TextReader::~TextReader() { close(); }

TextReader::TextReader(TextReader&& other) noexcept { *this = std::move(other); }

TextReader& TextReader::operator=(TextReader&& other) noexcept {
  if (this != &other) {
    close();
    options_ = other.options_;
    file_ = std::exchange(other.file_, nullptr);
    buf_ = std::move(other.buf_);
    pos_ = std::exchange(other.pos_, 0);
    end_ = std::exchange(other.end_, 0);
    eof_ = std::exchange(other.eof_, false);
  }
  return *this;
}

bool TextReader::open(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) return false;
  if (options_.buffer == 0) options_.buffer = 1;
  if (!buf_) buf_ = std::make_unique<char[]>(options_.buffer);
  return true;
}

void TextReader::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  pos_ = end_ = 0;
  eof_ = false;
}

bool TextReader::failed() const { return file_ != nullptr && std::ferror(file_) != 0; }

bool TextReader::refill() {
  pos_ = end_ = 0;
  if (eof_ || file_ == nullptr) return false;
  end_ = std::fread(buf_.get(), 1, options_.buffer, file_);
  if (end_ < options_.buffer) eof_ = true;
  if (options_.end_mark == EndMark::kAnywhere && end_ > 0) {
    if (const void* z = std::memchr(buf_.get(), kEndOfFile, end_)) {
      end_ = static_cast<size_t>(static_cast<const char*>(z) - buf_.get());
      eof_ = true;
    }
  }
  return end_ > 0;
}

bool TextReader::append_line(std::string& text, size_t limit, Line& line) {
  line = Line{};
  if (file_ == nullptr) return false;
  const size_t base = text.size();
  // The line's last two bytes, for the end mark and the CR.
  char last = 0, before_last = 0;
  bool any = false;
  for (;;) {
    if (pos_ >= end_ && !refill()) break;
    any = true;
    const char* from = buf_.get() + pos_;
    const size_t avail = end_ - pos_;
    const char* nl = static_cast<const char*>(std::memchr(from, '\n', avail));
    const size_t len = nl ? static_cast<size_t>(nl - from) : avail;
    const size_t kept = text.size() - base;
    if (kept < limit) text.append(from, std::min(len, limit - kept));
    if (len >= 2) {
      before_last = from[len - 2];
      last = from[len - 1];
    } else if (len == 1) {
      before_last = last;
      last = from[0];
    }
    line.length += len;
    pos_ += len + (nl ? 1 : 0);
    if (nl) {
      line.ended = true;
      break;
    }
  }
  if (!any) return false;
  // Takes the line's last byte away, from the text too when it was kept.
  auto drop_last = [&] {
    --line.length;
    if (text.size() - base > line.length) text.pop_back();
    last = before_last;
  };
  if (!line.ended && options_.end_mark == EndMark::kLast && line.length > 0 && last == kEndOfFile) {
    drop_last();
    if (line.length == 0) return false;
  }
  if (line.length > 0 && last == '\r' && (line.ended || options_.final_cr)) drop_last();
  return true;
}

bool TextReader::getline(std::string& line) {
  line.clear();
  Line info;
  return append_line(line, std::string::npos, info);
}

}  // namespace plat
