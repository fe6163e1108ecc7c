#include "toolchain/drivers/anadrv/q_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "toolchain/drivers/anadrv/messages.h"
#include "platform/output_file.h"

namespace anadrv {
namespace {

inline constexpr WorkFile kJoined[] = {kMacros, kCrossReference, kData, kCalls, kLogOutput};

bool put_record(std::FILE* out, uint32_t size, const char* tag) {
  const unsigned char le[4] = {static_cast<unsigned char>(size), static_cast<unsigned char>(size >> 8),
                               static_cast<unsigned char>(size >> 16), static_cast<unsigned char>(size >> 24)};
  return std::fwrite(le, 1, 4, out) == 4 && std::fwrite(tag, 1, 4, out) == 4;
}

enum class Copied { kCopied, kCannotOpen, kReadError, kWriteError };

Copied copy_whole(const std::string& name, std::FILE* out, int& error) {
  std::FILE* in = std::fopen(name.c_str(), "rb");
  if (!in) {
    error = errno;
    return Copied::kCannotOpen;
  }
  struct stat st;
  if (::fstat(fileno(in), &st) != 0 || !S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    std::fclose(in);
    return Copied::kCannotOpen;
  }
  char buffer[1 << 16];
  Copied result = Copied::kCopied;
  for (;;) {
    const size_t got = std::fread(buffer, 1, sizeof buffer, in);
    if (got > 0 && std::fwrite(buffer, 1, got, out) != got) {
      error = errno;
      result = Copied::kWriteError;
      break;
    }
    if (got < sizeof buffer) {
      if (std::ferror(in)) {
        error = errno;
        result = Copied::kReadError;
      }
      break;
    }
  }
  std::fclose(in);
  return result;
}

}  // namespace

int write_q_file(const std::string& target, const WorkFiles& work) {
  plat::OutputFile out;
  plat::OutputFile::Options options;
  options.stops_on_abort = true;
  if (!out.open(target, "wb", options)) {
    const int error = errno;
    // A folder, a FIFO or a device in the database's place is told for
    // what it is (its errno would say only "Invalid argument").
    if (out.error() == plat::OutputFile::Error::kNotRegular)
      report(Msg::kCannotRead, {target, plat::why_not_opened(out, error)});
    else
      report_system_error(Msg::kCannotRead, target, out.error() == plat::OutputFile::Error::kIsInput ? EEXIST
                                                         : error                                       ? error
                                                                                                       : EACCES);
    return 1;
  }
  if (!put_record(out.stream(), 8, "#C  ")) {
    report_system_error(Msg::kCannotRead, "read error (fwrite())", errno);
    return 1;
  }
  for (WorkFile file : kJoined) {
    int error = 0;
    switch (copy_whole(work[file], out.stream(), error)) {
      case Copied::kCopied: continue;
      case Copied::kCannotOpen: report_system_error(Msg::kCannotRead, work[file], error); return 1;
      case Copied::kReadError: report_system_error(Msg::kCannotRead, "read error (fread())", error); return 1;
      case Copied::kWriteError: report_system_error(Msg::kCannotRead, "read error (fwrite())", error); return 1;
    }
  }
  if (!put_record(out.stream(), 0, "####") || !out.finish(true)) {
    // A stop before the rename: the older file stays, and the driver ends
    // the run as stopped.
    if (out.error() == plat::OutputFile::Error::kAborted) return 1;
    report_system_error(Msg::kCannotRead, "read error (fwrite())", errno ? errno : EIO);
    return 1;
  }
  return 0;
}

}  // namespace anadrv
