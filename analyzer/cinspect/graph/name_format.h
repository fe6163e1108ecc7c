// Function names fitted to the fixed widths of the graph boxes, the call
// tree and the report columns: the middle of a part replaced by "..",
// the qualifier, the bracketed text, the name and the parameters kept
// apart, long signatures wrapped into indented lines, and long texts cut
// into pieces without splitting a double-byte character. Widths count
// the terminating zero byte: a part shortened to width w has at most
// w - 1 bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cinspect {

// 0 when the name fits whole, 1 when it was shortened.
int ShortenName(std::string& out, std::string_view name, int width);
std::string AbbreviateName(std::string_view name, int width);
// Answers 1.
int FormatQualifiedName(std::string& out, std::string_view name, int width);
std::vector<std::string> WrapSignature(std::string_view signature, int width, int indentStep);
// At most 1024 pieces of at most width - 1 bytes.
std::vector<std::string> SplitIntoChunks(std::string_view text, int width);
// The lines of a text, each cut into pieces as above.
std::vector<std::string> SplitTextLines(std::string_view text, int width);
// 0 when `position` is the first byte of a character of the text.
int IsInsideCharacter(std::string_view text, size_t position);
unsigned SplitColour(unsigned colour, int& red, int& green, int& blue);

}  // namespace cinspect
