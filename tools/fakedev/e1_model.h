// The second emulator model a stand-in device plays with --model e1: its
// commands (no selector byte) answered in its reply layout (a count
// byte, then the data; an error as a count and 6-byte entries) over a
// simulator target loaded by name, which runs the program on a thread of
// its own.
//
// Its own rules where the host side leaves the device open:
// - the identification (0xFF) gives the chip id and the pod byte of the
//   scenario (pod 16 and the chip's code when it names none), the
//   monitor version (0x00) its major and minor in BCD (4.1 unless the
//   scenario says);
// - the map, the ranges, the mode byte, verify, the probe clock, the
//   events, the sequencer levels and delay, the break-map areas and the
//   trace control are only logged;
// - a listed break of the hard list (0x59 with access 4) and a break set
//   in a break-map area with the code access are code breaks: a go runs
//   until one is reached (not the one it starts from), an abort arrives,
//   or the simulator stops on a fault of its own (cause bit 0x0004); a
//   code-break stop gives cause bit 0x0010;
// - a step runs one instruction and stops with cause bit 0x0200; a step
//   over runs a call to its return (until both stack pointers are back
//   where they were), any other instruction as a step;
// - an address the simulator cannot read or write gives error 0x16 with
//   the address; an unknown command error 0x41;
// - the timer (0x62) counts instructions: A1 and A2 0, B1 those of all
//   runs since it was cleared, B2 those of the last run;
// - every instruction a run executes is a trace frame (its address, its
//   first two bytes as the data, status 0x88C0: first and last frame of
//   an instruction), the run's trace starting empty; the coverage bits
//   mark the first byte of every instruction executed since they were
//   cleared;
// - a scenario's trace frames (ten bytes each, this model's layout) stand
//   for the trace's whole contents, and runs record none of their own;
// - the sequencer's hit counts and the performance interval counts are
//   the scenario's (0 without), the latch times and performance times 0.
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

struct E1Identity {
  int chip_id = -1;  // -1: the chip's code
  int pod = 16;
  int major = 4;
  int minor = 1;
};

class E1Model {
 public:
  ~E1Model();
  bool load(const std::string& simulator, int chip, const E1Identity& identity, std::string& error);
  std::vector<uint8_t> answer(const std::vector<uint8_t>& request);
  void use(const ScenarioBuffers& buffers) { buffers_ = buffers; }

 private:
  std::vector<uint8_t> memory(const std::vector<uint8_t>& r, bool write);
  std::vector<uint8_t> status();
  std::vector<uint8_t> run(uint8_t code);
  std::vector<uint8_t> trace(const std::vector<uint8_t>& r);
  std::vector<uint8_t> coverage(const std::vector<uint8_t>& r);
  void join();
  void go_loop(uint8_t code);
  bool field_of(uint8_t code, simdiff::Field& f) const;
  bool is_break(uint32_t pc) const;

  simdiff::Side side_;
  E1Identity identity_;
  int chip_ = 0;
  std::mutex lock_;
  std::thread runner_;
  std::atomic<bool> running_{false};
  std::atomic<bool> abort_{false};
  std::map<uint8_t, uint32_t> listed_;  // the hard list by entry number
  std::set<uint32_t> area_breaks_;
  uint32_t stop_pc_ = 0;
  uint16_t cause_bits_ = 0;
  uint64_t insns_total_ = 0;
  uint64_t insns_run_ = 0;
  struct Frame {
    uint32_t address;
    uint16_t data;
  };
  std::vector<Frame> frames_;
  std::set<uint32_t> covered_;
  ScenarioBuffers buffers_;
};

}  // namespace fakedev
