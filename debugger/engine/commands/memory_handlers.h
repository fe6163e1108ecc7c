// The memory and register commands, and the positions SHOW MEMORY, SET
// MEMORY and DUMP go on from.
#pragma once

#include <cstdint>

#include "debugger/engine/records.h"

struct cmd_args;
struct cmd_arg;

// Where SHOW MEMORY and SET MEMORY stopped.
struct MemoryCursor {
  deb_addr address{};
  int type = 4;
  int unit_size = 1;
  bool valid = false;
};
MemoryCursor& memory_cursor();

// Where a DUMP without arguments goes on.
enum DumpUnit : int { kDumpByte = 0, kDumpWord = 1, kDumpLong = 2, kDumpBit = 7 };
struct DumpCursor {
  uint32_t start = 0;
  uint32_t end = 0;
  int unit = kDumpByte;
};
DumpCursor& dump_cursor();

// The cursor's address past its last unit, for a command asking for the
// type (0: none).
deb_addr memory_cursor_next(int asked_type);
// The first argument's address range: 0, or the result of pushing 13.
int memory_range_arg(const cmd_arg* item, deb_addr_range* range);

int cmd_show_memory(const cmd_args* args);
int cmd_set_memory(const cmd_args* args);
int cmd_dump(const cmd_args* args);
int cmd_search_memory(const cmd_args* args);
int cmd_compare(const cmd_args* args);
int cmd_fill(const cmd_args* args);
int cmd_move(const cmd_args* args);
int cmd_copy(const cmd_args* args);
int cmd_verify(const cmd_args* args);
int cmd_show_register(const cmd_args* args);
int cmd_set_register(const cmd_args* args);
