/* ARGS(plain): -zfe=Finputi t.c t.s */
/* EXIT(plain): 0 */
/* ARGS(optimised): -zfe=Finputi -O t.c t.s */
/* EXIT(optimised): 1 */
/* Without an optimisation level the line is not even read. */
#pragma inline f
#pragma inline 3
/* WARNING(optimised)@-1 1334: #pragma inline: syntax error: identifier is expected */
int x;
