/* Declares one variable, named apart from the one in `sys/h.h`. */
int from_inc;
