// What a memory pane asks of the debugger and its target: reads with the
// target's access check, writes, the bus, the byte and bit order, the
// bookmarks, the message stack and the other windows. The live form goes
// through the engine; tests give a memory of their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

inline constexpr uint32_t kMemAddressEnd = 0x1000000, kMemAddressMax = 0xFFFFFF;

class MemoryTarget {
 public:
  virtual ~MemoryTarget() = default;
  // Of length bytes from the address: how many can be read (a negative
  // answer counts the bytes that cannot); nothing when the target offers
  // no such check, and then the block is read directly.
  virtual std::optional<int32_t> CheckAccess(uint32_t address, uint32_t length, int unit) = 0;
  // Units read; fewer than asked is a failed read (its message pushed).
  virtual int Read(uint32_t address, int unit, int count, uint8_t* out) = 0;
  // Writes size bytes (one unit, in the target's byte order); 0, or a
  // failure with its message pushed.
  virtual int Write(uint32_t address, const uint8_t* bytes, int size) = 0;
  // Not 0 while the target reports a bus problem.
  virtual int32_t BusStatus() = 0;
  virtual bool BigEndian() = 0;
  virtual bool BitsLowFirst() = 0;
  // Whether memory may be edited now (not while the target runs).
  virtual bool EditingAllowed() = 0;
  // Whether the debugger offers a command now (its debugger type, run and
  // session state); whether the target keeps the window from monitoring.
  virtual bool CommandEnabled(int id) { return (void)id, true; }
  virtual bool MonitoringBlocked() { return false; }
  virtual bool Busy() = 0;

  // The colour index (1-7) of the bookmark covering first..last, 0 when none.
  virtual int BookmarkColour(uint32_t first, uint32_t last) = 0;
  virtual std::string BookmarkName(uint32_t first, uint32_t last) = 0;
  // A new bookmark (colour: the one used last); replace: one of the same
  // range takes the new name, else it is kept as it is.
  virtual void AddBookmark(uint32_t start, uint32_t end, const std::string& name, bool replace) = 0;
  // How many bookmarks there are, and the range of the next one after the
  // address (forward) or the previous one before it, counting one that
  // holds it with here; targets without a store have none.
  virtual int BookmarkCount() { return 0; }
  virtual std::optional<std::pair<uint32_t, uint32_t>> NextBookmark(uint32_t address, bool forward, bool here) {
    return (void)address, (void)forward, (void)here, std::nullopt;
  }
  // The source line of an address, from 1; nothing without line records.
  virtual std::optional<int32_t> SourceLine(uint32_t address) { return (void)address, std::nullopt; }
  // The symbol that starts at the address with its size, when there is one.
  virtual std::optional<std::pair<std::string, uint32_t>> SymbolAt(uint32_t address) = 0;

  // A dropped text as a range: the start and size of the variable it
  // names (size 0 for a plain address); nothing, with the error pushed,
  // when it names neither.
  struct Dropped {
    uint32_t start = 0, size = 0;
  };
  virtual std::optional<Dropped> ResolveDrop(const std::string& text) = 0;

  virtual void PushError(uint32_t number) = 0;
  virtual void ClearMessages() = 0;
  virtual void ShowMessages() = 0;
  // Every debug window shows the target again.
  virtual void RefreshAll() = 0;
};

// The engine's target, the core's set-up and message stack.
MemoryTarget& DebLiveMemoryTarget();

inline constexpr uint32_t kErrMemoryRunning = 1028, kErrNotMemoryText = 17, kErrRegisterNoAddress = 35;
