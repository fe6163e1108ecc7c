_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   1
- ASSEMBLE INFORMATION - ( progB )

|             Command line         :  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx |
|                                                                           |
|             Total errors         :    0                                   |
|             Total warnings       :    0                                   |
|                                       There were no errors.               |
|                                                                           |
|             Object file          :  b.obj                                 |
|             List file            :  b.lst                                 |
|                                                                           |
|                                                                           |
| NO NEST     SOURCE-FILE-NAME                     CREATE DATE/TIME         |
| -- -------- ------------------------------------ ------------------------ |
|  0          b.asm                                0000-00-00 00:00:00      |
| -- -------- ------------------------------------ ------------------------ |
|                                                                           |
|                                                                           |
|             Current path         :  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx |
|             Include path         :  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx |
|             Work file path       :  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx |
|             Default Option file  :  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx |
|___________________________________________________________________________|


_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   2
- SOURCE LISTING - ( progB )

SN LOC    OBJ                           LLINE      SOURCE

<b.asm>                                 =====
                                            1      // A second module: its CODE1 piece follows the
                                                   first module's.
MODULE NAME = progB                         2              .PROGRAM progB
                                            3              .EXPORT EXTV
                                            4              .IMPORT TBL
CO FF000E -----------<CODE1>-----------     5              .SECTION CODE1, CODE
CO FF000E 00                                6      EXTV:   NOP
CO FF000F 4A0001                    I       7              MOVW A, #TBL
          ==                                8              .END
_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   3
- SECTION LISTING - ( progB )

   NO SECTION-NAME                       SIZE  ATTRIBUTES

    0 CODE1  . . . . . . . . . . . . .  000004 CODE    REL ALIGN=2
_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   4
- CROSSREFERENCE LISTING - ( progB )

 NAME                         ATTRIB.   VALUE    DEFINITION/REFERENCES

 CODE1  . . . . . . . . . . . SECT/REL   FF000E      5 #
 EXTV . . . . . . . . . . . . REL/EXP  00FF000E      6 #     3
 TBL  . . . . . . . . . . . . IMP                            4     7
