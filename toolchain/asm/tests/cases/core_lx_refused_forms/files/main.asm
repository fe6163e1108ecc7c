; Forms the LX core lacks are refused at their lines; SHRW and SHLW keep
; their immediate counts.
 .SECTION C, CODE
 LSRW A, #3
 SHRW A, #3
 SHLW A, #3
 MOV A, @SP+4
 MOVW SP, #0x100
 MOV DTB, #1
 MOV A, PCB
 CBNE @RW0+, #1, $
 CBNE @RW0, #1, $
 .END
