/* Typedefs built on typedefs, ending in an array of const pointers. */
typedef int I;
typedef I *IP;
typedef const IP A[3];
typedef int (*F)(I, IP);
A a;
