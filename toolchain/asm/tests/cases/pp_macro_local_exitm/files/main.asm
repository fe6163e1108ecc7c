// #LOCAL names and #EXITM.
#macro L1
#local LA, LB, LA
#local LC, 5
LA: jmp LB
LC:
#endm
#macro EX P
 before P
#if P
#exitm
#endif
 after P
#endm
 L1
 L1
#if 1
 EX 1
 EX 0
#endif
#local X
#exitm
#endm
