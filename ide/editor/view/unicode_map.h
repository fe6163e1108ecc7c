// Code page 932 characters and the UTF-16 a view shows them as: one UTF-16
// unit per character of the text, so positions map by counting
// characters. Bytes that start no character, NUL and the control
// characters (the tab apart) show as pictures of their own and never
// enter the text from a view.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace uxo {

// The unit of the character at text[i]; len gets its bytes (1 or 2).
char16_t DecodeChar(std::string_view text, size_t i, size_t& len);
std::u16string DecodeText(std::string_view text);
// A message's text as a dialog shows it: CR LF, a lone LF and a lone CR
// are line breaks ("\n"); every other byte as DecodeText shows it.
std::u16string DecodeMessage(std::string_view text);
// The code page 932 bytes of a character, empty when it has none (a
// character code page 932 cannot hold, a surrogate, a picture).
std::string EncodeChar(char32_t c);
// Characters without a form are dropped.
std::string EncodeText(std::u16string_view text);
// The number of characters of text[0, bytes).
size_t CharsIn(std::string_view text, size_t bytes);
// The bytes of the first chars characters.
size_t BytesOf(std::string_view text, size_t chars);

}  // namespace uxo
