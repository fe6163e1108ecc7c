/* Enumerators as array bounds (4 and 2) and as a return value. */
enum level { LOW, HIGH = 4 };
int before[HIGH];
int pick(void)
{
  return LOW;
}
int after[LOW + 2];
