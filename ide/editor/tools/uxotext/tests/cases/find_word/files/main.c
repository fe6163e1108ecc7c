/* print an integer */
int main(void) {
  int i = 0; // int
  printf("%d", i);
  return (int)i;
}
