_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   1
- ASSEMBLE INFORMATION - ( l )

|             Command line         :  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx |
|                                                                           |
|             Total errors         :    0                                   |
|             Total warnings       :    0                                   |
|                                       There were no errors.               |
|                                                                           |
|             Object file          :  l.obj                                 |
|             List file            :  l.lst                                 |
|                                                                           |
|                                                                           |
| NO NEST     SOURCE-FILE-NAME                     CREATE DATE/TIME         |
| -- -------- ------------------------------------ ------------------------ |
|  0          l.asm                                0000-00-00 00:00:00      |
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
- SOURCE LISTING - ( l )

SN LOC    OBJ                           LLINE      SOURCE

<l.asm>                                 =====
                                            1      // A section name longer than the section list's
                                                    column goes on in the
                                            2      // next line there; -.sec still finds the sectio
                                                   n by its whole name. An
                                            3      // empty section ends at "------".
A_ 009000 <A_SECTION_NAME_THAT_IS_LONGE     4              .SECTION A_SECTION_NAME_THAT_IS_LONGER_T
                                                   HAN_32, CONST, ALIGN=2
A_ 009000 01  02  03                        5              .DATA.B 1, 2, 3
EM 009004 -----------<EMPTY>-----------     6              .SECTION EMPTY, DATA, ALIGN=2
          ==                                7              .END
_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   3
- SECTION LISTING - ( l )

   NO SECTION-NAME        START  END     SIZE  ATTRIBUTES

    0 A_SECTION_NAME_THAT 009000 009002 000003 CONST   REL ALIGN=2
    1 EMPTY  . . . . . .  009004 ------ 000000 DATA    REL ALIGN=2
