// What every emulator and monitor module exports alike: the architecture
// record, the chip, the instruction decoder, the communication device
// (opened through the transport, a failed open leaving none open; its
// time-out set with command 0xE0), the communication settings of the
// monitor protocol, and no hit counts of breaks.
#include <algorithm>

#include "common/cpuinfo/core.h"
#include "targets/emu/command.h"
#include "targets/emu/module_exports.h"
#include "targets/emu/reply_check.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/dasm.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/transport/monitor_protocol.h"
#include "targets/transport/pseudo_responder.h"
#include "targets/transport/transport.h"

namespace {

inline constexpr int32_t kArchWords[12] = {1, 16, 16, 32, 32, 256, 1, 6, 11, 0, 0, 0};
constinit const uint32_t kRegisterTable[32] = {};

struct ChipArgument {
  int32_t argument;
  int32_t code;
};
inline constexpr ChipArgument kChipArguments[] = {
    {0, cpui::kChipCodeBase}, {1, cpui::kChipCodeLX}, {2, cpui::kChipCodeL},
    {3, cpui::kChipCodeL},    {4, cpui::kChipCodeF},  {5, cpui::kChipCodeFX},
};

inline constexpr uint32_t kSerialSpeeds[3] = {9600, 38400, 115200};
struct SecondList {
  int32_t words[2];
  const uint32_t* speeds;
};
constinit const SecondList kSecondList{{0, 3}, kSerialSpeeds};

int open_result(int r) {
  if (r == 0) return 0;
  PushTransError(r);
  TransClose();
  return -1;
}

}  // namespace

WvdiDebInformation* emu::fill_deb_information(WvdiDebInformation* info, const DebInformationShape& shape) {
  if (!info) return info;
  info->target_kind = shape.kind;
  info->list_count = shape.list_count;
  info->list[0] = shape.first_list;
  info->list[1] = &kSecondList;
  std::copy(std::begin(shape.limits), std::end(shape.limits), info->limit);
  return info;
}

[[gnu::weak]] bool emu::chip_of_argument(int32_t argument, int32_t* code) {
  for (const ChipArgument& c : kChipArguments)
    if (c.argument == argument) {
      *code = c.code;
      return true;
    }
  return false;
}
[[gnu::weak]] bool emu::timeout_in_transport() { return false; }

extern "C" WvdiArchInformation* WvdiDllGetArchInformation(WvdiArchInformation* info) {
  if (!info) return info;
  std::copy(std::begin(kArchWords), std::end(kArchWords), info->word);
  info->block = kRegisterTable;
  return info;
}

extern "C" int32_t WvdiEnvSetChip(int32_t argument) {
  if (!emu::chip_of_argument(argument, &emu::chip_code())) return wvdi::cb::err_push(wvdi::kErrParameter);
  return 0;
}
extern "C" int32_t WvdiEnvGetChip() { return emu::chip_code(); }

namespace {
// The debug pseudo-device names this chip in its identification, in
// whichever module opened it.
bool install_pseudo_chip_source() {
  trans::set_pseudo_chip_source(WvdiEnvGetChip);
  return true;
}
[[maybe_unused]] const bool g_pseudo_chip_source_installed = install_pseudo_chip_source();
}  // namespace

// No emulator offers the high-speed block access; the debugger asks at
// every session start.
extern "C" int32_t WvdiMemCheckHighSpeedAccess() { return 0; }

// The decoder's tables are constant: nothing to prepare, nothing to free.
// A session start refuses a target whose preparation is not offered.
extern "C" int32_t WvdiDecodeTable_fix() { return 0; }
extern "C" void WvdiDecodeTable_free() {}
extern "C" int32_t WvdiDecodeInsLen(const uint8_t* bytes) { return wvdi::DasmInstructionLength(emu::chip_code(), bytes); }
extern "C" int32_t WvdiDecodeDisasm(const uint32_t* address, uint16_t available, const uint8_t* bytes,
                                    int32_t* length, int32_t size, char* text, int32_t) {
  return wvdi::decode_disasm(emu::chip_code(), address, available, bytes, length, size, text);
}

extern "C" int32_t WvdiDeviceOpenRS(const char* port, int32_t baud, int32_t framing) {
  return open_result(TransOpenRS(port, baud, framing));
}
extern "C" int32_t WvdiDeviceOpenLAN(const char* host) {
  if (!emu::lan_offered()) return PushUnsupported();
  return open_result(TransOpenLAN(host));
}
extern "C" int32_t WvdiDeviceOpenUSB(const char* module) {
  return open_result(TransOpenUSB(module, emu::usb_product_id()));
}
extern "C" int32_t WvdiDeviceClose() { return TransClose(); }

extern "C" int32_t WvdiDeviceSetTimeOut(int32_t value) {
  // A time-out no user means (CMD TIMEOUT=-5, from a line or a set-up's
  // batch) is refused here, for the transport and the emulator alike: the
  // transport would wait without end, the emulator be told nonsense.
  if (!trans::timeout_accepted(value)) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (emu::timeout_in_transport()) {
    if (const int r = TransSetTimeout(value); r != 0) {
      PushTransError(r);
      return -1;
    }
    emu::device_timeout() = value;
    return 0;
  }
  emu::Command c(0xE0, 0x00, 7);
  c.be32(2, static_cast<uint32_t>(value)).byte(6, 0x01);
  if (c.transact() != 0) return -1;
  emu::device_timeout() = value;
  return 0;
}
extern "C" int32_t WvdiDeviceGetTimeOut() {
  return emu::timeout_in_transport() ? TransGetTimeout() : emu::device_timeout();
}
extern "C" int32_t WvdiDeviceSetMonitor(int32_t on) { return TransSetLogOutput(on); }
extern "C" int32_t WvdiExit() { return 0; }

extern "C" int32_t WvdiEnvSetComNumber(int32_t send, int32_t receive) { return MonSetComNumber(send, receive); }
extern "C" int32_t WvdiEnvChangeMonitorProtocol(int32_t protocol) { return MonChangeProtocol(protocol); }
extern "C" int32_t WvdiEnvSetMonitorProtocol(int32_t protocol) { return MonSetProtocol(protocol); }
extern "C" int32_t WvdiEnvGetMonitorProtocol() { return MonGetProtocol(); }
extern "C" int32_t WvdiEnvSetMonitorCommFormat(int32_t format) { return MonSetCommFormat(format); }
extern "C" int32_t WvdiEnvGetMonitorCommFormat() { return MonGetCommFormat(); }

// Neither device keeps hit counts of its breaks; a model whose emulator
// counts them defines its own.
extern "C" [[gnu::weak]] int32_t WvdiBrkGetHitCountOfSoftBreak(const DebBreakRecord*, DebHitCountRecord*) { return 0; }
extern "C" [[gnu::weak]] int32_t WvdiBrkGetHitCountOfHardBreak(const DebBreakRecord*, DebHitCountRecord*) { return 0; }
extern "C" [[gnu::weak]] int32_t WvdiBrkGetHitCountOfDataBreak(const DebBreakRecord*, DebHitCountRecord*) { return 0; }
