; On an L chip without the A suffix the accumulator-indirect moves warn
; until a NOP or a bank-prefix instruction has come, and not when a bank
; qualifier is written.
 .SECTION C, CODE
 MOV A, @A
 MOVW A, DTB:@A
 MOVW @AL, AH
 NOP
 MOV A, @A
 .END
