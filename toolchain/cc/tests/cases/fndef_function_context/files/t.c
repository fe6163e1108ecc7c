/* An old-style head beside two prototypes that end in an ellipsis. */
void f(a, b) char a; long b; { while (b) ; }
void g(int x, ...) { }
void h(int __builtin_va_alist, ...) { }
