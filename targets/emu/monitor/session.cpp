// What identifies the ROM monitor to the debugger, and the monitor
// session: opened with the transport's frame limits as the block sizes,
// the monitor initialised with command 0x01, closed without a command.
#include <cstring>

#include "targets/emu/command.h"
#include "targets/emu/module_exports.h"
#include "targets/emu/monitor/state.h"
#include "targets/emu/reply_check.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/target_hooks.h"
#include "targets/transport/monitor_protocol.h"
#include "targets/transport/transport.h"

using emu::Command;
using namespace mon;

namespace {

inline constexpr int32_t kMonitorKind = 2;
inline constexpr int32_t kFirstList[1] = {0};
inline constexpr int32_t kNoPlugin = 4;
inline constexpr int kUsbProductId = 0x200C;
inline constexpr int kWriteBlock = 512;
inline constexpr int kInitialBlocks = 300;
inline constexpr uint8_t kTextFlag = 0x10;

// Command 0x01: the monitor's information, in its own layout.
int initialise_monitor() {
  Command c(0x01, 0, 1);
  if (c.transact() != 0) return -1;
  emu::MonInfoRecord& m = target().mon_info;
  m.reserved0 = -1;
  m.major = c.at(1);
  m.minor = c.at(2);
  m.reserved1 = 0xFF;
  const uint8_t flags = c.at(3);
  m.word_a = flags;
  if (flags & kTextFlag) {
    const uint8_t n = c.at(5);
    m.word_b = n;
    c.copy_out(6, m.reserved2, n);
  }
  m.reserved2[sizeof m.reserved2 - 1] = 0xFF;
  return read_status(nullptr);
}

}  // namespace

constinit mon::Target mon::g_target{};

wvdi::LayerState& wvdi::layer_state() { return mon::target().layer; }
int32_t& emu::chip_code() { return mon::target().chip; }
int32_t& emu::device_timeout() { return mon::target().timeout; }
int emu::usb_product_id() { return kUsbProductId; }
bool emu::lan_offered() { return false; }

extern "C" WvdiDebInformation* WvdiDllGetDebInformation(WvdiDebInformation* info) {
  return emu::fill_deb_information(info, {kMonitorKind, 1, kFirstList, {4, 16, 4, 1000}});
}
extern "C" int32_t WvdiDllInitPeripheral(void*) { return kNoPlugin; }

extern "C" int32_t WvdiInitialize() { return initialise_monitor(); }

extern "C" int32_t WvdiInitOpen() {
  int send = 0, receive = 0;
  if (int r = TransGetFrameLimits(&send, &receive)) return wvdi::cb::err_push(static_cast<uint32_t>(r));
  if (int r = MonSetComNumber(kWriteBlock, receive)) return r;
  read_status(nullptr);
  wvdi::cb::err_clear();
  if (initialise_monitor() != 0) return -1;
  target().session_open = true;
  return 0;
}
extern "C" int32_t WvdiInitClose() {
  target().session_open = false;
  return 0;
}
extern "C" int32_t WvdiInitIsDebugSession() { return target().session_open ? 1 : 0; }
extern "C" int32_t WvdiInitInfoMCU() { return 0; }
extern "C" int32_t WvdiInitGetEvaChipID(uint32_t*) { return 0; }
extern "C" int32_t WvdiInitReadMonInf(int32_t* record) {
  if (record) std::memcpy(record, &target().mon_info, sizeof(emu::MonInfoRecord));
  return 0;
}
extern "C" int32_t WvdiInitReadMonID(uint16_t*) { return PushUnsupported(); }
extern "C" int32_t WvdiInitReadMonEnvironment(uint8_t*) { return PushUnsupported(); }
extern "C" int32_t WvdiEnvGetMonitorID() { return target().chip; }
extern "C" int32_t WvdiEnvInitComNumber(int32_t) { return MonSetComNumber(kInitialBlocks, kInitialBlocks); }

namespace wvdi::hooks {

bool command(int32_t, intptr_t, int32_t*) { return false; }
bool status(int32_t, int32_t*, int32_t*) { return false; }

bool read_memory(uint32_t address, uint8_t* out, int count) {
  if (count < 0 || count > 0xFFFF) return false;
  uint16_t n = static_cast<uint16_t>(count);
  return mon::read_memory(address, 0, &n, out) == 0 && n == count;
}

void com_maxima(int32_t* send, int32_t* receive) {
  int s = 0, r = 0;
  MonReadComNumber(&s, &r);
  *send = s;
  *receive = r;
}

}  // namespace wvdi::hooks
