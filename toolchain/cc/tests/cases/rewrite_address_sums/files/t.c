/* Loads through index sums; both i and j scale by the size of int. */
int y;
int *p;
void sums(int i, int j) { y = *(p + i + j); y = *(p + i); }
