/* Declares one variable, brought in by the quoted include of `t.c`. */
int local;
