// The object module's bytes on their way to its stream, written about
// 256 KB at a time. The C library's own buffer of one disk block wrote
// them a block at a time, and where a write failed (a full disk, a limit
// on the file's size) was part of what a run showed: the routine whose
// write met the failure, or the file's name when it came at the close.
// So the stream keeps that buffer's count of bytes: how full it would
// be, which writes it would have made and for whom. It writes only what
// that buffer would have written by then, names the same writer for a
// failure, and gives the stream itself the bytes that buffer would still
// hold, for its close to write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace qasm::obj {

// Whose writes the bytes are: the records' (flush_part) or the copied
// debug work files' (append_work_file).
enum class ObjWriteSite : uint8_t { kRecords, kDebugCopy };

class ObjectStream {
 public:
  // Bytes gathered before what the C library would have written goes out.
  static constexpr size_t kGathered = 256 * 1024;

  // Starts afresh on a stream nothing was written to yet.
  void attach(std::FILE* stream);
  std::FILE* stream() const { return stream_; }

  // The bytes of one write of `site`, as one fwrite of them was. False when
  // a write failed; `failed` is the site whose write met it.
  bool put(const uint8_t* bytes, size_t count, ObjWriteSite site, ObjWriteSite& failed);
  // Writes what the C library would have written by now (before anything
  // the run shows, which a failed write would have kept from showing).
  bool settle(ObjWriteSite& failed);
  // settle, then the bytes the C library would still hold go into the
  // stream's buffer, for its close.
  bool finish(ObjWriteSite& failed);

  // The C library's buffer for a stream of this file: a block of the file
  // system, at most BUFSIZ.
  static size_t library_buffer(std::FILE* stream);
  size_t buffer_size() const { return buffer_; }

 private:
  // The writes the C library makes of `count` more bytes of `site`.
  void model(size_t count, ObjWriteSite site);
  void made_write(uint64_t end, ObjWriteSite site);
  ObjWriteSite site_at(uint64_t offset) const;

  std::FILE* stream_ = nullptr;
  size_t buffer_ = BUFSIZ;
  // The C library's buffer: made at the first write, and its bytes.
  bool allocated_ = false;
  size_t held_ = 0;
  // The file's offsets: up to `written_` on the file, up to `modelled_`
  // written by the C library by now; `pending_` holds the bytes from
  // `written_` on.
  uint64_t written_ = 0;
  uint64_t modelled_ = 0;
  std::vector<uint8_t> pending_;
  // The C library's writes past `written_`: the end offset and the site of
  // each run of writes of one site.
  std::vector<std::pair<uint64_t, ObjWriteSite>> writes_;
};

}  // namespace qasm::obj
