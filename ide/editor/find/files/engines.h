// The state of one running search and the two engines that read its
// files; shared by the walk and its tests only.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "ide/editor/find/files/find_files.h"

namespace uxo::files {

enum class ChunkResult { kMemory = 0, kAccess = 1, kDone = 2 };

// What the searched files report, in the walk's order, as one thread
// tells them: the hits of a file and how its search ended.
struct Job {
  explicit Job(Params& p) : params(p) {}
  Params& params;
  Sink* sink = nullptr;
  std::string word;  // lower-cased for the whole-file engine when case is ignored
  uint32_t count = 0;
  std::FILE* result = nullptr;
  bool have_result_id = false;
  unsigned long long result_dev = 0, result_ino = 0;
  std::string out;  // result lines not yet written

  bool running() const { return params.running.load(std::memory_order_relaxed); }
  // The file's hits to the sink and its lines (FormatResult's) to the
  // result file; then its message, a memory failure stopping the search.
  void Report(FileHits& hits, const std::string& result_lines, ChunkResult result);
  // The result file's lines of the hits, appended to out.
  void FormatResult(const FileHits& hits, std::string& out) const;
  void flush_result();
};

// A searching thread's buffers, reused from file to file.
struct Reader {
  std::vector<char> file_buffer;  // the whole-file engine's
  std::vector<char> chunk;        // the chunked engine's, grown for long lines
  size_t chunk_capacity = kChunkSize;
};

// fd: a regular file open for reading, closed by the caller. The hits go
// into hits (whose path the caller set).
ChunkResult SearchFileChunked(const Job& job, Reader& reader, int fd, FileHits& hits);
// false when the search was stopped.
bool SearchFileWhole(const Job& job, Reader& reader, int fd, uint64_t size, FileHits& hits);

// Lower case as the editor folds it.
std::string Lowered(std::string_view text);

}  // namespace uxo::files
