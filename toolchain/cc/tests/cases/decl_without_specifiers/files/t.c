/* Declarators without a type, which old C reads as int. */
x;
y, *z;
long x;
int *z;
