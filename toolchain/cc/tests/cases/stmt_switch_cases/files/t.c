/* Switch operands of several types with varied label constants. */
void f(int i, char c, double d, int *p)
{
    switch (i) {
    case 1:
    case 1:
        ;
    /* Label expressions fold first, so this is 3. */
    case 2 + 1:
    case 3:
        break;
    case i:
        ;
    case 1.5:
        ;
    }
    switch (c) {
    case 300:
        ;
    case -1:
        ;
    }
    switch (d) {
    case 1:
        ;
    }
    switch (p) {
    default:
        ;
    }
    switch (i) {
    case 1:
        ;
    }
}
