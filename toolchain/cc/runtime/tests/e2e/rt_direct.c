/* Direct-page data: initialised objects copied from DIRCONST to DIRINIT,
   the others cleared, all reached through the page DPR names. */
__direct int dir_int = 9;
__direct char dir_char = 'd';
__direct long dir_long = 70000L;
__direct unsigned char dir_flags;
__direct int dir_zero[3];
__direct char dir_text[4] = "dp";

int main(void) {
  int i;
  if (dir_int != 9 || dir_char != 'd' || dir_long != 70000L) return 1;
  if (dir_text[0] != 'd' || dir_text[1] != 'p' || dir_text[2] != 0) return 2;
  for (i = 0; i < 3; i++)
    if (dir_zero[i] != 0) return 3;
  if (dir_flags != 0) return 4;
  dir_int += 5;
  dir_char++;
  dir_long -= 1;
  dir_flags |= 0x04;
  dir_zero[2] = dir_int * 2;
  if (dir_int != 14 || dir_char != 'e' || dir_long != 69999L) return 5;
  if (!(dir_flags & 0x04) || dir_flags != 4) return 6;
  if (dir_zero[2] != 28 || dir_zero[1] != 0) return 7;
  dir_flags &= ~0x04;
  if (dir_flags) return 8;
  return 0;
}
