/* Two modules with a static function of one name each. */
int other(void);
static int step(int x) { return x + 1; }
int main(void) { return step(1) + other(); }
