; ARGS: -cpu KQ51339 main.asm
; EXIT: 2
; Forms the LX core lacks are refused at their lines, the immediate
; counts of SHRW and SHLW among them.
 .SECTION C, CODE
 LSRW A, #3                 ; ERROR 629: Invalid operand
 SHRW A, #3                 ; ERROR 629: Invalid operand
 SHLW A, #3                 ; ERROR 629: Invalid operand
 SHRW A, R0
 MOV A, @SP+4               ; ERROR 629: Invalid operand
 MOVW SP, #0x100            ; ERROR 629: Invalid operand
 MOV DTB, #1                ; ERROR 629: Invalid operand
 MOV A, PCB
 CBNE @RW0+, #1, $          ; ERROR 629: Invalid operand
 CBNE @RW0, #1, $
 .END
