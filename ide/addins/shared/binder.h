// The add-in modules reach the other modules only by name: every service
// a module calls has one slot, filled from the named module's export table
// when the module binds (or looked up again at each call where the other
// side may come and go), and called through a forwarder that answers a
// fixed value while the slot is empty, so a missing module or an older one
// without the name costs a default and never a crash.
#pragma once

#include <cstddef>
#include <span>

namespace addins {

// Which module a service is found in.
enum class Provider : unsigned char { kCommon, kManager, kDebugger };

struct ServiceName {
  const char* name;
  Provider provider;
};

// A function of a loaded module by name; null for a null handle or a name
// the module lacks.
void* find_function(void* module, const char* name);

// The common module's slot service gives the manager's (slot 1) and the
// debugger's (slot 6) handles.
inline constexpr int kSlotManager = 1, kSlotOsManager = 2, kSlotDebugger = 6;
void* module_in_slot(void* common, int slot);

// One slot per name, in the order of the names.
class Binder {
 public:
  explicit Binder(std::span<const ServiceName> names, void** slots) : names_(names), slots_(slots) { clear(); }
  // Fills every slot from the module each name belongs to (a null handle
  // leaves its slots empty).
  void bind(void* common);
  void clear();
  void* slot(size_t index) const { return index < names_.size() ? slots_[index] : nullptr; }
  // For tests: a slot set by hand.
  void set(size_t index, void* fn) {
    if (index < names_.size()) slots_[index] = fn;
  }
  std::span<const ServiceName> names() const { return names_; }

 private:
  std::span<const ServiceName> names_;
  void** slots_;
};

// Calls the slot's function as Fn, or answers fallback when it is empty.
template <typename Fn, typename R, typename... A>
R forward(void* slot, R fallback, A... args) {
  if (slot == nullptr) return fallback;
  return reinterpret_cast<Fn>(slot)(args...);
}
template <typename Fn, typename... A>
void forward_void(void* slot, A... args) {
  if (slot != nullptr) reinterpret_cast<Fn>(slot)(args...);
}

}  // namespace addins
