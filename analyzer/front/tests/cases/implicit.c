/* Calls a function twice without any earlier declaration of it. */
int main(void)
{
  return later(1) + later(2);
}
