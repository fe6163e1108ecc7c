#include "targets/iface/settings.h"

#include <cstring>

#include "targets/iface/layer_state.h"

namespace wvdi {
namespace {

Settings& settings() { return layer_state().settings; }

int32_t clip_length(int32_t n, int32_t limit, int32_t& stored) {
  if (n > limit) {
    stored = limit;
    return limit;
  }
  stored = n < kLengthFloor ? kLengthFloor : n;
  return 0;
}

}  // namespace

void keep_command(int32_t command, intptr_t value) {
  CommandStore& c = settings().commands;
  switch (command) {
    case kCommandWordC: c.word_c = static_cast<int32_t>(value); break;
    case kCommandWordD: c.word_d = static_cast<int32_t>(value); break;
    case kCommandWordF: c.word_f = static_cast<int32_t>(value); break;
    case kCommandWordG: c.word_g = static_cast<int32_t>(value); break;
    case kCommandRecord: {
      c.record = value;
      const auto* r = reinterpret_cast<const uint8_t*>(value);
      if (!r) break;
      std::memcpy(&c.record_word, r + kRecordWordOffset, sizeof c.record_word);
      std::memcpy(c.record_bytes, r + kRecordBytesOffset, sizeof c.record_bytes);
      break;
    }
    default: break;
  }
}

void layer_status(int32_t kind, int32_t* out, int32_t* out2) {
  if (kind == kStatusWordD) {
    if (out) *out = settings().commands.word_d;
    return;
  }
  if (out) *out = 0;
  if (out2) *out2 = 0;
}

const CommandStore& command_store() { return settings().commands; }

int32_t set_send_length(int32_t n) { return clip_length(n, kSendLimit, settings().send_length); }
int32_t set_receive_length(int32_t n) { return clip_length(n, kReceiveLimit, settings().receive_length); }
int32_t set_send_length(int32_t n, int32_t limit) { return clip_length(n, limit, settings().send_length); }
int32_t set_receive_length(int32_t n, int32_t limit) { return clip_length(n, limit, settings().receive_length); }
int32_t send_length() { return settings().send_length; }
int32_t receive_length() { return settings().receive_length; }

int32_t read_com_limits(int32_t* send_max, int32_t* receive_max) {
  if (send_max) *send_max = kSendLimit;
  if (receive_max) *receive_max = kReceiveLimit;
  return 0;
}

void set_reset_after_mode(int32_t mode, const deb_addr* address, int32_t value) {
  settings().reset_after_mode = mode;
  if (address) settings().reset_after_address = *address;
  settings().reset_after_value = value;
}

int32_t get_reset_after_mode(deb_addr* address, int32_t* value) {
  if (settings().reset_after_mode != 0) {
    if (address) *address = settings().reset_after_address;
    if (value) *value = settings().reset_after_value;
  }
  return settings().reset_after_mode;
}

void* set_mode_pin(void* pin) { return settings().mode_pin = pin; }
void* mode_pin() { return settings().mode_pin; }

void permit_target_access(bool on) { settings().access_permitted = on; }
bool target_access_permitted() { return settings().access_permitted; }

void set_running(bool on) { settings().running = on; }
bool is_running() { return settings().running; }

int32_t changed(Change what) { return settings().changed[static_cast<int>(what)]; }
void mark_changed(Change what) { settings().changed[static_cast<int>(what)] = 1; }
void clear_changed(Change what) { settings().changed[static_cast<int>(what)] = 0; }

void reset_settings() { settings() = Settings{}; }

}  // namespace wvdi
