// The ROM monitor a stand-in device plays with --model mon (and as
// fakemon): the monitor's commands (no selector byte) answered in the
// emulator's reply layout over a simulator target loaded by name.
//
// Its own rules where the host side leaves the monitor open:
// - the monitor's register codes are the set indexes of command 0x04's
//   fifteen values (A, USP, SSP, PS, PC, DPR, PCB, DTB, USB, SSB, ADB,
//   RL0-RL3);
// - go (0x0C) runs the program on a thread of its own until an
//   instruction starts at an address with a break (not the one it starts
//   from), the simulator faults (cause bit 0x02) or the longest run
//   passes (cause bit 0x01); a break ends it with cause bit 0x04; its
//   reply comes when the run ends (the device answers nothing else
//   meanwhile). The host's break (over a pty the flush notice of its
//   abort) abandons the run: it stops with cause bit 0x01 and the go gets
//   no reply. Step (0x0D) runs one instruction (a prefix with the one it
//   acts on), ends with cause bit 0x08 and is answered at once. The stop
//   information (0x0B) tells how a run ended;
// - the stop report's 32-bit value is the number of instructions run;
//   the timer (0x11) counts instructions since it was cleared, and those
//   of the last run;
// - move, compare, search and fill work byte by byte (search by the
//   pattern's whole length inside the range, the mode word unread);
// - an address the simulator cannot read or write gives error 0x10 with
//   the address; an unknown command error 0xC0.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/simdiff/side.h"

namespace fakedev {

struct MonIdentity {
  int major = 2;
  int minor = 1;
};

class MonModel {
 public:
  ~MonModel();
  bool load(const std::string& simulator, int chip, const MonIdentity& identity, std::string& error);
  std::vector<uint8_t> answer(const std::vector<uint8_t>& request);
  // The go's deferred reply (FrameDevice::Deferral).
  bool reply_pending() const { return go_pending_; }
  std::optional<std::vector<uint8_t>> finished();
  void abandon();

 private:
  std::vector<uint8_t> read_memory(const std::vector<uint8_t>& r);
  std::vector<uint8_t> write_memory(const std::vector<uint8_t>& r);
  void run(bool step);
  std::vector<uint8_t> go();
  bool field(int code, simdiff::Field& f) const;
  uint32_t value_of(int code);

  simdiff::Side side_;
  MonIdentity identity_;
  std::map<uint32_t, uint8_t> breaks_;  // address → kind
  uint8_t cause_bits_ = 0;
  uint32_t stop_pc_ = 0;
  uint64_t insns_total_ = 0;
  uint64_t insns_run_ = 0;
  std::thread runner_;
  std::atomic<bool> running_{false};
  std::atomic<bool> abort_{false};
  bool go_pending_ = false;
};

}  // namespace fakedev
