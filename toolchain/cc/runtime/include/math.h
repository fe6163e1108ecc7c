/* Mathematics: the functions that take a double apart (fabs, floor,
   ceil, modf, frexp, ldexp, fmod), sqrt, exp, log and pow. */
#ifndef _MATH_H
#define _MATH_H

#define HUGE_VAL (__huge_val())
double __huge_val(void);

double fabs(double x);
double floor(double x);
double ceil(double x);
double modf(double x, double *ip);
double frexp(double x, int *e);
double ldexp(double x, int e);
double sqrt(double x);
double exp(double x);
double log(double x);
double pow(double x, double y);
double fmod(double x, double y);

#endif
