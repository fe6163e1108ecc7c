// The emulator a stand-in device plays with --model e2: the commands of
// the emulator target answered in its reply layout (a status byte, then
// the data; an error as a count and 7-byte entries) over a simulator
// target loaded by name, which runs the program on a thread of its own.
//
// Its own rules where the host side leaves the device open:
// - the simulator's map is the whole address space; the map and the CPU
//   settings commands are only logged;
// - a go steps the simulator until an address of a code break is reached
//   (not the one it starts from), an abort arrives, or the simulator
//   stops on a fault of its own (cause word 0x0008); with run flag bit 2
//   (a step over its range) also when the PC leaves the range from the
//   start to the nearest code break behind it (cause word 0x0100);
// - comparator numbers n (2, 3) are reported as detail bit n - 1, an
//   ordinary hardware break as detail bit 0;
// - an address the simulator cannot read or write gives emulator error
//   0x10 with the address; an unknown command error 0xC0;
// - move, compare, search and fill work on the simulator's memory byte by
//   byte; a search steps by its option word (1 when 0) and a match must
//   lie wholly inside the range;
// - the timer counts instructions: its two run-time counters and its
//   third the instructions of all runs since it was cleared, its fourth
//   those of the last run;
// - the real-time windows are read from the simulator's memory with
//   every byte valid, between two instructions of a run; while the
//   program runs a read of the mirror kind (2) is answered the same way;
// - a data break (0x50 form 1) is the simulator's data break on the
//   address, of the access and size the status byte gives and the value
//   under the mask when the mask is not 0; a run it stops ends with the
//   cause word 0x0040 and detail bit 6 for comparator number 1, bit 7
//   for any other; a cancel of class 1 removes the break of its address;
// - the mirror map and the environment settings are only logged;
// - the analysis units as e2_analysis.h tells;
// - the flash holds the flex table of the flash-monitor loader
//   (flash_model.h), empty at the start: a load registers its entries'
//   texts, a read gives them with the configured-area mask as its value,
//   a cancel of the flex entries empties their texts, a configuration
//   script makes the mask of the areas its bytes name; monitor and FPGA
//   blocks, a monitor change and a restart are only logged;
// - the configuration reads a = 1, b = 0x0203, c = 0x04050607, d = -1, an
//   abort of the communication answers 0 and the communication queue
//   holds "OK";
// - with a parallel adapter (prl_adapter.h) the poll 0x05 answers the
//   count of packets it took (waiting up to 100 ms for one), and a monitor read (kind byte 0x80) at
//   0x41000000 gives its identification "CENTRO Ver. M.NN" (17 bytes).
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/fakedev/flash_model.h"
#include "tools/fakedev/e2_analysis.h"
#include "tools/simdiff/side.h"

namespace fakedev {

struct E2Identity {
  int emulator_code = 328;
  int major = 4;
  int minor = 0;
  int fpga = 0;
  // The member that takes the break-map command 0x58 (only logged) and
  // knows none of the real-time monitor, mirror map and coverage unit's
  // commands (0x39-0x3D, 0x70 and 0x71).
  bool own_break_map = false;
  // The parallel adapter's version, "M.NN".
  std::string adapter_version = "1.01";
};

class ParallelAdapter;

class E2Model {
 public:
  ~E2Model();
  bool load(const std::string& simulator, int chip, const E2Identity& identity, std::string& error);
  std::vector<uint8_t> answer(const std::vector<uint8_t>& request);
  // The adapter beside the communication device; null for none.
  void set_adapter(ParallelAdapter* adapter) { adapter_ = adapter; }
  void use(const ScenarioBuffers& buffers) { analysis_.use(buffers); }

 private:
  std::vector<uint8_t> registers(const std::vector<uint8_t>& r, bool write);
  std::vector<uint8_t> register_set(const std::vector<uint8_t>& r);
  std::vector<uint8_t> memory(const std::vector<uint8_t>& r, bool write);
  std::vector<uint8_t> status();
  std::vector<uint8_t> run(const std::vector<uint8_t>& r);
  std::vector<uint8_t> move(const std::vector<uint8_t>& r);
  std::vector<uint8_t> compare(const std::vector<uint8_t>& r);
  std::vector<uint8_t> search(const std::vector<uint8_t>& r);
  std::vector<uint8_t> fill(const std::vector<uint8_t>& r);
  std::vector<uint8_t> timer(const std::vector<uint8_t>& r);
  std::vector<uint8_t> window(const std::vector<uint8_t>& r);
  void join();
  void go_loop(bool range_step);
  bool read_field(uint32_t code, uint32_t& value);
  bool write_field(uint32_t code, uint32_t value);

  struct CodeBreak {
    uint8_t detail;
  };

  simdiff::Side side_;
  E2Identity identity_;
  std::mutex lock_;
  std::thread runner_;
  std::atomic<bool> running_{false};
  std::atomic<bool> abort_{false};
  std::map<uint32_t, CodeBreak> breaks_;
  struct DataBreak {
    DebBreakRecord record;
    uint8_t number;  // the comparator's number less 1, as sent
  };
  std::map<uint32_t, DataBreak> data_breaks_;
  // The last stop, as the status reply gives it.
  uint32_t stop_pc_ = 0;
  uint32_t cause_word_ = 0;
  uint8_t detail_ = 0;
  uint64_t insns_total_ = 0;
  uint64_t insns_run_ = 0;
  uint32_t window_start_[2] = {0, 0};
  FlashModel flash_;
  ParallelAdapter* adapter_ = nullptr;
  E2Analysis analysis_;
};

}  // namespace fakedev
