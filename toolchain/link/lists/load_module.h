// The list phases' reader of the finished load module (the output module
// in its temporary file): records picked by kind, the kinds each list
// phase may meet, the index of the program bodies by unit, and the body
// records read against the list tables.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <vector>

#include "common/omf/framer.h"
#include "common/omf/module_reader.h"
#include "toolchain/link/driver/run_state.h"

namespace lnk {

// The units and section entries of the list information tables, as far
// as this reader needs them: the tables implement it.
class ListUnits {
 public:
  virtual ~ListUnits() = default;
  // Whether the unit of this module number of the output exists.
  virtual bool has_unit(uint16_t module_number) = 0;
  // Notes the file position of the unit's first block header.
  virtual void set_body_position(uint16_t module_number, long position) = 0;
  // The address of the unit's section entry `index` (its first entry plus
  // the index), when it has one.
  virtual std::optional<uint32_t> section_address(uint16_t module_number, uint16_t index) = 0;
};

// The wanted kind that takes any record from 0x20 on.
inline constexpr uint8_t kAnyBodyOrDebug = 0x23;
// One part of the load module, header and check byte included.
inline constexpr size_t kMaxLoadPart = 2048;

struct LoadModuleReader {
  std::FILE* stream = nullptr;
  omf::Framer framer;          // over the stream while it is open
  bool debug_reading = false;  // the phase reads the debug records
  bool end_of_module = false;  // the end record was met under the wanted kind 0x23
  // The last part accepted: kind byte, length, body, check byte.
  std::vector<uint8_t> part;
  // The block header and text record last interpreted.
  std::optional<uint16_t> current_unit;
  std::optional<uint16_t> current_section;  // index within the current unit
  uint32_t first_address = 0;
  uint32_t last_address = 0;
  std::span<const uint8_t> data;  // the text record's data bytes, within `text`
  // The object-file library's decoder of the block headers and text
  // records, and the records it decodes into, kept from record to record.
  omf::OmfReader decoder;
  omf::OmfBodyPosition block;
  omf::OmfBodyData text;

  uint8_t kind() const { return part.empty() ? 0 : static_cast<uint8_t>(part[0] & 0x7F); }
  std::span<const uint8_t> body() const {
    return part.size() < 4 ? std::span<const uint8_t>{} : std::span<const uint8_t>(part).subspan(3, part.size() - 4);
  }
  LoadModuleReader() { omf::omf_reader_init(decoder, omf::kAddressFieldWidth, 1, 0, 1); }
  LoadModuleReader(const LoadModuleReader&) = delete;  // one owner closes the file
  LoadModuleReader& operator=(const LoadModuleReader&) = delete;
  ~LoadModuleReader();
};

// (Re)opens the temporary load module for binary reading: 0, or 3 after
// message 9015 with the output module's name.
int open_load_module(LinkContext& run, LoadModuleReader& reader);
void close_load_module(LoadModuleReader& reader);
// Where the next part starts, and back or forward to a part found before;
// false when the module is not open or cannot go there.
inline uint64_t load_module_position(const LoadModuleReader& reader) { return reader.framer.position(); }
bool seek_load_module(LoadModuleReader& reader, uint64_t position);

// Reads parts until one is accepted for the wanted kind and checks its
// check byte: 0, or 3 after the message.
int read_load_record(LinkContext& run, LoadModuleReader& reader, uint8_t wanted);

// The filter every part read passes: 0 when the running list phase takes
// the kind, else the detail number of message 999. The end record under
// the wanted kind 0x23 sets the end-of-module flag.
uint16_t load_kind_refusal(Phase phase, LoadModuleReader& reader, uint8_t kind, uint8_t wanted);

// The file position of every unit's first block header, read from the
// start up to the first debug start or end record; the file is then back
// at its start. 0, or 3 after the message.
int index_bodies(LinkContext& run, LoadModuleReader& reader, ListUnits& units);

// The next record of the two body kinds (0x20 or 0x22): when it is of the
// asked kind it is interpreted: a block header makes its unit and section
// entry current, a text record gives its first and last address. The
// record read may be of another kind (a debug or end record): the caller
// looks at reader.kind(). 0, or 3 after the message.
int read_body_record(LinkContext& run, LoadModuleReader& reader, ListUnits& units, uint8_t kind);

// n big-endian bytes (2, 3, 4 or 8) as a number.
uint64_t be_number(const uint8_t* bytes, int n);

// The checked conversion of a field of `width` bytes (-8 to 8; negative:
// its two halves in the opposite order) into a variable of
// `variable_size` bytes (4 or 8): nothing for width 0; 0, or 3 after
// message 999 with 113-117 for a width or size that does not fit.
int convert_field(LinkContext& run, const uint8_t* field, int width, size_t variable_size, uint64_t& value);

}  // namespace lnk
