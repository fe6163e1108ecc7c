/* Puts tests and bodies on separate lines so each has its own position. */
int x;
void g(void)
{
    if (x)
        x = 1;
    else
        x = 2;
    while (x)
        x--;
}
