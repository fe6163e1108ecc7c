// The handlers of the real-time kernel's commands.
#pragma once

#include "debugger/engine/commands/handler.h"

int cmd_show_object(const cmd_args* args);
int cmd_systemcall(const cmd_args* args);
int cmd_set_sbreak(const cmd_args* args);
int cmd_show_sbreak(const cmd_args* args);
int cmd_cancel_sbreak(const cmd_args* args);
int cmd_set_xbreak(const cmd_args* args);
int cmd_show_xbreak(const cmd_args* args);
int cmd_cancel_xbreak(const cmd_args* args);
