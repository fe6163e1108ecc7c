// The record the project manager's error scan (UviManDLLErrScan) fills for
// a line of tool output: the file, the line number and the help keyword it
// found, and the flags it answers. The strings belong to the manager and
// stay valid until its next scan.
#pragma once

namespace ide {

struct ErrorScanRecord {
  const char* file = nullptr;
  int line = 0;
  const char* keyword = nullptr;
};

// The scan's answer: a set of these bits, 0 when no pattern matched.
inline constexpr int kScanFile = 1, kScanLine = 2, kScanKeyword = 4;

using ErrorScanFn = int (*)(const char* line, ErrorScanRecord* record);

}  // namespace ide
