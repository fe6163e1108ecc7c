/* ARGS: -he t.c t.i */
/* EXIT: 1 */
int before;
#pragma asm
  mov a, "x"   ; a \ backslash
  nop /* not a comment */
#pragma endasm
int after = __LINE__;
#pragma pack(1)
