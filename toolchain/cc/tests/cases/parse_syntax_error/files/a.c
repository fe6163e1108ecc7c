/* One function whose body is a single return of 1. */
int f(void) { return 1 }
