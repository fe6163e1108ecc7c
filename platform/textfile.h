// Reading text written on either system: CR LF or LF line ends, and a
// Ctrl-Z (0x1A) that ends the file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_file.h"

namespace plat {

// The whole file as text with every CR before an LF removed and the text
// cut at the first 0x1A. False when the file cannot be read, or when it
// holds more than max bytes (a device that never ends).
bool read_text_file(const std::string& path, std::string& out, size_t max = std::string::npos);

// The same, telling why it failed: the errno of the open or the read that
// failed, EFBIG for more than max bytes, EINTR for an abort request
// (plat::abort_requested), 0 when read.
int read_text_file_errno(const std::string& path, std::string& out, size_t max = std::string::npos);
// With note, a file read whole is recorded as one of the run's inputs
// (plat::note_input) by the identity of the descriptor read.
int read_text_file_errno(const std::string& path, std::string& out, size_t max, bool note);

// A user's text document read whole as read_user_file reads it (a regular
// file of at most max bytes, nothing else), then made text as
// read_text_file makes it: every CR before an LF removed, the text cut at
// the first 0x1A.
InputFault read_user_text(const std::string& path, std::string& out, size_t max, int* error = nullptr);

// The lines of an in-memory text, each without its end. A line ends at an
// LF together with the whole run of CRs before it (CR LF, and the CR CR LF
// of a CR LF file converted once more), or at a CR that no LF follows (a
// file of CR ends, or one whose ends are mixed): each such CR ends one
// line, so "a" CR CR "b" is the lines "a", "" and "b". The last line needs
// no end. No line holds a CR or an LF, and the cut costs one walk of the
// text however its CRs run. The readers of the project manager's files,
// of profiles and of the settings store cut their files this way, and
// their writers find their own lines again by it.
class LineCutter {
 public:
  explicit LineCutter(std::string_view text) : rest_(text) {}
  // The next line; false when the text is used up.
  bool next(std::string_view& line);
  // The bytes taken so far, line ends included: where the next line
  // starts in the text.
  size_t taken() const { return taken_; }

 private:
  std::string_view rest_;
  size_t taken_ = 0;
  // CRs at the front of rest_ already known to end empty lines alone.
  size_t lone_crs_ = 0;
};

// Every line of text, as LineCutter gives them.
std::vector<std::string_view> text_lines(std::string_view text);

// What a Ctrl-Z means to a reader of lines.
enum class EndMark : unsigned char {
  kAnywhere,  // the first 0x1A ends the text
  kLast,      // a 0x1A that is the file's last byte is no text
  kNone,      // a byte like any other
};

// Lines of a text file, read in large blocks with read(2), so a device or
// a FIFO is read as it comes. A line longer than the caller's room is never
// held whole: what does not fit is passed over piece by piece. A read that
// fails ends the text as the end of the file does, and failed() tells it
// apart; so does an abort request (plat::abort_requested), which no read
// waits through: none is begun while one is pending, and one that a signal
// interrupts is not resumed.
class TextReader {
 public:
  struct Options {
    size_t buffer = size_t{1} << 20;
    EndMark end_mark = EndMark::kAnywhere;
    // A CR that ends a last line without a LF goes as well (a CR before a
    // LF always does).
    bool final_cr = false;
    // True opens regular files alone, for a reader of documents: a device,
    // a FIFO or a folder fails open() at once (error() then gives EISDIR
    // for a folder, ENODEV for the others), and no open waits for a FIFO's
    // writer.
    bool regular_only = false;
  };
  // What a line was in the file.
  struct Line {
    size_t length = 0;   // its bytes, without the line end
    bool ended = false;  // a LF ended it (else the end of the file)
    bool cut = false;    // append_line_part stopped at its limit
  };

