// CMD's subcommands that reach the target interface itself: transfers,
// environment commands, watch voltages, the debug-support unit, raw
// frames and the hardware break slots of model 336.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/commands/cmd_table.h"
#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/target/target_settings.h"

using cmd_sub::is_word;
using cmd_sub::print;
using cmd_sub::print_setting;

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr int32_t kBreakSlotModel = 336;
inline constexpr int32_t kEnvStepCount = 0, kEnvPlugin = 1, kEnvMessage = 2, kEnvAssert = 3;
inline constexpr int32_t kAssertValue = 256;
inline constexpr size_t kAnswerRoom = 2049;
// The most a target answers to one frame.
inline constexpr int32_t kFrameRoom = 65536;
inline constexpr int kFrameBytesPerLine = 128;
inline constexpr uint8_t kCodeMissing = 255;
inline constexpr uint32_t kLargestBreakAddress = 0xFFFFFF;

bool break_slot_model() { return CallWvdiEnvGetMonitorID() == kBreakSlotModel; }

double volts_of(uint8_t code) { return code * 3.3 * 2 / 256; }

std::string volts_text(uint8_t code) {
  char text[48];
  std::snprintf(text, sizeof text, "%1.1f", volts_of(code));
  return text;
}

void print_both_volts() {
  uint8_t upper = 0, lower = 0;
  CallWvdi16EnvReadWatchVoltEQ7098(&upper, &lower);
  print("UP VOLT : <" + volts_text(upper) + "> , LOW VOLT : <" + volts_text(lower) + ">");
}

// A voltage as the user wrote it: 1 read, 0 not a number, -1 refused (6
// pushed) when it is not finite or its code would not fit 32 bits.
int read_volts(const char* value, double& volts, uint8_t& code) {
  if (std::sscanf(value, "%lf", &volts) != 1) return 0;
  const double scaled = volts / 2 * 256 / 3.3;
  if (!std::isfinite(scaled) || scaled <= -2147483649.0 || scaled >= 4294967296.0) {
    err_push(kErrParameter);
    return -1;
  }
  code = uint8_t(int64_t(scaled) & 0xFF);
  return 1;
}

// The value's pieces up to the first "," and after it.
std::pair<std::string, std::string> split_comma(const char* value) {
  const char* comma = std::strchr(value, ',');
  if (!comma) return {value, ""};
  return {std::string(value, size_t(comma - value)), comma + 1};
}

// An integer in radix 16: false with the evaluator's error pushed.
bool hex_value(const std::string& text, uint32_t& out) {
  typed_value v{};
  if (expr_to_int(text.c_str(), &v, 16) != 0) return false;
  out = v.value.low;
  return true;
}

bool usable_slot(uint32_t slot) { return slot == 4 || slot == 5 || slot == 7; }

void send_frame(std::vector<uint8_t> bytes) {
  int32_t count = int32_t(bytes.size());
  bytes.resize(size_t(kFrameRoom));
  CallWvdiCommFrame(bytes.data(), &count);
}

void put_address(std::vector<uint8_t>& frame, uint32_t address) {
  for (int shift = 24; shift >= 0; shift -= 8) frame.push_back(uint8_t(address >> shift));
}

// A debug-support unit access of 1, 2 or 4 bytes (unit code 0, 1, 2).
int dsu_access(int mode, const char* value, int unit_code, const char* usage) {
  if (mode == kCmdModeUsage) print(usage);
  if (mode != kCmdModeSet || !*value) return 0;
  const auto [address_text, data_text] = split_comma(value);
  deb_addr at{};
  if (expr_to_addr(address_text.c_str(), &at) != 0) return 0;
  const int size = 1 << unit_code;
  uint8_t bytes[4] = {};
  if (std::strchr(value, ',')) {
    uint32_t data = 0;
    if (!hex_value(data_text, data)) return 0;
    for (int i = 0; i < size; ++i) bytes[i] = uint8_t(data >> (8 * (size - 1 - i)));
    CallWvdiMemWriteMon(at.address, unit_code, 1, bytes, 1);
    return 0;
  }
  uint16_t count = 1;
  if (CallWvdiMemReadMon(at.address, unit_code, &count, bytes, 1) != 0) return 0;
  char text[32];
  int n = std::snprintf(text, sizeof text, "%08lX : ", static_cast<unsigned long>(at.address));
  for (int i = 0; i < size; ++i) n += std::snprintf(text + n, sizeof text - size_t(n), "%02X", bytes[i]);
  print(text);
  return 0;
}

// A length or time-out of the target: shown, set, or its usage.
int target_number(int mode, const char* value, const char* head, const char* usage, int32_t (*get)(),
                  int32_t (*set)(int32_t)) {
  if (mode == kCmdModeShow) print_setting(head, std::to_string(get()));
  else if (mode == kCmdModeSet) set(cmd_sub::decimal(value));
  else print(usage);
  return 0;
}

}  // namespace

