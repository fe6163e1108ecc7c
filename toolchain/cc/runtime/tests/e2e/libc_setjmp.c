/* chips: KQ51254 KQ51548 */
/* setjmp answers 0, then the value longjmp gives (1 for 0), from calls
   nested several deep and from a recursion; locals that live in memory
   keep their values; a buffer can be used again; nothing is written
   outside the buffer. */
#include <setjmp.h>
#include <stdio.h>

static jmp_buf env, env2;
static int depth;

/* setjmp writes no byte outside its buffer. */
static struct {
  int before;
  jmp_buf env;
  int after;
} guarded = {0x1234, {0}, 0x5678};

static void leaf(int v) {
  ++depth;
  longjmp(env, v);
}

static void middle(int v) {
  int pad[10];
  pad[0] = v;
  leaf(pad[0]);
  depth = -100;
}

static void recurse(int n) {
  volatile long weight = n * 1000L;
  if (n == 0) longjmp(env2, 77);
  recurse(n - 1);
  depth += (int)weight;
}

static int run(int v) {
  volatile int local = 5;
  int r = setjmp(env);
  if (r == 0) {
    local = 6;
    middle(v);
    return -1;
  }
  return r * 10 + local;
}

int main(void) {
  int r;
  long big = 123456789L;
  printf("%d %d %d\n", run(3), run(0), run(-2));
  r = setjmp(env2);
  if (r == 0) {
    recurse(8);
    printf("not reached\n");
  } else {
    printf("%d %d %ld\n", r, depth, big);
  }
  r = setjmp(guarded.env);
  if (r == 0) longjmp(guarded.env, 9);
  printf("%d %x %x\n", r, guarded.before, guarded.after);
  return 0;
}
