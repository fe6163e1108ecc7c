// The handlers of the sampling clock, the timer and the call stack.
#pragma once

#include "debugger/engine/commands/handler.h"

int cmd_set_sampling(const cmd_args* args);
int cmd_show_sampling(const cmd_args* args);
int cmd_clear_timer(const cmd_args* args);
int cmd_show_timer(const cmd_args* args);
int cmd_show_calls(const cmd_args* args);
int cmd_up(const cmd_args* args);
int cmd_down(const cmd_args* args);
