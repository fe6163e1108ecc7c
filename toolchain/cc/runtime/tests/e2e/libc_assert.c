/* chips: KQ51254 KQ51548 */
/* A true assertion does nothing, one under NDEBUG is not evaluated, and
   a false one prints its text, file and line and aborts (status 134). */
#include <stdio.h>
#define NDEBUG
#include <assert.h>

static int calls;

static int counted(int v) {
  ++calls;
  return v;
}

static void unchecked(void) { assert(counted(0)); }

#undef NDEBUG
#include <assert.h>

int main(void) {
  int x = 2;
  unchecked();
  assert(counted(x == 2));
  printf("calls %d\n", calls);
#line 40 "check.c"
  assert(x + 1 == 2);
  printf("not reached\n");
  return 0;
}
