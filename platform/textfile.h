// Reading text written on either system: CR LF or LF line ends, and a
// Ctrl-Z (0x1A) that ends the file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace plat {

// The whole file as text with every CR before an LF removed and the text
// cut at the first 0x1A. False when the file cannot be read.
bool read_text_file(const std::string& path, std::string& out);

// What a Ctrl-Z means to a reader of lines.
enum class EndMark : unsigned char {
  kAnywhere,  // the first 0x1A ends the text
  kLast,      // a 0x1A that is the file's last byte is no text
  kNone,      // a byte like any other
};

// Lines of a text file, read in large blocks.
class TextReader {
 public:
  struct Options {
    size_t buffer = size_t{1} << 20;
    EndMark end_mark = EndMark::kAnywhere;
    // A CR that ends a last line without a LF goes as well (a CR before a
    // LF always does).
    bool final_cr = false;
  };
  // What a line was in the file.
  struct Line {
    size_t length = 0;   // its bytes, without the line end
    bool ended = false;  // a LF ended it (else the end of the file)
  };

  TextReader() = default;
  explicit TextReader(const Options& options) : options_(options) {}
  ~TextReader();
  TextReader(TextReader&& other) noexcept;
  TextReader& operator=(TextReader&& other) noexcept;
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  bool open(const std::string& path);
  void close();
  bool is_open() const { return file_ != nullptr; }
  // A read of the file failed.
  bool failed() const;

  // Next line without its line end; false at the end of the file.
  bool getline(std::string& line);
  // Appends at most `limit` bytes of the next line to `text` (the rest is
  // read and passed over); false at the end of the file.
  bool append_line(std::string& text, size_t limit, Line& line);

 private:
  bool refill();
  Options options_;
  std::FILE* file_ = nullptr;
  std::unique_ptr<char[]> buf_;
  size_t pos_ = 0;
  size_t end_ = 0;
  bool eof_ = false;
};

}  // namespace plat
