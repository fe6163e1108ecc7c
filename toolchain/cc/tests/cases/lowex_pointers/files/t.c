/* Pointer arithmetic scales by element size; *p++ reads first, and *--p returns to that element. */
struct N { int v; struct N *next; int w[3]; };
int *p, *q, k, arr[10];
char *cp;
struct N *n;
long d;
void f(int i)
{
  p = p + i;
  p = &arr[i];
  k = *p++;
  *--p = k;
  d = p - q;
  k = n->next->v;
  k = n->w[i];
  cp = cp + 3;
  k = *(int *)0x100;
  p = 0;
}
