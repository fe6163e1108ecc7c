// The emulator model behind the EQ7098 adapter, played with --model e4:
// its commands answered in its reply layout (a status byte, then the
// data; an error as a count and 7-byte entries) over a simulator target
// loaded by name, which runs the program on a thread of its own.
//
// Its own rules where the host side leaves the device open:
// - the monitor environment (0xF4) names one unit of the scenario's
//   emulator code (336 when it names none) with both probes connected,
//   the monitor information (0x00) its version (1.0 unless the scenario
//   says) and the text "EQ7098", the initialise command (0x02) the
//   evaluation-chip identifier 0x00070980;
// - the sixteen registers of the block are the simulator's A USP SSP PS
//   PC DPR PCB DTB USB SSB ADB, then a TBR it does not have (read 0,
//   written to nothing), then RL0-RL3;
// - a hardware or software set point (0x50 kinds 0x00 and 0x80) is a
//   code break: a go runs until one is reached (not the one it starts
//   from), an abort arrives, or the simulator stops on a fault of its
//   own; a cancel (0x51) removes the software break of its address, all
//   of them with byte 7 = 1, or the hardware break of its number; the
//   other kinds, pass counts, settings and the trace clear are only
//   logged;
// - a stop at a code break gives the cause word 0x20000000, a fault
//   0x10000000, an abort flags byte bit 0; a step (run kind 1) ends with
//   the cause word 0x80000000, either when the PC leaves the range the
//   command gives or, without one, at the next code break;
// - an address the simulator cannot read or write gives emulator error
//   0x10 with the address; an unknown command error 0xC0; the extended
//   I/O bus (width code 0x40) reads 0 and takes any write;
// - every instruction a run executes is a trace frame of the
//   instruction kind (its address in bits 5-28 of its first four bytes),
//   the run's trace starting empty unless the trace is kept (trace-stop
//   clear 0x61 empties it too); the status (0x62) gives the frame count
//   as B, and 0x63 reads frames numbered from the newest;
// - the hit counts (0x53) are the scenario's sequencer hit counts by the
//   class and number (entry 1-4 data, 5-8 code), 0 without.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tools/fakedev/script.h"
#include "tools/simdiff/side.h"

namespace fakedev {

struct E4Identity {
  int emulator_code = 336;
  int major = 1;
  int minor = 0;
};

class E4Model {
 public:
  ~E4Model();
  bool load(const std::string& simulator, int chip, const E4Identity& identity, std::string& error);
  std::vector<uint8_t> answer(const std::vector<uint8_t>& request);
  void use(const ScenarioBuffers& buffers) { buffers_ = buffers; }

 private:
  std::vector<uint8_t> registers(const std::vector<uint8_t>& r, bool write);
  std::vector<uint8_t> register_block(const std::vector<uint8_t>& r);
  std::vector<uint8_t> memory(const std::vector<uint8_t>& r, bool write);
  std::vector<uint8_t> status();
  std::vector<uint8_t> run(const std::vector<uint8_t>& r);
  std::vector<uint8_t> set_point(const std::vector<uint8_t>& r);
  std::vector<uint8_t> cancel_point(const std::vector<uint8_t>& r);
  void go_loop(bool step, bool ranged, uint32_t start, uint32_t end);
  bool is_break(uint32_t pc) const;
  void join();

  simdiff::Side side_;
  E4Identity identity_;
  std::mutex lock_;
  std::thread runner_;
  std::atomic<bool> running_{false};
  std::atomic<bool> abort_{false};
  std::set<uint32_t> soft_;
  std::map<uint8_t, uint32_t> hard_;  // by number
  uint32_t stop_pc_ = 0;
  uint32_t cause_word_ = 0;
  uint8_t flags_ = 0;
  std::vector<uint32_t> frames_;  // the oldest first
  std::vector<uint8_t> trace_read(const std::vector<uint8_t>& r);
  ScenarioBuffers buffers_;
};

}  // namespace fakedev
