/* Variables of every shape the value commands show and assign. */
enum color { RED, GREEN = 5, BLUE };

/* Four elements of b, for instance, are not needed to show nesting: rec.in already reads as a
   structure inside a structure. */
struct inner {
	int depth;
	char tag;
};

struct outer {
	int id;
	struct inner in;
	/* Three bits hold 0 to 7 and the next four hold 0 to 15, so the 5 and 9 that main stores both
	   fit. */
	unsigned flags : 3;
	unsigned mode : 4;
	enum color hue;
};

int a[2][3];
unsigned char uc;
int count;
long big;
float ratio;
double precise;
enum color shade;
struct outer rec;
char word[4];
char *text;
struct inner pair[2];
union {
	long whole;
	unsigned char bytes[4];
} parts;

int fill(int base)
{
	int i;
	int j;

	/* Each cell tells its own indices: with base 1, a[1][2] is 1 + 10 + 2, so main leaves 13 in
	   count, over the earlier -2. */
	for (i = 0; i < 2; i++)
		for (j = 0; j < 3; j++)
			a[i][j] = base + i * 10 + j;
	return a[1][2];
}

int main(void)
{
	uc = 7;
	count = -2;
	big = 100000L;
	ratio = 2.5f;
	precise = 0.125;
	shade = BLUE;
	rec.id = 9;
	rec.in.depth = 3;
	rec.in.tag = 'x';
	rec.flags = 5;
	rec.mode = 9;
	rec.hue = GREEN;
	word[0] = 'a';
	word[1] = 'b';
	text = word;
	pair[1].depth = 4;
	pair[1].tag = '\n';
	parts.whole = 0x11223344L;
	count = fill(1);
	for (;;)
		;
	return 0;
}
