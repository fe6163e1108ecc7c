/* One function declared, defined, then declared again after its body. */
int twice(int v);
int twice(int v)
{
  return v + v;
}
int twice(int v);
