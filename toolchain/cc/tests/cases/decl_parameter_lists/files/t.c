void f1(void, int); /* ERROR 4107: invalid parameter declaration after void type in parameter list */
void f2(int, void); /* ERROR 4106: invalid void type parameter declaration in parameter list */
void f3(void, ...); /* ERROR 4178: invalid void type parameter before ellipsis in parameter list */
void f4(int a, int a); /* ERROR 4082: redeclaration of `a' in parameter list */
void f5(static int s, register int r, extern int e); /* ERROR 4183: invalid storage class specifier `static' specified for `s' at parameter scope */ /* ERROR 4183: invalid storage class specifier `extern' specified for `e' at parameter scope */
void f6(const void); /* WARNING 1286: useless type qualifier of `const void' */
void f7(void v); /* WARNING 1062: void type parameter name `v' is ignored */
void f8(const void w); /* WARNING 1062: void type parameter name `w' is ignored */ /* WARNING 1113: type qualifiers of parameter void type is ignored */
void f9(int __far x, int a[], int g(void)); /* WARNING 1371: __far or __near cannot specify to local variable */
int (*f10)(a, b); /* WARNING 1065: inefficient identifier without declaration specifier in function parameter */
int f11()[3]; /* ERROR 4098: function cannot return array */
int f12[3](); /* ERROR 4096: array type of functions */
void f13[2]; /* ERROR 4097: array type of voids */
int f14()(); /* ERROR 4099: function cannot return function */
int f15(int p(int q, int q), char c[][4]); /* ERROR 4082: redeclaration of `q' in parameter list */
void f16(void);
int f17(char, ...);
void f18(int a b), v19; /* ERROR 4062: syntax error near `b' */ /* ERROR 4127: variable declaration: void type specified: `v19' */
