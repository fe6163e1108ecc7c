// Reading the loader's text images: lines, hex digits, S-records, and
// the header a monitor image carries at one of the six base addresses.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace monload {

struct MonImageInfo;

// An image or command file as the loaders open it: a readable regular
// file alone. A FIFO under an image's name would hold the program in its
// open, a device such as /dev/zero would be written into the flash without
// end, so anything else is refused at once: nullptr.
std::FILE* open_image(const std::string& path);

// The program's line buffer.
inline constexpr size_t kLineLimit = 262160;

enum class LineRead { kLine, kEnd, kTooLong };

// One line without its line feed (and a carriage return before it);
// leading blanks skipped. A last line without a line feed is a line.
// consumed gets the bytes the line took in the file.
LineRead read_line(std::FILE* f, std::string& line, size_t limit, long* consumed);

// The value of `digits` hex digits at `at`; false when the text ends
// first or a character is not a hex digit.
bool hex_value(std::string_view text, size_t at, int digits, uint32_t* out);

struct SRecord {
  char type = 0;
  bool data = false;  // S1, S2, S3
  int count = 0;
  uint32_t address = 0;
  std::vector<uint8_t> bytes;
};

// False for a bad hex digit, or a count that promises more digits than
// the line holds or fewer than its address needs.
bool parse_srecord(std::string_view line, SRecord& out);

// The whole of a text image, read before anything of it is sent, as the
// download would read it: false at the first line it would refuse (8005),
// so that a bad image leaves the emulator's flash as it was. The file is
// read from its start and left at its start.
//   S-record images (the flash-monitor models): every line an S-record,
//   every data record within the 24-bit address space.
bool srecord_image_sound(std::FILE* f);
//   HEX images (the older models): Intel HEX records up to the end record,
//   or S-records, every one whole.
bool hex_image_sound(std::FILE* f);

// The bases a monitor image's header is looked for at, in this order.
inline constexpr std::array<uint32_t, 6> kHeaderBases{0x7D0000, 0x460000, 0x230000, 0x410000, 0x0E0000, 0x4F0000};

// Scans an .mhx image for its header; false for a line that is not an
// S-record or records that run backwards in the header's text. With no
// record near a base the type is "???".
bool find_image_header(std::FILE* f, MonImageInfo* info);

}  // namespace monload
