/* A program built for the chip the set-up file names. */
int counter;

int main(void)
{
	counter = counter + 1;
	return 0;
}
