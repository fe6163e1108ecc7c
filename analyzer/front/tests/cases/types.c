/* Named and unnamed structs, a union, an array, pointers to pointers and a function pointer
   parameter. */
struct point { int x, y; };
void take(char **a, char **b, int (*f)(int, ...), struct point *p);
struct { int a; char b; } anon;
union u { char c; int i; };
typedef struct point point_t;
void use(void)
{
  char **pp = 0;
  int ten[10];
  struct point pt;
  union u uu;
  take(pp, pp, 0, &pt);
  (void)ten; (void)uu; (void)anon;
}
