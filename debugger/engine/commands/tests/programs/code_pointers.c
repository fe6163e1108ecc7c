/* Near pointers to functions: an array of them, a structure member and
   an argument. */
struct step {
	int (*op)(int);
	int by;
};

int (*ops[2])(int);
struct step first;
int result;

int square(int x)
{
	return x * x;
}

int twice(int x)
{
	return x + x;
}

int apply(int (*op)(int), int x)
{
	return op(x);
}

int main(void)
{
	ops[0] = square;
	ops[1] = twice;
	first.op = twice;
	first.by = 3;
	result = apply(ops[0], first.by);
	for (;;)
		;
	return 0;
}
