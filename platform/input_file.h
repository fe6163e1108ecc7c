// An input read whole from the one descriptor it was opened on: the file
// examined is the file read (a FIFO is never opened twice, and a name that
// changes between a look and the read changes nothing), anything but a
// regular file is refused unless the caller reads streams, and no input is
// read past the bound of its kind (a device such as /dev/zero never ends).
// A regular file of some size is mapped rather than read (platform/
// mapped_input: no copy, and no heap pages to fault in); a file cut short
// while it is mapped reads as zeros past its cut and says so (cut()), so
// that no tool crashes on it or keeps an output made from it. Small files,
// FIFOs and devices are read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include "platform/mapped_input.h"

namespace plat {

enum class InputFault : uint8_t {
  kNone,
  kMissing,     // no such file (or a dangling link)
  kDirectory,   // a directory stands under the name
  kNotRegular,  // a device, FIFO or socket, and streams were not allowed
  kUnreadable,  // it exists but cannot be opened (permissions and the like)
  kTooLarge,    // more than the bound
  kReadFailed,  // a read failed after the open
  kAborted,     // an abort request (plat::abort_requested) stopped the read
};

struct InputFileOptions {
  size_t max = size_t{256} << 20;
  // True reads FIFOs and character devices as they come, up to max.
  bool streams = false;
  // True records the file as one of the run's inputs (plat::note_input) by
  // the identity of the descriptor read.
  bool note = true;
  // A regular file of at least this many bytes is mapped; smaller ones
  // are read (a mapping costs more than the read of a few pages).
  size_t map_from = size_t{16} << 10;
  // Bytes of room kept past the content of a file that is read (not
  // mapped), for a reader that finishes the text in place (writable()).
  size_t spare = 0;
  // False reads on through an abort request (plat::abort_requested): a
  // stop ends a tool's work on its inputs, not a program's reading of its
  // own settings and documents, which it still saves as it ends. Only
  // regular files are read so, which never wait.
  bool stops_on_abort = true;
};

class InputFile {
 public:
  InputFile() = default;
  InputFile(InputFile&&) noexcept = default;
  InputFile& operator=(InputFile&&) noexcept = default;

  // Reads the file whole; the bytes stay valid until the next read or the
  // end of the object. On a fault nothing is held.
  InputFault read(const std::string& path, const InputFileOptions& options);
  InputFault read(const std::string& path) { return read(path, InputFileOptions{}); }

  std::span<const uint8_t> bytes() const { return {map_.mapped() ? map_.data() : data_.get(), size_}; }
  size_t size() const { return size_; }
  bool mapped() const { return map_.mapped(); }
  // The bytes of a file that was read, with the spare room of its options
  // behind them; nullptr for a mapped one.
  uint8_t* writable() { return map_.mapped() ? nullptr : data_.get(); }
  // The same bytes handed over to the caller, who keeps them past this
  // object; nullptr for a mapped file. Nothing is held afterwards.
  std::unique_ptr<uint8_t[]> release();
  // The file was cut short while it was mapped: the bytes past the cut
  // read as zeros, and nothing made from them may be kept.
  bool cut() const { return map_.cut(); }
  // The errno of the open or read that failed (0 after a success or for a
  // fault no call reported).
  int error_number() const { return errno_; }

 private:
  std::unique_ptr<uint8_t[]> data_;
  InputMapping map_;
  size_t size_ = 0;
  int errno_ = 0;
};

// An input read as a stream rather than whole (a converter's image taken
// record by record), under the same rules: examined on the descriptor it
// is read from, anything but a regular file refused unless options.streams
// allows FIFOs and character devices (whose reader bounds them; max is not
// used), recorded as one of the run's inputs. nullptr with the fault.
std::FILE* open_input_stream(const std::string& path, const InputFileOptions& options, InputFault& fault);

// A user's document (a project, a settings file, a log) read whole into
// out as a program reads its documents: a regular file only, refused at
// once when it holds more than max bytes, so that a device, a FIFO, a
// directory or an endless file is never read (nor waited for). Not
// recorded as one of the run's inputs, and read whole after an abort
// request as before it (a program stopped still reads and writes back its
// settings and stores). error, when given, gets the errno
// of an open or read that failed (0 otherwise); out is empty after a fault.
InputFault read_user_file(const std::string& path, std::string& out, size_t max, int* error = nullptr);

// A short English phrase for a fault, for the file-name part of a message
// whose tool has no text of its own for it ("is a directory").
const char* input_fault_text(InputFault fault);

// The errno that stands for a fault, for a reader whose callers report an
// errno: the one of the call that failed, else ENOENT, EISDIR, EINVAL for
// a device, a FIFO or a socket, EFBIG, EINTR for an abort.
int input_fault_errno(InputFault fault, int error);

// Why a file was not read, as the line under its name in a message: the
// system's text of the errno of the call that failed, or of the errno
// that stands for the fault ("Is a directory", "File too large"); "Not a
// regular file" for a device, a FIFO or a socket.
std::string input_fault_reason(InputFault fault, int error);

}  // namespace plat
