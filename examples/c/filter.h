/* The routines of the C example. */
#ifndef FILTER_H
#define FILTER_H

/* The sum of v[i] * w[i] over n elements. */
int weighted_sum(const int *v, const int __far *w, int n);
/* The sum of the n weights. */
int weight_total(const int __far *w, int n);

#endif
