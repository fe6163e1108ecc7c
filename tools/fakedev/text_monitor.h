// The emulator's network settings as a stand-in device holds them, and
// its text monitor (--lan-setting 1): bytes echoed, a line ended by a
// carriage return answered with the "#" prompt; SYS shows the settings,
// LA, LAN, IP and PORT change them. Every line is logged as
// "text LINE". A noisy monitor answers each line with 2048 bytes and no
// prompt.
#pragma once

#include <cstdint>
#include <cstdio>

#include "tools/fakedev/device.h"
#include "tools/fakedev/links.h"

namespace fakedev {

struct LanState {
  int mac_kind = 0;  // 0 the universal address, 1 the local one
  uint8_t universal[6] = {0x00, 0x00, 0x0C, 0x01, 0x02, 0x03};
  uint8_t local[6] = {0x02, 0x00, 0x00, 0x00, 0x00, 0x01};
  uint8_t ip[4] = {192, 168, 0, 10};
  uint8_t mask[4] = {255, 255, 255, 0};
  uint16_t port = 5000;
  bool noisy = false;
};

RunEnd run_text_monitor(Link& link, LanState& state, std::FILE* log);

}  // namespace fakedev
