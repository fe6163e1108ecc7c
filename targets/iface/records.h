// Records that cross the target interface: the caller owns every one of
// them and the target fills them during the call. Records that carry no
// pointer keep the byte layout the debugger was written against; records
// that carry pointers hold them at full width, so on this 64-bit host their
// later words move.
#pragma once

#include <cstddef>
#include <cstdint>

// The multi-word integer of the shared library; the interface only passes
// pointers to it.
struct i64_value;

// The debugger's target address: only the address word is read or written
// by a target.
struct deb_addr {
  uint32_t address;  // 24 bits used
  int32_t is_bit_address;
  int32_t bit_offset;
};
static_assert(sizeof(deb_addr) == 12);

struct deb_addr_range {
  deb_addr start;
  deb_addr end;
};
static_assert(sizeof(deb_addr_range) == 24 && offsetof(deb_addr_range, end) == 12);

// The memory-map area of WvdiMapSet, WvdiMapRead and WvdiMapSch.
struct WvdiMapRecord {
  deb_addr start;
  uint32_t end;
  int32_t kind;
  uint32_t unused[2];
};
static_assert(sizeof(WvdiMapRecord) == 28 && offsetof(WvdiMapRecord, end) == 12 &&
              offsetof(WvdiMapRecord, kind) == 16);

// The record of WvdiMemCompare: the two bytes that differ come back behind
// the two addresses.
struct DebCompareRecord {
  deb_addr source;
  uint32_t source_end;
  deb_addr destination;
  uint8_t source_byte;
  uint8_t destination_byte;
};
static_assert(offsetof(DebCompareRecord, source_end) == 12 &&
              offsetof(DebCompareRecord, destination) == 16 &&
              offsetof(DebCompareRecord, source_byte) == 28 &&
              offsetof(DebCompareRecord, destination_byte) == 29 && sizeof(DebCompareRecord) == 32);

// The target break record the debugger builds from an entry of its break
// list, 26 words. A target reads the address, the access kind, the value
// and mask (of these multi-word integers, status, low and high, only the
// low words matter), the compare mode and the pass count; the
// interpretive simulator keeps a copy of all 26 words and keys run-control
// breaks by the kind. The command word carries 0: the command text stays
// with the debugger, as a host pointer does not fit the word.
struct DebBreakRecord {
  int32_t zero0;
  int32_t kind;       // 0 code or data break, 1-4 run-control break, 6 guarded area
  uint16_t number;    // the break's number (the event number on emulator 336); never used by a target
  uint16_t zero1;
  int32_t zero2;
  deb_addr address;
  uint32_t end_address;  // last address watched; 0xFFFFFF for run-control breaks
  int32_t access;        // bit 0 read, bit 1 write, bit 2 code
  int32_t compare;       // 1: stop only when the value matches
  int32_t value_status;
  uint32_t value_low;
  int32_t value_high;
  int32_t word13;     // handed on unchanged
  int32_t size_code;  // the compare mode: 0 byte, 1 word, 2 long, 3 any size
  int32_t mask_status;
  uint32_t mask_low;
  int32_t mask_high;
  int32_t pass_count;  // 1: stop at the first pass
  int32_t count2;
  int32_t count3;
  int32_t zero3[2];
  int32_t stop;      // 1: the program stays stopped at the break
  uint32_t command;  // 0
  int32_t word26;    // emulator 336 only
};
static_assert(offsetof(DebBreakRecord, kind) == 4 && offsetof(DebBreakRecord, number) == 8 &&
              offsetof(DebBreakRecord, address) == 16 && offsetof(DebBreakRecord, end_address) == 28 &&
              offsetof(DebBreakRecord, access) == 32 && offsetof(DebBreakRecord, compare) == 36 &&
              offsetof(DebBreakRecord, value_status) == 40 && offsetof(DebBreakRecord, word13) == 52 &&
              offsetof(DebBreakRecord, size_code) == 56 && offsetof(DebBreakRecord, mask_status) == 60 &&
              offsetof(DebBreakRecord, pass_count) == 72 && offsetof(DebBreakRecord, count2) == 76 &&
              offsetof(DebBreakRecord, count3) == 80 && offsetof(DebBreakRecord, stop) == 92 &&
              offsetof(DebBreakRecord, command) == 96 && offsetof(DebBreakRecord, word26) == 100 &&
              sizeof(DebBreakRecord) == 104);

