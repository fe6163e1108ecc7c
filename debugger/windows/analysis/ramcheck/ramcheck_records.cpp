/*
 * Turns reads of the emulator's buffer into log bytes, held in strings for the caller to write
 * out. For each read the sample counts come from the four head bytes; a masked block must be
 * expanded before its record is appended. The functions share no state except the running mask
 * word, which the caller owns and passes to the appends in buffer order, since each block
 * continues the word of the one before. The format has to stay the same for a whole run, because
 * it fixes the block size, the header and the record layout.
 */
#include "debugger/windows/analysis/ramcheck/ramcheck_records.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

using namespace ramlog;

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint16_t target16(const uint8_t* p, bool big) { return ram_check_target16(p, big); }
void put_be32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * (3 - i)));
}
void put_le32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Formats twice, first to measure and then into the string. The arguments must not point into out,
// because the resize may move its buffer.
template <typename... A>
void append_f(std::string& out, const char* format, A... a) {
  const int n = std::snprintf(nullptr, 0, format, a...);
  if (n <= 0) return;
  const size_t at = out.size();
  // One byte more than the text, for the terminating zero snprintf writes; the last resize drops
  // it again.
  out.resize(at + static_cast<size_t>(n) + 1);
  std::snprintf(out.data() + at, static_cast<size_t>(n) + 1, format, a...);
  out.resize(at + static_cast<size_t>(n));
}

// Spreads sixteen packed 16-bit entries over the positions the mask
// leaves, zeroing the others.
void expand16(uint8_t* p, uint16_t mask) {
  // The copy is needed because an entry moves to its own position or a later one, so writing in
  // place would overwrite entries not yet read.
  std::array<uint8_t, 32> packed;
  std::memcpy(packed.data(), p, packed.size());
  size_t k = 0;
  for (int j = 0; j < kSamplesPerBlock; ++j) {
    uint8_t* at = p + 2 * j;
    // With mask 0x0003 positions 0 and 1 become 0, entry 0 lands at position 2 and entry 13 at 15;
    // entries 14 and 15 are dropped.
    if (mask >> j & 1) {
      at[0] = at[1] = 0;
    } else {
      at[0] = packed[2 * k];
      at[1] = packed[2 * k + 1];
      ++k;
    }
  }
}

}  // namespace

std::pair<std::string, std::string> ram_check_split_ext(const std::string& name) {
  const size_t slash = name.find_last_of("/\\");
  const size_t dot = name.rfind('.');
  // A '.' in a folder's name is not an extension: "a.b/log" comes back whole, with an empty
  // extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {name, std::string()};
  return {name.substr(0, dot), name.substr(dot)};
}

size_t ram_check_block_size(const RamCheckLogFormat& f) {
  // Counts the parts the emulator sends, not the channels logged: 160 + 32 * 16 = 672 bytes for an
  // unmasked block of 16.
  return (f.masked ? kMaskPrefixSize : 0) + kRowsSize + kChannelPartSize * static_cast<size_t>(f.max_channel);
}

uint64_t ram_check_record_size(const RamCheckLogFormat& f, uint32_t channels) {
  // A CSV block is sixteen lines of one length: two channels unmasked give 16 * 47 = 752 bytes,
  // against 240 in the binary log.
  if (f.csv) return uint64_t{kSamplesPerBlock} * csv_line_size(0, f.masked ? 1 : 0, channels);
  return raw_block_size(0, f.masked ? 1 : 0, channels);
}

std::vector<uint32_t> ram_check_valid_counts(const uint8_t* head) {
  const uint32_t blocks = head[1], over = head[2];
  std::vector<uint32_t> counts(blocks);
  uint32_t count = kSamplesPerBlock;
  for (uint32_t i = 0; i < blocks; ++i) {
    // Once a block is lost to the overflow the read's later blocks are
    // not trusted either.
    if (i < over)
      count = 0;
    else if ((head[0] & kRamCheckFinal) && i + 1 == blocks && count != 0)
      count = head[3] & 0x0F;
    counts[i] = count;
  }
  return counts;
}

