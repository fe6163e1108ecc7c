#include "platform/textfile.h"

#include <sys/stat.h>

#include <cstring>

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

bool TextReader::open(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "rb");
  return file_ != nullptr;
}

void TextReader::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  buf_.clear();
  pos_ = 0;
  eof_ = false;
}

bool TextReader::refill() {
  if (eof_ || file_ == nullptr) return false;
  if (pos_ > 0) {
    buf_.erase(0, pos_);
    pos_ = 0;
  }
  size_t old = buf_.size();
  buf_.resize(old + kChunk);
  size_t n = std::fread(buf_.data() + old, 1, kChunk, file_);
  buf_.resize(old + n);
  if (n < kChunk) eof_ = true;
  if (const void* z = n > 0 ? std::memchr(buf_.data() + old, kEndOfFile, n) : nullptr) {
    buf_.resize(static_cast<const char*>(z) - buf_.data());
    eof_ = true;
  }
  return n > 0;
}

bool TextReader::getline(std::string& line) {
  if (file_ == nullptr) return false;
  size_t scanned = pos_;
  size_t nl;
  for (;;) {
    nl = buf_.find('\n', scanned);
    if (nl != std::string::npos) break;
    scanned = buf_.size();
    size_t before = pos_;
    if (!refill()) break;
    // refill() moved the unread text to the front.
    scanned -= before;
  }
  if (nl == std::string::npos) {
    if (pos_ >= buf_.size()) return false;
    line.assign(buf_, pos_, std::string::npos);
    pos_ = buf_.size();
    return true;
  }
  size_t end = nl;
  if (end > pos_ && buf_[end - 1] == '\r') --end;
  line.assign(buf_, pos_, end - pos_);
  pos_ = nl + 1;
  return true;
}

}  // namespace plat
