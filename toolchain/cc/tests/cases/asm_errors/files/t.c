/* Declares names of several sorts and uses them as asm operands in braces and brackets, some
   unclosed or mismatched, inside a function and at file level, plus one wide text. */
int x, y, z;
int buf[4];
typedef int T;
enum { E1 };
struct S { int a; } s;
void v;
void f(void);
void g(void)
{
    asm("LD A,{x}\n\tADD A,{y}");
    asm("ST [x]\n\tST [y]");
    asm("LEA {&buf}\n\tLD A,{x}");
    asm("{x}{x}{x}{x}{x}{x}{x}{x}{x}{x}{x}{x}{x}{x}{x}{x}{x}");
    asm("ST [buf]");
    asm("LD A,{T}");
    asm("LD A,{E1}");
    asm("ST [E1]");
    asm("LD A,{s}");
    asm("CALL {f}");
    asm("LD A,{v}");
    asm("LEA {& 1}");
    asm("LEA {&");
    asm("LD A,{x");
    asm("LD A,{x  ");
    asm("LD A,{x]");
    asm("ST [x}");
    asm("LD A,{undeclared}");
    asm(L"NOP");
}
asm("NOP {x} [z]");
asm("ST [T]");
