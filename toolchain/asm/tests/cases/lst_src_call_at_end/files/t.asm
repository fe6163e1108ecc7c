// A call whose expansion has an error, then a call that ends the source.
#macro BAD
 .EXPORT
 MOV A,#1
#endm
#macro E
#define Q 1
#endm
 .SECTION C,CODE
 NOP
 BAD
 NOP
 E
