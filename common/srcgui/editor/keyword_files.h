// The editor's keyword files. Two forms: records of 15 bytes, a keyword
// and zero bytes up to 15 (no header, no line ends), and text, a header
// line and a keyword a line. A reader tells them apart by the first line:
// the header (without case) means text. A keyword already listed (a '/'
// counting as a '\') is not listed twice.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace srcgui {

inline constexpr size_t kKeywordRecord = 15;

// The C keywords the keyword editor's Default gives, in its order.
inline constexpr std::array<const char*, 43> kDefaultCKeywords = {
    "define", "defined", "undef",  "ifdef",    "ifndef",   "elif",   "endif",   "include", "line",
    "error",  "pragma",  "auto",   "extern",   "static",   "register", "if",    "else",    "switch",
    "case",   "break",   "default", "for",     "do",       "while",  "goto",    "continue", "return",
    "sizeof", "void",    "char",   "short",    "int",      "long",   "float",   "double",  "signed",
    "unsigned", "struct", "union", "enum",     "const",    "volatile", "typedef"};

// Appends word unless listed; true when appended.
bool add_keyword(std::vector<std::string>& list, std::string_view word);
bool has_keyword(const std::vector<std::string>& list, std::string_view word);

// The words of a record file in its order, duplicates kept: a record
// whose first byte is zero ends the list, an incomplete last record is
// ignored, and each word loses its zero bytes and trailing blanks.
std::vector<std::string> keyword_record_words(std::string_view bytes);
// Records of a list in its order: each word (cut at 15 bytes) padded
// with pad up to 15.
std::string keyword_record_bytes(const std::vector<std::string>& list, char pad = '\0');

// The keywords of a file's bytes in either form.
std::vector<std::string> parse_keywords(std::string_view bytes, std::string_view header);
// The record form of a list (sorted without case), and the text form
// (header, then the list in its order, CR LF line ends).
std::string keyword_records(std::vector<std::string> list);
std::string keyword_text(std::string_view header, const std::vector<std::string>& list);

// Reads a keyword file; false with *error the errno when it cannot be
// opened.
bool read_keyword_file(const std::string& path, std::string_view header, std::vector<std::string>& out, int* error);

}  // namespace srcgui
