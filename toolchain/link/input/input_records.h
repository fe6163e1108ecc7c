// Reading the input files record part by record part, each part framed
// and checked by the object-file library's framer, and the reads the
// passes build on it: whole records of joined parts and the counted names
// of their bodies, with the linker's messages for what framing finds.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/omf/framer.h"
#include "common/omf/omf.h"
#include "common/omf/record_reader.h"
#include "toolchain/link/driver/run_state.h"

namespace lnk {

// One part as read: kind byte, length, body and check byte, where the
// file's bytes hold it. An input's bytes are kept for the whole run, so
// the view stays good after later reads; a part to be changed is copied
// (into the output, say) first.
struct RecordPart {
  const uint8_t* data = kNoBytes;  // no part read: a kind byte of 0
  size_t length = 0;      // the part's length (at most 2000)
  uint64_t position = 0;  // of its kind byte in the file

  uint8_t kind_byte() const { return data[0]; }
  uint8_t kind() const { return data[0] & 0x7F; }
  bool last() const { return (data[0] & omf::kLastPart) != 0; }
  std::span<const uint8_t> body() const { return {data + omf::kPartHeader, length - 4}; }
  std::span<const uint8_t> framed() const { return {data, length}; }

  static constexpr uint8_t kNoBytes[omf::kPartHeader + 1] = {};
};

// A record: the bodies of its parts joined, and the parts as they were
// (where the file's bytes hold them, valid for the run). The body of a
// record of several parts stays valid until the file's next read.
struct JoinedRecord {
  uint8_t kind = 0;
  uint64_t position = 0;
  std::span<const uint8_t> body;
  std::span<const uint8_t> parts;
  omf::FramedRecord framed;
};

// Whether a decoder of the object-file library took the body. Memory
// running out is no fault of the input: it ends the run with 936
// (std::bad_alloc), never with a message that the record is bad.
bool decode_ok(omf::OmfStatus status);

// The next part of the file, checked; 0, or the severity of the message
// given (138 for a cut or damaged part, 115 when the file is not open,
// 999 without a file). A failed read marks the file unusable.
int read_record(LinkContext& run, InputFile* file, RecordPart& part);

// The parts of the record that `first` begins, joined up to its last
// part; parts of another kind on the way give 138.
int read_joined(LinkContext& run, InputFile& file, const RecordPart& first, JoinedRecord& record);

// The file's bytes, read whole once (the first open reads them, later
// ones reuse them); false after the message (113 when nothing stands under
// the name, 115 when what stands there cannot be read or is no regular
// file, the message then saying what it is), the file then unusable.
bool load_input(LinkContext& run, InputFile& file);
// The two halves of load_input: the read, the file unusable on a fault,
// and the message for a fault.
plat::InputFault read_input(LinkContext& run, InputFile& file);
void report_input_fault(LinkContext& run, const InputFile& file, plat::InputFault fault);
// The framer over the file's bytes, from the start; false as load_input.
bool open_input(LinkContext& run, InputFile& file);
void close_input(InputFile& file);
// Positions the framer at a part found earlier; false (115) when it
// cannot.
bool seek_input(LinkContext& run, InputFile& file, uint64_t position);

// A counted name of a body, copied into the run's pool.
std::string_view counted_name(LinkContext& run, omf::BodyCursor& in);

// 138 naming the file, which becomes unusable.
void bad_record(LinkContext& run, InputFile& file);

}  // namespace lnk
