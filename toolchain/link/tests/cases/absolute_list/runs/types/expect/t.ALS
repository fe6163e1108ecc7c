_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   1
- ASSEMBLE INFORMATION - ( t )

|             Command line         :  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx |
|                                                                           |
|             Total errors         :    0                                   |
|             Total warnings       :    0                                   |
|                                       There were no errors.               |
|                                                                           |
|             Object file          :  t.obj                                 |
|             List file            :  t.lst                                 |
|                                                                           |
|                                                                           |
| NO NEST     SOURCE-FILE-NAME                     CREATE DATE/TIME         |
| -- -------- ------------------------------------ ------------------------ |
|  0          t.asm                                0000-00-00 00:00:00      |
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
- SOURCE LISTING - ( t )

SN LOC    OBJ                           LLINE      SOURCE

<t.asm>                                 =====
                                            1      // Every section type of the section list, found
                                                    in the directory under -.sec;
                                            2      // the listing of type_mismatch has S_CONST as a
                                                    CODE section: 261, and with
                                            3      // that error no list.
S_ 000000 ----------<S_CODE>-----------     4       .SECTION S_CODE, CODE
S_ 000000 00                                5       NOP
S_ 000002 ----------<S_DATA>-----------     6       .SECTION S_DATA, DATA
S_ 000002 [2]B                              7       .RES.B 2
S_ 000004 ----------<S_CONST>----------     8       .SECTION S_CONST, CONST
S_ 000004 01                                9       .DATA.B 1
S_ 000006 ----------<S_STACK>----------    10       .SECTION S_STACK, STACK
S_ 000006 [2]B                             11       .RES.B 2
S_ 000008 -----------<S_CMN>-----------    12       .SECTION S_CMN, COMMON
S_ 000008 [2]B                             13       .RES.B 2
S_ 00000A -----------<S_IO>------------    14       .SECTION S_IO, IO
S_ 00000A [1]B                             15       .RES.B 1
S_ 00000C -----------<S_IOC>-----------    16       .SECTION S_IOC, IOCOMMON
S_ 00000C [1]B                             17       .RES.B 1
S_ 00000E -----------<S_DIR>-----------    18       .SECTION S_DIR, DIR
S_ 00000E [1]B                             19       .RES.B 1
S_ 000010 ----------<S_DIRK>-----------    20       .SECTION S_DIRK, DIRCONST
S_ 000010 01                               21       .DATA.B 1
S_ 000012 ----------<S_DIRM>-----------    22       .SECTION S_DIRM, DIRCOMMON
S_ 000012 [1]B                             23       .RES.B 1
          ==                               24       .END
_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   3
- SECTION LISTING - ( t )

   NO SECTION-NAME        START  END     SIZE  ATTRIBUTES

    0 S_CODE . . . . . .  000000 000000 000001 CODE    REL ALIGN=2
    1 S_DATA . . . . . .  000002 000003 000002 DATA    REL ALIGN=2
    2 S_CONST  . . . . .  000004 000004 000001 CONST   REL ALIGN=2
    3 S_STACK  . . . . .  000006 000007 000002 STACK   REL ALIGN=2
    4 S_CMN  . . . . . .  000008 000009 000002 COMMON  REL ALIGN=2
    5 S_IO . . . . . . .  00000A 00000A 000001 IO      REL ALIGN=2
    6 S_IOC  . . . . . .  00000C 00000C 000001 IO CMN  REL ALIGN=2
    7 S_DIR  . . . . . .  00000E 00000E 000001 DIR     REL ALIGN=2
    8 S_DIRK . . . . . .  000010 000010 000001 DIR CNS REL ALIGN=2
    9 S_DIRM . . . . . .  000012 000012 000001 DIR CMN REL ALIGN=2
