/* Functions the debugger calls. */
struct pt { int x; int y; };
struct pt where;
long seen_c, seen_s, seen_l;
float half = 2.5f;

long mix(char c, short s, long l)
{
	seen_c = c;
	seen_s = s;
	seen_l = l;
	return c + s * 10L + l * 100L;
}

float scaled(float f)
{
	return f * half;
}

int *address_of(void)
{
	return &where.y;
}

void nothing(void)
{
	where.x = 9;
}

struct pt make(int x)
{
	struct pt p;
	p.x = x;
	p.y = x + 1;
	return p;
}

int one(int a)
{
	return a + 1;
}

int main(void)
{
	for (;;)
		one(1);
}
