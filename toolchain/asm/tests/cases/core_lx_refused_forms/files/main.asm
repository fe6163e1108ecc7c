; ARGS: -cpu KQ51339 main.asm
; EXIT: 2
; Forms the LX core lacks are refused at their lines; SHRW and SHLW keep
; their immediate counts.
 .SECTION C, CODE
 LSRW A, #3                 ; ERROR 629: Invalid operand
 SHRW A, #3
 SHLW A, #3
 MOV A, @SP+4               ; ERROR 629: Invalid operand
 MOVW SP, #0x100            ; ERROR 629: Invalid operand
 MOV DTB, #1                ; ERROR 629: Invalid operand
 MOV A, PCB
 CBNE @RW0+, #1, $          ; ERROR 629: Invalid operand
 CBNE @RW0, #1, $
 .END
