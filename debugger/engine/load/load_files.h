// LOAD and SAVE by file kind: absolute modules, S-format and Intel HEX
// downloads, raw binary images, the alias and macro list, simulator
// checkpoints and register files. Each opens its name with the kind's
// extension added when it has none. 0 on success; a failure pushes its
// number and answers -1 (or the number where said).
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

int load_abs(const char* path, int mode);
int load_srec(const char* path);
int load_ihx(const char* path);
int load_ehx(const char* path);
int load_hex(const char* path);

// length in bytes, width 1, 2, 4 or 8.
int load_binary(const char* path, const deb_addr* start, uint32_t file_offset, uint32_t length, int width);
int save_binary(const char* path, const deb_addr_range* range);

int load_alias_list(const char* path);
int save_alias_list(const char* path);

int load_checkpoint(const char* path);
int save_checkpoint(const char* path);

int load_registers(const char* path);
int save_registers(const char* path);
