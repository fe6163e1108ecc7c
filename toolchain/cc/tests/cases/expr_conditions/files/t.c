/* Logical, conditional and controlling expressions over constants, assignments and pointers. */
int x;
int y;
int *p;
long *lp;
char c;
void v(void);
void f(void)
{
    y = (x = 1) && y;
    y = x || 1;
    y = 0 || x;
    /* The comma yields 0, so y is not read and the result is 0. */
    y = (x, 0) && y;
    y = "a" && x;
    p = x ? 0 : p;
    p = x ? 1 : p;
    p = x ? p : lp;
    p = x ? p : (int *)0;
    y = x ? v() : 1;
    y = 1 ? x : y;
    y = !(x < y);
    y = !!x;
    if (x = y) y = 1;
    switch (x = y) { default: ; }
    while (x = 2) ;
    if (2) ;
}
