/* The dialogs' program: a long at the start of its data, an int, a
   structure and an array the bookmark, property and watch dialogs name. */
long wide;
int narrow;
struct pair {
  int a;
  int b;
} both;
int counts[4];

int main(void) {
  wide = 1;
  narrow = 2;
  both.a = 3;
  counts[1] = 4;
  return 0;
}
