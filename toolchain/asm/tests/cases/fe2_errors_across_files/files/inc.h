 /* Feeds a MOV with three operands, then .IMPORT and .BAR lines. */
 MOV A, #1, #2
 .IMPORT X
 .BAR
