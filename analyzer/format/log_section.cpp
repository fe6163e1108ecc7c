/*
 * Turns a LogSection into the bytes of one "#log" record and reads such bytes back. The writer
 * appends everything to one buffer and patches in the sizes it learns only at the end. Reading has
 * two stages: the file table yields the offset of the line block, and the groups are then read
 * from there. Both stages hop by stored sizes and compare each with the bytes left before they
 * touch the content.
 */
#include "analyzer/format/log_section.h"

namespace ana {

namespace {

void put_u32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void set_u32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

LogReadFault fault(size_t at, std::string what) { return {false, at, std::move(what)}; }

}  // namespace

std::vector<uint8_t> WriteLogSection(const LogSection& log) {
  std::vector<uint8_t> b;
  put_u32(b, 0);
  for (char c : {'#', 'l', 'o', 'g'}) b.push_back(static_cast<uint8_t>(c));
  put_u32(b, 0);
  put_u32(b, 0);
  for (const LogFile& f : log.files) {
    // The name with its NUL, filled to a multiple of 4.
    const size_t name = (f.name.size() + 1 + 3) / 4 * 4;
    // Size, zero and number take 12 bytes. "a.c" needs 3 + 1 = 4 bytes, so its entry is 16; "ab.c"
    // needs 5, filled to 8, so its entry is 20.
    put_u32(b, static_cast<uint32_t>(12 + name));
    put_u32(b, 0);
    put_u32(b, f.number);
    b.insert(b.end(), f.name.begin(), f.name.end());
    b.insert(b.end(), name - f.name.size(), 0);
  }
  // The first zero is the size that ends the file table; the second completes the 8 bytes
  // ReadLogFiles skips to reach the line block.
  put_u32(b, 0);
  put_u32(b, 0);
  const size_t block = b.size();
  put_u32(b, 0);
  put_u32(b, 0);
  for (const LogGroup& g : log.groups) {
    put_u32(b, static_cast<uint32_t>(kLogGroupHeaderSize + kLogEntrySize * g.entries.size()));
    put_u32(b, 0);
    put_u32(b, 0);
    put_u32(b, static_cast<uint32_t>(g.entries.size()));
    for (const LogEntry& e : g.entries) {
      b.insert(b.end(), {e.kind, 0, e.level, e.includeDepth});
      put_u32(b, e.file);
      put_u32(b, e.line);
      b.push_back(static_cast<uint8_t>(e.extra));
      b.push_back(static_cast<uint8_t>(e.extra >> 8));
      b.push_back(e.flags);
      b.push_back(0);
      put_u32(b, e.first);
      put_u32(b, e.last);
    }
  }
  put_u32(b, 0);
  // The block's size counts its own 8-byte header and the closing zero, so it is patched only
  // after both are in.
  set_u32(b, block, static_cast<uint32_t>(b.size() - block));
  set_u32(b, 0, static_cast<uint32_t>(b.size()));
  return b;
}

LogReadFault ReadLogFiles(Bytes s, std::vector<LogFile>& files, size_t* lineBlock) {
  files.clear();
  if (s.size() < kLogHeaderSize) return fault(0, "section header cut");
  size_t at = kLogHeaderSize;
  for (;;) {
    if (s.size() - at < 4) return fault(at, "file table runs past the section");
    const uint32_t n = get_u32(s, at);
    if (n == 0) break;
    if (n < 12 || n > s.size() - at) return fault(at, "file table entry runs past the section");
    std::string_view name;
    // A name without a NUL is taken up to the entry's end; the check for n below 12 keeps this
    // length from wrapping.
    if (!text_at(s, at + 12, at + n, name)) name = std::string_view(reinterpret_cast<const char*>(s.data() + at + 12), n - 12);
    files.push_back({get_u32(s, at + 8), std::string(name)});
    at += n;
  }
  if (s.size() - at < 8) return fault(at, "line block missing");
  *lineBlock = at + 8;
  return {};
}

LogReadFault ReadLogGroups(Bytes s, size_t lineBlock, std::vector<LogGroup>& groups) {
  groups.clear();
  if (lineBlock > s.size() || s.size() - lineBlock < 8) return fault(lineBlock, "line block runs past the section");
  size_t at = lineBlock + 8;
  for (;;) {
    if (s.size() - at < 4) return fault(at, "group runs past the section");
    const uint32_t size = get_u32(s, at);
    if (size == 0) return {};
    if (size < kLogGroupHeaderSize || size > s.size() - at) return fault(at, "group runs past the section");
    const uint32_t count = get_u32(s, at + 12);
    // A group of 64 bytes has room for (64 - 16) / 24 = 2 entries. Bytes left after the counted
    // entries are passed over, as the hop uses `size`.
    if (count > (size - kLogGroupHeaderSize) / kLogEntrySize) return fault(at, "group's entries run past the group");
    LogGroup& g = groups.emplace_back();
    g.entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
      const Bytes e = s.subspan(at + kLogGroupHeaderSize + i * kLogEntrySize, kLogEntrySize);
      LogEntry& out = g.entries.emplace_back();
      out.kind = e[0];
      out.level = e[2];
      out.includeDepth = e[3];
      out.file = get_u32(e, 4);
      out.line = get_u32(e, 8);
      out.extra = get_u16(e, 12);
      out.flags = e[14];
      out.first = get_u32(e, 16);
      out.last = get_u32(e, 20);
    }
    at += size;
  }
}

LogReadFault ReadLogSection(Bytes section, LogSection& log) {
  size_t block = 0;
  LogReadFault f = ReadLogFiles(section, log.files, &block);
  // `block` is set only when the file table was read to its end.
  if (!f.ok) return f;
  return ReadLogGroups(section, block, log.groups);
}

}  // namespace ana
