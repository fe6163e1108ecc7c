/* A loop that computes a[i] * k twice, the first time into a t that is overwritten unread. */
int a[20], b[20];

int sum(int n, int k) {
  int i, s = 0, t;
  for (i = 0; i < n; i++) {
    t = a[i] * k;
    t = b[i] * k;
    s += t + a[i] * k;
  }
  return s;
}
