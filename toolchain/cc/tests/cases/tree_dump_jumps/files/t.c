/* Loop and switch jumps: a conditional loop with continue and break. */
int x;
void f(void)
{
    while (x) { if (x == 2) continue; if (x == 3) break; x--; }
    switch (x) { case 1: break; }
}
