/* chips: KQ51254 */
/* Far data in the small model: initialised far objects copied through
   the DTRANS table, uninitialised ones cleared through DCLEAR. (Chip
   series 0 loads the far bank with an immediate move the simulator does
   not know, so this runs on series 2 only.) */
__far int far_int = 4321;
__far char far_text[] = "far!";
__far long far_long = 0x12345678L;
__far int far_zero[6];
__far char far_zero_text[3];
int near_after = 5;

int main(void) {
  int i;
  if (far_int != 4321 || far_long != 0x12345678L) return 1;
  if (far_text[0] != 'f' || far_text[3] != '!' || far_text[4] != 0) return 2;
  for (i = 0; i < 6; i++)
    if (far_zero[i] != 0) return 3;
  if (far_zero_text[0] != 0 || far_zero_text[2] != 0) return 4;
  if (near_after != 5) return 5;
  far_int++;
  far_zero[5] = 9;
  if (far_int != 4322 || far_zero[5] != 9 || far_zero[4] != 0) return 6;
  return 0;
}
