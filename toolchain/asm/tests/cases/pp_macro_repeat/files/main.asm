// #REPEAT counts and bodies.
#define N 3
#repeat N
 r N
#endm
#repeat 0
 zero
#endm
#repeat -2
 neg
#endm
#repeat 3-5
 signed
#endm
#repeat 5-3
 unsigned
#endm
#repeat 2
#endm
 mid
#macro RM C
#repeat C
 in C
#repeat 2
 deep
#endm
#endm
#endm
 RM 2
#repeat 2
 a
#exitm
 b
#endm
#repeat 2
#repeat 2
 nest
#endm
#endm