void ram_check_expand(uint8_t* block, const RamCheckLogFormat& f) {
  const uint16_t mask = target16(block, f.big_endian);
  // With no sample missing the entries already stand at their positions; with all sixteen missing
  // the block is left as it came.
  if (mask == 0 || mask == 0xFFFF) return;
  uint8_t* body = block + kMaskPrefixSize;
  for (size_t r = 0; r < kRowsSize; r += kChannelPartSize) expand16(body + r, mask);
  // Goes through all the emulator's channel parts, including those past the channels logged.
  for (int c = 0; c < f.max_channel; ++c) expand16(body + kRowsSize + kChannelPartSize * static_cast<size_t>(c), mask);
}

uint16_t ram_check_first_mask(uint32_t channels, bool big_endian) {
  // From 16 channels on the mask is full, which also keeps the shift below the width of the type.
  // Two channels give 0x0003, or 0x0300 for a big-endian target.
  const uint16_t mask = channels >= 16 ? 0xFFFF : static_cast<uint16_t>((1u << channels) - 1);
  const uint8_t host[2] = {static_cast<uint8_t>(mask), static_cast<uint8_t>(mask >> 8)};
  return target16(host, big_endian);
}

std::string ram_check_file_title(const RamCheckLogFormat& f) {
  if (f.csv) return std::string(kCsvTitle) + std::string(kMarkerText) + std::string(kCsvEnd);
  std::string t(kTitleSize, '\0');
  const std::string text = std::string(kRawTitle) + "\n" + std::string(kMarkerText) + "\n";
  // The text replaces as many zeros as it has characters, so the block keeps its fixed size and
  // the rest stays zero.
  t.replace(0, text.size(), text);
  return t;
}

std::string ram_check_header(const RamCheckLogFormat& f, const std::vector<RamCheckChannel>& channels,
                             uint64_t time_offset) {
  const uint32_t n = static_cast<uint32_t>(channels.size());
  const uint32_t high = static_cast<uint32_t>(time_offset >> 32), low = static_cast<uint32_t>(time_offset);
  std::string out;
  if (f.csv) {
    append_f(out, kCsvParameters, kVersion[0], kVersion[1], kVersion[2], kVersion[3], kSamplePeriod, 0u, n,
             f.big_endian ? 1u : 0u, 0u);
    // In the CSV header the time offset stands only on a masked run's parameter line; the binary
    // header holds it for both kinds.
    if (f.masked) append_f(out, kCsvParametersMasked, 1u, high, low);
    out += kCsvEnd;
    for (const RamCheckChannel& c : channels) {
      append_f(out, kCsvChannel, c.address, static_cast<unsigned>(c.size_code), c.symbol.substr(0, kSymbolMax).c_str());
      out += kCsvEnd;
    }
    return out;
  }
  // The title block is not part of the result. Together with it, two channels make a header of 256
  // + 2 * 128 = 512 bytes.
  std::vector<uint8_t> h(kHeaderSize - kTitleSize + kChannelRecordSize * n, 0);
  uint8_t* p = h.data() - kTitleSize;  // offsets count from the file's start
  std::memcpy(p + off::kVersion, kVersion.data(), kVersion.size());
  put_be32(p + off::kSamplePeriod, kSamplePeriod);
  put_be32(p + off::kSamplesPerBlock, kSamplesPerBlock);
  put_be32(p + off::kChannels, n);
  put_be32(p + off::kByteOrder, f.big_endian ? 1 : 0);
  p[off::kExtended] = f.masked ? 1 : 0;
  // The two halves of the time offset are stored least significant byte first, unlike the counts
  // and addresses around them.
  put_le32(p + off::kOriginLow, low);
  put_le32(p + off::kOriginHigh, high);
  for (uint32_t i = 0; i < n; ++i) {
    uint8_t* rec = p + kHeaderSize + kChannelRecordSize * i;
    put_be32(rec + channel_off::kAddress, channels[i].address);
    put_be32(rec + channel_off::kSizeCode, static_cast<uint32_t>(channels[i].size_code));
    // A longer symbol is cut; the bytes after a shorter one stay zero from the vector's fill.
    const std::string symbol = channels[i].symbol.substr(0, kSymbolMax);
    std::memcpy(rec + channel_off::kSymbol, symbol.data(), symbol.size());
  }
  return std::string(h.begin(), h.end());
}

