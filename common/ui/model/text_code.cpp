/*
 * Converts text between Shift-JIS (iconv's CP932), UTF-8 and Latin-1, and decides which of them a
 * text is read in. The decoders let plain ASCII through first, then try the codes in an order set
 * by the language. A trial run stops at the first unreadable byte, so its text is used only when
 * undecodable is 0. Converters are kept per thread because an iconv descriptor carries state from
 * call to call.
 */
#include "common/ui/model/text_code.h"

#include <iconv.h>

#include <cerrno>

namespace ui {

namespace {

bool plain_ascii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// One converter of each direction for a thread, reset before each use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  // iconv_open reports failure as -1 cast to iconv_t, not as null.
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The bytes converted; with stop, none at the first byte the code does
  // not read (undecodable 1), else each such byte (each such character of
  // a UTF-8 input) as '?'.
  DecodedText run(std::string_view in, bool stop, bool utf8_input = false) {
    DecodedText r;
    if (!ok()) {
      r.utf8.assign(in);
      return r;
    }
    // Null arguments put the descriptor back in its initial state, so nothing left from the
    // previous text affects this one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    char* dst = out.data();
    size_t dst_left = out.size();
    while (src_left > 0) {
      // iconv advances src and dst past what it converted, so after an error src stands at the
      // offending byte. A character cut off at the end of the input fails too and is handled
      // below.
      if (iconv(cd_, &src, &src_left, &dst, &dst_left) != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) break;  // cannot happen: four bytes out for one in
      ++r.undecodable;
      if (stop) return r;
      size_t skip = 1;
      if (utf8_input) {
        const unsigned char c = static_cast<unsigned char>(*src);
        // The lead byte gives the character's length: 0xE3 skips 3 bytes, so one character without
        // a CP932 form becomes one '?', not three.
        skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (skip > src_left) skip = src_left;
      }
      src += skip;
      src_left -= skip;
      if (dst_left == 0) break;
      *dst++ = '?';
      --dst_left;
    }
    out.resize(out.size() - dst_left);
    r.utf8 = std::move(out);
    return r;
  }

 private:
  iconv_t cd_;
};

DecodedText from_cp932(std::string_view bytes, bool stop) {
  thread_local Converter c("UTF-8", "CP932");
  return c.run(bytes, stop);
}

std::string from_latin1(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      // Code points 0x80 to 0xFF take two bytes: 0xE9 becomes 0xC3 0xA9.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// The code points of a UTF-8 text that is known to be valid.
template <class F>
void each_code_point(std::string_view s, F f) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    f(cp);
    i += static_cast<size_t>(n);
  }
}

}  // namespace

bool valid_utf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n;
    char32_t min;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      n = 2, min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 3, min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 4, min = 0x10000;
    } else {
      // Continuation bytes, 0xC0 and 0xC1 (overlong forms only) and 0xF5 upwards cannot start a
      // character.
      return false;
    }
    if (i + n > s.size()) return false;
    // Keeps the lead byte's payload bits: the mask is 0x1F for n = 2, 0x0F for 3 and 0x07 for 4.
    char32_t cp = c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
      const unsigned char t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (t & 0x3F);
    }
    // Rejects overlong forms, values past Unicode's end and surrogates: 0xE0 0x80 0x80 gives 0,
    // below the 0x800 a three-byte form must reach.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

DecodedText decode_interface(std::string_view bytes) {
  if (plain_ascii(bytes)) return {std::string(bytes), 0};
  return from_cp932(bytes, false);
}

// Some bytes read whole in both codes, so the order decides: 0xC3 0xA9 is two half-width kana in
// Japanese and one accented letter in English.
DecodedText decode_shown(std::string_view bytes, Language lang) {
  if (plain_ascii(bytes)) return {std::string(bytes), 0};
  if (lang == Language::kJapanese) {
    DecodedText d = from_cp932(bytes, true);
    if (d.undecodable == 0) return d;
    if (valid_utf8(bytes)) return {std::string(bytes), 0};
    // Neither code reads the text whole, so this second run replaces the bad bytes and counts
    // them.
    return from_cp932(bytes, false);
  }
  if (valid_utf8(bytes)) return {std::string(bytes), 0};
  DecodedText d = from_cp932(bytes, true);
  if (d.undecodable == 0) return d;
  return {from_latin1(bytes), 0};
}

DecodedText decode_shown(std::string_view bytes) { return decode_shown(bytes, language()); }

std::string encode_typed(std::string_view utf8, Language lang) {
  if (lang != Language::kJapanese || plain_ascii(utf8)) return std::string(utf8);
  thread_local Converter c("CP932", "UTF-8");
  return c.run(utf8, false, true).utf8;
}

std::string program_code(std::string_view shown, Language lang) {
  // In Japanese the text is already in the program's code; bytes that are not UTF-8 have nothing
  // to be converted from.
  if (lang == Language::kJapanese || !valid_utf8(shown)) return std::string(shown);
  return encode_typed(shown, Language::kJapanese);
}

std::string program_code(std::string_view shown) { return program_code(shown, language()); }

bool has_japanese(std::string_view utf8) {
  // each_code_point does not check its input, so validity is settled first.
  if (plain_ascii(utf8) || !valid_utf8(utf8)) return false;
  bool found = false;
  each_code_point(utf8, [&](char32_t cp) {
    if ((cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
        (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF))
      found = true;
  });
  return found;
}

}  // namespace ui
