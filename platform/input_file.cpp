#include "platform/input_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "platform/run_inputs.h"
#include "platform/signals.h"

namespace plat {

namespace {

// Closed however the read ends (memory may run out in the middle).
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

InputFault open_fault(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
      return InputFault::kMissing;
    case EISDIR:
      return InputFault::kDirectory;
    default:
      return InputFault::kUnreadable;
  }
}

// A FIFO opened without waiting for its writer reads as empty until one
// comes: the stream is waited for here, as a blocking open would (a signal
// that asks for an abort ends the wait), and then read as it comes.
InputFault make_stream_blocking(int fd, const struct stat& st) {
  if (S_ISFIFO(st.st_mode)) {
    for (;;) {
      struct pollfd p = {fd, POLLIN, 0};
      const int n = ::poll(&p, 1, -1);
      if (n > 0) break;
      if (n < 0 && errno != EINTR) return InputFault::kReadFailed;
      if (abort_requested()) return InputFault::kAborted;
    }
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return InputFault::kNone;
}

}  // namespace

InputFault InputFile::read(const std::string& path, const InputFileOptions& options) {
  data_.reset();
  map_.reset();
  size_ = 0;
  errno_ = 0;
  // O_NONBLOCK keeps the open of a FIFO without a writer from waiting for
  // ever; it is cleared again before a stream is read.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (file.fd < 0) {
    errno_ = errno;
    return open_fault(errno_);
  }
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) {
    errno_ = errno;
    return InputFault::kUnreadable;
  }
  if (S_ISDIR(st.st_mode)) return InputFault::kDirectory;
  const bool regular = S_ISREG(st.st_mode);
  if (!regular) {
    if (!options.streams || !(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) return InputFault::kNotRegular;
    if (const InputFault waited = make_stream_blocking(file.fd, st); waited != InputFault::kNone) return waited;
  }
  if (regular && static_cast<uint64_t>(st.st_size) > options.max) return InputFault::kTooLarge;
  if (regular && st.st_size > 0 && static_cast<uint64_t>(st.st_size) >= options.map_from &&
      map_.map(file.fd, static_cast<size_t>(st.st_size))) {
    if (options.note) note_input_identity(path, st.st_dev, st.st_ino);
    size_ = static_cast<size_t>(st.st_size);
    return InputFault::kNone;
  }

  // A regular file is read in one piece of its size (and one byte more, to
  // see it grow); a stream grows the buffer as it comes.
  size_t capacity = regular ? static_cast<size_t>(st.st_size) + 1 : size_t{1} << 16;
  if (capacity > options.max + 1) capacity = options.max + 1;
  capacity += options.spare;
  std::unique_ptr<uint8_t[]> data(new uint8_t[capacity]);
  size_t size = 0;
  for (;;) {
    if (options.stops_on_abort && abort_requested()) return InputFault::kAborted;
    if (size + options.spare == capacity) {
      if (size > options.max) return InputFault::kTooLarge;
      size_t grown = capacity * 2;
      if (grown > options.max + 1 + options.spare) grown = options.max + 1 + options.spare;
      std::unique_ptr<uint8_t[]> bigger(new uint8_t[grown]);
      std::memcpy(bigger.get(), data.get(), size);
      data = std::move(bigger);
      capacity = grown;
    }
    const ssize_t n = ::read(file.fd, data.get() + size, capacity - options.spare - size);
    if (n < 0) {
      if (errno == EINTR) continue;  // an abort request is seen at the loop's top
      errno_ = errno;
      return errno_ == EISDIR ? InputFault::kDirectory : InputFault::kReadFailed;
    }
    if (n == 0) break;
    size += static_cast<size_t>(n);
  }
  if (size > options.max) return InputFault::kTooLarge;
  if (options.note) note_input_identity(path, st.st_dev, st.st_ino);
  data_ = std::move(data);
  size_ = size;
  return InputFault::kNone;
}

std::unique_ptr<uint8_t[]> InputFile::release() {
  if (map_.mapped()) return nullptr;
  size_ = 0;
  return std::move(data_);
}

std::FILE* open_input_stream(const std::string& path, const InputFileOptions& options, InputFault& fault) {
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (file.fd < 0) {
    fault = open_fault(errno);
    return nullptr;
  }
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) {
    fault = InputFault::kUnreadable;
    return nullptr;
  }
  if (S_ISDIR(st.st_mode)) {
    fault = InputFault::kDirectory;
    return nullptr;
  }
  if (!S_ISREG(st.st_mode)) {
    if (!options.streams || !(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
      fault = InputFault::kNotRegular;
      return nullptr;
    }
    if (const InputFault waited = make_stream_blocking(file.fd, st); waited != InputFault::kNone) {
      fault = waited;
      return nullptr;
    }
  }
  std::FILE* f = ::fdopen(file.fd, "rb");
  if (!f) {
    fault = InputFault::kUnreadable;
    return nullptr;
  }
  file.fd = -1;  // the stream owns it now
  if (options.note) note_input_identity(path, st.st_dev, st.st_ino);
  fault = InputFault::kNone;
  return f;
}

InputFault read_user_file(const std::string& path, std::string& out, size_t max, int* error) {
  out.clear();
  InputFileOptions options;
  options.max = max;
  options.note = false;
  options.stops_on_abort = false;
  InputFile in;
  InputFault fault = in.read(path, options);
  if (fault == InputFault::kNone && in.cut()) fault = InputFault::kReadFailed;
  if (error) *error = in.error_number();
  if (fault != InputFault::kNone) return fault;
  out.assign(reinterpret_cast<const char*>(in.bytes().data()), in.size());
  return InputFault::kNone;
}

const char* input_fault_text(InputFault fault) {
  switch (fault) {
    case InputFault::kNone:
      return "";
    case InputFault::kMissing:
      return "no such file";
    case InputFault::kDirectory:
      return "is a directory";
    case InputFault::kNotRegular:
      return "not a regular file";
    case InputFault::kUnreadable:
      return "cannot be read";
    case InputFault::kTooLarge:
      return "too large";
    case InputFault::kReadFailed:
      return "read error";
    case InputFault::kAborted:
      return "interrupted";
  }
  return "";
}

int input_fault_errno(InputFault fault, int error) {
  switch (fault) {
    case InputFault::kNone: return 0;
    case InputFault::kMissing: return error != 0 ? error : ENOENT;
    case InputFault::kDirectory: return EISDIR;
    case InputFault::kNotRegular: return EINVAL;
    case InputFault::kTooLarge: return EFBIG;
    case InputFault::kAborted: return EINTR;
    case InputFault::kUnreadable:
    case InputFault::kReadFailed: return error != 0 ? error : EIO;
  }
  return EIO;
}

std::string input_fault_reason(InputFault fault, int error) {
  switch (fault) {
    case InputFault::kNone: return "";
    case InputFault::kMissing: return std::strerror(error != 0 ? error : ENOENT);
    case InputFault::kDirectory: return std::strerror(EISDIR);
    case InputFault::kNotRegular: return "Not a regular file";
    case InputFault::kTooLarge: return std::strerror(EFBIG);
    case InputFault::kAborted: return std::strerror(EINTR);
    case InputFault::kUnreadable:
    case InputFault::kReadFailed: return std::strerror(error != 0 ? error : EIO);
  }
  return "";
}

}  // namespace plat
