// The object stream: the C library's full buffering kept as counts. Its
// fwrite fills the buffer; what does not fit first writes the buffer out,
// then writes directly as many whole buffers as the rest holds, and keeps
// what is left in the buffer (a full buffer waits for the next write).
#include "toolchain/asm/obj/obj_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace qasm::obj {

size_t ObjectStream::library_buffer(std::FILE* stream) {
  struct stat st {};
  if (stream && ::fstat(::fileno(stream), &st) == 0 && st.st_blksize > 0 && st.st_blksize < BUFSIZ)
    return static_cast<size_t>(st.st_blksize);
  return BUFSIZ;
}

void ObjectStream::attach(std::FILE* stream) {
  *this = ObjectStream{};
  stream_ = stream;
  buffer_ = library_buffer(stream);
}

void ObjectStream::made_write(uint64_t end, ObjWriteSite site) {
  if (!writes_.empty() && writes_.back().second == site) writes_.back().first = end;
  else writes_.emplace_back(end, site);
  modelled_ = end;
}

void ObjectStream::model(size_t count, ObjWriteSite site) {
  if (allocated_) {
    const size_t fits = std::min(buffer_ - held_, count);
    held_ += fits;
    count -= fits;
  }
  if (count == 0) return;
  if (held_ > 0) made_write(modelled_ + held_, site);
  held_ = 0;
  allocated_ = true;
  // Whole buffers go straight to the file (the C library keeps to its
  // block size only for buffers of 128 bytes or more).
  const size_t direct = count - (buffer_ >= 128 ? count % buffer_ : 0);
  if (direct > 0) made_write(modelled_ + direct, site);
  held_ = count - direct;
}

ObjWriteSite ObjectStream::site_at(uint64_t offset) const {
  for (const auto& [end, site] : writes_)
    if (offset < end) return site;
  return writes_.empty() ? ObjWriteSite::kRecords : writes_.back().second;
}

bool ObjectStream::put(const uint8_t* bytes, size_t count, ObjWriteSite site, ObjWriteSite& failed) {
  if (count == 0) return true;
  model(count, site);
  pending_.insert(pending_.end(), bytes, bytes + count);
  return pending_.size() < kGathered || settle(failed);
}

bool ObjectStream::settle(ObjWriteSite& failed) {
  const size_t count = static_cast<size_t>(modelled_ - written_);
  if (count == 0) return true;
  const int fd = ::fileno(stream_);
  size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd, pending_.data() + done, count - done);
    if (n <= 0) {
      // The C library's write loop stops at the first failure too.
      failed = site_at(written_ + done);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
  written_ = modelled_;
  writes_.clear();
  return true;
}

bool ObjectStream::finish(ObjWriteSite& failed) {
  if (!settle(failed)) return false;
  // A full buffer is written at the close, not by a write of its size:
  // it goes into the stream's buffer in two parts.
  const size_t first = pending_.size() == buffer_ ? pending_.size() - 1 : pending_.size();
  const size_t parts[] = {first, pending_.size() - first};
  size_t at = 0;
  for (const size_t n : parts) {
    if (n == 0) continue;
    if (std::fwrite(pending_.data() + at, 1, n, stream_) != n) {
      failed = ObjWriteSite::kRecords;
      return false;
    }
    at += n;
  }
  pending_.clear();
  held_ = 0;
  return true;
}

}  // namespace qasm::obj