int cmd_sub_assert(int mode, const char* value) {
  if (mode == kCmdModeSet) CallWvdiEnvSendCommand(kEnvAssert, kAssertValue, reinterpret_cast<intptr_t>(value ? value : ""));
  if (mode == kCmdModeUsage) print("CMD ASSERT=message");
  return 0;
}

int cmd_sub_trans(int mode, const char* value) {
  CmdSettings& s = cmd_settings();
  switch (mode) {
    case kCmdModeShow:
      print_setting("TRANS    : <", s.transfer_display ? "ON" : "OFF");
      return 0;
    case kCmdModeSet: {
      int32_t on = 0;
      if (is_word(value, "ON")) on = 1;
      else if (!is_word(value, "OFF")) return err_push(kErrParameter);
      // The session's switch, which tells the target; the shown value
      // follows in any case.
      DebSetTransferDisplay(on);
      s.transfer_display = on;
      return 0;
    }
    default:
      print("CMD TRANS[=ON|=OFF]");
      return 0;
  }
}

int cmd_sub_timeout(int mode, const char* value) {
  return target_number(mode, value, "TIMEOUT : <", "CMD TIMEOUT[=time(ms)]", CallWvdiDeviceGetTimeOut,
                       CallWvdiDeviceSetTimeOut);
}

int cmd_sub_receive(int mode, const char* value) {
  return target_number(mode, value, "RECEIVE LENGTH : <", "CMD RECEIVE[=length]", CallWvdiEnvGetReceiveLength,
                       CallWvdiEnvSetReceiveLength);
}

int cmd_sub_send(int mode, const char* value) {
  return target_number(mode, value, "SEND LENGTH : <", "CMD SEND[=length]", CallWvdiEnvGetSendLength,
                       CallWvdiEnvSetSendLength);
}

int cmd_sub_stepcount(int mode, const char* value) {
  if (mode == kCmdModeShow) {
    int32_t count = 0, second = 0;
    CallWvdiEnvGetStatus(kEnvStepCount, &count, &second);
    print_setting("STEP COUNT : <", std::to_string(count));
  } else if (mode == kCmdModeSet) {
    CallWvdiEnvSendCommand(kEnvStepCount, cmd_sub::decimal(value), 0);
  } else {
    print("CMD STEPCOUNT[=length]");
  }
  return 0;
}

// The message goes in the value and the target writes its answer into
// the buffer of the third word.
int cmd_sub_isstrns(int mode, const char* value) {
  if (mode != kCmdModeSet) {
    print("CMD ISSTRNS[=message]");
    return 0;
  }
  std::vector<char> answer(kAnswerRoom, '\0');
  std::string message(value ? value : "");
  CallWvdiEnvSendCommand(kEnvMessage, reinterpret_cast<intptr_t>(message.c_str()),
                         reinterpret_cast<intptr_t>(answer.data()));
  answer.back() = '\0';
  if (answer[0]) print(answer.data());
  return 0;
}

int cmd_sub_cmioctrl(int mode, const char* value) {
  switch (mode) {
    case kCmdModeShow: {
      int32_t status = 0, second = 0;
      CallWvdiEnvGetStatus(kEnvPlugin, &status, &second);
      print_setting("CMIOCTRL : <", status == -1 ? "unload" : status ? "ON" : "OFF");
      return 0;
    }
    case kCmdModeSet:
      if (is_word(value, "ON")) CallWvdiEnvSendCommand(kEnvPlugin, 1, 0);
      else if (is_word(value, "OFF")) CallWvdiEnvSendCommand(kEnvPlugin, 0, 0);
      else return err_push(kErrParameter);
      return 0;
    default:
      print("CMD CMIOCTRL[=ENABLE|DISABLE]");
      return 0;
  }
}

int cmd_sub_upvolt(int mode, const char* value) {
  if (!break_slot_model()) return 0;
  if (mode == kCmdModeUsage) {
    print("CMD UPVOLT[=volt]");
  } else if (mode == kCmdModeShow) {
    print_both_volts();
  } else {
    uint8_t upper = 0, lower = 0, code = kCodeMissing;
    CallWvdi16EnvReadWatchVoltEQ7098(&upper, &lower);
    double volts = 0;
    const int read = read_volts(value, volts, code);
    if (read < 0) return -1;
    if (read == 1) {
      volt_upper_set(volts);
      if (code == 0) code = kCodeMissing;
    }
    CallWvdi16EnvSetWatchVoltEQ7098(code, lower);
  }
  return 0;
}

