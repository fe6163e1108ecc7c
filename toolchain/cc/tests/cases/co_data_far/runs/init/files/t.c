/* ccores -zfe=Finputi -zbe=513init t.c t.asm: the far areas get their
   start and end labels, the start-up tables their DTRANS and DCLEAR
   entries */
int __far y = 5;
int __far z;
const int __far cz = 3;
int n = 1;
