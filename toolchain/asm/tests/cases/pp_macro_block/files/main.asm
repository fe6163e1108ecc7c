// Block macros: arguments, nested calls, definitions out of place.
#define ONE 1
#macro M2 A, B
 op A, B
 x\A y\B\A
#endm
#macro OUTER Q
 outer Q
 M2 Q, ONE
#endm
 M2 1
 M2 1, 2, 3
 M2 <1,2>, (3,4)
 M2   p  q ,  r
 M2 , z
 M2 y,
 M2 ONE, \
   two
 OUTER 9
#macro BAD
#macro INSIDE
 x
#endm
 y
#endm
 BAD
#macro M2
#endm
#define M2 3
 M2 5
#macro 5
 five
#endm
#macro
#macro MX a b
 mx a
#endm
#macro MD a, a,
 md a
#endm
 MD 1, 2
 MX 1
