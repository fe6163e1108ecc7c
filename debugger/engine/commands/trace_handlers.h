// The trace commands: the switches, the status, the listing and the
// search of the single trace.
#pragma once

struct cmd_args;

int cmd_set_trace(const cmd_args* args);
int cmd_enable_trace(const cmd_args* args);
int cmd_disable_trace(const cmd_args* args);
int cmd_clear_trace(const cmd_args* args);
int cmd_cancel_trace(const cmd_args* args);
int cmd_show_trace(const cmd_args* args);
int cmd_search_trace(const cmd_args* args);

// SHOW TRACE /STATUS and /TIME, reached from cmd_show_trace.
int show_trace_status();
int show_trace_time(const cmd_args* args);
// The listing forms of SHOW TRACE.
int show_trace_listing(const cmd_args* args);
