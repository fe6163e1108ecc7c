# 1 "t.c"


int before;
#pragma asm
asm("  mov a, \"x\"   ; a \\ backslash");
asm("  nop /* not a comment */");
#pragma endasm
int after =  8 ;
#pragma pack(1)
