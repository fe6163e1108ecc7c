#include "ide/addins/shared/binder.h"

#include "platform/shared_library.h"

namespace addins {

void* find_function(void* module, const char* name) {
  return module == nullptr || name == nullptr ? nullptr : plat::library_symbol(module, name);
}

void* module_in_slot(void* common, int slot) {
  using GetInstance = void* (*)(int);
  return forward<GetInstance>(find_function(common, "UviCmnGetDLLInstance"), static_cast<void*>(nullptr), slot);
}

void Binder::clear() {
  for (size_t i = 0; i < names_.size(); ++i) slots_[i] = nullptr;
}

void Binder::bind(void* common) {
  void* const modules[] = {common, module_in_slot(common, kSlotManager), module_in_slot(common, kSlotDebugger)};
  for (size_t i = 0; i < names_.size(); ++i)
    slots_[i] = find_function(modules[static_cast<size_t>(names_[i].provider)], names_[i].name);
}

}  // namespace addins
