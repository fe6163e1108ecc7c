; Golden disassembly corpus of the full core (CPU type RQN16F).
; CHIP: KQ51548
; CODE: 66
; Each line holds a statement, the bytes it assembles to (after the
; arrow) and the text the disassembler gives for them at the statement's
; address on chip code 66 (after DASM); a bar splits a line that makes
; several instructions.
; No line here is marked DISAGREE.
 .SECTION C, CODE, LOCATE=0x0F1000
#include "common.inc"
#include "muldiv.inc"
; ---- forms of the full core only: moves through SP and the bank
; registers, the shifts by an immediate count
 MOV A,@SP+4                ; => 6F 60 04 ; DASM: MOV     A,@SP+04
 MOV @SP+4,A                ; => 6F 64 04 ; DASM: MOV     @SP+04,A
 MOV A,SPB                  ; => 6F 09 ; DASM: MOV     A,SPB
 MOV SPB,A                  ; => 6F 19 ; DASM: MOV     SPB,A
 MOV DTB,#12H               ; => 6F 50 12 ; DASM: MOV     DTB,#12
 MOV ADB,#12H               ; => 6F 51 12 ; DASM: MOV     ADB,#12
 MOV SSB,#12H               ; => 6F 52 12 ; DASM: MOV     SSB,#12
 MOV USB,#12H               ; => 6F 53 12 ; DASM: MOV     USB,#12
 MOV DPR,#12H               ; => 6F 54 12 ; DASM: MOV     DPR,#12
 MOV SPB,#12H               ; => 6F 55 12 ; DASM: MOV     SPB,#12
 MOVW A,@SP-1               ; => 6F 62 FF ; DASM: MOVW    A,@SP-01
 MOVW @SP+4,A               ; => 6F 66 04 ; DASM: MOVW    @SP+04,A
 MOVW SP,#1234H             ; => 6F 65 34 12 ; DASM: MOVW    SP,#1234
 MOVW SPCU,#1234H           ; => 6F 56 34 12 ; DASM: MOVW    SPCU,#1234
 MOVW SPCL,#0FFFFH          ; => 6F 57 FF FF ; DASM: MOVW    SPCL,#FFFF
 MOVL A,@SP+4               ; => 6F 63 04 ; DASM: MOVL    A,@SP+04
 MOVL @SP+4,A               ; => 6F 67 04 ; DASM: MOVL    @SP+04,A
 MOVX A,@SP+4               ; => 6F 61 04 ; DASM: MOVX    A,@SP+04
 ASR A,#3                   ; => 6F 2A 03 ; DASM: ASR     A,#03
 LSR A,#3                   ; => 6F 2B 03 ; DASM: LSR     A,#03
 LSL A,#3                   ; => 6F 28 03 ; DASM: LSL     A,#03
 ASRW A,#3                  ; => 6F 0A 03 ; DASM: ASRW    A,#03
 LSRW A,#3                  ; => 6F 0B 03 ; DASM: LSRW    A,#03
 SHRW A,#3                  ; => 6F 0B 03 ; DASM: LSRW    A,#03
 LSLW A,#3                  ; => 6F 08 03 ; DASM: LSLW    A,#03
 SHLW A,#3                  ; => 6F 08 03 ; DASM: LSLW    A,#03
 ASRL A,#3                  ; => 6F 1A 03 ; DASM: ASRL    A,#03
 LSRL A,#3                  ; => 6F 1B 03 ; DASM: LSRL    A,#03
 LSLL A,#1FH                ; => 6F 18 1F ; DASM: LSLL    A,#1F
