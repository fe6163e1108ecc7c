// The handlers of the memory map, the port and interrupt simulations and
// the vectors.
#pragma once

struct cmd_args;

int cmd_set_map(const cmd_args* args);
int cmd_show_map(const cmd_args* args);
int cmd_cancel_map(const cmd_args* args);
int cmd_set_guardmap(const cmd_args* args);
int cmd_show_guardmap(const cmd_args* args);
int cmd_cancel_guardmap(const cmd_args* args);

int cmd_set_outport(const cmd_args* args);
int cmd_set_inport(const cmd_args* args);
int cmd_show_outport(const cmd_args* args);
int cmd_show_inport(const cmd_args* args);
int cmd_cancel_outport(const cmd_args* args);
int cmd_cancel_inport(const cmd_args* args);
int cmd_set_interrupt(const cmd_args* args);
int cmd_show_interrupt(const cmd_args* args);
int cmd_cancel_interrupt(const cmd_args* args);

int cmd_set_vector(const cmd_args* args);
int cmd_show_vector(const cmd_args* args);
// SHOW VECTOR without an argument starts at vector 0 again.
void vector_listing_reset();
