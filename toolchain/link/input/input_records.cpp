#include "toolchain/link/input/input_records.h"

#include <sys/stat.h>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/run_stop.h"

namespace lnk {

namespace {

constexpr size_t kStreamBuffer = 1 << 16;

void fail_read(LinkContext& run, InputFile& file, std::FILE* f) {
  // A read that Ctrl-C cut short is no fault of the file.
  check_abort(run);
  const bool error = std::ferror(f) != 0;
  file.unusable = true;
  message(run, error ? Msg::kReadFailed : Msg::kBadRecord, file.name);
}

}  // namespace

void bad_record(LinkContext& run, InputFile& file) {
  file.unusable = true;
  message(run, Msg::kBadRecord, file.name);
}

int read_record(LinkContext& run, InputFile* file, RecordPart& part) {
  if (!file) return message(run, Msg::kInternal, "##rd1blk_olm##");
  if (!file->stream) {
    file->unusable = true;
    return message(run, Msg::kReadFailed, file->name);
  }
  part.length = 0;
  omf::FramedPart framed;
  const omf::FrameFault fault = file->framer.next_part_into(part.bytes, framed);
  part.position = framed.offset;
  switch (fault) {
    case omf::FrameFault::kNone: break;
    case omf::FrameFault::kEnd:
    case omf::FrameFault::kTruncatedLength:
    case omf::FrameFault::kTruncatedBody:
    case omf::FrameFault::kReadError:
      fail_read(run, *file, file->stream);
      return 2;
    case omf::FrameFault::kNoMemory: throw std::bad_alloc();
    default:
      // A part longer than the limit is refused: what follows it cannot
      // be found again.
      bad_record(run, *file);
      return 2;
  }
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
  switch (file.framer.join(head, record.framed, &record.parts)) {
    case omf::FrameFault::kNone: break;
    case omf::FrameFault::kEndInRecord:
    case omf::FrameFault::kTruncatedLength:
    case omf::FrameFault::kTruncatedBody:
    case omf::FrameFault::kReadError:
      fail_read(run, file, file.stream);
      return 2;
    case omf::FrameFault::kNoMemory: throw std::bad_alloc();
    default:
      bad_record(run, file);
      return 2;
  }
  record.body = record.framed.body;
  return 0;
}

bool open_input(LinkContext& run, InputFile& file) {
  close_input(file);
  const std::string name(file.name);
  struct stat st;
  if (::stat(name.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
    file.unusable = true;
    message(run, Msg::kFileMissing, file.name);
    return false;
  }
  file.stream = std::fopen(name.c_str(), "rb");
  if (!file.stream) {
    file.unusable = true;
    message(run, Msg::kReadFailed, file.name);
    return false;
  }
  std::setvbuf(file.stream, nullptr, _IOFBF, kStreamBuffer);
  file.framer.bind(file.stream, 0);
  file.framer.set_max_part(omf::kMaxPart);
  return true;
}

void close_input(InputFile& file) {
  if (file.stream) std::fclose(file.stream);
  file.stream = nullptr;
  file.framer.bind(nullptr, 0);
  file.framer.release_buffer();
}

bool seek_input(LinkContext& run, InputFile& file, uint64_t position) {
  if (!file.stream && !open_input(run, file)) return false;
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
