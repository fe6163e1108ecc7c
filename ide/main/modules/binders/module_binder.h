// The binders of the main program: the names it calls in one module,
// looked up once by name in table order, with the names the module lacks
// listed. A forwarder calls the function it was bound to, or answers its
// row's fixed value; nothing is reported for a missing name.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hq {

struct BoundName {
  const char* name;
  intptr_t missing;  // the forwarder's answer while the module lacks the name
  intptr_t absent;   // the debugger's: its answer before the binder exists
};

class ModuleBinder {
 public:
  // Finds an export of the binder's module by name; null when it has none.
  using Lookup = std::function<void*(const char*)>;
  // never_missing: a name that is bound when there but never counted as
  // missing.
  ModuleBinder(std::span<const BoundName> names, const Lookup& lookup, std::string_view never_missing = {});
  virtual ~ModuleBinder() = default;
  void* entry(size_t at) const { return at < entries_.size() ? entries_[at] : nullptr; }
  const std::vector<std::string>& missing_names() const { return missing_; }
  bool complete() const { return missing_.empty(); }
  size_t size() const { return entries_.size(); }

 private:
  std::vector<void*> entries_;
  std::vector<std::string> missing_;
};

template <typename R>
R fixed_answer(intptr_t value) {
  if constexpr (std::is_pointer_v<R>)
    return value == 0 ? nullptr : reinterpret_cast<R>(value);
  else
    return static_cast<R>(value);
}

template <typename Sig>
struct Forward;
template <typename R, typename... A>
struct Forward<R(A...)> {
  static R call(const ModuleBinder* binder, size_t at, const BoundName& row, A... a) {
    if (void* f = binder ? binder->entry(at) : nullptr) return reinterpret_cast<R (*)(A...)>(f)(a...);
    if constexpr (!std::is_void_v<R>) return fixed_answer<R>(row.missing);
  }
  static R absent(const BoundName& row) {
    if constexpr (!std::is_void_v<R>) return fixed_answer<R>(row.absent);
  }
};

}  // namespace hq
