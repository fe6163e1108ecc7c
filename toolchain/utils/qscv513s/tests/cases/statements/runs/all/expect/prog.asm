/* qscv513s V30L03 TIME */
; every old statement once
  .PROGRAM  PROG
  .TITLE  The title
  .HEADING Part one
  .IMPORT  EXT1,EXT2
  .IMPORT EXT3
  .EXPORT PUB1
      .SECTION CODE1, CODE, ALIGN=2
  .SECTION	CSEG, CODE, ALIGN=1
      .SECTION DATA1, DATA, LOCATE=(0FH << 16)+(100H)
  .ORG (0FH << 16)+(100H)
      .SECTION DATA2, DATA, LOCATE=((0FH << 16)+1000H)
  .ORG (0FH << 16)+(100H)
   .SECTION T1, CONST, ALIGN=2
   .SECTION T2, CONST, LOCATE=(1 << 16)
   .SECTION T3, CONST, LOCATE=(1 << 16)
    .SECTION IO1, IO, LOCATE=0
    .SECTION IO2, IO, ALIGN=2
    .SECTION IO3, IOCOMMON, ALIGN=1
     .SECTION COM1, COMMON, LOCATE=(2 << 16)+(10H)
  .ORG (2 << 16)+(10H)
    .SECTION C2, CODE, LOCATE=((3 << 16)+10H)
  NOP
    .SECTION STK, STACK, ALIGN=2; stack
  .ORG $+2
REC  .STRUCT
F1  .RES.B  1
  .ENDS
;  ENDS
  .DATA.I  1
  .SDATA  "AB"
	.DATA.B	0DH,0AH
	.SDATA	"C"
  .DATA.H  (X << 2) & 0FFH
  .DATA.E 1
  .DATA.L  F'1.5e2
  .FDATA.S  H'3F800000
  .FDATA.D  H'3FF8000000000000
  .RES.I 8
  .RES.B  2
  .RES.H  A+(B*C)
  .RES.E 1
  .RES.L  ((A+B))*C
  .FRES.S 1
  .FRES.D 1
SYM1  .EQU  ~ A
BIT1  .EQU  0:3
SYM2  .EQU  A, (B+1)
  .REG  (RW0-RW3)
  PUSHW  (RW0,RW4)
  POPW   A 
  .ALIGN	2; align
  .ALIGN	2
  .LIST  NOEXP,NOCOND
  .LIST	ON
  .LIST	OFF; off
  .PAGE
M1  #macro  (P1)
  #local  L1
  #set  V1 X << 1
  #purge  M1
  #repeat  3
  #if  A == B
;  &THEN
  #else
  #endif
  #endm
  #include  "defs.inc"
  .BANK  ADB:X, DTB:Y
  .ASSIGNBANK  ADB:B1
	.ASSIGNBANK	DTB:B2
  ;DEASSIGN  ADB
LOOP:
       MOVW A,RW0 ; x
  MOVW  A,@RW0+-4
  MOVW  A,#  12
  MOV  A,'X'
  MOV  A,'Y'
  .DATA.H  BNKSYM SYM
  .DATA.H  PAGE SYM
  .DATA.H  SIZEOF  SEC
  MOVW A,@RW0+
  .IF (A) < (B)
  .ENDIF
  .END
