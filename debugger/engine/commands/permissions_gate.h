// The road of a command line up to its handler: the command's code, its
// permission, its arguments and the unit qualifiers translated, in the
// interpreter's order, so that a refused command reports nothing of its
// arguments.
#pragma once

struct cmd_args;

// The command code with *args filled, ready for the handler (the caller
// frees the record); 0 for a line that is no command; -1 when the lookup,
// the permission or the parse refused it, its errors on the error stack
// and nothing to free. The line is cut in place by the parse.
int cmd_line_prepare(char* line, int running, int rtos, cmd_args* args);
