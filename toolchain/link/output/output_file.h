// The temporary load module as the writer fills it: parts appended in
// order (the Ctrl-C flag looked at before each), a short write reported
// once with 114, and one part written again in place (the header).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/omf/part_writer.h"
#include "toolchain/link/driver/run_state.h"

namespace lnk {

class OutputFile {
 public:
  explicit OutputFile(LinkContext& run) : run_(run) {}
  ~OutputFile() { close(); }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Replaces the file; false after 114.
  bool open(const std::string& path);
  void close();

  // `emit_record`: one framed part.
  void emit(std::span<const uint8_t> part);
  // The buffer framed as a part (continued or last); the buffer starts
  // afresh.
  void emit(omf::PartBuffer& buffer, bool continued) { emit(buffer.frame(continued)); }
  // A part with its body changed: the check byte recomputed.
  void emit_changed(std::span<uint8_t> part);
  // An input's part with some bytes changed, `patch` changing them in the
  // copy the output gathers (so the part is copied once), then its check
  // byte recomputed.
  template <class Patch>
  void emit_patched(std::span<const uint8_t> part, Patch patch) {
    if (part.empty()) return;
    if (uint8_t* copy = room(part.size())) {
      std::memcpy(copy, part.data(), part.size());
      patch(copy);
      copy[part.size() - 1] = omf::check_byte(copy, part.size() - 1);
      return;
    }
    std::vector<uint8_t> copy(part.begin(), part.end());
    patch(copy.data());
    emit_changed(copy);
  }

  // Writes the bytes again at a position already written.
  void rewrite(uint64_t position, std::span<const uint8_t> bytes);

  uint64_t position() const { return position_; }
  bool failed() const { return failed_; }

 private:
  void write_failed();
  // n bytes at the end of the gathered parts, counted as written; null
  // when the output has failed or n would not fit in the gathering.
  uint8_t* room(size_t n);
  // Hands the gathered parts to the stream: one fwrite a part cost more
  // than the parts' bytes themselves.
  void flush();

  LinkContext& run_;
  std::string path_;
  std::unique_ptr<uint8_t[]> pending_;  // kOutputBuffer bytes once open
  size_t pending_size_ = 0;
  uint64_t position_ = 0;
  bool failed_ = false;
};

// A record of parts split before the 2000-byte limit: the writer asks
// `room` before each entry, which closes the part as a continued one
// when the entry would not fit.
class SplitRecord {
 public:
  SplitRecord(OutputFile& out, uint8_t kind, size_t limit = omf::kMaxPartBeforeCheck)
      : out_(out), buffer_(limit) {
    buffer_.start(kind);
  }
  omf::PartBuffer& buffer() { return buffer_; }
  void room(size_t n) {
    if (!buffer_.fits(n) && !buffer_.empty()) out_.emit(buffer_, true);
  }
  void finish() { out_.emit(buffer_, false); }

 private:
  OutputFile& out_;
  omf::PartBuffer buffer_;
};

}  // namespace lnk