struct DebHitCountRecord {
  uint32_t pass_count;  // limit + 1
  uint32_t unused;
  uint32_t hit_count;
};
static_assert(sizeof(DebHitCountRecord) == 12);

// The execution status of WvdiExecReadStatusMCU: 33 words, of which a
// target writes the ones named here.
struct WvdiExecStatus {
  int32_t word[33];
};
static_assert(sizeof(WvdiExecStatus) == 132);
inline constexpr int kExecStateWord = 0;
inline constexpr int kExecProgramAddressWord = 3;
inline constexpr int kExecStopAddressWord = 6;
inline constexpr int kExecCauseWord = 9;
inline constexpr int kExecCauseDetailWord = 11;

// What the debugger announces with WvdiEnvSendCommand (3, 4, record) before
// it writes a program into the target: the kind of file (1 an absolute
// module, 2 a binary image, 3 an S-format or Intel HEX file) and whether
// the download begins inside the chip's ROM area. The record lives for the
// call only. (3, 5, result) ends the download with the load's result.
struct WvdiDownloadRecord {
  int32_t kind;
  int32_t in_range;
};
static_assert(sizeof(WvdiDownloadRecord) == 8);
inline constexpr int32_t kEnvCommandLoad = 3;
inline constexpr int32_t kLoadDownloadStart = 4, kLoadDownloadEnd = 5;
inline constexpr int32_t kDownloadAbsolute = 1, kDownloadBinary = 2, kDownloadRecords = 3;

// The cycle and instruction counters of WvdiOtherGetCycle and
// WvdiEnvReadTimer.
struct WvdiTimerRecord {
  uint32_t word[19];
};
static_assert(sizeof(WvdiTimerRecord) == 76);

// One instruction frame of Wvdi16TrcRead; the rest of the 156 bytes is the
// debugger's.
struct WvdiTraceFrame {
  uint32_t address;
  uint32_t zero0;
  uint16_t zero1;
  uint8_t pad0[2];
  int32_t one;
  uint8_t pad1[4];
  uint8_t bytes[8];
  int32_t length;
  uint8_t pad2[9];
  uint8_t kind;  // 5: instruction
  uint8_t pad3[6];
  uint32_t attribute;
  uint8_t rest[104];
};
static_assert(offsetof(WvdiTraceFrame, one) == 12 && offsetof(WvdiTraceFrame, bytes) == 20 &&
              offsetof(WvdiTraceFrame, length) == 28 && offsetof(WvdiTraceFrame, kind) == 41 &&
              offsetof(WvdiTraceFrame, attribute) == 48 && sizeof(WvdiTraceFrame) == 156);

// The instruction record of Wvdi16TrcReadInstruction.
struct WvdiTraceInstruction {
  uint32_t frame[3];
  uint32_t zero0[2];
  uint8_t bytes[8];
  int32_t length;
  uint32_t zero1[2];
  uint8_t zero2;
  uint8_t was_read;
  uint8_t pad0[14];
  int32_t one;
  uint32_t zero3[3];
  int32_t ff;  // 255
  uint32_t zero4;
};
static_assert(offsetof(WvdiTraceInstruction, bytes) == 20 && offsetof(WvdiTraceInstruction, length) == 28 &&
              offsetof(WvdiTraceInstruction, was_read) == 41 && offsetof(WvdiTraceInstruction, one) == 56 &&
              offsetof(WvdiTraceInstruction, ff) == 72 && sizeof(WvdiTraceInstruction) == 80);

// The search condition of Wvdi16TrcSearch.
struct WvdiTraceSearch {
  int32_t first_index;
  int32_t unused0;
  int32_t last_index;
  uint32_t address;
  int32_t unused1[2];
  uint32_t mask;
  int32_t rest[8];
};
static_assert(offsetof(WvdiTraceSearch, address) == 12 && offsetof(WvdiTraceSearch, mask) == 24 &&
              sizeof(WvdiTraceSearch) == 60);

