// What the real-time memory window asks of the emulator: the two
// monitored areas' starts, their 256 bytes with the valid and changed
// bitmaps, the bus, the bit and byte order, the drop's address and the
// messages. The live form goes through the engine; tests give their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

inline constexpr int kRMemAreas = 2, kRMemAreaBytes = 256, kRMemFlagBytes = 32;
inline constexpr int64_t kRMemNoArea = -1;
inline constexpr uint32_t kRMemDefaultColours[4] = {0x000000, 0xFFFFFF, 255, 8421504};

class RMemSource {
 public:
  virtual ~RMemSource() = default;
  // An area's start, -1 when it is not set; nothing when it cannot be read.
  virtual std::optional<int64_t> AreaStart(int area) = 0;
  // Both areas' starts: 0, or -1 when the map cannot be read (with the
  // emulator's messages pending where it gives any).
  virtual int AreaMap(int64_t starts[kRMemAreas]) {
    for (int i = 0; i < kRMemAreas; ++i) {
      const std::optional<int64_t> s = AreaStart(i);
      if (!s) return -1;
      starts[i] = *s;
    }
    return 0;
  }
  // 0 with the area's bytes and bitmaps (bit j of byte i for byte 8i + j).
  virtual int ReadArea(int area, uint8_t* bytes, uint8_t* valid, uint8_t* changed) = 0;
  virtual int32_t BusStatus() = 0;
  virtual bool BigEndian() = 0;
  virtual bool BitsLowFirst() = 0;
  virtual bool CommandEnabled(int id) = 0;
  virtual bool Busy() = 0;
  // A dropped text's address; nothing with the error pushed.
  virtual std::optional<uint32_t> ResolveDrop(const std::string& text) = 0;
  virtual void ShowMessages() = 0;
  virtual void ClearMessages() = 0;
  virtual void RefreshAll() = 0;
  // The source line of an address ("file", line); nothing without one.
  virtual std::optional<std::pair<std::string, uint32_t>> LineOf(uint32_t address) {
    return (void)address, std::nullopt;
  }
  // The address of a line of the current source file.
  virtual std::optional<uint32_t> LineAddress(int32_t line) { return (void)line, std::nullopt; }
  // Colours by index: 0 text, 1 background, 2 changed, 3 invalid.
  virtual uint32_t Colour(int index) { return kRMemDefaultColours[index & 3]; }
};

RMemSource& DebLiveRMemSource();
