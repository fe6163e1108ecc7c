/*
 * Reads an input file as parts, each framed by its kind, a length and a check byte, and joins
 * parts into records. open_input gives the stream, read_record takes one part from it, and
 * read_joined goes on from a part already read to the record's last one. file.position is counted
 * beside the stream and must move with it. A failure on a file marks it unusable and gives a
 * message, and the caller sees a nonzero code or false.
 */
#include "toolchain/link/input_records.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "toolchain/link/diagnostics.h"
#include "toolchain/link/run_stop.h"

namespace lnk {

namespace {

constexpr size_t kStreamBuffer = 1 << 16;

void fail_read(LinkRun& run, InputFile& file, std::FILE* f) {
  // A read that Ctrl-C cut short is no fault of the file.
  check_abort(run);
  // A short read with no stream error means that the file ended inside a part, so it is reported
  // as a bad record.
  const bool error = std::ferror(f) != 0;
  file.unusable = true;
  message(run, error ? Msg::kReadFailed : Msg::kBadRecord, file.name);
}

}  // namespace

void bad_record(LinkRun& run, InputFile& file) {
  file.unusable = true;
  message(run, Msg::kBadRecord, file.name);
}

int read_record(LinkRun& run, InputFile* file, RecordPart& part) {
  if (!file) return message(run, Msg::kInternal, "##rd1blk_olm##");
  if (!file->stream) {
    file->unusable = true;
    return message(run, Msg::kReadFailed, file->name);
  }
  std::FILE* f = file->stream;
  part.position = file->position;
  part.length = 0;
  const size_t head = std::fread(part.bytes.data(), 1, omf::kPartHeader, f);
  file->position += head;
  if (head < omf::kPartHeader) {
    fail_read(run, *file, f);
    return 2;
  }
  // The length is big-endian and counts the header and the check byte: 01 2C is 300, of which 297
  // bytes follow the header.
  const size_t length = size_t{part.bytes[1]} << 8 | part.bytes[2];
  if (length <= omf::kPartHeader) {
    bad_record(run, *file);
    return 2;
  }
  // A part longer than the limit is read up to it, and refused: what
  // follows it cannot be found again.
  const size_t taken = std::min(length, omf::kMaxPart);
  const size_t rest = std::fread(part.bytes.data() + omf::kPartHeader, 1, taken - omf::kPartHeader, f);
  file->position += rest;
  if (rest < taken - omf::kPartHeader) {
    fail_read(run, *file, f);
    return 2;
  }
  part.length = taken;
  uint8_t sum = 0;
  // The check byte is the complement of the 8-bit sum of the bytes before it: for FF 00 04 the sum
  // is 0x103, cut to 0x03, and the check byte is 0xFC.
  for (size_t i = 0; i + 1 < taken; ++i) sum = static_cast<uint8_t>(sum + part.bytes[i]);
  if (length > omf::kMaxPart || static_cast<uint8_t>(~sum) != part.bytes[taken - 1]) {
    part.length = 0;
    bad_record(run, *file);
    return 2;
  }
  return 0;
}

int read_joined(LinkRun& run, InputFile& file, const RecordPart& first, JoinedRecord& record) {
  record.kind = first.kind();
  record.position = first.position;
  record.body.assign(first.body().begin(), first.body().end());
  record.parts.assign(first.framed().begin(), first.framed().end());
  if (first.last()) return 0;
  RecordPart part;
  while (true) {
    if (int rc = read_record(run, &file, part)) return rc;
    if (part.kind() != record.kind) {
      bad_record(run, file);
      return 2;
    }
    record.body.insert(record.body.end(), part.body().begin(), part.body().end());
    record.parts.insert(record.parts.end(), part.framed().begin(), part.framed().end());
    if (part.last()) return 0;
  }
}

bool open_input(LinkRun& run, InputFile& file) {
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
  // setvbuf has to come before the first read from the stream.
  std::setvbuf(file.stream, nullptr, _IOFBF, kStreamBuffer);
  file.position = 0;
  return true;
}

void close_input(InputFile& file) {
  if (file.stream) std::fclose(file.stream);
  file.stream = nullptr;
  file.position = 0;
}

// A closed file is opened again first. fseek accepts a position past the end, so such a position
// shows up only in the next read_record.
bool seek_input(LinkRun& run, InputFile& file, uint64_t position) {
  if (!file.stream && !open_input(run, file)) return false;
  if (std::fseek(file.stream, static_cast<long>(position), SEEK_SET) != 0) {
    file.unusable = true;
    message(run, Msg::kReadFailed, file.name);
    return false;
  }
  file.position = position;
  return true;
}

std::string_view counted_name(LinkRun& run, omf::BodyCursor& in) {
  const size_t n = in.get1();
  const auto text = in.bytes(n);
  if (text.empty()) return {};
  // Copied into the pool so that the name outlives the bytes under the cursor.
  return run.pool.copy_bytes(text.data(), text.size());
}

}  // namespace lnk
