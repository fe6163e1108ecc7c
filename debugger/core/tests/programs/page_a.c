/* The load-module page's first C module: main and two helpers. */
int counter;
int add_one(int x) { return x + 1; }
int Zeta(void) { return 2; }
int main(void) {
  counter = add_one(counter);
  return Zeta();
}
