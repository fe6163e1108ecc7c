// Texts the dialogs read as expressions: binary and octal literals made
// hexadecimal, and texts cut at a separator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// B'... (binary) or Q'... (octal) at the start (after blanks), digits up
// to the end or a '.', becomes H'... with the same value; 0. A digit
// outside the radix (or no digit) pushes error 7 and gives -1, the text
// copied unchanged. Any other text is copied with 0.
int DebRadixPrefixToHex(const std::string& text, std::string& out);
// 8 upper-case hexadecimal digits of the low word, preceded by 8 of the
// high word when it is not 0, then the rest of the text.
std::string DebWriteHexDigits(uint64_t value, const std::string& rest);
// The pieces between separators, empty ones skipped, appended to out.
void DebSplitString(const std::string& text, const std::string& separator, std::vector<std::string>& out);