; ---- the rows of the full core only (codes 6-8, 10, 55-57, 106,
; 122-126, 157, 158)
 MOVP A,123456H             ; => 6F 68 56 34 12 ; DASM: MOVP    A,123456
 MOVP A,@A                  ; => 6F 58 ; DASM: MOVP    A,@A
 MOVP 123456H,A             ; => 6F 6C 56 34 12 ; DASM: MOVP    123456,A
 MOVP @A,R3                 ; => 6F 83 ; DASM: MOVP    @A,R3
 MOVPW A,0FF0000H           ; => 6F 6A 00 00 FF ; DASM: MOVPW   A,FF0000
 MOVPW A,@A                 ; => 6F 5A ; DASM: MOVPW   A,@A
 MOVPW 123456H,A            ; => 6F 6E 56 34 12 ; DASM: MOVPW   123456,A
 MOVPW @A,RW7               ; => 6F 8F ; DASM: MOVPW   @A,RW7
 MOVPL A,123456H            ; => 6F 6B 56 34 12 ; DASM: MOVPL   A,123456
 MOVPL A,@A                 ; => 6F 5B ; DASM: MOVPL   A,@A
 MOVPL 123456H,A            ; => 6F 6F 56 34 12 ; DASM: MOVPL   123456,A
 MOVPL @A,RL1               ; => 6F 72 ; DASM: MOVPL   @A,RL1
 MOVPX A,123456H            ; => 6F 69 56 34 12 ; DASM: MOVPX   A,123456
 MOVPX A,@A                 ; => 6F 59 ; DASM: MOVPX   A,@A
 ABS A                      ; => 6F 7B ; DASM: ABS     A
 ABSW A                     ; => 6F 7C ; DASM: ABSW    A
 ABSL A                     ; => 6F 7D ; DASM: ABSL    A
 RETIQ                      ; => 6F 29 ; DASM: RETIQ
 SETSPC                     ; => 6F 5D ; DASM: SETSPC
 CLRSPC                     ; => 6F 6D ; DASM: CLRSPC
 BTSCN A                    ; => 6F 5C ; DASM: BTSCN   A
 BTSCNS A                   ; => 6F 5E ; DASM: BTSCNS  A
 BTSCND A                   ; => 6F 5F ; DASM: BTSCND  A
; block moves: the counts are decimal; an address pair is the string map,
; every other pair the block-move map
 MOVM DTB:1234H,PCB:5678H,#16   ; => 6E 44 34 12 78 56 10 ; DASM: MOVM    DTB:1234,PCB:5678,#16
 MOVM 1234H,@RW0-10H,#9     ; => 6D 30 34 12 F0 09 ; DASM: MOVM    1234,@RW0-10,#9
 MOVM @RW1,@A,#5            ; => 6D 89 05 ; DASM: MOVM    @RW1,@A,#5
 MOVM @RW1+4,1234H,#5       ; => 6D B1 04 34 12 05 ; DASM: MOVM    @RW1+04,1234,#5
 MOVM @A,@RL0,#5            ; => 6D 00 05 ; DASM: MOVM    @A,@RL0,#5
 MOVM @A,@RW1+,#0           ; => 6D 0D 00 ; DASM: MOVM    @A,@RW1+,#0
 MOVMW ADB:1234H,SPB:5678H,#2   ; => 6E 5B 34 12 78 56 02 ; DASM: MOVMW   ADB:1234,SPB:5678,#2
 MOVMW @A,@RW0+1234H,#255   ; => 6D 58 34 12 FF ; DASM: MOVMW   @A,@RW0+1234,#255
 MOVMW @RL3,@A,#1           ; => 6D C6 01 ; DASM: MOVMW   @RL3,@A,#1
 MOVMW 0ABCDH,@PC+10H,#3    ; => 6D 7E CD AB 10 00 03 ; DASM: MOVMW   ABCD,@PC+0010,#3
; ---- compare and branch through a post-increment: the smaller cores
; refuse these forms. (The standby check's length table gives 70 with
; ea codes 0C-0F two bytes in these two columns; the assembler and the
; disassembler agree on four and five.)
 .ORG 0x0F1E00
 CBNE @RW0+,#1,$            ; => 70 EC 01 FC ; DASM: CBNE    @RW0+,#01,0F1E00
 .ORG 0x0F1E10
 CWBNE @RW2+,#-1,$+6        ; => 70 4E FF FF 01 ; DASM: CWBNE   @RW2+,#FFFF,0F1E16
#include "branches.inc"
 .END
