// A module that holds the transport, as a target module does: it tells
// where the transport looks for the dialogs' views.
#include <cstring>
#include <string>

#include "targets/transport/pseudo_answers.h"

extern "C" __attribute__((visibility("default"))) void views_path_probe(char* out, size_t size) {
  const std::string path = trans::pseudo_views_path();
  if (size == 0) return;
  std::strncpy(out, path.c_str(), size - 1);
  out[size - 1] = '\0';
}
