// The state of one running search and the two engines that read its
// files; shared by the walk and its tests only.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "ide/editor/find/files/find_files.h"

namespace uxo::files {

struct Job {
  explicit Job(Params& p) : params(p) {}
  Params& params;
  Sink* sink = nullptr;
  std::string word;  // lower-cased for the whole-file engine when case is ignored
  uint32_t count = 0;
  std::FILE* result = nullptr;
  bool have_result_id = false;
  unsigned long long result_dev = 0, result_ino = 0;
  std::vector<char> file_buffer;  // the whole-file engine's, reused
  std::vector<char> chunk;        // the chunked engine's, grown for long lines
  size_t chunk_capacity = kChunkSize;

  bool running() const { return params.running.load(std::memory_order_relaxed); }
  void write_result(const std::string& path, uint32_t line, std::string_view text);
};

enum class ChunkResult { kMemory = 0, kAccess = 1, kDone = 2 };

// fd: a regular file open for reading, closed by the caller.
ChunkResult SearchFileChunked(Job& job, int fd, const std::string& path);
// false when the search was stopped.
bool SearchFileWhole(Job& job, int fd, const std::string& path, uint64_t size);

// Lower case as the editor folds it.
std::string Lowered(std::string_view text);

}  // namespace uxo::files
