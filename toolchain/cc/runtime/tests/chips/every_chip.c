/* One program for every chip of the CPU-information file in every memory
   model: the start-up code's copies and clears, the library's integer,
   floating-point and formatting routines, far data, an I/O register,
   calls through pointers, the heap and a long jump, whichever simulator
   runs the chip's core. */
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int table[] = {3, 1, 4, 1, 5, 9, 2, 6};
static const char *const names[] = {"zero", "one", "two"};
static long wide = 100000L;
static int cleared[16];
__far int far_value = 5;
static double scale = 0.5;
static jmp_buf back;
/* A byte of the I/O area (RAM in ccrun's layout), reached far in the
   models C and L. */
#pragma section IO, locate=0x000040
__io volatile unsigned char port;

static int square(int x) { return x * x; }
static int twice(int x) { return x + x; }
static int (*const steps[])(int) = {square, twice};

static void leave(int code) { longjmp(back, code); }

int main(void) {
  int i, sum = 0;
  long product = 1;
  char *copy;
  for (i = 0; i < 8; i++) sum += steps[i & 1](table[i]);
  for (i = 0; i < 16; i++) sum += cleared[i];
  for (i = 1; i <= 9; i++) product *= i;
  printf("sum %d, 9! = %ld, %ld / 7 = %ld rest %ld\n", sum, product, wide, wide / 7, wide % 7);
  port = (unsigned char)(sum + 2);
  printf("far %d, %s %s, %.3f, port %u\n", far_value, names[1], names[2], scale * 7.25, (unsigned)port);
  copy = malloc(16);
  if (!copy) return 1;
  strcpy(copy, "heap");
  printf("%s %u\n", copy, (unsigned)strlen(copy));
  free(copy);
  i = setjmp(back);
  if (i == 0) leave(7);
  printf("back with %d\n", i);
  return 0;
}
