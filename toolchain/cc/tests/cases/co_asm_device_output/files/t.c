/* A single tentative int definition forms the unit, without any function. */
int x;
