/* limit: 20000 */
/* A program that never ends stops at the instruction limit. */
volatile int spins;

int main(void) {
  for (;;) spins++;
}
