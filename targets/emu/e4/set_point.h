// The EQ7098 model's set-point command (0x50): one command for software,
// hardware, data and trigger breaks, performance triggers and events,
// told apart by the kind byte. Builders of its bytes, shared by the
// module's break and event areas and their tests.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

namespace emu::e4 {

inline constexpr uint8_t kPointHardware = 0x00;  // and code events
inline constexpr uint8_t kPointData = 0x01;      // and data events
inline constexpr uint8_t kPointPerformance = 0x10;
inline constexpr uint8_t kPointTrigger = 0x20;
inline constexpr uint8_t kPointSoftware = 0x80;
// The longest set point (a data break or data event).
inline constexpr int kPointBytes = 20;

// The access byte of a data point: the size code (byte 1, word 2, long
// 3), 0x10 read, 0x20 write, 0x40 data compared, 0x80 the condition.
uint8_t access_byte(int32_t size, int32_t access, bool compared, bool condition);

// The bytes of a break's set point into out (kPointBytes); their count.
// width_code is the software break's bus-width code.
int break_point(const DebBreakRecord& r, uint8_t kind, uint8_t width_code, uint8_t* out);
// The bytes of an event's set point (the 160-byte record as 40 words):
// a code event (kind 0x00) or a data event (0x01).
int event_point(const uint32_t* w, uint8_t kind, uint8_t* out);
// The two bytes of an event's tail.
void event_tail(const uint32_t* w, uint8_t* out);

}  // namespace emu::e4
