_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   1
- ASSEMBLE INFORMATION - ( progA )

|             Command line         :  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx |
|                                                                           |
|             Total errors         :    0                                   |
|          ** Total warnings       :    1    ( First Line:   13 )           |
|                                                                           |
|             Object file          :  a.obj                                 |
|             List file            :  a.lst                                 |
|                                                                           |
|                                                                           |
| NO NEST     SOURCE-FILE-NAME                     CREATE DATE/TIME         |
| -- -------- ------------------------------------ ------------------------ |
|  0          a.asm                                0000-00-00 00:00:00      |
| -- -------- ------------------------------------ ------------------------ |
|                                                                           |
|                                                                           |
|             Current path         :  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx |
|             Include path         :  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx |
|             Work file path       :  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx |
|             Default Option file  :  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx |
|                                                                           |
|                                                                           |
| NO NEST     OPTION-FILE-NAME                     CREATE DATE/TIME         |
| -- -------- ------------------------------------ ------------------------ |
|  0          xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx 0000-00-00 00:00:00      |
|             ------------------------------------                          |
|             ; the assembly of a.asm                                       |
|             -cpu KQ51673 -l -g -lcros ON                                  |
| -- -------- ------------------------------------ ------------------------ |
|___________________________________________________________________________|


_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   2
- SOURCE LISTING - ( progA )

SN LOC    OBJ                           LLINE      SOURCE

<a.asm>                                 =====
                                            1      // The listing the absolute lists rewrite: reloc
                                                   atable code and data, an
                                            2      // absolute section, a dummy section and a struc
                                                   ture body (no sections of
                                            3      // the object), and a section met again.
MODULE NAME = progA                         4              .PROGRAM progA
                                            5              .IMPORT EXTV
                                            6              .EXPORT START, TBL
          =(05)                             7      RL      .REG (RW0, RW2)
CO FF0000 -----------<CODE1>-----------     8              .SECTION CODE1, CODE
CO FF0000 00                                9      START:  NOP
CO FF0001 4A0E00                    I      10              MOVW A, #EXTV
CO FF0004 4A0001                           11              MOVW A, #TBL
CO FF0007 60F7                             12              BRA START
CO FF000C - FF0009   [3] < [4]             13              .ALIGN 4
*** a.asm(13) W1572A: Alignment larger than the section's alignment
CO FF000C 00                               14      L2:     NOP
DA 000100 -----------<DAT1>------------    15              .SECTION DAT1, DATA, ALIGN=2
DA 000100 0000  3412                       16      TBL:    .DATA.W START, 0x1234
DA 000104 01  02  03                       17              .DATA.B 1, 2, 3
DA 000107 [3]B                             18              .RES.B 3
AB 002000 -----------<ABSC>------------    19              .SECTION ABSC, CODE, LOCATE=0x2000
AB 002000 0001                             20      ABS1:   .DATA.W TBL
AB 002002 4A0001                           21              MOVW A, #TBL
DU 000000 -----------<DUMS>------------    22              .SECTION DUMS, DUMMY
DU 000000 [2]B                             23      D1:     .RES.B 2
ST 000000 ------------<ST>-------------    24      ST      .STRUCT
ST 000000 00                               25      M1:     .DATA.B 0
DU 000002 -----------<DUMS>------------    26      ST      .ENDS
CO FF000D -----------<CODE1>-----------    27              .SECTION CODE1
CO FF000D 00                               28              NOP
          ==                               29              .END
_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   3
- SECTION LISTING - ( progA )

   NO SECTION-NAME                       SIZE  ATTRIBUTES

    0 CODE1  . . . . . . . . . . . . .  00000E CODE    REL ALIGN=2
    1 DAT1 . . . . . . . . . . . . . .  00000A DATA    REL ALIGN=2
    2 ABSC . . . . . . . . . . . . . .  000005 CODE    ABS LOCATE=002000
      DUMS . . . . . . . . . . . . . .  000002 DUMMY
_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   4
- CROSSREFERENCE LISTING - ( progA )

 NAME                         ATTRIB.   VALUE    DEFINITION/REFERENCES

 ABS1 . . . . . . . . . . . . ABS      00002000     20 #
 ABSC . . . . . . . . . . . . SECT/ABS   002000     19 #
 CODE1  . . . . . . . . . . . SECT/REL   FF0000      8 #
 D1 . . . . . . . . . . . . . ABS      00000000     23 #
 DAT1 . . . . . . . . . . . . SECT/REL   000100     15 #
 DUMS . . . . . . . . . . . . SECT/DUM              22 #
 EXTV . . . . . . . . . . . . IMP                            5    10
 L2 . . . . . . . . . . . . . REL      00FF000C     14 #
 M1 . . . . . . . . . . . . . STRU/MEM 00000000     25 #
 RL . . . . . . . . . . . . . REGLIST  00000005      7 #
 ST . . . . . . . . . . . . . STRU/TAG              24 #
 START  . . . . . . . . . . . REL/EXP  00FF0000      9 #     6    12    16
 TBL  . . . . . . . . . . . . REL/EXP  00000100     16 #     6    11    20    21