int cmd_sub_lowvolt(int mode, const char* value) {
  if (mode == kCmdModeUsage) {
    print("CMD LOWVOLT[=volt]");
    return 0;
  }
  const bool both = break_slot_model();
  if (mode == kCmdModeShow) {
    if (both) {
      print_both_volts();
    } else {
      uint8_t code = 0;
      CallWvdi16EnvReadWatchVolt(&code);
      print(" LOW VOLT : <" + volts_text(code) + ">");
    }
    return 0;
  }
  double volts = 0;
  uint8_t code = 0;
  if (both) {
    uint8_t upper = 0, lower = 0;
    CallWvdi16EnvReadWatchVoltEQ7098(&upper, &lower);
    const int read = read_volts(value, volts, code);
    if (read < 0) return -1;
    if (read == 1) {
      volt_lower_set(volts);
      lower = code;
    } else {
      upper = kCodeMissing;
    }
    CallWvdi16EnvSetWatchVoltEQ7098(upper, lower);
    return 0;
  }
  CallWvdi16EnvReadWatchVolt(&code);
  const int read = read_volts(value, volts, code);
  if (read < 0) return -1;
  if (read == 1) volt_lower_set(volts);
  else code = 0;
  CallWvdi16EnvSetWatchVolt(code);
  return 0;
}

int cmd_sub_dsu_b(int mode, const char* value) { return dsu_access(mode, value, 0, "CMD DSU_B=address[,byte-data]"); }
int cmd_sub_dsu_h(int mode, const char* value) {
  return dsu_access(mode, value, 1, "CMD DSU_H=address[,halfword-data]");
}
int cmd_sub_dsu_w(int mode, const char* value) { return dsu_access(mode, value, 2, "CMD DSU_W=address[,word-data]"); }

int cmd_sub_frame(int mode, const char* value) {
  if (mode == kCmdModeUsage) print("CMD FRAME=byte-data,byte-data,...");
  if (mode != kCmdModeSet) return 0;
  std::vector<uint8_t> frame(static_cast<size_t>(kFrameRoom));
  int32_t count = 0;
  for (const char* p = value; count < kFrameRoom;) {
    const char* comma = std::strchr(p, ',');
    const std::string piece = comma ? std::string(p, size_t(comma - p)) : std::string(p);
    uint32_t byte = 0;
    if (!hex_value(piece, byte)) break;
    frame[size_t(count++)] = uint8_t(byte);
    if (!comma) break;
    p = comma + 1;
  }
  if (count == 0 || CallWvdiCommFrame(frame.data(), &count) != 0) return 0;
  // A target that claims more than the buffer holds is read to its end.
  count = std::clamp(count, 0, kFrameRoom);
  std::string line;
  for (int32_t i = 0; i < count; ++i) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X ", frame[size_t(i)]);
    line += text;
    if ((i + 1) % kFrameBytesPerLine == 0) {
      print(line);
      line.clear();
    }
  }
  print(line);
  return 0;
}

int cmd_sub_setbrk(int mode, const char* value) {
  if (!break_slot_model()) return 0;
  CmdSettings& s = cmd_settings();
  if (mode == kCmdModeUsage) {
    print("CMD SETBRL[=break_number,address]");
  } else if (mode == kCmdModeShow) {
    for (int i = 0; i < 8; ++i) print(std::to_string(i) + ": " + s.break_slots[i]);
  } else {
    const auto [slot_text, address_text] = split_comma(value);
    uint32_t slot = 0, address = 0;
    if (!hex_value(slot_text, slot)) return 0;
    if (!usable_slot(slot)) return err_push(kErrParameter);
    const std::string written = split_comma(address_text.c_str()).first;
    if (!hex_value(written, address)) return 0;
    if (address > kLargestBreakAddress) return err_push(kErrParameter);
    s.break_slots[slot] = written;
    std::vector<uint8_t> set{0x50, 0x00};
    put_address(set, address);
    set.insert(set.end(), {0x00, uint8_t(slot), 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x00});
    send_frame(set);
    send_frame({0x52, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, uint8_t(slot)});
  }
  return 0;
}

int cmd_sub_canbrk(int mode, const char* value) {
  if (!break_slot_model()) return 0;
  if (mode == kCmdModeUsage) print("CMD CANBRL=break_number");
  if (mode != kCmdModeSet) return 0;
  uint32_t slot = 0, address = 0;
  if (!hex_value(split_comma(value).first, slot)) return 0;
  if (!usable_slot(slot)) return err_push(kErrParameter);
  std::string& text = cmd_settings().break_slots[slot];
  const std::string taken = text;
  text = "none";
  if (!hex_value(taken, address)) return 0;
  std::vector<uint8_t> cancel{0x51, 0x00};
  put_address(cancel, address);
  cancel.insert(cancel.end(), {0x00, uint8_t(slot)});
  send_frame(cancel);
  return 0;
}
