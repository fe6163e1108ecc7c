// The simulators' outside world as the session keeps it: input ports fed
// from data files or the user, output ports written to data files or told
// to the host, external interrupts requested after a number of cycles and
// 32 time-out timers. The simulator reaches it through the port table of
// the callback record, on its execution thread.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "targets/iface/records.h"

class CDebSetup;

// A port simulation as callers set and read it.
struct PortSimulation {
  int32_t in_use = 0;
  deb_addr address{};
  int32_t file = 0;       // 1: a data file; 0: the user (inputs) or the host (outputs)
  int32_t text = 0;       // 1: text values; 0: raw bytes
  int32_t size_code = 0;  // 0 byte, 1 16-bit, 2 32-bit
  uint32_t mask = 0xFFFFFFFF;
  uint32_t period = 0;    // cycles; 0: on each access
  uint32_t elapsed = 0;
  std::string name;       // the data file
};

inline constexpr size_t kPortTableSize = 4096;
inline constexpr size_t kPortNameSize = 524;
inline constexpr int32_t kTimerCount = 32;
inline constexpr int32_t kPortInput = 0, kPortOutput = 1;

struct ExtIntEntry {
  uint32_t mode = 0;  // 0 off, 2 periodic, other values once
  uint32_t period = 0;
  uint32_t elapsed = 0;
};

struct TimeoutTimer {
  int32_t active = 0;
  int64_t remaining = 0;
};

class CDebIOPort {
 public:
  CDebIOPort();
  ~CDebIOPort();
  CDebIOPort(const CDebIOPort&) = delete;
  CDebIOPort& operator=(const CDebIOPort&) = delete;

  // The session's start and end.
  int Init(int32_t interrupt_count) { return Resize(interrupt_count); }
  int Exit() { return ClearAll(); }
  int Resize(int32_t interrupt_count);
  int ClearAll();

  int SetInput(const PortSimulation& record);
  int SetOutput(const PortSimulation& record);
  int GetInputCount() const { return count(kPortInput); }
  int GetOutputCount() const { return count(kPortOutput); }
  int GetInput(int n, PortSimulation& out) const { return get(kPortInput, n, out); }
  int GetOutput(int n, PortSimulation& out) const { return get(kPortOutput, n, out); }
  int CancelInput(uint32_t address) { return cancel(kPortInput, address); }
  int CancelOutput(uint32_t address) { return cancel(kPortOutput, address); }
  int ReloadAll();

  // The port table's calls: each answers 1 when the run must stop.
  int Access(const deb_addr* address, int32_t read, int32_t size_code, uint32_t cycles);
  int AdvanceCycles(uint32_t cycles);
  int NextPendingExtInt();
  int AcknowledgeExtInt(int32_t number);
  uint32_t MinRemaining() const;
  int IsDeliveryOff() const { return delivery_off_; }
  int AdvanceTimers(uint32_t cycles);

  int SetExtInt(int32_t number, uint32_t mode, uint32_t period, int allow_zero);
  int GetExtInt(int32_t number, uint32_t& mode, uint32_t& period) const;
  int ClearExtInt(int32_t number);
  int32_t ext_int_count() const { return static_cast<int32_t>(ext_int_.size()); }
  const ExtIntEntry& ext_int(int32_t number) const { return ext_int_[number]; }

  int SetTimeout(int32_t number, uint32_t high, uint32_t low, int enable);
  int ClearTimeout(int32_t number);
  int GetTimerCount() const { return kTimerCount; }
  const TimeoutTimer& timer(int32_t number) const { return timers_[number]; }

  // Values typed for the ports without a data file, taken before the user
  // is asked.
  void QueueInput(uint32_t value) { queued_.push_back(value); }
  // The input typed for the ports without a data file and not read yet:
  // values (ports of text data) and characters (ports of raw bytes). It
  // outlives the prompt, so what was typed in excess feeds later reads.
  void QueueText(const std::string& text) { queued_text_ += text; }
  const std::deque<uint32_t>& queued_values() const { return queued_; }
  const std::string& queued_text() const { return queued_text_; }
  // The next unit of a mode (1 a value; 0 a character, or a value a
  // console host queued): false when none is pending. A character is
  // read as in a quoted string (escapes, double-byte characters whole,
  // its first byte taken); a lone double quote is itself, one that does
  // not decode is 255.
  bool NextInput(int mode, uint32_t& unit);

  // The "Simulation Environment" and "Access Width" sections.
  int ReadSetup(CDebSetup& setup);
  int WriteSetup(CDebSetup& setup);
  int ReadAccessWidths(CDebSetup& setup);
  int WriteAccessWidths(CDebSetup& setup);

  // The port table's slots that forward to the session's object.
  static const DebPortCallbacks& forwarders();

 private:
  struct Entry : PortSimulation {
    std::FILE* stream = nullptr;
    bool shared_stream = false;
    int written = 0;
    int device = 0;
  };
  using Table = std::array<Entry, kPortTableSize>;

  int add(int kind, const PortSimulation& record);
  int cancel(int kind, uint32_t address);
  int count(int kind) const;
  int get(int kind, int n, PortSimulation& out) const;
  void clear_entry(int kind, Entry& e);
  void rebuild_chains();
  int open_data(Entry& e, const char* mode);
  int read_value(Entry& e, uint32_t& value);
  // Asks for the input of a port (its name); false when cancelled.
  bool ask_input(int mode, const std::string& port);
  int read_text_value(Entry& e, uint32_t& value);
  int write_value(Entry& e, uint32_t value);
  int deliver_input(Entry& e);
  bool target_keeps_interrupts() const;

  Table& table(int kind) { return kind == kPortInput ? *inputs_ : *outputs_; }
  const Table& table(int kind) const { return kind == kPortInput ? *inputs_ : *outputs_; }

  std::vector<int> on_access_, periodic_, outputs_chain_;
  int32_t delivery_off_ = 0;
  std::vector<ExtIntEntry> ext_int_;
  std::vector<int> due_;  // the requests due at this step, kept to spare an allocation per step
  std::unique_ptr<Table> inputs_, outputs_;
  std::array<TimeoutTimer, kTimerCount> timers_{};
  std::FILE* null_stream_ = nullptr;
  std::deque<uint32_t> queued_;
  std::string queued_text_;
  int stop_ = 0;
};

// The session's port object the port table reaches (the core's), or null.
void set_port_object(CDebIOPort* port);
