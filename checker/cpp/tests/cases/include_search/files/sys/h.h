/* Declares one variable, seen in the output if `sys` supplies `h.h`. */
int from_sys;
