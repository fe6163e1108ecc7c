/* A program's own definition of a library function that -K4 knows (div
   is known without a parameter list): the definition's parameters stay
   its own in the body. */
int div(int a, int b) { return a / b - b; }

int main(void)
{
  return div(17, 3) == 2 ? 0 : 1;
}
