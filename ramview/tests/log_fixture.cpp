/*
 * Turns a FixtureLog into the bytes of a raw log or the text of a CSV log, and keeps files in a
 * directory that goes away with its Scratch object. Counting logs give each sample a value that
 * can be worked out from its place. The two writers take the same structure, so one log can be
 * tried in both formats. Field widths and byte orders depend on the log's own settings, and some
 * fields keep a fixed order whatever those settings are.
 */
#include "log_fixture.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "tests/scratch.h"

namespace ramview_test {

namespace {

// Overwrites four bytes in place, so s must already reach at + 4; put() below appends instead.
void be32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (24 - 8 * i));
}
void le32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
}
// Appends the low bytes of v. With v 0x1234 and two bytes, big gives 12 34 and little gives 34 12;
// higher bits are dropped.
void put(std::string& s, uint32_t v, int bytes, bool big) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * (big ? bytes - 1 - i : i)));
}

// The value is passed as unsigned long long, so fmt needs one conversion with the ll length.
std::string hex(const char* fmt, uint64_t v) {
  char b[32];
  std::snprintf(b, sizeof b, fmt, static_cast<unsigned long long>(v));
  return b;
}

void remove_tree(const std::string& dir) {
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      if (n == "." || n == "..") continue;
      const std::string full = dir + "/" + n;
      struct stat st;
      // lstat does not follow links, so a link to a directory is unlinked itself and the tree
      // behind it stays.
      if (lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        remove_tree(full);
      else
        unlink(full.c_str());
    }
    closedir(d);
  }
  // rmdir takes just an empty directory, so this has to follow the loop.
  rmdir(dir.c_str());
}

}  // namespace

FixtureBlock counting_block(const FixtureLog& log, int block) {
  FixtureBlock b;
  b.values.resize(log.channels.size());
  // Channel 1, block 2, sample 3 holds 1000 + 32 + 3 = 1035.
  for (size_t c = 0; c < log.channels.size(); ++c)
    for (int i = 0; i < 16; ++i) b.values[c][i] = static_cast<uint32_t>(c * 1000 + block * 16 + i);
  b.valid_masks.fill(0xFFFF);
  return b;
}

FixtureLog counting_log(int channels, int blocks) {
  FixtureLog log;
  // Channels come first because each block is sized by them. Addresses step by 2, one 16-bit
  // channel after another.
  for (int c = 0; c < channels; ++c) log.channels.push_back({0x100u + 2u * c, 1, "ch" + std::to_string(c)});
  for (int b = 0; b < blocks; ++b) log.blocks.push_back(counting_block(log, b));
  return log;
}

// The layout is a 256-byte header, 128 bytes for each channel, then the blocks. The marker must be
// short enough for the title to end before 0x80, where the version starts.
std::string raw_bytes(const FixtureLog& log) {
  std::string s(256, '\0');
  const std::string title = "RAM Logger RAW DATA\n" + log.marker + "\n";
  std::memcpy(s.data(), title.data(), title.size());
  for (int i = 0; i < 4; ++i) s[0x80 + i] = static_cast<char>(log.version[i]);
  be32(s, 0x84, log.period);
  be32(s, 0x88, 16);
  be32(s, 0x8C, log.start_time);
  // A header_channels of 0 or more is written as it stands, so a header can disagree with the
  // channel records that follow.
  const uint32_t n = log.header_channels < 0 ? static_cast<uint32_t>(log.channels.size())
                                             : static_cast<uint32_t>(log.header_channels);
  be32(s, 0x90, n);
  be32(s, 0x94, log.byte_order);
  s[0x98] = static_cast<char>(log.value_width);
  s[0x99] = static_cast<char>(log.extended);
  if (log.extended) {
    // The origin is little-endian even when byte_order is 1, unlike the header words above.
    le32(s, 0x9C, log.origin_low);
    le32(s, 0xA0, log.origin_high);
  }
  for (const FixtureChannel& c : log.channels) {
    std::string rec(128, '\0');
    be32(rec, 0, c.address);
    be32(rec, 4, c.size_code);
    // At most 119 of the 120 name bytes are filled, so the name ends in a zero byte.
    std::memcpy(rec.data() + 8, c.name.data(), std::min<size_t>(c.name.size(), 119));
    s += rec;
  }
  const bool big = log.byte_order == 1;
  const int w = log.value_width == 1 ? 4 : 2;
  for (const FixtureBlock& b : log.blocks) {
    if (log.extended) {
      // The order of the stop mask follows value_width, while the words after it follow
      // byte_order.
      put(s, b.stop_mask, 2, log.value_width == 1);
      put(s, b.block_word, 2, big);
      for (uint16_t m : b.valid_masks) put(s, m, 2, big);
    }
    put(s, b.valid_count, 4, true);
    s += std::string(12, '\xFF');
    for (uint16_t v : b.word_e) put(s, v, 2, big);
    for (uint16_t v : b.word_f) put(s, v, 2, big);
    for (uint32_t v : b.word_g) put(s, v, w, big);
    for (uint16_t v : b.lost) put(s, v, 2, big);
    for (uint16_t v : b.event) put(s, v, 2, big);
    // A channel without values gets zeros, so every block of a log has the same length: at 2-byte
    // values, not extended, 176 bytes plus 32 for each channel.
    for (size_t c = 0; c < log.channels.size(); ++c)
      for (int i = 0; i < 16; ++i) put(s, c < b.values.size() ? b.values[c][i] : 0, w, big);
  }
  return s;
}

