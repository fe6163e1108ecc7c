// The settings the debugger hands down that every target keeps the same
// way, the change flags through which it learns what changed, and the
// running flag.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

namespace wvdi {

// Commands of WvdiEnvSendCommand that only this layer keeps.
inline constexpr int32_t kCommandWordC = 4;
inline constexpr int32_t kCommandWordD = 5;
inline constexpr int32_t kCommandRecord = 7;
inline constexpr int32_t kCommandWordF = 8;
inline constexpr int32_t kCommandWordG = 9;
// The status kind of WvdiEnvGetStatus that reports word D.
inline constexpr int32_t kStatusWordD = 5;

// The record of command 7: the layer copies these parts of it.
inline constexpr int kRecordWordOffset = 524;
inline constexpr int kRecordBytesOffset = 528;
inline constexpr int kRecordBytesSize = 192;

// Keeps what a command carries for this layer; other commands change
// nothing. The record of command 7 is copied only when it is given.
void keep_command(int32_t command, intptr_t value);

// The status kinds this layer answers: word D for its kind, 0 and 0 for
// any kind no part of the target claims. Null outputs are skipped.
void layer_status(int32_t kind, int32_t* out, int32_t* out2);

struct CommandStore {
  int32_t word_c;
  int32_t word_d;
  intptr_t record;
  uint32_t record_word;
  uint8_t record_bytes[kRecordBytesSize];
  int32_t word_f;
  int32_t word_g;
};
const CommandStore& command_store();

// Transfer lengths: a request above the limit is cut to it and answered
// with the limit, one below the floor raised to it; else 0.
inline constexpr int32_t kSendLimit = 1024;
inline constexpr int32_t kReceiveLimit = 1024;
inline constexpr int32_t kLengthFloor = 100;
int32_t set_send_length(int32_t n);
int32_t set_receive_length(int32_t n);
// The same under a limit of the target's own (an emulator's
// communication maxima).
int32_t set_send_length(int32_t n, int32_t limit);
int32_t set_receive_length(int32_t n, int32_t limit);
int32_t send_length();
int32_t receive_length();
int32_t read_com_limits(int32_t* send_max, int32_t* receive_max);

// The reset-after mode: mode, address and value are kept as given; the
// getter copies address and value out only while the mode is set and
// answers the mode.
void set_reset_after_mode(int32_t mode, const deb_addr* address, int32_t value);
int32_t get_reset_after_mode(deb_addr* address, int32_t* value);

void* set_mode_pin(void* pin);
void* mode_pin();

void permit_target_access(bool on);
bool target_access_permitted();

// Set while the target runs between a go or step and the status that
// reports the stop.
void set_running(bool on);
bool is_running();

enum class Change : uint8_t { kMemory, kRegister, kPc, kSelectedRegister, kBusStatus };
inline constexpr int kChangeKinds = 5;
int32_t changed(Change what);
void mark_changed(Change what);
void clear_changed(Change what);

// Everything back to its state at load.
void reset_settings();

// What the functions above keep, in the module's Target object
// (layer_state.h), at its values at load.
struct Settings {
  CommandStore commands{1, 1, 0, 0, {}, 0, 0};
  int32_t send_length = 1000;
  int32_t receive_length = 64;
  int32_t reset_after_mode = 0;
  deb_addr reset_after_address{};
  int32_t reset_after_value = 0;
  void* mode_pin = nullptr;
  bool access_permitted = false;
  bool running = false;
  int32_t changed[kChangeKinds] = {};
};

}  // namespace wvdi