// What a target tells about itself before any session. Word 12 of the
// architecture information is a pointer; so are words 2 and 3 of the
// debugger information, which the target leaves as the caller set them.
struct WvdiArchInformation {
  int32_t word[12];
  const void* block;
};
struct WvdiDebInformation {
  int32_t target_kind;  // 0 emulator, 1 simulator, 2 monitor
  int32_t list_count;
  const void* list[2];
  int32_t limit[4];
};

// The debugger's callback tables, one function per slot in slot order.
// Slots whose use this interface does not know take no arguments.
struct DebSourcePosition {
  const char* file;
  uint32_t line;
};
struct DebStatementRange {
  deb_addr start;
  uint32_t end;
};
static_assert(sizeof(DebStatementRange) == 16);

struct DebBreakCallbacks {
  int32_t (*test_address)(const deb_addr* address);
  int32_t (*set)(const DebBreakRecord* record);
  int32_t (*cancel)(const DebBreakRecord* record);
  int32_t (*set_code)(const DebBreakRecord* record, int32_t kind);
};
struct DebRegisterCallbacks {
  int32_t (*read)(int32_t id, uint32_t* value);
  int32_t (*read_pc)(uint32_t* value);
  int32_t (*slot2)();
  int32_t (*slot3)();
  int32_t (*slot4)();
  int32_t (*slot5)();
  uint32_t* (*value_array)();
};
struct DebErrorCallbacks {
  int32_t (*push)(uint32_t number);
  int32_t (*push_text)(uint32_t number, const char* text);
  int32_t (*push_value)(uint32_t number, const void* three_words);
  int32_t (*noop)(int32_t word);
  int32_t (*clear)();
  int32_t (*remove)(int32_t index);
  int32_t (*count)();
};
struct DebOutputCallbacks {
  int32_t (*message)(const char* text);
  int32_t (*slot1)();
  int32_t (*line)(const char* text);
};
struct DebProgressCallbacks {
  int32_t (*check_abort)();
  int32_t (*advance)(int32_t count);
  int32_t (*close)();
  int32_t (*set_total)(int32_t count);
  int32_t (*download)(int32_t a, int32_t b, int32_t c);
};
struct DebInfoCallbacks {
  int32_t (*statement_range)(const deb_addr* address, DebStatementRange* range);
  int32_t (*line_start_of_address)(const deb_addr* address, DebSourcePosition* position);
  int32_t (*source_pos_of_address)(DebSourcePosition* position, const deb_addr* address, int32_t nearest);
  int32_t (*symbol_text_of_address)(const uint32_t* address, char* text);  // text holds 2049 bytes
  int32_t (*address_of_source_pos)(const DebSourcePosition* position, deb_addr* address, uint32_t* attribute);
  int32_t (*map_changed)(int32_t flag);
};
struct DebPortCallbacks {
  int32_t (*take_interrupt_request)();
  int32_t (*ack_interrupt)(int32_t entry);
  int32_t (*advance_cycles)(uint32_t cycles);
  int32_t (*count_down_timers)(uint32_t cycles);
  int32_t (*cycles_to_next_event)();
  int32_t (*hold_flag)();
  int32_t (*port_access)(const deb_addr* address, int32_t direction, int32_t size_code, uint32_t cycles);
};
struct DebSpareCallbacks {
  int32_t (*slot[5])();
};

struct DebuggerCallbackTables {
  const DebBreakCallbacks* brk;
  const DebRegisterCallbacks* reg;
  const DebErrorCallbacks* error;
  const DebOutputCallbacks* output;
  const DebProgressCallbacks* progress;
  const DebInfoCallbacks* info;
  const DebPortCallbacks* port;
  const DebSpareCallbacks* spare;  // may be null
  const void* reserved[5];
};
static_assert(sizeof(DebuggerCallbackTables) == 13 * sizeof(void*));
static_assert(sizeof(DebBreakCallbacks) == 4 * sizeof(void*) && sizeof(DebRegisterCallbacks) == 7 * sizeof(void*) &&
              sizeof(DebErrorCallbacks) == 7 * sizeof(void*) && sizeof(DebOutputCallbacks) == 3 * sizeof(void*) &&
              sizeof(DebProgressCallbacks) == 5 * sizeof(void*) && sizeof(DebInfoCallbacks) == 6 * sizeof(void*) &&
              sizeof(DebPortCallbacks) == 7 * sizeof(void*) && sizeof(DebSpareCallbacks) == 5 * sizeof(void*));
