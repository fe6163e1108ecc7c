- ROM/RAM LISTING - ( prog )

ADDRESS   NAME                 VALUE         KIND MEMORY

00000100  _count                   4660      L    RAM
00000102  _s                                 T    RAM
00000105  _tab                               L    RAM
0000010B  _m                                 L    RAM
00009012  _pts                               T    RAM
00009018  _p                                 L    RAM
0000901A  _main                              F    ROM
_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   3
- ARRAY LISTING - ( prog )

ADDRESS   NAME                 VALUE

00000102  _s.a                       -1
00000104  _s.b                        7
00000105  _tab[0]                     1
00000107  _tab[1]                     2
00000109  _tab[2]                     3
0000010B  _m[0][0]                   10
0000010C  _m[0][1]                   11
0000010D  _m[0][2]                   12
0000010E  _m[1][0]                   13
0000010F  _m[1][1]                   14
00000110  _m[1][2]                   15
00009012  _pts[0].a                    
00009014  _pts[0].b                    
00009015  _pts[1].a                    
00009017  _pts[1].b                    
_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   4
