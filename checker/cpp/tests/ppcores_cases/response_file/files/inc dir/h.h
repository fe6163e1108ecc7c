/* Declares one variable, from a folder whose name holds a blank. */
int from_inc_dir;
