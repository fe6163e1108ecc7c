#include "platform/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/run_inputs.h"
#include "platform/signals.h"

namespace plat {

namespace {

constexpr size_t kChunk = 1 << 16;
constexpr char kEndOfFile = 0x1A;

// One read(2): the byte count, 0 at the end, -1 with errno after a failure
// or an abort request. A signal that interrupts it is a reason to stop
// only when it asked for an abort.
ssize_t read_some(int fd, char* to, size_t n) {
  for (;;) {
    if (abort_requested()) {
      errno = EINTR;
      return -1;
    }
    ssize_t got = ::read(fd, to, n);
    if (got >= 0 || errno != EINTR) return got;
  }
}

// The bytes of a file as text: cut at the first 0x1A, and each CR that
// precedes an LF dropped, compacting in place.
void make_text(std::string& out) {
  if (size_t eof = out.find(kEndOfFile); eof != std::string::npos) out.resize(eof);
  size_t w = 0;
  for (size_t r = 0; r < out.size(); ++r) {
    if (out[r] == '\r' && r + 1 < out.size() && out[r + 1] == '\n') continue;
    out[w++] = out[r];
  }
  out.resize(w);
}

int open_for_reading(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR && !abort_requested());
  return fd;
}

}  // namespace

bool LineCutter::next(std::string_view& line) {
  if (rest_.empty()) return false;
  const size_t taken_before = rest_.size();
  if (lone_crs_ > 0) {
    // A CR of a run that ends without an LF: an empty line of its own.
    --lone_crs_;
    line = rest_.substr(0, 0);
    rest_.remove_prefix(1);
    taken_ += taken_before - rest_.size();
    return true;
  }
  // The first CR or LF, looked for in windows that double: a search for
  // the LF over the whole rest would cross all of a text that has none
  // for every line it gives.
  const char* const from = rest_.data();
  const size_t size = rest_.size();
  size_t end = size;
  for (size_t at = 0, window = 128; at < size; at += window, window *= 2) {
    const size_t n = std::min(window, size - at);
    const void* lf = std::memchr(from + at, '\n', n);
    const size_t before_lf = lf ? static_cast<size_t>(static_cast<const char*>(lf) - (from + at)) : n;
    if (const void* cr = std::memchr(from + at, '\r', before_lf)) {
      end = static_cast<size_t>(static_cast<const char*>(cr) - from);
      break;
    }
    if (lf) {
      end = at + before_lf;
      break;
    }
  }
  line = rest_.substr(0, end);
  size_t next = end;
  if (end < size && from[end] == '\n') {
    next = end + 1;
  } else if (end < size) {
    size_t run = end;
    while (run < size && from[run] == '\r') ++run;
    if (run < size && from[run] == '\n') {
      // CRs that an LF follows are one end with it.
      next = run + 1;
    } else {
      // Each CR of a run that no LF follows ends a line alone: the run is
      // walked once, here, and its other CRs given as empty lines.
      next = end + 1;
      lone_crs_ = run - end - 1;
    }
  }
  rest_.remove_prefix(next);
  taken_ += taken_before - rest_.size();
  return true;
}

std::vector<std::string_view> text_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::string_view line;
  for (LineCutter cut(text); cut.next(line);) lines.push_back(line);
  return lines;
}

bool read_text_file(const std::string& path, std::string& out, size_t max) {
  return read_text_file_errno(path, out, max) == 0;
}

int read_text_file_errno(const std::string& path, std::string& out, size_t max) {
  return read_text_file_errno(path, out, max, false);
}

int read_text_file_errno(const std::string& path, std::string& out, size_t max, bool note) {
  out.clear();
  int fd = open_for_reading(path);
  if (fd < 0) return errno;
  struct stat st;
  const bool examined = fstat(fd, &st) == 0;
  const bool sized = examined && S_ISREG(st.st_mode) && st.st_size > 0;
  // Never more room than the bound allows: a file too large is refused
  // after max + 1 bytes, not read into memory whole.
  if (sized) out.reserve(std::min(static_cast<size_t>(st.st_size), max) + 1);
  int error = 0;
  for (;;) {
    const size_t used = out.size();
    // A file of known size is read into the room reserved for it (one
    // byte more, to see its end): a short file is then not padded out to
    // a whole chunk first, which costs more than the reading.
    const size_t room = sized && out.capacity() > used ? out.capacity() - used : kChunk;
    out.resize(used + room);
    ssize_t n = read_some(fd, out.data() + used, room);
    if (n < 0) error = errno ? errno : EIO;
    out.resize(used + static_cast<size_t>(std::max<ssize_t>(n, 0)));
    if (n <= 0) break;
    if (out.size() > max) {
      error = EFBIG;
      break;
    }
  }
  ::close(fd);
  if (error != 0) {
    out.clear();
    return error;
  }
  if (note && examined) note_input_identity(path, st.st_dev, st.st_ino);
  make_text(out);
  return 0;
}

InputFault read_user_text(const std::string& path, std::string& out, size_t max, int* error) {
  const InputFault fault = read_user_file(path, out, max, error);
  if (fault == InputFault::kNone) make_text(out);
  return fault;
}

