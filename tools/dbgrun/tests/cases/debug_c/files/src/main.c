/* Values the debugger reads back. */
struct pt {
	int x;
	int y;
};
struct node { struct pt p; struct node *next; };
int gcount;
static long slong = 7;
short arr[3];
int mat[2][3];
struct node n1, n2;
struct pt *pp;
int (*parr)[3];

int add(int a, int b)
{
	int s;
	int t;

	s = a + b;
	t = s * 2;
	return t;
}

int main(void)
{
	int local = 3;

	gcount = 42;
	slong = 123456L;
	arr[1] = -5;
	n1.next = &n2;
	n2.p.y = 22;
	pp = &n1.p;
	pp->x = 11;
	mat[1][2] = 77;
	parr = &mat[1];
	local = add(local, 4);
	while (local)
		gcount++;
	return 0;
}
