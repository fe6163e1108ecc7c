/* ARGS(plain): -zfe=Finputi -zbe=be1=1 t.c t.asm */
/* EXIT(plain): 0 */
/* Structure copies: an inline copy of the size, word aligned when both
   objects are. A structure argument is copied into a temporary object
   whose address is passed; the copy's words are pushed. */
struct B { char c; };
struct W { int a; };
struct L { int a; int b; };
struct S { char s[3]; };
struct B b1, b2;
struct W w1, w2;
struct L l1, l2;
struct S s1, s2;
extern void take(struct W);
void copies(struct L *p)
{
  b1 = b2;
  w1 = w2;
  l1 = l2;
  s1 = s2;
  *p = l1;
  take(w1);
}
