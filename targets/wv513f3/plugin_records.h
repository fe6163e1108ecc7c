// What the fast simulator and the peripheral plug-in host UxCmIO hand
// each other: the names of the host's twelve entries in the order they are
// resolved, their types, and the records of the events. Numbers are
// 32-bit words; a record that carries a pointer holds it at full width, so
// on this 64-bit host the words after it move (the ones before it keep
// their places).
#pragma once

#include <cstddef>
#include <cstdint>

namespace uxcmio {

// The host's file, looked for in the target module's own directory.
inline constexpr char kHostFileName[] = "UxCmIO.so";

// {first level-controlled interrupt number, interrupt count}
struct InterruptWindow {
  uint32_t first;
  uint32_t count;
};

// Before every instruction of a run with plug-in events.
struct InstructionRecord {
  uint32_t address;  // of the instruction about to run, 24 bits
  uint32_t cycles;   // low word of the cycle counter
};

struct ReadRecord {
  uint32_t address;
  uint32_t size;  // bytes: 1, 2 or 4
  uint32_t cycles;
  uint32_t zero;
  uint32_t* value;  // the host stores the value read here
  uint32_t* extra;  // extra cycles, 0 on entry
  uint32_t rmw;     // read-modify-write flag of the instruction
};

struct WriteRecord {
  uint32_t address;
  uint32_t size;
  uint32_t value;
  uint32_t cycles;
  uint32_t zero;
  uint32_t* extra;
  uint32_t rmw;
};

struct InterruptRecord {
  uint32_t number;
  uint32_t cycles;
  uint32_t zero;
  uint32_t* extra;  // extra cycles the host may store, 0 on entry
};

static_assert(offsetof(ReadRecord, value) == 16 && offsetof(WriteRecord, zero) == 16 &&
              offsetof(InterruptRecord, zero) == 8);

// The entries, in resolution order.
using InitDll = int32_t (*)(void* simulator, const char* text, int32_t language);
using InitCommonHandle = int32_t (*)(void* common);
using Init = int32_t (*)();
using Ready = int32_t (*)();
using End = void (*)();
using SetInfo = void (*)(const InterruptWindow* window, uint32_t, uint32_t, uint32_t);
using ResetEvent = void (*)();
using ReadEvent = int32_t (*)(ReadRecord* record);
using WriteEvent = int32_t (*)(WriteRecord* record);
using InsStartEvent = int32_t (*)(const InstructionRecord* record);
using InsEndEvent = int32_t (*)(uint32_t cycles);  // answers extra cycles, signed
using InterruptEvent = int32_t (*)(InterruptRecord* record);

inline constexpr int kEntryCount = 12;
inline constexpr const char* kEntryNames[kEntryCount] = {
    "InitDLL",         "InitCommonHandle", "UXSS_Init",            "UXSS_Ready",
    "UXSS_End",        "UXSS_Set_Info",    "UXSS_Reset_Event",     "UXSS_Read_Event",
    "UXSS_Write_Event", "UXSS_Ins_Start_Event", "UXSS_Ins_End_Event", "UXSS_Interrupt_Event",
};

// Access kinds of the cell hooks that the plug-in dispatcher turns into
// read and write events: the direction in the high nibble, the size in
// the low one.
inline constexpr int32_t kKindRead = 0x10;
inline constexpr int32_t kKindWrite = 0x20;

}  // namespace uxcmio