  TextReader() = default;
  explicit TextReader(const Options& options) : options_(options) {}
  ~TextReader();
  TextReader(TextReader&& other) noexcept;
  TextReader& operator=(TextReader&& other) noexcept;
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  bool open(const std::string& path);
  // Records the open file as one of the run's inputs (plat::note_input),
  // by its descriptor, under the name path.
  void note_as_input(const std::string& path) const;
  void close();
  bool is_open() const { return fd_ >= 0; }
  // A read failed (error() gives its errno) or an abort request stopped
  // the reading (aborted()).
  bool failed() const { return error_ != 0; }
  bool aborted() const { return aborted_; }
  int error() const { return error_; }

  // Next line without its line end; false at the end of the file.
  bool getline(std::string& line);
  // Appends at most `limit` bytes of the next line to `text` (the rest is
  // read and passed over); false at the end of the file.
  bool append_line(std::string& text, size_t limit, Line& line) {
    if (!append_line_part(text, limit, line)) return false;
    if (line.cut) pass_rest(line);
    return true;
  }
  // The same, but a line that reaches the limit is left there (line.cut)
  // for pass_rest, so the caller can act on a long line before its rest
  // is read.
  bool append_line_part(std::string& text, size_t limit, Line& line) {
    // Nearly every line lies whole in the buffer: then its end is read
    // there, without the walk a line spread over reads needs, and with no
    // call, since every line of a source comes this way.
    if (fd_ >= 0 && pos_ < end_) {
      const char* from = buf_.get() + pos_;
      const char* nl = static_cast<const char*>(std::memchr(from, '\n', end_ - pos_));
      if (nl && static_cast<size_t>(nl - from) <= limit) {
        const size_t len = static_cast<size_t>(nl - from);
        pos_ += len + 1;
        last_ = before_last_ = 0;
        line.length = len > 0 && from[len - 1] == '\r' ? len - 1 : len;
        line.ended = true;
        line.cut = false;
        text.append(from, line.length);
        return true;
      }
    }
    return append_spread_line(text, limit, line);
  }
  // Passes over the rest of a line that append_line_part cut, completing
  // `line` (its full length, whether a LF ended it).
  void pass_rest(Line& line);

  // The next line seen where it lies in the buffer, not copied out.
  struct LineView {
    std::string_view text;  // without the line end; a CR or the LF follows
    size_t next = 0;        // where the line after it starts in the buffer
  };
  // The next line when it lies whole in the buffer with its LF: the text
  // append_line_part would give it, still unread and valid until the next
  // read. False when it is not there (the file's end, or a line spread
  // over reads): append_line_part then reads it as ever.
  bool view_line(LineView& view) const {
    if (fd_ < 0 || pos_ >= end_) return false;
    const char* from = buf_.get() + pos_;
    const char* nl = static_cast<const char*>(std::memchr(from, '\n', end_ - pos_));
    if (!nl) return false;
    size_t len = static_cast<size_t>(nl - from);
    view.next = pos_ + len + 1;
    if (len > 0 && from[len - 1] == '\r') --len;
    view.text = std::string_view(from, len);
    return true;
  }
  // Reads the line view_line gave, as append_line_part would have.
  void take_viewed(const LineView& view) {
    pos_ = view.next;
    last_ = before_last_ = 0;
  }

 private:
  bool refill();
  // append_line_part for a line not whole in the buffer, or too long.
  bool append_spread_line(std::string& text, size_t limit, Line& line);
  // Reads the line on from where it stands, up to its LF (line.ended), the
  // end of the file or, keeping it in text, the limit (line.cut); false
  // when there was no byte to read.
  bool scan(std::string* text, size_t limit, Line& line);
  void note(const char* bytes, size_t n);
  // The end mark and the CR at the line's end, taken from its length and,
  // when text holds the whole line from base, from text too; false when
  // nothing of the line is left.
  bool finish_line(std::string* text, size_t base, Line& line);

  Options options_;
  int fd_ = -1;
  std::unique_ptr<char[]> buf_;
  size_t pos_ = 0;
  size_t end_ = 0;
  bool eof_ = false;
  int error_ = 0;
  bool aborted_ = false;
  // The last two bytes of the line being read, for its end.
  char last_ = 0;
  char before_last_ = 0;
};

}  // namespace plat
