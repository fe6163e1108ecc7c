// The command window's output text, held to a budget: before a text that
// would pass 15/16 of it goes in, whole old lines are dropped from the top
// so that about the newest three quarters remain. The cost of a line stays
// flat however long the session runs.
#pragma once

#include <cstddef>
#include <string>

inline constexpr size_t kOutputBudget = 24576;
inline constexpr size_t kOutputTrimAt = kOutputBudget / 16 * 15;  // 23040
inline constexpr size_t kOutputKeep = kOutputBudget / 4 * 3;      // 18432

// What an append dropped from the front: whole lines.
struct OutputTrim {
  size_t chars = 0, lines = 0;
};

class CmdOutputBuffer {
 public:
  OutputTrim append(const std::string& text);
  const std::string& text() const { return text_; }
  void clear() { text_.clear(); }

 private:
  std::string text_;
};
