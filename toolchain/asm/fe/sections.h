// The section table: one record per section in order of definition, with
// its attributes and the location counter that every walk of the statement
// records advances and replays.
#pragma once

#include <cstdint>
#include <deque>

namespace qasm {
namespace fe {
struct FeRun;
}
}

namespace qasm::fe {

struct Token;
struct SymbolEntry;

enum SectionType : uint32_t {
  kSecDummy = 0,
  kSecCode = 1,
  kSecData = 2,
  kSecConst = 3,
  kSecStack = 4,
  kSecCommon = 5,
  kSecIo = 6,
  kSecIoCommon = 7,
  kSecDirect = 8,
  kSecDirectConst = 9,
  kSecDirectCommon = 10,
};

enum SectionState : uint8_t {
  kSecNormal = 0,
  kSecOverflowReported = 1,
  kSecWrapped = 2,   // the location counter wrapped to a multiple of 64 KB
};

struct SectionRecord {
  SectionRecord* next = nullptr;   // in order of definition
  SymbolEntry* name = nullptr;
  uint32_t type = kSecDummy;
  uint8_t full = 0;
  uint8_t state = kSecNormal;
  uint8_t relocatable = 0;
  uint8_t attributes_given = 0;
  uint8_t started = 0;
  uint8_t bit_offset = 0;          // bits used in the current byte
  uint8_t structure = 0;           // the body of a .STRUCT
  uint16_t number = 0;
  uint16_t kind_code = 0;          // device section word, or the template index
  uint32_t base = 0;               // start address, or the alignment
  uint32_t location = 0;
  uint32_t highest = 0;
  uint32_t size = 0;
  uint32_t limit = 0xFFFF;
  uint16_t instruction_count = 0;
  uint8_t bank = 0;                // bank register assigned to the section, 0 none
};

struct SectionTable {
  std::deque<SectionRecord> records;   // stable addresses
  SectionRecord* first = nullptr;
  SectionRecord* last = nullptr;
  SectionRecord* current = nullptr;
  SectionRecord* iter = nullptr;       // first section / next section
  uint32_t count = 0;
  uint16_t next_number = 0;
};

// -1 when the name is already a defined symbol or declared global; else a
// new section, appended and current, whose name is defined (0).
int make_section(FeRun& run, const Token& token, SectionRecord** out = nullptr);
// 0 a new section of the type, 1 an existing section made current, -1 the
// name is something else.
int open_section(FeRun& run, const Token& token, uint32_t type, SectionRecord** out = nullptr);
void set_attributes(FeRun& run, SectionRecord& section, uint32_t type, bool relocatable);
// Made when a statement needs a section and none is current: error 502 on
// the statement, the mdefsec section, a section-selection record, and the
// statement goes on in a new record.
void default_section(FeRun& run);
// Ensures a current section (the default section when none is).
void need_section(FeRun& run);

SectionRecord* first_section(FeRun& run);
SectionRecord* next_section(FeRun& run);

void set_start(FeRun& run, uint32_t value, SectionRecord& section);
// 0, -1 (below the start of an absolute section) or -2 (overflow).
int set_location(FeRun& run, uint32_t value);
// 0, or -1 when the section overflowed.
int advance(FeRun& run, uint32_t bytes);

// The stretch of a section's locations that `advance` reaches with no
// more effect than to move the location and, while the sizes are found,
// the highest location and the size: no bound, no wrap of 2^24 or of a
// 64 KB boundary, no full section. The walks advance over it without the
// phase and bound tests; what they read of the section and the phase
// holds until the walk enters a directive or a debug record.
struct PlainStretch {
  const SectionRecord* section = nullptr;   // none: no stretch
  uint64_t low = 0;        // the first location past the start
  uint64_t width = 0;      // locations from `low` on inside the stretch
  uint32_t start = 0;      // what the size counts from
  bool follows = false;    // the highest location and the size follow
};
// The stretch of the current section, for the phase the run is in.
PlainStretch plain_stretch(const FeRun& run);
void advance_bits(FeRun& run, uint32_t bits);
uint32_t current_offset(const FeRun& run);
SectionRecord* find_section(FeRun& run, uint32_t address);
// For a new walk; what is reset depends on the phase.
void reset_counters(FeRun& run);

// -1 when the group already has a member of that name.
int add_group_member(FeRun& run, SymbolEntry& group, const Token& name);
// -1 unless the entry is a group.
int add_to_group(FeRun& run, SymbolEntry& group, const Token& name);

}  // namespace qasm::fe
