/* Hides and declares struct tags in blocks, casts and sizeof. */
struct O { int o; };
struct F;
int v;
int hides(struct O *q) { struct O; struct O *p = 0; v = q->o + (p != 0); return p->o; }
/* The inner tag ends with its block, so sizeof sees the outer struct O. */
int outer_again(void) { { struct O; } return sizeof(struct O); }
void casts(void)
{
    v = (int)(struct C { int c; } *)0;
    v = sizeof(struct D { int d; });
    v = (int)(struct O *)0;
    v = (int)(struct F *)0;
    v = (int)(enum { EA } )0;
}
