#include "ide/main/modules/binders/module_binder.h"

namespace hq {

ModuleBinder::ModuleBinder(std::span<const BoundName> names, const Lookup& lookup, std::string_view never_missing)
    : entries_(names.size()) {
  for (size_t i = 0; i < names.size(); ++i) {
    entries_[i] = lookup ? lookup(names[i].name) : nullptr;
    if (!entries_[i] && names[i].name != never_missing) missing_.emplace_back(names[i].name);
  }
}

}  // namespace hq
