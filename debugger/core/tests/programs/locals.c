/* A function whose locals are an array, a structure and a pointer to it,
   beside globals of the same shapes, for the variable windows. */
struct point {
	int x;
	int y;
};

struct point origin;
int grid[2][3];

int work(int n)
{
	int local[4];
	struct point p;
	struct point *to;
	int i;

	for (i = 0; i < 4; i++)
		local[i] = n + i;
	p.x = n;
	p.y = n * 2;
	to = &p;
	origin = p;
	grid[1][2] = p.y;
	return local[2] + to->x;
}

int main(void)
{
	int r = 0;

	for (;;)
		r += work(3);
	return r;
}
