/* The ZIPC link's session program: a count the tool reads and writes, a
   loop to stop in. */
int counter;
int limit = 3;

void settle(void);

int main(void) {
  int i;
  for (i = 0; i < limit; i++) {
    counter = counter + i;
    settle();
  }
  return counter;
}
