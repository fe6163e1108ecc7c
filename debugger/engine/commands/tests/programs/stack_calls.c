/* Nested calls for the call-stack commands: main calls outer, outer
   calls middle, middle calls inner, which holds the stop. */
int depth;

int inner(int x)
{
	depth = x;
	return x + 1;
}

int middle(int b, int c)
{
	return inner(b + c) * 2;
}

int outer(int a)
{
	return middle(a, 3) + 1;
}

int main(void)
{
	int r;

	r = outer(5);
	while (depth >= 0)
		depth = r;
	return 0;
}
