// Compile-time builders that turn the written form of an argument
// descriptor and of a qualifier list into the words and rows the parser
// reads, so every syntax row reads like the language's own notation:
//
//   descriptor:  syntax { "|" syntax }
//   syntax:      item { item }
//   item:        [ "sep=" ] kind marks  |  [ "sep=" ] "{" entry { ";" entry } "}" marks
//   marks:       "~" field may be empty, "?" may be absent, "R" range allowed,
//                "R!" range required, "." the text "." too, "*N" repeated
//   entry:       kind marks  |  keyword "=" kind marks
//   qualifiers:  { group ":" "/" WORD { "|" "/" WORD } }
//
// A malformed text stops the compilation (a throw in a constant
// expression), so a typing slip in a row cannot reach a run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/command/vocabulary.h"

namespace cmd_notation {

template <size_t N>
struct Text {
  char text[N]{};
  constexpr Text(const char (&s)[N]) {
    for (size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

constexpr bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_word_char(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }
constexpr bool same(const char* a, size_t n, const char* b) {
  for (size_t i = 0; i < n; ++i)
    if (b[i] != a[i]) return false;
  return b[n] == '\0';
}

// Writes the words into out when it is given, and counts them either way.
class Writer {
 public:
  constexpr explicit Writer(uint32_t* out) : out_(out) {}
  constexpr void put(uint32_t w) {
    if (out_) out_[n_] = w;
    ++n_;
  }
  constexpr size_t size() const { return n_; }

 private:
  uint32_t* out_;
  size_t n_ = 0;
};

class DescriptorReader {
 public:
  constexpr DescriptorReader(const char* s, Writer& w) : p_(s), w_(w) {}

  constexpr void read() {
    skip();
    if (!*p_) throw std::logic_error("empty descriptor");
    for (;;) {
      while (skip(), *p_ && *p_ != '|') item();
      if (!*p_) break;
      ++p_;
      w_.put(cmd_desc::kAlternative);
    }
    w_.put(cmd_desc::kEnd);
  }

 private:
  constexpr void skip() {
    while (*p_ == ' ') ++p_;
  }

  constexpr uint32_t kind() {
    const char* start = p_;
    while (is_lower(*p_)) ++p_;
    for (const cmd_kind_name& k : kCmdKindNames)
      if (same(start, size_t(p_ - start), k.name)) return k.kind;
    throw std::logic_error("unknown argument kind");
  }

  // The marks after a kind or a list; the repetition count, if any, in count.
  constexpr uint32_t marks(uint32_t& count) {
    uint32_t flags = 0;
    count = 0;
    for (;;) {
      if (*p_ == '~') {
        flags |= cmd_desc::kMayBeEmpty, ++p_;
      } else if (*p_ == '?') {
        flags |= cmd_desc::kMayBeAbsent, ++p_;
      } else if (*p_ == '.') {
        flags |= cmd_desc::kDotAccepted, ++p_;
      } else if (*p_ == 'R' && p_[1] == '!') {
        flags |= cmd_desc::kRangeRequired, p_ += 2;
      } else if (*p_ == 'R') {
        flags |= cmd_desc::kRangeAllowed, ++p_;
      } else if (*p_ == '*') {
        ++p_;
        if (*p_ < '0' || *p_ > '9') throw std::logic_error("repetition without count");
        while (*p_ >= '0' && *p_ <= '9') count = count * 10 + uint32_t(*p_++ - '0');
        flags |= cmd_desc::kRepeated;
      } else {
        return flags;
      }
    }
  }

  constexpr void item() {
    if (same(p_, 4, "sep=") || (p_[0] == 's' && p_[1] == 'e' && p_[2] == 'p' && p_[3] == '=')) {
      p_ += 4;
      skip();
      w_.put(cmd_desc::kSeparatorFollows);
      w_.put(cmd_desc::separator_word(cmd_desc::kSepEquals));
    }
    if (*p_ == '{') {
      list();
      return;
    }
    uint32_t count = 0;
    uint32_t flags = kind();
    flags |= marks(count);
    w_.put(flags);
    if (flags & cmd_desc::kRepeated) w_.put(count);
  }

  constexpr void list() {
    ++p_;
    // The entries are written after the count, so count them first.
    size_t entries = 1;
    for (const char* q = p_; *q && *q != '}'; ++q)
      if (*q == ';') ++entries;
    uint32_t count = 0;
    const char* close = p_;
    while (*close && *close != '}') ++close;
    if (!*close) throw std::logic_error("unclosed list");
    const char* after = close + 1;
    const char* save = p_;
    p_ = after;
    uint32_t flags = cmd_desc::kList | marks(count);
    after = p_;
    p_ = save;
    w_.put(flags);
    if (flags & cmd_desc::kRepeated) w_.put(count);
    w_.put(uint32_t(entries));
    for (;;) {
      skip();
      entry();
      skip();
      if (*p_ == ';') {
        ++p_;
        continue;
      }
      if (*p_ != '}') throw std::logic_error("bad list entry");
      break;
    }
    w_.put(cmd_desc::kListEnd);
    p_ = after;
  }

  constexpr void entry() {
    const char* start = p_;
    while (is_lower(*p_) || *p_ == '!') ++p_;
    if (*p_ == '=') {
      size_t n = size_t(p_ - start);
      uint32_t code = 0;
      for (const cmd_list_keyword& k : kCmdListKeywords)
        if (same(start, n, k.name)) code = k.code;
      if (!code) throw std::logic_error("unknown list keyword");
      ++p_;
      skip();
      uint32_t count = 0;
      uint32_t value = kind();
      value |= marks(count);
      w_.put(cmd_desc::kKeywordEntry);
      w_.put(cmd_desc::kKeywordMark);
      w_.put(cmd_desc::separator_word(cmd_desc::kSepEquals));
      w_.put(code);
      w_.put(value);
      w_.put(cmd_desc::kKeywordEntryEnd);
      return;
    }
    p_ = start;
    uint32_t count = 0;
    uint32_t value = kind();
    value |= marks(count);
    if (count) throw std::logic_error("a list entry is not repeated");
    w_.put(value);
  }

  const char* p_;
  Writer& w_;
};

constexpr size_t descriptor_size(const char* s) {
  Writer w(nullptr);
  DescriptorReader(s, w).read();
  return w.size();
}

template <size_t N>
constexpr std::array<uint32_t, N> descriptor_words(const char* s) {
  std::array<uint32_t, N> out{};
  Writer w(out.data());
  DescriptorReader(s, w).read();
  return out;
}

constexpr int16_t qualifier_code(const char* s, size_t n) {
  for (const cmd_word* q = kCmdQualifiers; q->name[0]; ++q)
    if (same(s, n, q->name)) return q->code;
  throw std::logic_error("unknown qualifier");
}

// Reads "G:/A|/B G:/C" into rows when out is given; the row count.
constexpr size_t read_qualifiers(const char* p, cmd_qual_allow* out) {
  size_t n = 0;
  for (;;) {
    while (*p == ' ') ++p;
    if (!*p) break;
    int32_t group = 0;
    if (*p < '0' || *p > '9') throw std::logic_error("group expected");
    while (*p >= '0' && *p <= '9') group = group * 10 + (*p++ - '0');
    if (group > 15 || *p++ != ':') throw std::logic_error("bad group");
    for (;;) {
      if (*p++ != '/') throw std::logic_error("qualifier expected");
      const char* start = p;
      while (is_word_char(*p)) ++p;
      int16_t code = qualifier_code(start, size_t(p - start));
      if (out) out[n] = {code, group};
      ++n;
      if (*p != '|') break;
      ++p;
    }
  }
  if (out) out[n] = {0, 0};
  return n + 1;
}

template <size_t N>
constexpr std::array<cmd_qual_allow, N> qualifier_rows(const char* s) {
  std::array<cmd_qual_allow, N> out{};
  read_qualifiers(s, out.data());
  return out;
}

}  // namespace cmd_notation

// The descriptor written in the notation above, as words of static storage.
template <cmd_notation::Text S>
inline constexpr auto kCmdDescriptor =
    cmd_notation::descriptor_words<cmd_notation::descriptor_size(S.text)>(S.text);

template <cmd_notation::Text S>
inline constexpr auto kCmdQualifierList =
    cmd_notation::qualifier_rows<cmd_notation::read_qualifiers(S.text, nullptr)>(S.text);

// Pointers for the syntax rows.
template <cmd_notation::Text S>
constexpr const uint32_t* desc() { return kCmdDescriptor<S>.data(); }
template <cmd_notation::Text S>
constexpr const cmd_qual_allow* quals() { return kCmdQualifierList<S>.data(); }
