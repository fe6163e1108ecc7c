/* __mod: the remainder of a 32-bit dividend by a 16-bit divisor; it
   takes the dividend's sign. Called on chip series 2. */
int __mod(long a, int b)
{
    return (int)(a % (long)b);
}
