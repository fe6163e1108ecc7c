/*
 * Reads and writes keyword lists in a fixed-size record form and a text form. read_keyword_file
 * hands the whole file to parse_keywords, which picks the form and passes each word through
 * add_keyword, so blank and repeated words drop out there. The writers do no such filtering and
 * put out the list they are given.
 */
#include "common/srcgui/editor/keyword_files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>

#include "platform/nocase.h"

namespace srcgui {

namespace {

// Case matters here, unlike in the header test and the sort: "If" and "if" are two keywords.
bool same_keyword(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] == '/' ? '\\' : a[i];
    const char y = b[i] == '/' ? '\\' : b[i];
    if (x != y) return false;
  }
  return true;
}

std::string_view trim_right(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

}  // namespace

bool has_keyword(const std::vector<std::string>& list, std::string_view word) {
  return std::any_of(list.begin(), list.end(), [word](const std::string& w) { return same_keyword(w, word); });
}

bool add_keyword(std::vector<std::string>& list, std::string_view word) {
  if (word.empty() || has_keyword(list, word)) return false;
  list.emplace_back(word);
  return true;
}

std::vector<std::string> parse_keywords(std::string_view bytes, std::string_view header) {
  std::vector<std::string> list;
  const size_t first_end = bytes.find('\n');
  const std::string_view first = trim_right(bytes.substr(0, first_end));
  // An empty header can never select the text form, so such bytes are read as records. Trimming
  // both sides lets a first line ending in CR LF match.
  if (!header.empty() && plat::equal_nocase(first, trim_right(header))) {
    size_t at = first_end == std::string_view::npos ? bytes.size() : first_end + 1;
    while (at < bytes.size()) {
      const size_t end = bytes.find('\n', at);
      const std::string_view line = trim_right(bytes.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
      add_keyword(list, line);
      if (end == std::string_view::npos) break;
      at = end + 1;
    }
    return list;
  }
  for (const std::string& w : keyword_record_words(bytes)) add_keyword(list, w);
  return list;
}

std::vector<std::string> keyword_record_words(std::string_view bytes) {
  std::vector<std::string> words;
  words.reserve(bytes.size() / kKeywordRecord);
  // Only whole records are read: 31 bytes give the records at 0 and 15, and the last byte is left
  // over.
  for (size_t at = 0; at + kKeywordRecord <= bytes.size(); at += kKeywordRecord) {
    const std::string_view record = bytes.substr(at, kKeywordRecord);
    if (record[0] == '\0') break;
    // A word that fills all 15 bytes has no zero byte; find then gives npos and substr keeps the
    // full record.
    words.emplace_back(trim_right(record.substr(0, record.find('\0'))));
  }
  return words;
}

std::string keyword_record_bytes(const std::vector<std::string>& list, char pad) {
  std::string out;
  out.reserve(list.size() * kKeywordRecord);
  for (const std::string& w : list) {
    // "if" becomes two letters and 13 pad bytes, while a word of 17 bytes loses its last two.
    std::string record = w.substr(0, kKeywordRecord);
    record.resize(kKeywordRecord, pad);
    out += record;
  }
  return out;
}

std::string keyword_records(std::vector<std::string> list) {
  // Only A to Z are folded, and bytes compare as unsigned, so those from 0x80 up sort behind
  // ASCII. Words that differ only in case keep their order in the list.
  std::stable_sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
      return static_cast<unsigned char>(lower(x)) < static_cast<unsigned char>(lower(y));
    });
  });
  return keyword_record_bytes(list);
}

std::string keyword_text(std::string_view header, const std::vector<std::string>& list) {
  std::string out(header);
  out += "\r\n";
  for (const std::string& w : list) out += w + "\r\n";
  return out;
}

bool read_keyword_file(const std::string& path, std::string_view header, std::vector<std::string>& out, int* error) {
  // Cleared first so that an error left by an earlier call is not reported for this file. When
  // opening fails, out keeps its contents.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = errno != 0 ? errno : ENOENT;
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  out = parse_keywords(bytes, header);
  *error = 0;
  return true;
}

}  // namespace srcgui
