; ARGS: -cpu KQ51242 main.asm
; EXIT: 0
; On an L chip without the A suffix the accumulator-indirect moves warn
; until a NOP or a bank-prefix instruction has come, and not when a bank
; qualifier is written.
 .SECTION C, CODE
 MOV A, @A                  ; WARNING 999: Instruction may not operate correctly on this CPU core
 MOVW A, DTB:@A
 MOVW @AL, AH               ; WARNING 999: Instruction may not operate correctly on this CPU core
 NOP
 MOV A, @A
 .END
