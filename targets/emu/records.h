// The records the emulator and monitor layers hand the debugger, in the
// byte layout the debugger reads them in.
#pragma once

#include <cstddef>
#include <cstdint>

#include "targets/iface/records.h"

namespace emu {

// The monitor information of WvdiInitReadMonInf.
struct MonInfoRecord {
  int32_t reserved0;
  uint8_t major;
  uint8_t minor;
  uint8_t third;
  uint8_t reserved1;
  uint16_t word_a;
  uint16_t word_b;
  uint8_t reserved2[258];
  uint8_t monitor_bytes[2];
  uint8_t reserved3[4];
  uint8_t fpga_info;
  uint8_t text_length;
  uint8_t text[255];
  uint8_t rest[8492 - 533];
};
static_assert(sizeof(MonInfoRecord) == 8492 && offsetof(MonInfoRecord, major) == 4 &&
              offsetof(MonInfoRecord, word_a) == 8 && offsetof(MonInfoRecord, reserved2) == 12 &&
              offsetof(MonInfoRecord, monitor_bytes) == 270 && offsetof(MonInfoRecord, fpga_info) == 276 &&
              offsetof(MonInfoRecord, text) == 278);

// The monitor environment of WvdiInitReadMonEnvironment.
inline constexpr int kMaxUnits = 255;
struct MonEnvRecord {
  uint16_t identifier;
  uint8_t reserved0[130];
  int32_t unit_count;
  uint8_t value1;
  uint8_t reserved1;
  uint16_t identifier2;
  uint8_t values2[3];
  uint8_t reserved2;
  uint16_t identifier3;
  uint8_t values3[3];
  uint8_t reserved3;
  uint16_t identifier4;
  uint8_t values4[3];
  uint8_t reserved4;
  uint16_t unit_codes[kMaxUnits];
  uint8_t unit_bytes[3][kMaxUnits];
  uint8_t reserved5;
  int32_t unit_values[kMaxUnits];
};
static_assert(offsetof(MonEnvRecord, unit_count) == 132 && offsetof(MonEnvRecord, identifier2) == 138 &&
              offsetof(MonEnvRecord, identifier4) == 150 && offsetof(MonEnvRecord, unit_codes) == 156 &&
              offsetof(MonEnvRecord, unit_bytes) == 666 && offsetof(MonEnvRecord, unit_values) == 1432 &&
              sizeof(MonEnvRecord) == 2452);

// The filter record of Wvdi16TrcSetTraceFilter.
struct TraceFilterRecord {
  int32_t number;
  int32_t flag[4];
  int32_t unread;
  deb_addr start;
  uint32_t end;
};
static_assert(sizeof(TraceFilterRecord) == 40);

// An area of the emulation-memory map, the debugger's map record as the
// emulator reads it: the word the simulators take as the kind is the
// emulator's attribute.
struct MapArea {
  deb_addr start;
  uint32_t end;
  int32_t attribute;
  int32_t kind;
  int32_t reserved;
};
static_assert(sizeof(MapArea) == sizeof(WvdiMapRecord) && offsetof(MapArea, attribute) == offsetof(WvdiMapRecord, kind));

// Area kinds.
inline constexpr int32_t kAreaEmulation = 0;
inline constexpr int32_t kAreaUser = 1;
inline constexpr int32_t kAreaInternalRom = 2;
inline constexpr int32_t kAreaRam = 3;
inline constexpr int32_t kAreaSecondRam = 4;
inline constexpr int32_t kAreaRomImage = 6;
inline constexpr int32_t kAreaIo = 7;
inline constexpr int32_t kAreaUnmapped = 8;

// The words of the execution status the emulator and the monitor write.
namespace status_word {
inline constexpr int kState = 0;
inline constexpr int kSubState = 1;
inline constexpr int kPc = 3;
inline constexpr int kBreakAddress = 6;
inline constexpr int kCause = 9;
inline constexpr int kCauseBits = 10;
inline constexpr int kCause2Value = 11;
inline constexpr int kStateFlag = 12;
inline constexpr int kBreakNumber = 14;  // its low 16 bits
inline constexpr int kEventNumber = 15;
// The first of the seven words the decode leaves: the event-change word.
inline constexpr int kEventChange = 16;
inline constexpr int kValueA = 23;
inline constexpr int kValueB = 24;
inline constexpr int kFlags = 25;  // seven words: bits 2, 1, trace-effective, 4, 5, 6, 7
}  // namespace status_word

inline constexpr int32_t kStateStopped = 2;
inline constexpr int32_t kStateExecuting = 10;
inline constexpr int32_t kCauseNone = 255;

}  // namespace emu
