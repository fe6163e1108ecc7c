// Two monitored areas held in memory for the real-time memory window's
// tests: their starts, bytes and flags as the emulator would hand them.
#pragma once

#include <array>
#include <cstring>
#include <map>

#include "debugger/windows/analysis/rmem/rmem_source.h"

// Stands in for the emulator behind RMemSource, so that a view or document built over it reads two
// areas from plain arrays. A test sets the public fields, then drives the window. AreaStart and
// ReadArea hand out the fields' present values, so a later change shows up at the next read. The
// counters tell the test how often the window read an area, showed messages or asked for a
// refresh.
class FakeRealtime : public RMemSource {
 public:
  int64_t start[kRMemAreas] = {0x1000, kRMemNoArea};
  std::array<uint8_t, kRMemAreaBytes> bytes[kRMemAreas] = {};
  // The initialiser belongs to changed alone; valid has none and gets its values in the
  // constructor.
  std::array<uint8_t, kRMemFlagBytes> valid[kRMemAreas], changed[kRMemAreas] = {};
  int32_t bus = 0;
  bool low_first = false, big = false, fail = false, map_fails = false;
  std::map<std::string, uint32_t> names;
  int reads = 0, shown = 0, refreshed = 0;

  FakeRealtime() {
    for (auto& v : valid) v.fill(0xFF);
    for (int a = 0; a < kRMemAreas; ++a)
      for (int i = 0; i < kRMemAreaBytes; ++i) bytes[a][i] = static_cast<uint8_t>(i + 0x10 * a);
  }
  void set_flag(std::array<uint8_t, kRMemFlagBytes>& f, int i, bool on) {
    // Eight flags to a byte, least significant bit first: i = 10 is bit 2 of f[1].
    f[i / 8] = static_cast<uint8_t>(on ? f[i / 8] | 1 << (i % 8) : f[i / 8] & ~(1 << (i % 8)));
  }

  std::optional<int64_t> AreaStart(int a) override {
    if (map_fails) return std::nullopt;
    return start[a];
  }
  int ReadArea(int a, uint8_t* b, uint8_t* v, uint8_t* c) override {
    // Counted before the failure check, so a failed read counts too; it leaves the three buffers
    // untouched.
    ++reads;
    if (fail) return -1;
    std::memcpy(b, bytes[a].data(), kRMemAreaBytes);
    std::memcpy(v, valid[a].data(), kRMemFlagBytes);
    std::memcpy(c, changed[a].data(), kRMemFlagBytes);
    return 0;
  }
  int32_t BusStatus() override { return bus; }
  bool BigEndian() override { return big; }
  bool BitsLowFirst() override { return low_first; }
  bool CommandEnabled(int) override { return true; }
  bool Busy() override { return false; }
  std::optional<uint32_t> ResolveDrop(const std::string& text) override {
    auto it = names.find(text);
    if (it == names.end()) return std::nullopt;
    return it->second;
  }
  void ShowMessages() override { ++shown; }
  void ClearMessages() override {}
  void RefreshAll() override { ++refreshed; }
  // Source lines by address and line addresses of the current file.
  std::map<uint32_t, std::pair<std::string, uint32_t>> lines;
  std::map<int32_t, uint32_t> line_addresses;
  uint32_t colours[4] = {0x000001, 0xFFFFFE, 0x0000FE, 0x808081};
  std::optional<std::pair<std::string, uint32_t>> LineOf(uint32_t address) override {
    auto it = lines.find(address);
    if (it == lines.end()) return std::nullopt;
    return it->second;
  }
  std::optional<uint32_t> LineAddress(int32_t line) override {
    auto it = line_addresses.find(line);
    if (it == line_addresses.end()) return std::nullopt;
    return it->second;
  }
  // The mask keeps the index inside the four entries: 5 gives colours[1].
  uint32_t Colour(int index) override { return colours[index & 3]; }
};