TextReader::~TextReader() { close(); }

TextReader::TextReader(TextReader&& other) noexcept { *this = std::move(other); }

TextReader& TextReader::operator=(TextReader&& other) noexcept {
  if (this != &other) {
    close();
    options_ = other.options_;
    fd_ = std::exchange(other.fd_, -1);
    buf_ = std::move(other.buf_);
    pos_ = std::exchange(other.pos_, 0);
    end_ = std::exchange(other.end_, 0);
    eof_ = std::exchange(other.eof_, false);
    error_ = std::exchange(other.error_, 0);
    aborted_ = std::exchange(other.aborted_, false);
    last_ = other.last_;
    before_last_ = other.before_last_;
  }
  return *this;
}

bool TextReader::open(const std::string& path) {
  close();
  if (options_.regular_only) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) {
      error_ = errno;
      return false;
    }
    struct stat st {};
    if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
      const int why = S_ISDIR(st.st_mode) ? EISDIR : S_ISREG(st.st_mode) ? errno : ENODEV;
      close();
      error_ = why;
      return false;
    }
    // A regular file reads as ever: the flag changes nothing for it.
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  } else {
    fd_ = open_for_reading(path);
    if (fd_ < 0) return false;
  }
  if (options_.buffer == 0) options_.buffer = 1;
  // Not zero-filled: a large buffer costs no page until it is read into.
  if (!buf_) buf_.reset(new char[options_.buffer]);
  return true;
}

void TextReader::note_as_input(const std::string& path) const {
  struct stat st;
  if (fd_ >= 0 && fstat(fd_, &st) == 0) note_input_identity(path, st.st_dev, st.st_ino);
}

void TextReader::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pos_ = end_ = 0;
  eof_ = false;
  error_ = 0;
  aborted_ = false;
}

bool TextReader::refill() {
  pos_ = end_ = 0;
  if (eof_ || fd_ < 0) return false;
  ssize_t n = read_some(fd_, buf_.get(), options_.buffer);
  if (n <= 0) {
    eof_ = true;
    if (n < 0) {
      error_ = errno != 0 ? errno : EIO;
      aborted_ = abort_requested();
    }
    return false;
  }
  end_ = static_cast<size_t>(n);
  if (options_.end_mark == EndMark::kAnywhere) {
    if (const void* z = std::memchr(buf_.get(), kEndOfFile, end_)) {
      end_ = static_cast<size_t>(static_cast<const char*>(z) - buf_.get());
      eof_ = true;
    }
  }
  return end_ > 0;
}

void TextReader::note(const char* bytes, size_t n) {
  if (n >= 2) {
    before_last_ = bytes[n - 2];
    last_ = bytes[n - 1];
  } else if (n == 1) {
    before_last_ = last_;
    last_ = bytes[0];
  }
}

bool TextReader::scan(std::string* text, size_t limit, Line& line) {
  bool any = false;
  for (;;) {
    if (pos_ >= end_ && !refill()) return any;
    any = true;
    const char* from = buf_.get() + pos_;
    const size_t avail = end_ - pos_;
    const char* nl = static_cast<const char*>(std::memchr(from, '\n', avail));
    const size_t len = nl ? static_cast<size_t>(nl - from) : avail;
    const size_t room = limit - line.length;
    if (len > room) {
      // The rest waits for pass_rest: the line is never held whole.
      text->append(from, room);
      note(from, room);
      line.length += room;
      pos_ += room;
      line.cut = true;
      return true;
    }
    if (text) text->append(from, len);
    note(from, len);
    line.length += len;
    pos_ += len + (nl ? 1 : 0);
    if (nl) {
      line.ended = true;
      return true;
    }
  }
}

bool TextReader::append_spread_line(std::string& text, size_t limit, Line& line) {
  line = Line{};
  last_ = before_last_ = 0;
  if (fd_ < 0) return false;
  const size_t base = text.size();
  if (!scan(&text, limit, line)) return false;
  if (line.cut) return true;
  return finish_line(&text, base, line);
}

void TextReader::pass_rest(Line& line) {
  if (!line.cut || line.ended) return;
  scan(nullptr, std::string::npos, line);
  // What the caller kept is shorter than the line, so its end is not in it.
  finish_line(nullptr, 0, line);
}

bool TextReader::finish_line(std::string* text, size_t base, Line& line) {
  // Takes the line's last byte away, from the text too when it holds it.
  auto drop_last = [&] {
    --line.length;
    if (text && text->size() - base > line.length) text->pop_back();
    last_ = before_last_;
  };
  if (!line.ended && options_.end_mark == EndMark::kLast && line.length > 0 && last_ == kEndOfFile) {
    drop_last();
    if (line.length == 0) return false;
  }
  if (line.length > 0 && last_ == '\r' && (line.ended || options_.final_cr)) drop_last();
  return true;
}

bool TextReader::getline(std::string& line) {
  line.clear();
  Line info;
  return append_line(line, std::string::npos, info);
}

}  // namespace plat
