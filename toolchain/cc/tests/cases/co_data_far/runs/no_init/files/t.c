/* ccores -zfe=Finputi t.c t.asm: the labels without the tables */
int __far y = 5;
int __far z;
const int __far cz = 3;
int n = 1;
