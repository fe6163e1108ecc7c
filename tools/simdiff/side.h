// One of the two targets a comparison runs: its module, loaded from its
// own file, bound as the debugger binds it and given its own stand-in
// state, with the calls the lock-step makes of it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/simrun/host.h"
#include "tools/simrun/standins.h"

namespace simdiff {

// The registers compared after every step, in the order the report
// names them.
enum Field : uint8_t {
  kA, kPs, kPc, kPcb, kDtb, kAdb, kDpr, kUsb, kSsb, kUsp, kSsp,
  kRw0, kRw1, kRw2, kRw3, kRw4, kRw5, kRw6, kRw7,
  kFieldCount
};
extern const char* const kFieldNames[kFieldCount];
// The register identifier of WvdiRegWrite for a field; RWn is written
// with its pair as RL(n/2), the even register in the low half.
int32_t field_register(Field f);
bool field_by_name(const std::string& name, Field& f);

struct Area {
  uint32_t start = 0;
  uint32_t end = 0;  // inclusive
  uint32_t kind = 7;
};

// What a step leaves: the registers, and whether it ran to its end or
// stopped on a fault (a cause other than the step's own end).
struct Registers {
  std::array<uint32_t, kFieldCount> value{};
};

enum class StepEnd : uint8_t { kDone, kFaulted };

// An instruction a side ran: where, and its first bytes as they were.
struct Ran {
  uint32_t address = 0;
  uint8_t bytes[8] = {};
  uint8_t readable = 0;  // how many of them could be read
};

// Whether b is a prefix byte (the bank prefixes, CMR, NCC).
bool is_prefix_byte(uint8_t b);
// Whether b starts one of the instructions that run inside a prefix chain
// and keep its prefixes for the instruction after them: MOV ILM,#imm8,
// AND CCR,#imm8, OR CCR,#imm8 (two bytes each) and POPW PS.
bool keeps_chain(uint8_t b);

class Side {
 public:
  // The module at path (a second copy when the other side loads the same
  // file, so that the two share no state), the name it is known by.
  bool load(const std::string& name_or_path, const std::string& copy_dir, int index, std::string& error);
  ~Side();

  const std::string& name() const { return name_; }
  bool interpretive() const { return interpretive_; }

  // Session, chip and map; false with a message when the target refuses.
  bool open(int chip, const std::vector<Area>& areas, std::string& error);
  bool load_program(const std::string& path, uint32_t& entry, bool& has_entry, std::string& error);
  bool write_memory(uint32_t address, const uint8_t* data, size_t n);
  bool read_memory(uint32_t address, uint8_t* data, size_t n);
  // One byte; false where the side cannot read it (unmapped, say).
  bool read_byte(uint32_t address, uint8_t& b);
  bool write_register(Field f, uint32_t value);
  // The MCU reset, as WvdiExecResetMCU makes it.
  bool reset();
  // A data break of the side's own (WvdiBrkSetData, WvdiBrkCancelData
  // of that break alone).
  bool set_data_break(const DebBreakRecord& r);
  bool cancel_data_break(const DebBreakRecord& r);
  // Every compared register: PS first (its RP chooses the bank the general
  // registers are in), the general registers in their long pairs.
  bool write_registers(const Registers& r);
  // The compared registers, read once after each step or write.
  const Registers& registers();

  // One architectural instruction: the whole prefix chain. Every
  // instruction the side ran for it goes to ran, for the report; first,
  // when given, is the instruction at PC as the caller fetched it.
  StepEnd step(std::vector<Ran>& ran, int& prefixes_stepped, const Ran* first = nullptr);
  int32_t last_cause() const { return last_cause_; }
  // Where the last faulting step stopped.
  uint32_t stop_address() const { return stop_address_; }
  Ran fetch(uint32_t address);

  std::string disassemble(const Ran& r);
  // The length of the instruction whose first bytes these are (the
  // disassembler's, which the first two bytes decide).
  int instruction_length(const uint8_t* bytes);
  // The errors the target pushed since the last call.
  std::string take_errors();

  // A public symbol of the program loaded.
  bool symbol(const std::string& name, uint32_t& address) const;

  void select() { simrun::select_stand_ins(&stand_ins_); }

 private:
  int64_t call(size_t index, std::initializer_list<wvdi::CallArg> args = {});
  StepEnd step_once();

  simrun::TargetModule module_;
  simrun::Binding binding_;
  simrun::StandInState stand_ins_;
  std::string name_;
  std::string copy_;  // the copied file, removed again
  bool interpretive_ = false;
  bool bound_ = false;
  int32_t last_cause_ = 0;
  uint32_t stop_address_ = 0;
  Registers registers_;
  bool registers_known_ = false;
};

}  // namespace simdiff
