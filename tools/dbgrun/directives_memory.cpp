// Target memory through the engine: dumps, writes, typed bits and the
// block operations.
#include <algorithm>
#include <vector>

#include "debugger/engine/addresses.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

inline constexpr uint32_t kBytesPerLine = 16;
inline constexpr uint32_t kDefaultDump = 16;
inline constexpr uint32_t kLargestDump = 0x10000;
// The mem_search result for a match; 0 means the pattern was not found.
inline constexpr int kFound = 2;

// Reads words 1 and 2, so callers check the word count first. Equal ends are accepted and a
// reversed range is not.
bool range_words(const Words& w, deb_addr_range& r) {
  return address_word(w[1], r.start) && address_word(w[2], r.end) && r.end.address >= r.start.address;
}

std::string bit_text(const deb_addr& a) {
  char buf[16];
  return addr_to_text(&a, buf, 0);
}

// A block operation that ended without a message was aborted.
Outcome block_result(int result, const std::string& name) {
  if (result < 0 && err_count() == 0) return refused(name + " aborted");
  return done();
}

Outcome read_bit(const deb_addr& a) {
  typed_value v{};
  v.kind = kValueBit;
  v.size = 1;
  if (mem_read_value(&a, &v) == 0) say(bit_text(a) + "  " + std::to_string(v.value.low));
  return done();
}

}  // namespace

Outcome mem_directive(const Words& w) {
  deb_addr a{};
  uint32_t count = kDefaultDump;
  if (w.size() < 2 || w.size() > 3 || !address_word(w[1], a, true)) return usage_of(w);
  // A bit address reads a single value, so a count after it is refused.
  if (a.is_bit_address) return w.size() == 2 ? read_bit(a) : usage_of(w);
  if (w.size() == 3 && (!count_word(w[2], count, kLargestDump) || count == 0)) return usage_of(w);
  // Clips the dump at the top of the 24-bit space: from 0xFFFFF8 the default 16 bytes become 8.
  count = std::min(count, 0x1000000 - a.address);
  std::vector<uint8_t> bytes(count);
  uint32_t got = 0;
  for (uint32_t done_bytes = 0; done_bytes < count;) {
    // The length passed to mem_read is 16 bits wide, and the largest dump, 0x10000, would turn
    // into 0. Pieces of at most 0x8000 make that two reads.
    const auto n = static_cast<uint16_t>(std::min<uint32_t>(0x8000, count - done_bytes));
    const deb_addr at{a.address + done_bytes, 0, 0};
    const uint16_t read = mem_read(&at, 1, n, bytes.data() + done_bytes);
    // Bytes of a short read are counted before the loop stops, so whatever did arrive is still
    // printed.
    got += read;
    if (read != n) break;
    done_bytes += n;
  }
  for (uint32_t i = 0; i < got; i += kBytesPerLine) {
    std::string line = hex6(a.address + i) + " ";
    // The inner bound cuts the last line short: 20 bytes print as 16 and then 4.
    for (uint32_t k = i; k < std::min(got, i + kBytesPerLine); ++k) {
      line += ' ';
      line += hex2(bytes[k]);
    }
    say(line);
  }
  return done();
}

Outcome write_directive(const Words& w) {
  deb_addr a{};
  if (w.size() < 3 || !address_word(w[1], a, true)) return usage_of(w);
  if (a.is_bit_address) {
    if (w.size() != 3 || (w[2] != "0" && w[2] != "1")) return usage_of(w);
    typed_value v{};
    v.kind = kValueBit;
    v.size = 1;
    v.value = i64_from_uint(w[2] == "1" ? 1 : 0);
    if (mem_write_value(&a, &v) == 0) say("write " + bit_text(a) + " " + w[2]);
    return done();
  }
  std::vector<uint8_t> bytes;
  // The data must end within the 24-bit space: two bytes at 0xFFFFFE fit, three are refused.
  if (!byte_words(w, 2, bytes) || bytes.size() > 0x1000000 - a.address) return usage_of(w);
  const uint16_t written = mem_write(&a, 1, static_cast<uint16_t>(bytes.size()), bytes.data());
  if (written) say("write " + hex6(a.address) + " " + std::to_string(written));
  return done();
}

Outcome fill_directive(const Words& w) {
  deb_addr_range r{};
  std::vector<uint8_t> pattern;
  // The pattern starts at word 3, after the two range ends, and its size is limited to 0xFFFF.
  if (w.size() < 4 || !range_words(w, r) || !byte_words(w, 3, pattern) || pattern.size() > 0xFFFF) return usage_of(w);
  const int result = mem_fill(&r, 1, static_cast<uint32_t>(pattern.size()), pattern.data());
  if (result == 0) say("fill " + hex6(r.start.address) + ".." + hex6(r.end.address));
  return block_result(result, "fill");
}

Outcome copy_directive(const Words& w) {
  deb_addr_range r{};
  deb_addr to{};
  if (w.size() != 4 || !range_words(w, r) || !address_word(w[3], to)) return usage_of(w);
  const int result = mem_copy(&r, &to);
  if (result == 0) say("copy " + hex6(r.start.address) + ".." + hex6(r.end.address) + " to " + hex6(to.address));
  return block_result(result, "copy");
}

Outcome compare_directive(const Words& w) {
  deb_addr_range r{};
  deb_addr to{};
  if (w.size() != 4 || !range_words(w, r) || !address_word(w[3], to)) return usage_of(w);
  // The record carries both the request and the answer: on a difference, the addresses and the two
  // bytes printed below are read back from it.
  DebCompareRecord request{r.start, r.end.address, to, 0, 0};
  const int result = mem_compare(&request);
  if (result == 0) {
    say("compare equal");
  } else if (result > 0) {
    say("compare differ at " + hex6(request.source.address) + " " + hex2(request.source_byte) + " " +
        hex6(request.destination.address) + " " + hex2(request.destination_byte));
  }
  return block_result(result, "compare");
}

Outcome search_directive(const Words& w) {
  deb_addr_range r{};
  uint32_t step = 0;
  std::vector<uint8_t> pattern;
  // A step of 0 is refused here. The step is word 3, so the pattern begins one word later than in
  // fill.
  if (w.size() < 5 || !range_words(w, r) || !count_word(w[3], step, 0xFFFF) || step == 0 ||
      !byte_words(w, 4, pattern) || pattern.size() > 0xFFFF)
    return usage_of(w);
  const int result = mem_search(&r, pattern.data(), static_cast<uint32_t>(pattern.size()), step);
  // On a match the found address is taken from r.start, so after the call r no longer serves as
  // the range that was typed.
  if (result == kFound) say("search found at " + hex6(r.start.address));
  else if (result == 0) say("search not found");
  return block_result(result == kFound ? 0 : result, "search");
}

}  // namespace dbgrun
