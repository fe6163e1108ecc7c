#include "platform/memory_reserve.h"

#include <cstdlib>
#include <new>

namespace plat {

namespace {

void* g_reserve = nullptr;

void give_back_reserve() {
  // The handler acts once: from now on memory running out throws as it
  // would without one.
  std::set_new_handler(nullptr);
  std::free(g_reserve);
  g_reserve = nullptr;
  throw std::bad_alloc();
}

}  // namespace

bool reserve_memory(size_t bytes) {
  if (g_reserve != nullptr) return true;
  g_reserve = std::malloc(bytes);
  if (g_reserve == nullptr) return false;
  // Touched, so the pages are the process's and not a promise.
  static_cast<volatile char*>(g_reserve)[0] = 0;
  std::set_new_handler(give_back_reserve);
  return true;
}

}  // namespace plat
