/*
 * Gathers the parts of the load module in memory and passes them on in large writes to a stream
 * kept in the run state. A part counts in position_ as soon as it is taken in, so position_ can
 * run ahead of the file. Once failed_ is set it stays set, and later parts are dropped.
 */
#include "toolchain/link/output/output_file.h"

#include <cstring>
#include <memory>

#include "common/omf/omf.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/run_stop.h"

namespace lnk {

namespace {
constexpr size_t kOutputBuffer = 1 << 16;
}

bool OutputFile::open(const std::string& path) {
  path_ = path;
  run_.temps.load_module_stream = std::fopen(path.c_str(), "wb");
  if (!run_.temps.load_module_stream) {
    failed_ = true;
    message(run_, Msg::kWriteFailed, run_.output_name);
    return false;
  }
  // The parts are gathered here, so the stream needs no buffer of its own.
  std::setvbuf(run_.temps.load_module_stream, nullptr, _IONBF, 0);
  if (!pending_) pending_ = std::make_unique_for_overwrite<uint8_t[]>(kOutputBuffer);
  return true;
}

void OutputFile::close() {
  std::FILE*& f = run_.temps.load_module_stream;
  if (!f) return;
  flush();
  // fclose comes first in the test, so the stream is closed even after a failed flush, whose
  // failure is not reported twice.
  if (std::fclose(f) != 0 && !failed_) write_failed();
  f = nullptr;
}

// Named as the output: the work file's name would tell the user nothing.
void OutputFile::write_failed() {
  failed_ = true;
  message(run_, Msg::kWriteFailed, run_.output_name);
}

void OutputFile::emit(std::span<const uint8_t> part) {
  check_abort(run_);
  std::FILE* f = run_.temps.load_module_stream;
  if (failed_ || !f) return;
  if (pending_size_ + part.size() > kOutputBuffer) {
    flush();
    if (failed_) return;
  }
  // A part this large skips the buffer yet cannot overtake earlier parts: with anything pending,
  // the sum above exceeded the buffer and forced a flush.
  if (part.size() >= kOutputBuffer) {
    if (std::fwrite(part.data(), 1, part.size(), f) != part.size()) {
      write_failed();
      return;
    }
  } else {
    std::memcpy(pending_.get() + pending_size_, part.data(), part.size());
    pending_size_ += part.size();
  }
  position_ += part.size();
}

uint8_t* OutputFile::room(size_t n) {
  check_abort(run_);
  if (failed_ || !run_.temps.load_module_stream || n >= kOutputBuffer) return nullptr;
  if (pending_size_ + n > kOutputBuffer) {
    flush();
    if (failed_) return nullptr;
  }
  // The space counts as written at once, so the caller must fill all n bytes before the next
  // flush.
  uint8_t* const at = pending_.get() + pending_size_;
  pending_size_ += n;
  position_ += n;
  return at;
}

void OutputFile::flush() {
  std::FILE* f = run_.temps.load_module_stream;
  if (pending_size_ == 0) return;
  if (!failed_ && f && std::fwrite(pending_.get(), 1, pending_size_, f) != pending_size_) write_failed();
  pending_size_ = 0;
}

void OutputFile::emit_changed(std::span<uint8_t> part) {
  if (part.empty()) return;
  part.back() = omf::check_byte(part.data(), part.size() - 1);
  emit(part);
}

void OutputFile::rewrite(uint64_t position, std::span<const uint8_t> bytes) {
  std::FILE* f = run_.temps.load_module_stream;
  // The bytes to replace may still be pending, and pending bytes flushed after the seek would land
  // in the wrong place.
  flush();
  if (failed_ || !f) return;
  // The closing seek to the end lets the next flush append again.
  if (std::fseek(f, static_cast<long>(position), SEEK_SET) != 0 ||
      std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fseek(f, 0, SEEK_END) != 0)
    write_failed();
}

}  // namespace lnk
