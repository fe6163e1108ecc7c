// What the real-time memory window asks of the emulator: the two
// monitored areas' starts, their 256 bytes with the valid and changed
// bitmaps, the bus, the bit and byte order, the drop's address and the
// messages. The live form goes through the engine; tests give their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

inline constexpr int kRMemAreas = 2, kRMemAreaBytes = 256, kRMemFlagBytes = 32;
inline constexpr int64_t kRMemNoArea = -1;

class RMemSource {
 public:
  virtual ~RMemSource() = default;
  // An area's start, -1 when it is not set; nothing when it cannot be read.
  virtual std::optional<int64_t> AreaStart(int area) = 0;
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
};

RMemSource& DebLiveRMemSource();
