// How the manager's exports hand texts to their callers: into the
// caller's buffer of a given size (two rules, one of them with a query
// of the length), into a buffer the caller gives no size for, or as a
// text the module keeps until the next call of the same export.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The rule most exports follow: with size above 0 the buffer is emptied
// first; the text goes in only when 0 < length < size. length + 1 after a
// copy, else 0. With query set a size of 0 answers the length instead.
int ManCopyPlusOne(std::string_view text, char* buffer, int size, bool query = false);

// The older rule: a text that does not fit (length > size - 1) becomes the
// empty text; with size above 0 it is copied. The length copied.
int ManCopyFitting(std::string_view text, char* buffer, int size);

// The exports whose caller passes no size write at most this many
// characters and a terminator: the buffer every caller of the suite gives.
inline constexpr size_t kManUnsizedBuffer = 2048;
// text cut to that many characters into buffer (nothing for none); 1 when
// something was written, else 0 and an empty buffer.
int ManCopyUnsized(std::string_view text, char* buffer);

// A module text: a copy that stays valid until the slot is set again.
class ManModuleText {
 public:
  const char* set(std::string text) {
    text_ = std::move(text);
    return text_.c_str();
  }

 private:
  std::string text_;
};

// A C string argument as a text: a missing one is the empty text.
inline std::string_view ManArg(const char* text) { return text ? std::string_view(text) : std::string_view(); }
