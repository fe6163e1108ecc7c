/* __mulu: the unsigned 16 x 16 -> 32-bit product, for a caller that takes
   its address or calls it where it is not expanded in line. */
unsigned long __mulu(unsigned int a, unsigned int b)
{
    return (unsigned long)a * (unsigned long)b;
}
