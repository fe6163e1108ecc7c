// The second form of message file: the C compiler's hash table, keyed by
// its internal message numbers, with a text form it is built from.
//
// Text form: one message a line, its number, white space and its text in
// double quotes ("\" makes the next byte literal).
//
// Binary form ("edcb", numbers little-endian): a 32-byte header of eight
// words (magic, bucket count 300, then offset and size of the bucket
// table, the entry table and the text area); then the 300 bucket words
// (index of the newest entry whose number modulo 300 is the bucket, 0 for
// none), the entries (number, text offset, index of the next entry of the
// bucket), entry 0 reserved, and the texts with their zero bytes, the
// first four bytes of the area reserved.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace msg {

inline constexpr uint32_t kHashMagic = 0x62636465;  // "edcb"
inline constexpr uint32_t kHashBuckets = 300;
inline constexpr size_t kHashHeaderSize = 32;
inline constexpr size_t kHashEntrySize = 12;
// Entry 0 is reserved, so the entry table of 4000 holds 3999 messages.
inline constexpr size_t kHashEntryRoom = 4000;
inline constexpr size_t kHashTextRoom = 120000;
inline constexpr size_t kHashTextReserved = 4;

class HashMessageTable {
 public:
  HashMessageTable() { clear(); }

  enum class Added {
    kAdded,
    kDuplicate,  // added; a message of that number was there already
    kTooMany,    // not added: the entry table is full
    kTooLarge,   // not added: the text would not fit in the text area
  };
  // Puts the message at the head of its bucket's chain, so that it wins
  // over an older one of the same number. A text is cut at a zero byte.
  Added add(int32_t number, std::string_view text);

  // The text of the newest message of the number, or nullptr.
  const char* find(int32_t number) const;

  enum class Loaded {
    kLoaded,
    kShort,    // shorter than the header: nothing loaded
    kIllegal,  // not such a file, or one whose areas do not hold together
  };
  // Replaces the table by a file's image. Everything a lookup follows is
  // checked first (the header's areas inside the file and within their
  // rooms, every index and offset inside its area, every text ended,
  // no chain that runs in a circle), so that a damaged file is refused
  // whole; the table is then empty.
  Loaded load_image(std::string_view data);

  // The file image of the table.
  std::string image() const;

  // Every message, bucket by bucket and newest first in each, as
  // `number "text"` lines (the text as stored, without escapes).
  void dump(std::FILE* out) const;

  size_t size() const { return entries_.size() - 1; }
  bool empty() const { return size() == 0; }
  void clear();

 private:
  struct Entry {
    int32_t number;
    uint32_t text;
    uint32_t next;
  };
  static uint32_t bucket_of(int32_t number) { return static_cast<uint32_t>(number) % kHashBuckets; }

  std::array<uint32_t, kHashBuckets> buckets_{};
  std::vector<Entry> entries_;
  std::string texts_;
};

// A line of the text form: its number (the leading decimal digits of what
// stands before the first blank or tab, with a sign; none give 0) and its
// text, up to the next double quote that no backslash makes literal or to
// the line's end. With sjis_pairs a Shift-JIS lead byte and the byte after
// it are taken as they stand. nullopt for a line without white space after
// its number, or without a double quote after that.
struct HashTextLine {
  int32_t number = 0;
  std::string text;
};
std::optional<HashTextLine> parse_hash_text_line(std::string_view line, bool sjis_pairs);

// The line of the text form for a message (without its line end): a
// backslash before each double quote and backslash of the text.
std::string hash_text_line(int32_t number, std::string_view text);

}  // namespace msg
