# 1 "t.c"


int before;
#pragma asm
  mov a, "x"   ; a \ backslash
  nop /* not a comment */
#pragma endasm
int after =  8 ;
#pragma pack(1)
