/*
 * Converts between code page 932 bytes and the UTF-16 units a view shows. Single bytes are mapped
 * by arithmetic, while two-byte characters go through a pair of tables built with iconv on first
 * use and shared by decoding and encoding. DecodeText and DecodeMessage advance by the length
 * DecodeChar reports, whereas CharsIn and BytesOf advance by char_length, so both must cut the
 * text at the same places for positions to agree.
 */
#include "ide/editor/view/unicode_map.h"

#include <iconv.h>

#include <array>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "ide/editor/text/cp932.h"

namespace uxo {
namespace {

constexpr char16_t kBad = 0xFFFD;
constexpr char16_t kPictures = 0x2400;  // U+2400 + control code

struct Tables {
  std::vector<char16_t> pairs = std::vector<char16_t>(65536, 0);  // lead << 8 | trail
  std::unordered_map<char32_t, uint16_t> reverse;
};

// Built once, even when several threads call first, and kept until the process ends. If iconv_open
// fails both tables stay empty: pairs then decode to U+FFFD and encode to nothing.
const Tables& tables() {
  static const Tables* t = [] {
    auto* tab = new Tables;
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (!is_lead(static_cast<unsigned char>(lead))) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        if (!is_trail(static_cast<unsigned char>(trail))) continue;
        char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        char out[8];
        char* src = in;
        char* dst = out;
        size_t left = 2, room = sizeof out;
        // Only a pair that gives exactly one UTF-16 unit is kept (8 bytes of room, 6 left); two
        // units would break the one-unit-per-character rule.
        if (cd != reinterpret_cast<iconv_t>(-1) && iconv(cd, &src, &left, &dst, &room) != static_cast<size_t>(-1) &&
            room == sizeof out - 2) {
          const char16_t u = static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                                   static_cast<unsigned char>(out[1]) << 8);
          tab->pairs[static_cast<size_t>(lead << 8 | trail)] = u;
          // Pairs are visited in ascending order and emplace keeps an existing key, so the lowest
          // code is the one written back.
          tab->reverse.emplace(u, static_cast<uint16_t>(lead << 8 | trail));  // the first form wins
        }
        // Resets the conversion state, so a rejected pair cannot influence the next one.
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv(cd, nullptr, nullptr, nullptr, nullptr);
      }
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    return tab;
  }();
  return *t;
}

}  // namespace

char16_t DecodeChar(std::string_view text, size_t i, size_t& len) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  len = 1;
  if (c == '\t') return u'\t';
  if (c < 0x20) return static_cast<char16_t>(kPictures + c);
  if (c < 0x7F) return c;
  if (is_half_katakana(c)) return static_cast<char16_t>(0xFF61 + (c - 0xA1));
  // A lead byte at the end of the text or before a byte that is no trail falls through to U+FFFD
  // with len 1, so the byte after it is decoded on its own.
  if (is_lead(c) && i + 1 < text.size() && is_trail(static_cast<unsigned char>(text[i + 1]))) {
    len = 2;
    const char16_t u = tables().pairs[static_cast<size_t>(c << 8 | static_cast<unsigned char>(text[i + 1]))];
    return u ? u : kBad;
  }
  return kBad;
}

std::u16string DecodeText(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0, len = 0; i < text.size(); i += len) out.push_back(DecodeChar(text, i, len));
  return out;
}

std::u16string DecodeMessage(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0, len = 0; i < text.size(); i += len) {
    if (text[i] == '\r' || text[i] == '\n') {
      // A CR at the end of the text, or before anything but LF, takes one byte.
      len = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
      out.push_back(u'\n');
    } else {
      out.push_back(DecodeChar(text, i, len));
    }
  }
  return out;
}

std::string EncodeChar(char32_t c) {
  if (c == '\t' || c == '\r' || c == '\n') return std::string(1, static_cast<char>(c));
  if (c < 0x20 || c == 0x7F) return {};
  if (c < 0x7F) return std::string(1, static_cast<char>(c));
  if (c >= 0xFF61 && c <= 0xFF9F) return std::string(1, static_cast<char>(0xA1 + (c - 0xFF61)));
  // What DecodeChar made up for display is refused before the lookup, so it cannot turn into
  // bytes.
  if (c == kBad || (c >= kPictures && c < kPictures + 0x20)) return {};
  const auto& rev = tables().reverse;
  const auto it = rev.find(c);
  if (it == rev.end()) return {};
  return std::string{static_cast<char>(it->second >> 8), static_cast<char>(it->second & 0xFF)};
}

std::string EncodeText(std::u16string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The reverse table holds single units
      // only, so such a character is dropped whole.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    out += EncodeChar(c);
  }
  return out;
}

size_t CharsIn(std::string_view text, size_t bytes) {
  size_t n = 0;
  // A character that starts before the limit counts even when it ends past it: for "a\x82\xa0" and
  // 2 bytes the result is 2.
  for (size_t i = 0; i < bytes && i < text.size(); i += char_length(text, i)) ++n;
  return n;
}

size_t BytesOf(std::string_view text, size_t chars) {
  size_t i = 0;
  for (size_t n = 0; n < chars && i < text.size(); ++n) i += char_length(text, i);
  return i;
}

}  // namespace uxo
