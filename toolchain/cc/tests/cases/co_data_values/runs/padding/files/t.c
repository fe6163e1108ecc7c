/* ccores -zfe=Finputi -Ka2 t.c t.asm: a 3-byte structure aligned to 2
   takes one zero byte of padding; a char to 2 bytes */
struct three { char a, b, c; } t3 = { 1, 2, 3 };
char c = 'c';
