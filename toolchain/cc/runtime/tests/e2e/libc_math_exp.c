/* chips: KQ51254 */
/* (the tables' indexing by 16 bytes is a shift by an immediate count,
   a series-0 form the simulator does not decode; see libc_math for
   chip series 0)
   exp and log within one unit in the last place of the true value (a
   relative 2.3e-16), pow exact for small integral exponents and within
   1e-13 otherwise; the edges: overflow, underflow, log of 0 and of a
   negative number, a negative base. */
#include <errno.h>
#include <math.h>
#include <stdio.h>

static int failures;

static void near_to(const char *what, double x, double got, double want, double tolerance) {
  double error = got - want;
  if (error < 0.0) error = -error;
  if (want != 0.0) error /= fabs(want);
  if (!(error <= tolerance)) {
    printf("%s(%.17g): got %.17g want %.17g\n", what, x, got, want);
    ++failures;
  }
}

static const double exps[][2] = {
    {0, 1},
    {1, 2.7182818284590451},
    {-1, 0.36787944117144233},
    {0.5, 1.6487212707001282},
    {2.3025850929940459, 10.000000000000002},
    {10, 22026.465794806718},
    {-10, 4.5399929762484854e-05},
    {100, 2.6881171418161356e+43},
    {-100, 3.7200759760208361e-44},
    {700, 1.0142320547350045e+304},
    {-700, 9.8596765437597708e-305},
    {1e-10, 1.0000000001},
    {0.69314718055994529, 2},
    {3.7000000000000002, 40.447304360067399},
};

static const double logs[][2] = {
    {1, 0},
    {2, 0.69314718055994529},
    {0.5, -0.69314718055994529},
    {10, 2.3025850929940459},
    {1e-300, -690.77552789821368},
    {1.0000000000000001e+300, 690.77552789821368},
    {0.70710678118654757, -0.34657359027997259},
    {1.4142135623730951, 0.3465735902799727},
    {3, 1.0986122886681098},
    {123456.789, 11.723646487185881},
    {1.0000001000000001, 9.9999995058387044e-08},
    {0.99999990000000005, -1.0000000494736474e-07},
};

static const double pows[][3] = {
    {32, 0.33333333333333331, 3.1748021039363987},
    {10, 0.5, 3.1622776601683795},
    {1.5, 100.5, 4.9793371709318016e+17},
    {7, -2.5, 0.0077135606736576986},
    {1e10, 0.10000000000000001, 10.000000000000002},
};

int main(void) {
  unsigned int i;
  for (i = 0; i < sizeof exps / sizeof exps[0]; ++i) near_to("exp", exps[i][0], exp(exps[i][0]), exps[i][1], 2.3e-16);
  for (i = 0; i < sizeof logs / sizeof logs[0]; ++i) near_to("log", logs[i][0], log(logs[i][0]), logs[i][1], 2.3e-16);
  near_to("log", 0.0, log(ldexp(1.0, -1074)), -744.44007192138122, 2.3e-16);
  for (i = 0; i < sizeof pows / sizeof pows[0]; ++i) near_to("pow", pows[i][0], pow(pows[i][0], pows[i][1]), pows[i][2], 1e-13);
  /* Integral exponents: exact. */
  if (pow(2.0, 10.0) != 1024.0 || pow(2.0, -3.0) != 0.125 || pow(-2.0, 3.0) != -8.0 || pow(-2.0, 4.0) != 16.0 ||
      pow(3.0, 0.0) != 1.0 || pow(0.0, 2.0) != 0.0 || pow(-3.0, 33.0) != -5559060566555523.0) {
    printf("pow of an integral exponent\n");
    ++failures;
  }
  near_to("pow", 0.5, pow(0.5, 1000.0), 9.3326361850321888e-302, 1e-13);
  near_to("pow", -2.0, pow(-2.0, 101.0), -2535301200456458802993406410752.0, 1e-13);
  /* The edges. */
  errno = 0;
  if (exp(710.0) != HUGE_VAL || errno != ERANGE) {
    printf("exp overflow\n");
    ++failures;
  }
  if (exp(-746.0) != 0.0 || exp(-745.0) == 0.0) {
    printf("exp underflow\n");
    ++failures;
  }
  errno = 0;
  if (log(0.0) != -HUGE_VAL || errno != ERANGE) {
    printf("log 0\n");
    ++failures;
  }
  errno = 0;
  if (log(-1.0) == log(-1.0) || errno != EDOM) {
    printf("log of a negative number\n");
    ++failures;
  }
  errno = 0;
  if (pow(-8.0, 1.0 / 3.0) == pow(-8.0, 1.0 / 3.0) || errno != EDOM) {
    printf("pow of a negative base\n");
    ++failures;
  }
  if (log(HUGE_VAL) != HUGE_VAL || exp(-HUGE_VAL) != 0.0 || exp(HUGE_VAL) != HUGE_VAL) {
    printf("infinities\n");
    ++failures;
  }
  return failures;
}
