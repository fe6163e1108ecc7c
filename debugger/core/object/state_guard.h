// The guard every entry from outside the debugger opens first.
#pragma once

class CDebStateGuard {
 public:
  CDebStateGuard() = default;
  virtual ~CDebStateGuard() = default;
  CDebStateGuard(const CDebStateGuard&) = delete;
  CDebStateGuard& operator=(const CDebStateGuard&) = delete;
};
