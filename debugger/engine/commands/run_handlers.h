// The run family's handlers, and what several of them read from the
// argument record.
#pragma once

#include <cstdint>

#include "debugger/engine/command/args.h"

int cmd_go(const cmd_args* args);
int cmd_step(const cmd_args* args);
int cmd_set_step(const cmd_args* args);
int cmd_show_step(const cmd_args* args);
int cmd_set_go(const cmd_args* args);
int cmd_show_go(const cmd_args* args);
int cmd_call(const cmd_args* args);
int cmd_clear_call(const cmd_args* args);
int cmd_show_status(const cmd_args* args);
int cmd_set_watch(const cmd_args* args);
int cmd_cancel_watch(const cmd_args* args);
int cmd_synchronous(const cmd_args* args);

namespace run_args {

// The qualifier in a slot, 0 when none was given.
uint16_t qualifier(const cmd_args* args, int slot);
// The argument at i when it was given (not an empty field).
const cmd_arg* present(const cmd_args* args, uint16_t i);
// A number argument's value; false when it does not fit 32 bits.
bool number(const cmd_arg* a, int64_t& out);

}  // namespace run_args
