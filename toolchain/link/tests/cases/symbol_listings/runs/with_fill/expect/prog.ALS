- ROM/RAM LISTING - ( prog )

NAME                 ADDRESS   VALUE         KIND MEMORY

_count               00000100      4660      L    RAM
_m                   0000010B                L    RAM
_main                0000901A                F    ROM
_p                   00009018                L    RAM
_pts                 00009012                T    RAM
_s                   00000102                T    RAM
_tab                 00000105                L    RAM
_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   3
- ARRAY LISTING - ( prog )

NAME                 ADDRESS   VALUE

_m[0][0]             0000010B        10
_m[0][1]             0000010C        11
_m[0][2]             0000010D        12
_m[1][0]             0000010E        13
_m[1][1]             0000010F        14
_m[1][2]             00000110        15
_pts[0].a            00009012          
_pts[0].b            00009014          
_pts[1].a            00009015          
_pts[1].b            00009017          
_s.a                 00000102        -1
_s.b                 00000104         7
_tab[0]              00000105         1
_tab[1]              00000107         2
_tab[2]              00000109         3
_____________________________________________________________________________
Z4QN-16 Family MERIDAX Linker    V00L00R00 0000-00-00 00:00:00      Page:   4