void ram_check_append_record(std::string& out, const uint8_t* block, uint32_t valid, uint32_t channels,
                             const RamCheckLogFormat& f, uint16_t& running) {
  const uint8_t* prefix = block;
  const uint8_t* rows = block + (f.masked ? kMaskPrefixSize : 0);
  const uint8_t* parts = rows + kRowsSize;
  const uint16_t mask = f.masked ? target16(prefix, f.big_endian) : 0;
  std::array<uint16_t, kSamplesPerBlock> run{};
  if (f.masked) {
    for (int j = 0; j < kSamplesPerBlock; ++j) {
      if (mask >> j & 1) running = 0;
      // Row 0 is gathered only where neither this sample nor a later one of the block is missing;
      // before that a present sample repeats the word as it stands. With mask 0x0003 gathering
      // starts at position 2.
      if ((mask >> j) == 0) running = static_cast<uint16_t>(running | le16(rows + 2 * j));
      run[static_cast<size_t>(j)] = running;
    }
  }
  if (!f.csv) {
    if (f.masked) {
      out.append(reinterpret_cast<const char*>(prefix), kMaskPrefixSize);
      for (uint16_t w : run) {
        out += static_cast<char>(w & 0xFF);
        out += static_cast<char>(w >> 8);
      }
    }
    uint8_t group[kGroupSize];
    // The valid count fills the group's first four bytes, the others stay 0xFF.
    std::memset(group, 0xFF, sizeof group);
    put_be32(group, valid);
    out.append(reinterpret_cast<const char*>(group), sizeof group);
    out.append(reinterpret_cast<const char*>(rows), kRowsSize);
    // Copies the block's first parts, one for each logged channel, in the target's own byte order.
    out.append(reinterpret_cast<const char*>(parts), kChannelPartSize * channels);
    return;
  }
  // In an unmasked block these bytes are the start of row 0, and neither value is used.
  const uint16_t prefix_bits = le16(prefix), prefix_second = le16(prefix + 2);
  for (int j = 0; j < kSamplesPerBlock; ++j) {
    // All sixteen lines are written whatever the count; with 5 valid, samples 0 to 4 get flag 1
    // and the rest 0.
    const unsigned flag = static_cast<uint32_t>(j) < valid ? 1 : 0;
    // Row words are read low byte first for either target, while the channel values below follow
    // the target's order.
    const auto row = [&](int r) -> unsigned { return le16(rows + kChannelPartSize * static_cast<size_t>(r) + 2 * j); };
    if (f.masked)
      append_f(out, kCsvSampleMasked, static_cast<unsigned>(prefix_bits >> j & 1), static_cast<unsigned>(prefix_second),
               static_cast<unsigned>(run[static_cast<size_t>(j)]), flag, row(0), row(1), row(2), row(3), row(4));
    else
      append_f(out, kCsvSample, flag, row(0), row(1), row(2), row(3), row(4));
    for (uint32_t c = 0; c < channels; ++c)
      append_f(out, kCsvValue, static_cast<unsigned>(target16(parts + kChannelPartSize * c + 2 * j, f.big_endian)));
    out += kCsvEnd;
  }
}

std::string ram_check_split_name(const std::string& name, int s) {
  const auto [title, ext] = ram_check_split_ext(name);
  std::string out;
  append_f(out, kSplitName, title.c_str(), s, ext.c_str());
  return out;
}

std::string ram_check_numbered_name(const std::string& name, int n) {
  const auto [title, ext] = ram_check_split_ext(name);
  std::string out;
  append_f(out, kFreeName, title.c_str(), n, ext.c_str());
  return out;
}
