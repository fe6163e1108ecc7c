/* ARGS(default): -zfe=Finputi -zdump=co -zdbg=Ab t.c t.asm */
/* EXIT(default): 0 */
/* A jump to the block that follows, past blocks with no statements,
   becomes a no-op (cont); one over a block with statements stays, and so
   does a conditional branch over a block. */
int g;
void next(int i)
{
  if (i) goto l;
l:
  g = 1;
}
void over(int i)
{
  if (i) goto l;
  g = 2;
l:
  g = 1;
}
void empty_blocks(int i)
{
  if (i) { } else { }
  while (i) { if (i == 2) break; i--; }
  for (;;) { if (i) continue; break; }
  g = i;
}
