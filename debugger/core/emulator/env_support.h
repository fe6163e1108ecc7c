// What every section of the emulator environment shares: the target's
// model and family, the kind of session, the texts of the records it
// keeps (addresses with the symbols that follow them across a rebuild),
// and the copying of the keys a connected emulator cannot use through the
// record's memory image, so that a save leaves them as they were.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/core/state/setup_file.h"
#include "targets/iface/records.h"

namespace emu {

inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;
// The family index the sections are written by: 2 for model 328, 0 for
// 320, 3 for 336 and 1 for every other target.
inline constexpr int kFamily320 = 0, kFamilyOther = 1, kFamily328 = 2, kFamily336 = 3;

int32_t model();
int family();
// One of the three emulator models.
bool emulator_model();
// The session's kind as the set-up file names it.
bool emulator_session();
bool monitor_session();
// The probe with the multi-trace hardware (the FPGA's bit 0).
bool multi_trace_hardware();
// Keys of the multi trace an emulator without its hardware keeps through
// the memory image: only in file mode, on an MCU with the option.
bool keeps_multi_keys(const CDebSetupFile& f);

// A simulator answers the emulator's calls it lacks with "not offered": no
// failure of a section. The messages of that number pushed since the
// count given are dropped on a simulator.
void drop_not_offered(int32_t since);

// printf into a string.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// The address's symbol text as a record ends with it: the symbol (or the
// source line) of the address, "?" when it has none.
std::string symbol_text(uint32_t address);
// The address of a record read back: the symbol's when it still resolves,
// else the hexadecimal one.
deb_addr address_of(uint32_t hex, const char* symbol);

// The data condition the watch breaks, the trace triggers and the
// sequencer conditions share, as a record's text holds it: the address
// mask, size, access, compare and negate words, and the data and mask
// (their low 32 bits; the high word is 0).
struct DataCondition {
  unsigned long mask = 0;
  int size = 0, access = 0, compare = 0, negate = 0;
  unsigned long data = 0, data_mask = 0;
};
template <typename Record>
void set_data_condition(const DataCondition& d, Record& r) {
  r.addr_mask = static_cast<uint32_t>(d.mask);
  r.size = d.size;
  r.access = d.access;
  r.data_cond = d.compare;
  r.negate = d.negate;
  r.data = {0, static_cast<uint32_t>(d.data), 0};
  r.data_mask = {0, static_cast<uint32_t>(d.data_mask), 0};
}

// A key copied from the file into the image (a missing one deleted there),
// or back from the image into the file.
void copy_to_image(CDebSetupFile& f, const std::string& key);
int copy_from_image(CDebSetupFile& f, const std::string& key);
// Numbered keys from first on: copied while the source has them, and the
// destination's keys beyond deleted while present. The pattern holds one
// "%d".
void copy_numbered_to_image(CDebSetupFile& f, const char* pattern, int first);
int copy_numbered_from_image(CDebSetupFile& f, const char* pattern, int first);
// Deletes the numbered keys from first on while they are present.
int delete_numbered(CDebSetupFile& f, const char* pattern, int first);

// The engine's event mode remembered and set for one group of settings,
// put back when the group is done. The emulator is told only of a change;
// a mode that cannot be read is not set back.
class EventModeScope {
 public:
  EventModeScope();
  ~EventModeScope();
  EventModeScope(const EventModeScope&) = delete;
  EventModeScope& operator=(const EventModeScope&) = delete;
  void set(int32_t mode);
  bool known() const { return known_; }
  int32_t remembered() const { return mode_; }

 private:
  int32_t mode_ = 0, current_ = 0;
  bool known_ = false;
};

}  // namespace emu
