/* __div: a 32-bit dividend divided by a 16-bit divisor, the quotient
   rounded toward zero and cut to 16 bits (the in-line expansion gives
   the same for every quotient that fits). Called on chip series 2. */
int __div(long a, int b)
{
    return (int)(a / (long)b);
}
