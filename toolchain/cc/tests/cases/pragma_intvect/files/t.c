/* ARGS: -zfe=Finputi t.c */
/* EXIT: 2 */
/* A second request for vector 10 names the same function; its mode may
   not change, and another function may not take the vector. */
#pragma intvect f 10 2
#pragma intvect f 10 3
/* WARNING@-1 1379: #pragma intvect: difference mode number for existed same vector */
#pragma intvect g 10
/* ERROR@-1 4224: #pragma intvect: the same vectornumber is expected */
int x;
/* No function f is defined: the request is dropped at the end. */
/* WARNING@+1 1341: #pragma intvect: interrupt function `f' is not found */
