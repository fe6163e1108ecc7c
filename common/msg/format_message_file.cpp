/*
 * Looks up, writes and fills in message texts that are printf formats, numbered from 1 in a
 * big-endian image. FormatMessageFile keeps the raw image and checks it at each lookup, not at
 * load: text follows the count and the offset, then compares the found text's conversions with the
 * expected ones through format_conversions. format_message_file_image writes the same layout.
 * format_message parses each conversion itself and takes its values from args by kind, a missing
 * one counting as empty or 0.
 */
#include "common/msg/format_message_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include "common/msg/message_file.h"

namespace msg {

namespace {

// The caller must have made sure that four bytes stand at `at`. The cast keeps a byte of 0x80 or
// more from spreading its sign over the higher bytes.
uint32_t get_be4(std::string_view image, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(image[at + i]);
  return v;
}

bool is_flag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\''; }
bool is_length(char c) { return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't'; }
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

struct Conversion {
  bool left = false;
  bool zeros = false;
  size_t width = 0;
  std::optional<size_t> precision;
  std::string length;
  char letter = 0;
};

// The conversion after a '%' at `at` (which ends past it); nullopt for one
// cut short.
std::optional<Conversion> conversion_at(std::string_view format, size_t& at) {
  Conversion s;
  while (at < format.size() && is_flag(format[at])) {
    // The other flags are passed over and change nothing in the output.
    if (format[at] == '-') s.left = true;
    if (format[at] == '0') s.zeros = true;
    ++at;
  }
  while (at < format.size() && is_digit(format[at])) s.width = s.width * 10 + static_cast<size_t>(format[at++] - '0');
  if (at < format.size() && format[at] == '.') {
    // A point without digits is precision 0, so "%.s" prints nothing.
    size_t p = 0;
    while (++at < format.size() && is_digit(format[at])) p = p * 10 + static_cast<size_t>(format[at] - '0');
    s.precision = p;
  }
  while (at < format.size() && is_length(format[at])) s.length += format[at++];
  if (at >= format.size()) return std::nullopt;
  s.letter = format[at++];
  return s;
}

void pad(std::string& out, const std::string& field, const Conversion& s) {
  // A field wider than the width is never cut here.
  const size_t fill = s.width > field.size() ? s.width - field.size() : 0;
  // '-' wins over '0': filling on the right is done with blanks.
  if (s.left) {
    out += field;
    out.append(fill, ' ');
    return;
  }
  // Zeros go between sign and digits: -42 under "%05d" has a fill of 2 and gives "-0042".
  if (s.zeros && !field.empty() && field[0] == '-') {
    out += '-';
    out.append(fill, '0');
    out.append(field, 1);
    return;
  }
  out.append(fill, s.zeros ? '0' : ' ');
  out += field;
}

}  // namespace

// On false, out still holds the conversions found before the bad one.
bool format_conversions(std::string_view format, std::vector<std::string>& out) {
  out.clear();
  for (size_t at = 0; at < format.size(); ++at) {
    if (format[at] != '%') continue;
    if (++at < format.size() && format[at] == '%') continue;
    while (at < format.size() && is_flag(format[at])) ++at;
    while (at < format.size() && (is_digit(format[at]) || format[at] == '.')) ++at;
    std::string conversion;
    while (at < format.size() && is_length(format[at])) conversion += format[at++];
    // Neither loop above takes a '*', so one given as width or precision ends up here in the
    // letter's place.
    if (at >= format.size() || format[at] == '*') return false;
    // Flags, width and precision are not kept: "%-8ld" and "%ld" both count as "ld", so a file's
    // text may change the layout but not the argument types.
    conversion += format[at];
    out.push_back(conversion);
  }
  return true;
}

bool FormatMessageFile::load(const std::string& path) {
  image_.clear();
  std::string data;
  if (!read_message_file(path, data)) return false;
  image_ = std::move(data);
  return true;
}

