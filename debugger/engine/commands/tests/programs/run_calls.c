/* The C program the run commands call, step through and return from:
   main calls tick for ever, tick calls add_twice, add_twice calls twice. */
int counter;
long seen;

int twice(int a)
{
	return a * 2;
}

int add_twice(int a, int b)
{
	return twice(a) + b;
}

long total(long a, long b)
{
	seen = a;
	return a + b;
}

void tick(void)
{
	counter = add_twice(counter, 1);
}

int main(void)
{
	for (;;)
		tick();
}
