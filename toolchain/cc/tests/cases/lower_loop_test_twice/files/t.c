/* Copies a string with its null, so an empty one still writes one byte. */
void scopy(char *d, const char *s)
{
    while ((*d++ = *s++) != 0)
        ;
}
