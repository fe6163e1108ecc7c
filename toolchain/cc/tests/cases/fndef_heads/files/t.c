/* Sets function heads of many shapes beside declarations that parsing must still reach after a
   body. */
int twice(void) { }
int twice(void) { } int resumed_after_this;
int obj;
long obj(void) { } int resumed_after_this_too;
/* F names a function type itself, not a pointer to one. */
typedef int F(void);
F tf { } int and_this;
auto int a1(void) { }
typedef int t1(void) { }
int unnamed(int, char c) { }
int named_void(void v) { }
implicit_return(void) { }
int x { } int and_this_one;
int after(void) { }
void __DI(void) { }
struct incomplete;
struct incomplete returns_incomplete(void) { } int resumed_here;
void vf(void){}
void vf(void){} int and_here;
int f(int) { }
int last(void) { }
