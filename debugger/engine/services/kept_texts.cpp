/*
 * Keeps heap copies of texts in one list, so the pointers handed out stay good until the reset
 * frees them together.
 */
#include "debugger/engine/services/kept_texts.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

std::vector<char*> g_kept;

}  // namespace

const char* txt_list_keep(const char* text) {
  char* copy = strdup(text ? text : "");
  if (!copy) return nullptr;
  try {
    g_kept.push_back(copy);
  } catch (const std::bad_alloc&) {
    // The copy never got into the list, so the reset would not free it.
    std::free(copy);
    return nullptr;
  }
  return copy;
}

size_t txt_list_count() { return g_kept.size(); }

void txt_list_reset(int) {
  for (char* t : g_kept) std::free(t);
  g_kept.clear();
}