// Writes one row for each sample, so block fields are spread out: stop mask 0x0006 puts 01 in rows
// 1 and 2, and a valid_count of 5 gives five rows of 01, then 00. Every block must hold values for
// all channels.
std::string csv_text(const FixtureLog& log) {
  std::string s = "RAM Logger CSV DATA " + log.marker + "\r\n";
  const uint32_t n = log.header_channels < 0 ? static_cast<uint32_t>(log.channels.size())
                                             : static_cast<uint32_t>(log.header_channels);
  s += hex("%02llX,", log.version[0]) + hex("%02llX,", log.version[1]) + hex("%02llX,", log.version[2]) +
       hex("%02llX,", log.version[3]) + hex("%08llX,", log.period) + hex("%08llX,", log.start_time) +
       hex("%08llX,", n) + hex("%02llX,", log.byte_order) + hex("%02llX", log.value_width);
  if (log.extended) s += ",01," + hex("%08llX", log.origin_high) + hex("%08llX", log.origin_low);
  s += "\r\n";
  for (const FixtureChannel& c : log.channels) s += hex("%08llX,", c.address) + hex("%llX,", c.size_code) + c.name + "\r\n";
  for (const FixtureBlock& b : log.blocks) {
    for (int i = 0; i < 16; ++i) {
      if (log.extended) {
        s += hex("%02llX,", (b.stop_mask >> i) & 1) + hex("%02llX,", b.block_word & 0xFF) +
             hex("%04llX,", b.valid_masks[i]);
      }
      s += hex("%02llX,", static_cast<uint32_t>(i) < b.valid_count ? 1 : 0) + hex("%04llX,", b.word_e[i]) +
           hex("%04llX,", b.word_f[i]) + hex(log.value_width == 1 ? "%08llX," : "%04llX,", b.word_g[i]) +
           hex("%04llX,", b.lost[i]) + hex("%04llX", b.event[i]);
      for (size_t c = 0; c < log.channels.size(); ++c) s += hex(",%08llX", b.values[c][i]);
      s += "\r\n";
    }
  }
  return s;
}

Scratch::Scratch() {
  // An empty variable counts as unset. mkdir may find the directory already there, so its result
  // is not looked at.
  const char* base = std::getenv("M513_TEST_SCRATCH");
  std::string root = base != nullptr && *base ? std::string(base) : std::string("/tmp");
  mkdir(root.c_str(), 0700);
  dir_ = m513_test::unique_dir_in(root, "ramview_").string() + "/";
}

Scratch::~Scratch() {
  if (dir_.size() > 1) remove_tree(dir_.substr(0, dir_.size() - 1));
}

// The path is returned even if the file could not be opened.
std::string Scratch::write(const std::string& name, const std::string& bytes) const {
  std::FILE* f = std::fopen(path(name).c_str(), "wb");
  if (f != nullptr) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  return path(name);
}

void Scratch::append(const std::string& name, const std::string& bytes) const {
  std::FILE* f = std::fopen(path(name).c_str(), "ab");
  if (f != nullptr) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

// A missing file and an empty one both give an empty string; exists() tells them apart.
std::string Scratch::read(const std::string& name) const {
  std::string s;
  std::FILE* f = std::fopen(path(name).c_str(), "rb");
  if (f == nullptr) return s;
  char b[65536];
  size_t n;
  while ((n = std::fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
  std::fclose(f);
  return s;
}

bool Scratch::exists(const std::string& name) const {
  struct stat st;
  return stat(path(name).c_str(), &st) == 0;
}

}  // namespace ramview_test
