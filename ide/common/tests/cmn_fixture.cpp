#include "ide/common/tests/cmn_fixture.h"

#include <dlfcn.h>

#include <stdexcept>

#include "ide/common/binders/binders.h"

namespace cmn_test {

StandInManager::StandInManager() {
  module_ = dlopen(M513_STAND_IN_MANAGER, RTLD_NOW | RTLD_LOCAL);
  if (!module_) throw std::runtime_error(dlerror());
  cmn::make_binders(module_, nullptr, nullptr);
}

StandInManager::~StandInManager() {
  cmn::delete_binders();
  dlclose(module_);
}

std::string StandInManager::external_opened() const {
  auto f = reinterpret_cast<const char* (*)()>(dlsym(module_, "StandInExternalOpened"));
  // A module without this function reads as nothing opened.
  return f ? f() : std::string();
}

}  // namespace cmn_test
