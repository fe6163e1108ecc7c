// Where pass 1 writes its output: the first-pass file, or, when nothing
// but pass 2 reads that file back, memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace qasm::pp {

class FirstPassText {
 public:
  // Lines written one after another that pass 2 copies as they stand, so
  // it need not read them one by one: none is a marker, continued, or
  // begins (after blanks) with the '.' of a keyword or .END.
  struct CopiedRun {
    size_t begin = 0;   // offsets in the text
    size_t end = 0;
    uint32_t lines = 0;
  };

  FirstPassText() = default;
  FirstPassText(const FirstPassText&) = delete;
  FirstPassText& operator=(const FirstPassText&) = delete;
  ~FirstPassText();

  // To an open file; the caller closes it.
  void to_file(std::FILE* file) { file_ = file; }
  // To memory: one block that grows by doubling (realloc moves a large one
  // by its pages, without a copy).
  void to_memory() { memory_ = true; }
  bool in_memory() const { return memory_; }
  std::FILE* file() const { return file_; }

  void put(std::string_view text) {
    if (file_) std::fwrite(text.data(), 1, text.size(), file_);
    else append(text.data(), text.size());
  }
  void put(char c) {
    if (file_) std::putc(c, file_);
    else append(&c, 1);
  }
  [[gnu::format(printf, 2, 3)]] void print(const char* format, ...);
  // In memory: room for n bytes at the end of the text, to be written in
  // place and kept up to `end` by commit; nullptr when memory ran out.
  char* room(size_t n) {
    if (n > capacity_ - size_ && !grow(n)) return nullptr;
    return data_ + size_;
  }
  void commit(const char* end) { size_ = static_cast<size_t>(end - data_); }
  // The line at [begin, end) of the text is one pass 2 copies as it stands.
  void note_copied_line(size_t begin, size_t end) {
    if (!runs_.empty() && runs_.back().end == begin && runs_.back().lines < UINT32_MAX) {
      runs_.back().end = end;
      ++runs_.back().lines;
      return;
    }
    begin_run(begin, end);
  }
  const std::vector<CopiedRun>& copied_runs() const { return runs_; }

  // Memory that could not be had: the text is incomplete.
  bool failed() const { return failed_; }
  // The text in memory.
  std::string_view text() const { return {data_ ? data_ : "", size_}; }
  size_t size() const { return size_; }
  // Gives the memory back (the file is not touched).
  void release();

 private:
  void append(const char* bytes, size_t n) {
    if (n > capacity_ - size_ && !grow(n)) return;
    std::memcpy(data_ + size_, bytes, n);
    size_ += n;
  }
  bool grow(size_t n);
  void begin_run(size_t begin, size_t end);

  std::FILE* file_ = nullptr;
  bool memory_ = false;
  bool failed_ = false;
  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  std::vector<CopiedRun> runs_;
  bool runs_failed_ = false;   // memory ran out: no more runs are noted
};

}  // namespace qasm::pp
