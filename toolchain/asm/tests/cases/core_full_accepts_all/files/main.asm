; ARGS: -cpu KQ51548 -l -lsline ON main.asm
; EXIT: 0
; The full core has every form that the smaller cores lack.
 .SECTION C, CODE
 LSRW A, #3                 ; => 6F 0B 03
 SHRW A, #3                 ; => 6F 0B 03
 SHLW A, #3                 ; => 6F 08 03
 MOV A, @SP+4               ; => 6F 60 04
 MOVW SP, #0x100            ; => 6F 65 00 01
 MOV DTB, #1                ; => 6F 50 01
 MOV A, PCB                 ; => 6F 06
 CBNE @RW0+, #1, $          ; => 70 EC 01 FC
 CBNE @RW0, #1, $           ; => 70 E8 01 FC
 .END
