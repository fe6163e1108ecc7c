// The third form of message file: printf formats by number, as the
// analyzer driver reads them (its anadrv0).
//
// Layout (numbers big-endian): a 32-bit count N, then at 4·n (n = 1..N)
// the 32-bit offset of the text of message n, a format ended by a zero
// byte. A text is taken only where the file holds a sound one whose
// conversions are those of the built-in text it replaces, so that no file
// can make a message read arguments it was not given.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/msg/diag_line.h"

namespace msg {

// The printf conversions of a format, each as its length modifier and
// letter ("s", "ld"), "%%" left out; false when one is cut short or takes
// a width or precision argument ('*').
bool format_conversions(std::string_view format, std::vector<std::string>& out);

class FormatMessageFile {
 public:
  void load_image(std::string image) { image_ = std::move(image); }
  // Reads the file; false (and the file's texts none) when it cannot be
  // read.
  bool load(const std::string& path);
  // The text of message n when the file holds a sound one: n within the
  // count, its offset inside the file, its text ended there and its
  // conversions those of expected, in order. Empty otherwise.
  std::string_view text(uint32_t n, std::string_view expected) const;

 private:
  std::string image_;
};

// A message that such a file may hold: its number and its text.
struct FormatText {
  uint32_t number;
  const char* text;
};

// The image of a file holding these texts; the other numbers up to the
// highest point at one empty text.
std::string format_message_file_image(std::span<const FormatText> texts);

// The format filled in from the arguments, without printf: each %s takes
// the next string argument (an absent one is empty), each of %d, %i, %u,
// %ld, %c and the like the next number; flags '-' and '0', widths and a
// precision of %s are honoured; "%%" is one "%". Any other conversion
// stands as it is written.
std::string format_message(std::string_view format, const Args& args);

}  // namespace msg
