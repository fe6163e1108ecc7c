char f1(); /* WARNING 1196: function return type `char' is not promoted for function type declaration without prototype */
float f2(); /* WARNING 1196: function return type `float' is not promoted for function type declaration without prototype */
int f3();
char f4(int);
const void f5(void); /* WARNING 1104: useless type qualifiers for function return type: `const void' */
const int f6(void);
typedef int F(void);
const F f7;
int __io f8(void); /* WARNING 1254: __io operate on function declarator */
int __direct f9(void); /* WARNING 1367: __direct operate on function declarator */
int __io v1;
void __nosavereg f10(void);
int __nosavereg v2; /* WARNING 1384: __nosavereg not operate on function declarator */
int (* __interrupt fp)(void); /* WARNING 1251: __interrupt or __subinterrupt do not operate on function declarator */
int (*__near fn)(void);
