/* Assigns the integer constant 1 to an int pointer. */
int *p; void f(void){ p = 1; }
