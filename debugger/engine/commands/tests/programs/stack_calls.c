/* Nested calls for the call-stack commands: main calls outer, outer
   calls middle, middle calls inner, which holds the stop; then deep
   calls itself forty times. */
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

/* Deeper than a listing goes before it asks whether to stop. */
int deep(int n)
{
	if (n == 0)
		return depth;
	return deep(n - 1) + 1;
}

int main(void)
{
	int r;

	r = outer(5);
	r += deep(40);
	while (depth >= 0)
		depth = r;
	return 0;
}
