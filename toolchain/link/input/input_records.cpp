#include "toolchain/link/input/input_records.h"

#include <cerrno>
#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/run_stop.h"

namespace lnk {

namespace {

// An object or library of more than this is no input of this linker (its
// offsets are 32-bit); the bound also stops a read that never ends.
constexpr size_t kMaxInput = size_t{1} << 31;

// The bytes ended inside a part: the file is cut short. (They are all in
// memory: no read can fail here.)
void fail_read(LinkContext& run, InputFile& file) {
  check_abort(run);
  bad_record(run, file);
}

}  // namespace

bool decode_ok(omf::OmfStatus status) {
  if (status == omf::OmfStatus::kNoMemory) throw std::bad_alloc();
  return status == omf::OmfStatus::kOk;
}

void bad_record(LinkContext& run, InputFile& file) {
  file.unusable = true;
  message(run, Msg::kBadRecord, file.name);
}

int read_record(LinkContext& run, InputFile* file, RecordPart& part) {
  if (!file) return message(run, Msg::kInternal, "##rd1blk_olm##");
  if (!file->open) {
    file->unusable = true;
    return message(run, Msg::kReadFailed, file->name);
  }
  part.length = 0;
  part.data = RecordPart::kNoBytes;
  omf::FramedPart framed;
  const omf::FrameFault fault = file->framer.next_part(framed);
  part.position = framed.offset;
  switch (fault) {
    case omf::FrameFault::kNone: break;
    case omf::FrameFault::kEnd:
    case omf::FrameFault::kTruncatedLength:
    case omf::FrameFault::kTruncatedBody:
    case omf::FrameFault::kReadError:
      fail_read(run, *file);
      return 2;
    case omf::FrameFault::kNoMemory: throw std::bad_alloc();
    default:
      // A part longer than the limit is refused: what follows it cannot
      // be found again.
      bad_record(run, *file);
      return 2;
  }
  part.data = framed.bytes.data();
  part.length = framed.length;
  return 0;
}

int read_joined(LinkContext& run, InputFile& file, const RecordPart& first, JoinedRecord& record) {
  omf::FramedPart head;
  head.kind_byte = first.kind_byte();
  head.length = static_cast<uint32_t>(first.length);
  head.offset = first.position;
  head.bytes = first.framed();
  record.kind = first.kind();
  record.position = first.position;
  record.parts = {};
  switch (file.framer.join(head, record.framed)) {
    case omf::FrameFault::kNone: break;
    case omf::FrameFault::kEndInRecord:
    case omf::FrameFault::kTruncatedLength:
    case omf::FrameFault::kTruncatedBody:
    case omf::FrameFault::kReadError:
      fail_read(run, file);
      return 2;
    case omf::FrameFault::kNoMemory: throw std::bad_alloc();
    default:
      bad_record(run, file);
      return 2;
  }
  record.body = record.framed.body;
  // The parts follow each other in the file, whose bytes the framer reads
  // in place.
  const auto& last = record.framed.last.bytes;
  record.parts = {first.data, static_cast<size_t>(last.data() + last.size() - first.data)};
  return 0;
}

plat::InputFault read_input(LinkContext& run, InputFile& file) {
  if (file.content) return plat::InputFault::kNone;
  auto content = std::make_shared<plat::InputFile>();
  plat::InputFileOptions options;
  options.max = kMaxInput;
  const plat::InputFault fault = content->read(std::string(file.name), options);
  if (fault == plat::InputFault::kAborted) check_abort(run);
  if (fault != plat::InputFault::kNone) {
    file.unusable = true;
    return fault;
  }
  file.content = std::move(content);
  return fault;
}

void report_input_fault(LinkContext& run, const InputFile& file, plat::InputFault fault) {
  switch (fault) {
    case plat::InputFault::kNone: return;
    case plat::InputFault::kMissing: message(run, Msg::kFileMissing, file.name); return;
    case plat::InputFault::kDirectory:
    case plat::InputFault::kNotRegular:
    case plat::InputFault::kTooLarge:
      // What stands under the name is said beside it: a directory or a
      // FIFO is there, but it is no file this linker reads.
      message(run, Msg::kReadFailed, std::string(file.name) + " (" + plat::input_fault_text(fault) + ")");
      return;
    default: message(run, Msg::kReadFailed, file.name); return;
  }
}

bool load_input(LinkContext& run, InputFile& file) {
  const plat::InputFault fault = read_input(run, file);
  report_input_fault(run, file, fault);
  return fault == plat::InputFault::kNone;
}

bool open_input(LinkContext& run, InputFile& file) {
  close_input(file);
  if (!load_input(run, file)) return false;
  file.framer.bind(file.content->bytes(), 0);
  file.framer.set_max_part(omf::kMaxPart);
  file.open = true;
  return true;
}

void close_input(InputFile& file) {
  file.open = false;
  file.framer.bind(std::span<const uint8_t>{}, 0);
}

bool seek_input(LinkContext& run, InputFile& file, uint64_t position) {
  if (!file.open && !open_input(run, file)) return false;
  if (!file.framer.seek(position)) {
    file.unusable = true;
    message(run, Msg::kReadFailed, file.name);
    return false;
  }
  return true;
}

std::string_view counted_name(LinkContext& run, omf::BodyCursor& in) {
  const size_t n = in.get1();
  const auto text = in.bytes(n);
  if (text.empty()) return {};
  return run.pool.copy_bytes(text.data(), text.size());
}

}  // namespace lnk
