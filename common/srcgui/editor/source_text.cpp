/*
 * Converts program source between Shift-JIS bytes on disk and the UTF-8 text shown in the editor.
 * Loading runs from read_source_file through source_from_bytes to decode_sjis; for saving, the
 * caller passes the result of bytes_from_source, which uses encode_sjis, to write_whole_file. The
 * two directions share one rule: a byte that cannot make the round trip becomes kRawByteBase plus
 * its value, and encoding turns that code back before iconv is asked. Carriage returns are removed
 * before decoding and added after encoding, and no state is kept between calls.
 */
#include "common/srcgui/editor/source_text.h"

#include <sys/stat.h>

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/kanji.h"
#include "platform/output_file.h"

namespace srcgui {

namespace {

// The caller here passes only raw byte marks, which take the three-byte branch: U+F780 becomes EF
// 9E 80.
void put_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// One UTF-8 character at s[i]; its length in *n (1 for a broken byte,
// which then reads as itself).
char32_t get_utf8(std::string_view s, size_t i, size_t* n) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte's top bits give the length: 0xE3 >> 4 is 14, so three bytes. A continuation byte
  // standing alone matches no case and gives 0.
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
    *n = 1;
    return c;
  }
  char32_t v = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) {
    const unsigned char t = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    // A sequence that breaks off yields only its lead byte with length 1, so the caller resumes at
    // the very next byte and skips no good character.
    if ((t & 0xC0) != 0x80) {
      *n = 1;
      return c;
    }
    v = (v << 6) | (t & 0x3F);
  }
  *n = static_cast<size_t>(len);
  return v;
}

// One conversion of iconv for the life of a call.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  // A copy would close the same iconv descriptor twice.
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  // The whole input converted, or false.
  bool convert(std::string_view in, std::string& out) {
    if (!ok()) return false;
    // Resets the descriptor, so a failed conversion before this one leaves no state behind.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    // Enough because callers pass one character at a time. Longer output makes iconv fail, and the
    // result is false, not a cut text.
    char buffer[16];
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char* dst = buffer;
    size_t room = sizeof buffer;
    if (iconv(cd_, &src, &left, &dst, &room) == static_cast<size_t>(-1) || left != 0) return false;
    out.assign(buffer, sizeof buffer - room);
    return !out.empty();
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::string decode_sjis(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  Converter to_utf8("UTF-8", "CP932");
  Converter back("CP932", "UTF-8");
  std::string one, again;
  // A code with two forms (the extension rows of CP932) would come back
  // in the other one: such bytes are kept as bytes.
  auto both_ways = [&](std::string_view b) { return to_utf8.convert(b, one) && back.convert(one, again) && again == b; };
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    // ASCII bytes pass without iconv. A 0x5C that is the second half of a pair does not get here,
    // since the pair branch steps over both bytes.
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (plat::is_sjis_lead(c) && i + 1 < bytes.size() &&
        plat::is_sjis_pair(c, static_cast<unsigned char>(bytes[i + 1])) && both_ways(bytes.substr(i, 2))) {
      // both_ways has left the UTF-8 form in one.
      out += one;
      i += 2;
      continue;
    }
    if (plat::is_single_katakana(c) && c != 0xA0 && both_ways(bytes.substr(i, 1))) {
      out += one;
      ++i;
      continue;
    }
    // Only bytes from 0x80 up reach this point. A lead byte 0x95 at the end of the text becomes
    // U+F795, and just one byte is consumed, so the next is tried afresh.
    put_utf8(out, kRawByteBase + c);
    ++i;
  }
  return out;
}

std::string encode_sjis(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  Converter to_sjis("CP932", "UTF-8");
  std::string one;
  for (size_t i = 0; i < utf8.size();) {
    size_t n = 1;
    const char32_t c = get_utf8(utf8, i, &n);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c >= kRawByteBase + 0x80 && c <= kRawByteBase + 0xFF) {
      // The reverse of the mark made in decoding: U+F795 gives back 0x95.
      out += static_cast<char>(c - kRawByteBase);
    } else if (n > 1 && to_sjis.convert(utf8.substr(i, n), one)) {
      out += one;
    } else {
      // A character Shift-JIS lacks (typed or pasted): a question mark,
      // as the system's own conversion writes it.
      out += '?';
    }
    i += n;
  }
  return out;
}

SourceText source_from_bytes(std::string_view bytes) {
  SourceText t;
  const size_t nl = bytes.find('\n');
  // A file that starts with '\n' has no byte before it, hence the test for nl > 0. Without any
  // line end the style is LF.
  t.crlf = nl != std::string_view::npos && nl > 0 && bytes[nl - 1] == '\r';
  std::string plain;
  plain.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Only a CR directly before LF is dropped; a lone CR stays in the text. Working on bytes is
    // correct here because neither value can be the second byte of a Shift-JIS pair.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    plain += bytes[i];
  }
  t.utf8 = decode_sjis(plain);
  return t;
}

std::string bytes_from_source(std::string_view utf8, bool crlf) {
  const std::string bytes = encode_sjis(utf8);
  if (!crlf) return bytes;
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 16);
  for (char c : bytes) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

bool read_source_file(const std::string& path, SourceText& out, int* error) {
  // Cleared so that an older error is not reported; the stream may fail without setting errno, and
  // then ENOENT stands in.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = errno != 0 ? errno : ENOENT;
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    *error = errno != 0 ? errno : EIO;
    return false;
  }
  out = source_from_bytes(bytes);
  *error = 0;
  return true;
}

bool write_whole_file(const std::string& path, std::string_view bytes, int* error) {
  plat::OutputFile file;
  plat::OutputFile::Options options;
  options.may_replace_input = true;
  // A file written over keeps its mode: a source the user kept private
  // must not become readable to all by a save.
  struct stat st{};
  // A file with mode 0600 is written again with 0600. For a new path the options keep their
  // default mode.
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) options.mode = static_cast<int>(st.st_mode & 07777);
  errno = 0;
  if (!file.open(path, "wb", options)) {
    *error = errno != 0 ? errno : EACCES;
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.stream()) == bytes.size();
  if (!written) {
    *error = errno != 0 ? errno : EIO;
    // Called after *error is set, since the cleanup may change errno.
    file.discard();
    return false;
  }
  errno = 0;
  if (!file.finish(true)) {
    *error = errno != 0 ? errno : EIO;
    return false;
  }
  *error = 0;
  return true;
}

}  // namespace srcgui
