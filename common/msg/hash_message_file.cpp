/*
 * Keeps numbered texts in a chained hash table with the same parts as its binary file, and reads
 * and writes that file's image and its text lines. Chains are linked by entry index, 0 ending a
 * chain, and a text is an offset into one shared string of zero-ended texts. add appends an entry
 * and makes it the head of its chain, so links lead only to lower indices; load_image demands the
 * same of a file, which is why find and dump can walk chains unchecked. The two text line
 * functions use none of the table's state.
 */
#include "common/msg/hash_message_file.h"

#include <cstring>

namespace msg {

namespace {

// Four bytes must stand at `at`. Putting them together one by one makes the result independent of
// the host's byte order and alignment.
uint32_t word_at(std::string_view data, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at);
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void put_word(std::string& out, uint32_t v) {
  const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                         static_cast<char>(v >> 24)};
  out.append(bytes, 4);
}

bool is_sjis_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

void HashMessageTable::clear() {
  buckets_.fill(0);
  // Entry 0 only fills its place, so that index 0 can mean "no entry" in a bucket or a link.
  entries_.assign(1, Entry{0, 0, 0});
  texts_.assign(kHashTextReserved, '\0');
}

HashMessageTable::Added HashMessageTable::add(int32_t number, std::string_view text) {
  // Texts are read back up to their first zero byte, so anything behind one could not be found
  // again and would only use up room.
  if (const size_t zero = text.find('\0'); zero != std::string_view::npos) text = text.substr(0, zero);
  // Both room checks come before any change, so a refused message leaves the table as it was.
  if (entries_.size() >= kHashEntryRoom) return Added::kTooMany;
  if (texts_.size() + text.size() + 1 > kHashTextRoom) return Added::kTooLarge;
  // The number is taken as unsigned, so negative ones have a bucket too: -1 falls in 195.
  const uint32_t b = bucket_of(number);
  bool duplicate = false;
  // The search serves only the return value; an older entry of the number stays in the chain,
  // hidden from find but still shown by dump.
  for (uint32_t i = buckets_[b]; i != 0; i = entries_[i].next)
    if (entries_[i].number == number) {
      duplicate = true;
      break;
    }
  // The new entry must take over the old head before the bucket is changed. Numbers 5 and 305
  // share bucket 5: entry 1 links to 0, entry 2 to 1, and the bucket ends at 2.
  entries_.push_back(Entry{number, static_cast<uint32_t>(texts_.size()), buckets_[b]});
  texts_.append(text);
  texts_.push_back('\0');
  buckets_[b] = static_cast<uint32_t>(entries_.size() - 1);
  return duplicate ? Added::kDuplicate : Added::kAdded;
}

// The pointer leads into texts_, so a later add, clear or load_image may make it invalid.
const char* HashMessageTable::find(int32_t number) const {
  for (uint32_t i = buckets_[bucket_of(number)]; i != 0; i = entries_[i].next)
    if (entries_[i].number == number) return texts_.data() + entries_[i].text;
  return nullptr;
}

HashMessageTable::Loaded HashMessageTable::load_image(std::string_view data) {
  clear();
  if (data.size() < kHashHeaderSize) return Loaded::kShort;
  uint32_t h[8];
  for (size_t i = 0; i < 8; ++i) h[i] = word_at(data, 4 * i);
  const uint32_t bucket_at = h[2], bucket_size = h[3], entry_at = h[4], entry_size = h[5], text_at = h[6],
                 text_size = h[7];
  // Compares the size with what is left after `at`, since at + size could wrap: 0xFFFFFFF0 + 0x20
  // is 0x10 in 32 bits.
  auto inside = [&](uint32_t at, uint32_t size) { return at <= data.size() && size <= data.size() - at; };
  if (h[0] != kHashMagic || h[1] != kHashBuckets || bucket_size != 4 * kHashBuckets || !inside(bucket_at, bucket_size) ||
      entry_size % kHashEntrySize != 0 || entry_size == 0 || entry_size / kHashEntrySize > kHashEntryRoom ||
      !inside(entry_at, entry_size) || text_size < kHashTextReserved || text_size > kHashTextRoom ||
      !inside(text_at, text_size))
    return Loaded::kIllegal;
  // Counts the reserved entry too, so it is at least 1 and an index of 0 always passes the checks
  // below.
  const uint32_t count = entry_size / kHashEntrySize;
  const std::string_view texts = data.substr(text_at, text_size);
  // Every text must end inside the area: the last byte of the area is a
  // zero, and no offset points past it.
  if (texts.back() != '\0' && count > 1) return Loaded::kIllegal;
  // Buckets and entries are read into locals, and the members are replaced only after the last
  // check; until then the table stays cleared.
  std::array<uint32_t, kHashBuckets> buckets{};
  for (size_t i = 0; i < kHashBuckets; ++i) {
    buckets[i] = word_at(data, bucket_at + 4 * i);
    if (buckets[i] >= count) return Loaded::kIllegal;
  }
  std::vector<Entry> entries(count);
  for (uint32_t i = 0; i < count; ++i) {
    const size_t at = entry_at + size_t{i} * kHashEntrySize;
    entries[i] = Entry{static_cast<int32_t>(word_at(data, at)), word_at(data, at + 4), word_at(data, at + 8)};
    // No chain follows index 0, so what a file holds in entry 0 is not checked.
    if (i == 0) continue;
    if (entries[i].next >= count || entries[i].text < kHashTextReserved || entries[i].text >= text_size)
      return Loaded::kIllegal;
  }
  // A chain may only lead to older entries (lower indices), as the writer
  // makes them; that also rules out circles. Each entry must sit in the
  // bucket of its number.
  for (size_t b = 0; b < kHashBuckets; ++b) {
    // The walk must end, because each link is found to be lower than its own index before it is
    // followed.
    for (uint32_t i = buckets[b]; i != 0; i = entries[i].next) {
      if (bucket_of(entries[i].number) != b) return Loaded::kIllegal;
      if (entries[i].next >= i) return Loaded::kIllegal;
    }
  }
  buckets_ = buckets;
  entries_ = std::move(entries);
  texts_.assign(texts.data(), texts.size());
  // Reached only with no messages, the one case let through above without a final zero; a text
  // added later must start after an ended one.
  if (texts_.back() != '\0') texts_.push_back('\0');
  return Loaded::kLoaded;
}

std::string HashMessageTable::image() const {
  std::string out;
  const uint32_t entry_size = static_cast<uint32_t>(entries_.size() * kHashEntrySize);
  // 32 + 4 * 300 = 1232. With two messages the entries take 3 * 12 = 36 bytes and the texts start
  // at 1268.
  const uint32_t entry_at = static_cast<uint32_t>(kHashHeaderSize + 4 * kHashBuckets);
  out.reserve(entry_at + entry_size + texts_.size());
  put_word(out, kHashMagic);
  put_word(out, kHashBuckets);
  put_word(out, static_cast<uint32_t>(kHashHeaderSize));
  put_word(out, 4 * kHashBuckets);
  put_word(out, entry_at);
  put_word(out, entry_size);
  put_word(out, entry_at + entry_size);
  put_word(out, static_cast<uint32_t>(texts_.size()));
  for (uint32_t b : buckets_) put_word(out, b);
  for (size_t i = 0; i < entries_.size(); ++i) {
    // Entry 0 goes out as zeros, whatever a loaded file had in it.
    put_word(out, i == 0 ? 0 : static_cast<uint32_t>(entries_[i].number));
    put_word(out, i == 0 ? 0 : entries_[i].text);
    put_word(out, i == 0 ? 0 : entries_[i].next);
  }
  out += texts_;
  return out;
}

void HashMessageTable::dump(std::FILE* out) const {
  for (size_t b = 0; b < kHashBuckets; ++b)
    for (uint32_t i = buckets_[b]; i != 0; i = entries_[i].next)
      std::fprintf(out, "%ld \"%s\"\n", static_cast<long>(entries_[i].number), texts_.data() + entries_[i].text);
  std::fflush(out);
}

std::optional<HashTextLine> parse_hash_text_line(std::string_view line, bool sjis_pairs) {
  const size_t blank = line.find_first_of(" \t");
  if (blank == std::string_view::npos) return std::nullopt;
  HashTextLine out;
  {
    size_t i = 0;
    bool negative = false;
    if (i < blank && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
    int64_t v = 0;
    while (i < blank && line[i] >= '0' && line[i] <= '9') {
      v = v * 10 + (line[i++] - '0');
      // 4294967295 still becomes -1, while anything larger is held at 2^32, whose low 32 bits are
      // 0.
      if (v > int64_t{1} << 32) v = int64_t{1} << 32;  // held to 32 bits below, never overflowing
    }
    out.number = static_cast<int32_t>(static_cast<uint32_t>(negative ? -v : v));
  }
  size_t i = line.find_first_not_of(" \t", blank);
  if (i == std::string_view::npos || line[i] != '"') return std::nullopt;
  for (++i; i < line.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (c == '"') break;
    // The second byte of a pair can be 0x5C, the code of the backslash; taken alone it would be
    // dropped as an escape and break the character.
    if (sjis_pairs && is_sjis_lead(c) && i + 1 < line.size()) {
      out.text += line[i];
      out.text += line[++i];
      continue;
    }
    // A backslash that ends the line has nothing to make literal and is kept as text.
    if (c == '\\' && i + 1 < line.size()) ++i;
    out.text += line[i];
  }
  return out;
}

std::string hash_text_line(int32_t number, std::string_view text) {
  std::string out = std::to_string(number) + " \"";
  for (char c : text) {
    // Number 7 with the text a"b gives 7 "a\"b", which the parser reads back as a"b.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace msg
