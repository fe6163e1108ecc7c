// LOAD, SAVE, LIST, the source search path and the scope.
#pragma once

#include "debugger/engine/commands/handler.h"

int cmd_load(const cmd_args* args);
int cmd_save(const cmd_args* args);
int cmd_list(const cmd_args* args);
int cmd_set_path(const cmd_args* args);
int cmd_show_path(const cmd_args* args);
int cmd_show_scope(const cmd_args* args);

// Forgets where LIST goes on.
void list_reset();
