/* Declares one global integer, a minimal C text to load. */
int x;
