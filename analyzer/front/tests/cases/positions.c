/* Spreads declarations over lines, so name, initializer and body differ in line. */
int
x

=
1;
int
f
(
void
)

{
return x;
}
