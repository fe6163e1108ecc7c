/* Runs three switches on long values and returns 0 when every result matches its table. Each input
   goes through pick, pu or tree, where a value with no case gives 9. A pick mismatch sets the bit
   of its index, while pu and tree share one bit each, 0x200 and 0x400. */
int pick(long x) {
  switch (x) {
  case 10: return 1; case 11: return 2; case 12: return 3; case 13: return 4;
  case 14: return 5; case 15: return 6; case 16: return 7;
  }
  return 9;
}
int pu(unsigned long x) {
  switch (x) {
  case 0: return 1; case 1: return 2; case 2: return 3; case 3: return 4; case 4: return 5; case 5: return 6;
  }
  return 9;
}
int tree(long x) {
  switch (x) {
  case -100000: return 1; case 2: return 2; case 3: return 3; case 70000: return 4; case 5: return 5; case 6: return 6; case 100: return 7;
  }
  return 9;
}
long v[] = {10, 16, 13, 9, 17, 0x1000AL, 0x1000DL, -65526L, 0x7FFF000CL};
unsigned long uv[] = {0, 5, 6, 0x10000UL, 0x10003UL, 0xFFFFFFFFUL};
/* 4464 is 70000 - 65536 and 0x10002 has 2 in its low half, so both reach 9 only if all 32 bits are
   compared. */
long tv[] = {-100000L, 2, 3, 70000L, 5, 6, 100, 4, 4464L, 0x10002L, -99999L};
int main(void) {
  int i, bad = 0;
  static const int want[] = {1, 7, 4, 9, 9, 9, 9, 9, 9};
  static const int uwant[] = {1, 6, 9, 9, 9, 9};
  static const int twant[] = {1, 2, 3, 4, 5, 6, 7, 9, 9, 9, 9};
  for (i = 0; i < 9; ++i) if (pick(v[i]) != want[i]) bad |= 1 << i;
  for (i = 0; i < 6; ++i) if (pu(uv[i]) != uwant[i]) bad |= 0x200;
  for (i = 0; i < 11; ++i) if (tree(tv[i]) != twant[i]) bad |= 0x400;
  return bad;
}
