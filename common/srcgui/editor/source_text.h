// A source file as the editor shows it and writes it back: Shift-JIS
// bytes decoded for the display with every byte that is no character
// kept as a mark of its own (so the file comes back byte for byte), CR LF
// or LF line ends read, and the file's own line end used again on save.
// A save writes a work file beside the source and renames it over the
// old one, so a failed save leaves the old file whole.
#pragma once

#include <string>
#include <string_view>

namespace srcgui {

// A byte that is no character of Shift-JIS shows as U+F700 + byte.
inline constexpr char32_t kRawByteBase = 0xF700;

// Shift-JIS bytes to UTF-8 and back; encode(decode(b)) == b for any b.
std::string decode_sjis(std::string_view bytes);
std::string encode_sjis(std::string_view utf8);

struct SourceText {
  std::string utf8;          // the text, lines ended by '\n' only
  bool crlf = false;         // the file's line ends were CR LF
};

// The text of bytes: the first line end decides the file's style; each
// CR LF becomes '\n'.
SourceText source_from_bytes(std::string_view bytes);
std::string bytes_from_source(std::string_view utf8, bool crlf);

// Reads a file; false with *error the errno when it cannot be read.
bool read_source_file(const std::string& path, SourceText& out, int* error);
// Writes through a work name and a rename; false with *error the errno
// (the old file untouched) when that fails.
bool write_whole_file(const std::string& path, std::string_view bytes, int* error);

}  // namespace srcgui
