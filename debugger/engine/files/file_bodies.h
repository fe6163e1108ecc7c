// The bodies of the file commands that the command language and the
// debugger's file menu share: each takes its flags and a file name (the
// kind's extension added when it has none) and answers 0 or the failure,
// its errors pushed.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

struct BinaryLoad {
  deb_addr start{};
  uint32_t offset = 0;
  bool has_length = false;
  uint32_t length = 0;  // bytes; without it the rest of the file
  int width = 1;        // the unit: 1, 2 or 4 bytes
};

int file_load_binary(const char* name, const BinaryLoad& request);
int file_save_binary(const char* name, const deb_addr_range* range);
int file_open_alias(const char* name);
int file_save_alias(const char* name);
// Refills the register cache and refreshes every window after the load.
int file_load_checkpoint(const char* name);
int file_save_checkpoint(const char* name);
// Whether the target keeps checkpoints at all.
bool file_checkpoints_offered();
