/* __mul: the signed 16 x 16 -> 32-bit product. The compiler expands it
   in line except on chip series 2, where the call stays a call. */
long __mul(int a, int b)
{
    return (long)a * (long)b;
}
