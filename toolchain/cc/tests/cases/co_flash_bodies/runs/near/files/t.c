/* Under FLASH: the bodies of DIVW and MODW, once each, with labels of
   their own ranges after the function's, in CODE for a near function of
   the small model; FADD is still declared. */
int i, j;
float f, g;
void k(void) { i = i / j; j = i % j; i = i / 3; if (i) j = 1; f = f + g; }
