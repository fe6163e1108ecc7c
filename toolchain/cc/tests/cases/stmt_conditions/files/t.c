/* Puts values of many types into conditions and case labels. */
void v(void);
struct s { int a; } st;
enum e { A, B } en;
int f(int i)
{
    switch (v()) { case 1: ; }
    if (v()) ;
    while (st) ;
    do ; while (v());
    for (; st; ) ;
    /* A and B are 0 and 1, so label 1 equals B. */
    switch (en) { case A: case B: case 1: ; }
    switch (i) { case "x": ; case sizeof(int): ; case 2: ; }
    switch (i) { default: ; case 70000: ; }
    return st;
}
