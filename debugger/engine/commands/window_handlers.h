// The command window's own commands: aliases, debug variables, the log
// file and PRINTF.
#pragma once

#include <string>

struct cmd_args;

int cmd_set_alias(const cmd_args* args);
int cmd_show_alias(const cmd_args* args);
int cmd_cancel_alias(const cmd_args* args);
int cmd_set_variable(const cmd_args* args);
int cmd_show_variable(const cmd_args* args);
int cmd_cancel_variable(const cmd_args* args);
int cmd_set_logging(const cmd_args* args);
int cmd_show_logging(const cmd_args* args);
int cmd_enable_logging(const cmd_args* args);
int cmd_disable_logging(const cmd_args* args);
int cmd_cancel_logging(const cmd_args* args);
int cmd_printf(const cmd_args* args);

// One listing line: the name, " : ", the text.
void print_name_value(const char* name, const char* text);

namespace window_args {

unsigned short qualifier(const cmd_args* args, int slot);
// The text of argument i, or null when it is absent or omitted.
const char* text(const cmd_args* args, unsigned short i);

}  // namespace window_args
