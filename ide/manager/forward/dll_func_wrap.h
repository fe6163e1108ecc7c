// The table of the other modules' functions the manager calls: built once
// when the module is made ready, from the common module's handle and the
// OS manager's and debugger's handles the common module hands out. The
// handles stay the host's; a module loaded later is not seen.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "ide/manager/forward/bound_functions.h"

class CDLLFuncWrap {
 public:
  // Looks every name up (a null common handle finds none).
  explicit CDLLFuncWrap(void* common_instance);
  CDLLFuncWrap(const CDLLFuncWrap&) = delete;
  CDLLFuncWrap& operator=(const CDLLFuncWrap&) = delete;

  void* common_instance() const { return common_; }
  void* os_manager_instance() const { return os_manager_; }
  void* debugger_instance() const { return debugger_; }
  // The address of entry index of the table; null when it was not found.
  void* address(size_t index) const { return index < addresses_.size() ? addresses_[index] : nullptr; }
  void* address(std::string_view name) const { return address(ManBoundIndex(name)); }

 private:
  void* common_ = nullptr;
  void* os_manager_ = nullptr;
  void* debugger_ = nullptr;
  std::array<void*, kManBoundFunctions.size()> addresses_{};
};

// The module's one table: made by ReadyForInitInstance, gone with ExitDLL.
// While there is none every forwarder acts as for a missing function.
CDLLFuncWrap* ManGetDLLFuncWrap();
CDLLFuncWrap* ManCreateDLLFuncWrap(void* common_instance);
void ManDeleteDLLFuncWrap();
