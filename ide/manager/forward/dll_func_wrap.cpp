/*
 * Looks up the address of every function in the bound table once, in the module each entry names,
 * and keeps the results in a single table for the whole manager. Forwarders reach it through
 * ManGetDLLFuncWrap, which gives null before creation and after deletion.
 */
#include "ide/manager/forward/dll_func_wrap.h"

#include "platform/shared_library.h"

namespace {

std::unique_ptr<CDLLFuncWrap> g_table;

void* find(void* module, const char* name) { return module != nullptr ? plat::library_symbol(module, name) : nullptr; }

}  // namespace

CDLLFuncWrap::CDLLFuncWrap(void* common_instance) : common_(common_instance) {
  // A common module without the slot service leaves both slots empty.
  if (auto instance = reinterpret_cast<void* (*)(int)>(find(common_, "UviCmnGetDLLInstance"))) {
    os_manager_ = instance(kManSlotOsManager);
    debugger_ = instance(kManSlotDebugger);
  }
  for (size_t i = 0; i < kManBoundFunctions.size(); ++i) {
    const ManBoundFunction& f = kManBoundFunctions[i];
    void* module = f.module == ManBoundIn::kOsManager ? os_manager_
                   : f.module == ManBoundIn::kDebugger ? debugger_
                                                       : common_;
    // Stored at the entry's own index, so ManBoundIndex serves both arrays.
    addresses_[i] = find(module, f.name);
  }
}

CDLLFuncWrap* ManGetDLLFuncWrap() { return g_table.get(); }

CDLLFuncWrap* ManCreateDLLFuncWrap(void* common_instance) {
  // Replaces and destroys an earlier table, so pointers to that one must not be kept.
  g_table = std::make_unique<CDLLFuncWrap>(common_instance);
  return g_table.get();
}

void ManDeleteDLLFuncWrap() { g_table.reset(); }
