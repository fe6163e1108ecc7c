// The files of one search read and matched side by side: the walk hands
// them over in its order, helper threads search them, and the walk's own
// thread reports each file's hits and message in that same order, as a
// search on one thread would, so the sink, the result file and the count
// see no difference but the time. A memory failure stops the search after
// the file that had it; files searched ahead of it are not reported.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ide/editor/find/files/engines.h"

namespace uxo::files {

// A folder's own descriptor, closed when its last file has been opened.
struct FolderHandle {
  explicit FolderHandle(int descriptor) : fd(descriptor) {}
  ~FolderHandle();
  FolderHandle(const FolderHandle&) = delete;
  FolderHandle& operator=(const FolderHandle&) = delete;
  int fd;
};

class SearchPool {
 public:
  // threads: searching threads in all, the walk's own included (0: one
  // per processor).
  SearchPool(Job& job, unsigned threads);
  ~SearchPool();
  SearchPool(const SearchPool&) = delete;
  SearchPool& operator=(const SearchPool&) = delete;

  // A file to search, name in folder, path its full path.
  void Add(std::string path, std::shared_ptr<FolderHandle> folder, std::string name, uint64_t size);
  // Waits for every file handed over and reports the rest.
  void Finish();

 private:
  struct Task {
    FileHits hits;
    std::shared_ptr<FolderHandle> folder;
    std::string name;
    uint64_t size = 0;
    std::string result_lines;  // the lines for the result file
    ChunkResult result = ChunkResult::kDone;
    bool done = false;
  };
  void search(Task& t, Reader& reader);
  void helper();
  // Reports the finished files at the front; with wait, waits for the first.
  void report_ready(std::unique_lock<std::mutex>& lock, bool wait);
  // Searches the first file nobody has taken, on this thread; false when none.
  bool take_one(std::unique_lock<std::mutex>& lock);

  Job& job_;
  std::mutex mutex_;
  std::condition_variable work_, finished_;
  std::deque<std::unique_ptr<Task>> tasks_;  // handed over, not yet reported
  size_t unclaimed_ = 0;  // tasks_ from here on wait for a thread
  size_t window_;
  bool closing_ = false;
  int idle_ = 0;                // helpers waiting for work
  bool reporter_waits_ = false;  // the walk's thread waits for the first file
  Reader own_reader_;
  std::vector<std::thread> helpers_;
};

}  // namespace uxo::files