// The view leads into image_ and ends with the next load.
std::string_view FormatMessageFile::text(uint32_t n, std::string_view expected) const {
  const std::string_view image(image_);
  // Number 0 is refused because its slot would be the count itself.
  if (n == 0 || image.size() < 4 || n > get_be4(image, 0)) return {};
  // Worked out in 64 bits: in 32, n = 0x40000000 would wrap to slot 0 and pass the check below.
  const uint64_t slot = uint64_t{4} * n;
  if (slot + 4 > image.size()) return {};
  const uint32_t offset = get_be4(image, static_cast<size_t>(slot));
  if (offset >= image.size()) return {};
  const size_t end = image.find('\0', offset);
  if (end == std::string_view::npos) return {};
  const std::string_view text = image.substr(offset, end - offset);
  std::vector<std::string> got, wanted;
  if (!format_conversions(text, got) || !format_conversions(expected, wanted) || got != wanted) return {};
  return text;
}

// Of two texts with one number the later gets the offset, while the earlier stays in the body
// unreferenced. Number 0 is never given an offset in the file.
std::string format_message_file_image(std::span<const FormatText> texts) {
  uint32_t highest = 0;
  for (const FormatText& t : texts) highest = std::max(highest, t.number);
  // The count, the offsets, one empty text for the numbers without one,
  // then the texts.
  std::string body(1, '\0');
  // Offset 0 in the body is the lone zero byte, so numbers without a text start out pointing at
  // the empty one.
  std::vector<uint32_t> offsets(highest + 1, 0);
  // With a highest number of 3 the body begins at 4 * 4 = 16, behind the count and three offsets,
  // and the first text at 17.
  const uint32_t texts_at = 4 * (highest + 1);
  for (const FormatText& t : texts) {
    offsets[t.number] = static_cast<uint32_t>(body.size());
    body.append(t.text).push_back('\0');
  }
  std::string image;
  auto put = [&image](uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) image.push_back(static_cast<char>(v >> shift & 0xFF));
  };
  put(highest);
  for (uint32_t n = 1; n <= highest; ++n) put(texts_at + offsets[n]);
  return image + body;
}

std::string format_message(std::string_view format, const Args& args) {
  std::string out;
  // Each kind has its own counter: "%s %d %s" takes string 0, number 0 and string 1.
  size_t strings = 0, numbers = 0;
  for (size_t at = 0; at < format.size();) {
    const char c = format[at++];
    if (c != '%') {
      out += c;
      continue;
    }
    if (at < format.size() && format[at] == '%') {
      out += '%';
      ++at;
      continue;
    }
    const size_t start = at - 1;
    const std::optional<Conversion> s = conversion_at(format, at);
    if (!s) {
      // A conversion cut short is copied out from its '%' on, and the format ends there.
      out.append(format.substr(start));
      break;
    }
    switch (s->letter) {
      case 's': {
        const std::optional<std::string>* text = msg_arg_text(strings++, args);
        std::string field = text && text->has_value() ? **text : std::string();
        if (s->precision && field.size() > *s->precision) field.resize(*s->precision);
        // A string is filled with blanks even under a '0' flag.
        Conversion plain = *s;
        plain.zeros = false;
        pad(out, field, plain);
        break;
      }
      case 'c': {
        // A missing number is 0, which here puts a zero byte into the result.
        const int32_t v = msg_arg_number(numbers++, args).value_or(0);
        pad(out, std::string(1, static_cast<char>(v)), *s);
        break;
      }
      case 'd':
      case 'i':
      case 'u': {
        const int32_t v = msg_arg_number(numbers++, args).value_or(0);
        // The same 32 bits are read either way: -1 prints as 4294967295 under %u.
        pad(out, s->letter == 'u' ? std::to_string(static_cast<uint32_t>(v)) : std::to_string(v), *s);
        break;
      }
      // No argument is used up, so the conversions after this one still get theirs.
      default: out.append(format.substr(start, at - start)); break;
    }
  }
  return out;
}

}  // namespace msg
