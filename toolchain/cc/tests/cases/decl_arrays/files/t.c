/* Array bounds left open, set to zero and set to 40000. */
int x[];
char z[0];
char big[40000];
