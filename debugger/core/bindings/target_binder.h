// The binder of a loaded target module: every name of the interface the
// debugger binds looked up once in the module (a dlopen handle), in the
// debugger's resolution order, with the names the module lacks listed in
// that order. The current binder's slots are those the guarded calls of
// call_wvdi.h go through.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "debugger/core/bindings/resolution_order.h"

class CWvdiWrap {
 public:
  // Resolves every name in the module; a null module leaves every slot
  // empty and every name missing.
  explicit CWvdiWrap(void* module);
  ~CWvdiWrap();
  CWvdiWrap(const CWvdiWrap&) = delete;
  CWvdiWrap& operator=(const CWvdiWrap&) = delete;

  void ClearAll();
  void* slot(size_t position) const { return slots_[position]; }
  const std::vector<std::string>& missing_names() const { return missing_; }

 private:
  std::vector<std::string> missing_;
  std::array<void*, dbg::kResolvedNameCount> slots_{};
};

// The binder of the bound module, or null.
CWvdiWrap* WvdiWrapCurrent();

// Binds the loaded module: a binder made current, the two information
// records copied, the callback record handed over with WvdiDllInitialize.
void WvdiWrapBind(void* module);
