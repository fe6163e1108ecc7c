// The environment settings' handlers.
#pragma once

struct cmd_args;

int cmd_set_radix(const cmd_args* args);
int cmd_show_radix(const cmd_args* args);
int cmd_set_source(const cmd_args* args);
int cmd_show_source(const cmd_args* args);
int cmd_set_timerscale(const cmd_args* args);
int cmd_show_timerscale(const cmd_args* args);
int cmd_enable_watchdog(const cmd_args* args);
int cmd_disable_watchdog(const cmd_args* args);
int cmd_show_watchdog(const cmd_args* args);
int cmd_enable_verifymode(const cmd_args* args);
int cmd_disable_verifymode(const cmd_args* args);
int cmd_show_verifymode(const cmd_args* args);
int cmd_set_peripheralmode(const cmd_args* args);
int cmd_show_peripheralmode(const cmd_args* args);
int cmd_set_output(const cmd_args* args);
int cmd_show_output(const cmd_args* args);
int cmd_show_system(const cmd_args* args);

int cmd_set_mode(const cmd_args* args);
int cmd_show_mode(const cmd_args* args);
int cmd_set_frequency(const cmd_args* args);
int cmd_show_frequency(const cmd_args* args);
int cmd_set_runmode(const cmd_args* args);
int cmd_show_runmode(const cmd_args* args);
int cmd_set_debug(const cmd_args* args);
int cmd_show_debug(const cmd_args* args);
