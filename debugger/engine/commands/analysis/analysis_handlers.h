// The handlers of the emulator's analysis commands.
#pragma once

// A forward declaration is enough because the handlers take only a pointer; a source that reads
// the arguments has to include args.h itself.
struct cmd_args;

namespace anlcmd {

int set_event(const cmd_args* args);
// CANCEL, ENABLE and DISABLE EVENT share one path: numbers pick single events, while ALL or no
// number addresses the whole set.
int cancel_event(const cmd_args* args);
int enable_event(const cmd_args* args);
int disable_event(const cmd_args* args);
// Unlike the other event commands, this one does not refuse while the target is running.
int show_event(const cmd_args* args);

int set_sequence(const cmd_args* args);
int show_sequence(const cmd_args* args);
int cancel_sequence(const cmd_args* args);
int enable_sequence(const cmd_args* args);
int disable_sequence(const cmd_args* args);

int set_trigger(const cmd_args* args);
int show_trigger(const cmd_args* args);
int set_delay(const cmd_args* args);
int show_delay(const cmd_args* args);

int set_tracetrigger(const cmd_args* args);
int show_tracetrigger(const cmd_args* args);
int cancel_tracetrigger(const cmd_args* args);

// The three DATATRACEAREA handlers answer a model outside 320, 328 and 336 with the command-name
// error, as if the command did not exist.
int set_datatracearea(const cmd_args* args);
int show_datatracearea(const cmd_args* args);
int cancel_datatracearea(const cmd_args* args);

int set_ramcheck(const cmd_args* args);
int show_ramcheck(const cmd_args* args);
int cancel_ramcheck(const cmd_args* args);
int enable_ramcheck(const cmd_args* args);
int disable_ramcheck(const cmd_args* args);

int set_multitrace(const cmd_args* args);
int enable_multitrace(const cmd_args* args);
int disable_multitrace(const cmd_args* args);
int clear_multitrace(const cmd_args* args);
int show_multitrace(const cmd_args* args);
int search_multitrace(const cmd_args* args);

int set_performance(const cmd_args* args);
int show_performance(const cmd_args* args);
int enable_performance(const cmd_args* args);
int disable_performance(const cmd_args* args);
int cancel_performance(const cmd_args* args);
int clear_performance(const cmd_args* args);

}  // namespace anlcmd
