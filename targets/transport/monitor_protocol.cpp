#include "targets/transport/monitor_protocol.h"

#include <cstring>
#include <memory>
#include <new>

#include "targets/transport/result_codes.h"
#include "targets/transport/transport.h"

namespace trans {
namespace {

struct MonitorState {
  int send_maximum = 1000;
  int receive_maximum = 64;
  int switch_word = -1;
  int query_word = -1;
  int protocol = 0;
  int format = 0;
  int capability_nibble = 1;
  int protocol_capabilities = 2;
  int format_capabilities = 2;
  bool query_done = false;
  bool query_at_open_done = false;
};
MonitorState g_mon;
ReplyCheck g_check = nullptr;

int code_of(int word) { return word & 0xFF; }
int length_of(int word) { return (word >> 8) & 0xFF; }

int check(int result, const uint8_t* reply, int length) {
  if (g_check) return g_check(result, reply, length);
  return result != 0 || reply[0] != 0 ? -1 : 0;
}

// A command of the word's length whose first bytes are given, the rest
// 0; its reply checked. On success the reply is left in *reply when
// asked for.
int send_command(int word, const uint8_t* bytes, int count, std::unique_ptr<TransFrame>* reply = nullptr) {
  std::unique_ptr<TransFrame> f(new (std::nothrow) TransFrame);
  if (!f) {
    static const uint8_t kNoReply[1] = {0};
    return check(kNoMemory, kNoReply, 0);
  }
  int length = length_of(word);
  std::memset(f->send, 0, static_cast<size_t>(length));
  std::memcpy(f->send, bytes, static_cast<size_t>(count < length ? count : length));
  f->send[0] = static_cast<uint8_t>(code_of(word));
  f->send_length = length;
  f->receive_length = kFrameBytes;
  f->receive[0] = 0;
  int r = check(TransTransact(f.get()), f->receive, f->receive_length);
  if (reply) *reply = std::move(f);
  return r;
}

int query(bool at_open) {
  bool& done = at_open ? g_mon.query_at_open_done : g_mon.query_done;
  if (done || g_mon.query_word == -1) return 0;
  uint8_t q[2] = {static_cast<uint8_t>(code_of(g_mon.query_word)), 0};
  std::unique_ptr<TransFrame> reply;
  if (send_command(g_mon.query_word, q, at_open ? 2 : 1, &reply) != 0) return -1;
  const uint8_t* r = reply->receive;
  uint8_t c = r[1];
  // The capability byte tells which mode byte counts; with none of its
  // bits the capabilities read before stay.
  int mode = (c & 0x10) ? r[2] : (c & 0x20) ? r[3] : (c & 0x40) ? r[4] : -1;
  g_mon.capability_nibble = c >> 4;
  if (mode >= 0) {
    g_mon.protocol_capabilities = (mode >> 6) & 3;
    g_mon.format_capabilities = mode & 3;
  }
  done = true;
  return 0;
}

uint8_t mode_byte() {
  return static_cast<uint8_t>((g_mon.protocol == 1 ? 0x80 : 0x40) | (g_mon.format != 0 ? 2 : 1));
}

int switch_modes(bool at_open) {
  if (g_mon.switch_word == -1) return 0;
  uint8_t code = static_cast<uint8_t>(code_of(g_mon.switch_word));
  uint8_t nibble = static_cast<uint8_t>(g_mon.capability_nibble);
  if (at_open) {
    uint8_t s[4] = {code, 0, mode_byte(), nibble};
    return send_command(g_mon.switch_word, s, 4);
  }
  uint8_t s[3] = {code, mode_byte(), nibble};
  return send_command(g_mon.switch_word, s, 3);
}

// The protocol and the format switch alike: value, its current copy, the
// capability bits that must offer 1, and the transport's setter.
int set_mode(int value, int& current, const int& capabilities, bool at_open, void (*apply)(int)) {
  if (query(at_open) != 0) return -1;
  if (value == current || g_mon.switch_word == -1 || (value == 1 && !(capabilities & 2))) return 0;
  current = value;
  if (switch_modes(at_open) != 0) return -1;
  apply(value);
  return 0;
}

}  // namespace

void set_reply_check(ReplyCheck c) { g_check = c; }

void reset_monitor_protocol() { g_mon = MonitorState{}; }

}  // namespace trans

using trans::g_mon;

int MonSendShortCommand(int command_word, int value, int third) {
  uint8_t bytes[3] = {0, static_cast<uint8_t>(value), static_cast<uint8_t>(third)};
  return trans::send_command(command_word, bytes, third != -1 ? 3 : 2);
}

int MonSendCommandByte(int command_word, int value) {
  uint8_t bytes[2] = {0, static_cast<uint8_t>(value)};
  return trans::send_command(command_word, bytes, value != -1 ? 2 : 1);
}

int MonSetComNumber(int send_maximum, int receive_maximum) {
  if (send_maximum != 0) g_mon.send_maximum = send_maximum;
  if (receive_maximum != 0) g_mon.receive_maximum = receive_maximum;
  return 0;
}

int MonReadComNumber(int* send_maximum, int* receive_maximum) {
  if (send_maximum) *send_maximum = g_mon.send_maximum;
  if (receive_maximum) *receive_maximum = g_mon.receive_maximum;
  return 0;
}

void MonSetOpenParams(int switch_command_word, int query_command_word) {
  g_mon.switch_word = switch_command_word;
  g_mon.query_word = query_command_word;
  g_mon.query_done = false;
}

int MonChangeProtocol(int protocol) {
  g_mon.protocol = protocol;
  return 0;
}

int MonSetProtocol(int protocol) {
  return trans::set_mode(protocol, g_mon.protocol, g_mon.protocol_capabilities, false, TransSetProtocol);
}
int MonSetProtocolAtOpen(int protocol) {
  return trans::set_mode(protocol, g_mon.protocol, g_mon.protocol_capabilities, true, TransSetProtocol);
}
int MonGetProtocol() { return g_mon.protocol; }

int MonSetCommFormat(int format) {
  return trans::set_mode(format, g_mon.format, g_mon.format_capabilities, false, TransSetCommFormat);
}
int MonSetCommFormatAtOpen(int format) {
  return trans::set_mode(format, g_mon.format, g_mon.format_capabilities, true, TransSetCommFormat);
}
int MonGetCommFormat() { return g_mon.format; }

void MonApplyProtocol(int protocol) { TransSetProtocol(protocol); }
void MonApplyCommFormat(int format) { TransSetCommFormat(format); }

int MonSetModes(int protocol, int format) {
  g_mon.protocol = protocol;
  g_mon.format = format;
  return trans::switch_modes(false);
}

int MonCapabilityBit0() { return g_mon.capability_nibble & 1; }
int MonCapabilityBit1() { return (g_mon.capability_nibble >> 1) & 1; }
int MonCapabilityBit2() { return (g_mon.capability_nibble >> 2) & 1; }
