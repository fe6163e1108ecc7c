/* Switches over dense, sparse and wide label sets, which suit different dispatch methods. */
int x;
void from_zero(int v) {
  switch (v) {
  case 0: case 1: case 2: case 3: case 4: case 5: x = v; break;
  }
}
void from_ten(int v) {
  switch (v) {
  /* The labels run from 10 to 25 without gaps, so v - 10 could index a table. */
  case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17:
  case 18: case 19: case 20: case 21: case 22: case 23: case 24: case 25: x = v; break;
  default: x = 0;
  }
}
void sparse(int v) {
  switch (v) {
  /* Six values spread over 1 to 300 would leave a table mostly empty. */
  case 300: case 1: case 200: case 2: case 100: case 3: x = v; break;
  }
}
void five(int v) {
  switch (v) {
  case 9: case 1: case 7: case 3: case 5: x = v; break;
  default: x = 0;
  }
}
void whole_range(unsigned v) {
  switch (v) {
  case 0: case 1: case 2: case 0xFFFF: case 5: case 6: x = 1; break;
  }
}
