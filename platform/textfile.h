// Reading text written on either system: CR LF or LF line ends, and a
// Ctrl-Z (0x1A) that ends the file.
#pragma once

#include <cstdio>
#include <string>

namespace plat {

// The whole file as text with every CR before an LF removed and the text
// cut at the first 0x1A. False when the file cannot be read.
bool read_text_file(const std::string& path, std::string& out);

// Buffered line reader over a text file (1 MiB reads).
class TextReader {
 public:
  TextReader() = default;
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  bool open(const std::string& path);
  void close();
  bool is_open() const { return file_ != nullptr; }

  // Next line without its line end (CR LF or LF); false at end of file
  // or at a 0x1A.
  bool getline(std::string& line);

 private:
  bool refill();
  std::FILE* file_ = nullptr;
  std::string buf_;
  size_t pos_ = 0;
  bool eof_ = false;
};

}  // namespace plat
