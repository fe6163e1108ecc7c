/* The C example for the KQ51242: a table of samples in RAM (initialised
   data, whose first values the start-up code copies from their image in
   ROM) weighed with a table of weights in ROM (far constants); the sum
   and the average stay in RAM for a test to read, and the average goes
   out through port 0. */
#include "filter.h"

#define SAMPLES 8

/* Port 0's data register, at 0x0000 of the I/O area. */
#pragma section IO, locate=0x000000
__io volatile unsigned char port0;

static int samples[SAMPLES] = {12, -3, 40, 7, -15, 22, 9, 1};
static const int __far weights[SAMPLES] = {1, 3, 5, 7, 7, 5, 3, 1};

int sum;
int average;

int main(void) {
  sum = weighted_sum(samples, weights, SAMPLES);
  average = sum / weight_total(weights, SAMPLES);
  port0 = (unsigned char)average;
  return 0;
}
