// Priorities and grouping from the left
#set P1 2+3*4           // 14
#set P2 (2+3)*4         // 20
#set P3 10-4-3          // 3
#set P4 100/10/5        // 2
#set P5 7%4*3           // 9
#set P6 8>>1<<2         // 16
#set P7 2*3<<1          // 12
#set P8 1<<2+1          // 8
#set P9 1|2^3&6         // 1
#set P10 0==1<2         // 0
#set P11 1+2==3&&4>3||0 // 1
#set P12 ((((7))))      // 7
 prio P1 P2 P3 P4 P5 P6 P7 P8 P9 P10 P11 P12
// Prefix operators bind tightest and group from the right
#set U1 -2*3            // -6
#set U2 !0+1            // 2
#set U3 ~0>>28          // 15
#set U4 -~5             // 6
#set U5 ~-5             // 4
#set U6 !!5             // 1
#set U7 2*-3            // -6
#set U8 2- -3           // 5
#set U9 +5              // 5
#set U10 +(3-5)         // -2
#set U11 - - -4         // -4
 unary U1 U2 U3 U4 U5 U6 U7 U8 U9 U10 U11
// The signed flag
#set S1 3-5             // -2
#set S2 5-3             // 2
#set S3 0-1             // -1
#set S4 3-5+10          // 8
#set S5 (3-5)*0+0xFFFFFFFF  // -1
#set S6 0xFFFFFFFF      // 4294967295
#set S7 0xFFFFFFFF-1    // -2: -1 < 1 as signed numbers
#set S8 0x7FFFFFFF-1    // 2147483646
#set S9 (-1<1)*0xFFFFFFFF   // 4294967295
#set S10 -1&-1          // 4294967295
#set S11 ~0             // 4294967295
#set S12 S1*3           // -6
 signed S1 S2 S3 S4 S5 S6 S7 S8 S9 S10 S11 S12
// Comparisons: signed when either side is, else unsigned
#set C1 -1<1            // 1
#set C2 0xFFFFFFFF<1    // 0
#set C3 -1>=0           // 0
#set C4 0xFFFFFFFF>=0   // 1
#set C5 -1<=-2          // 0
#set C6 -1>0x7FFFFFFF   // 0
#set C7 ~0>0x7FFFFFFF   // 1
#set C8 ~0==-1          // 1
#set C9 3!=3            // 0
 compare C1 C2 C3 C4 C5 C6 C7 C8 C9
// Division, remainder and product
#set D1 -7/2            // -3
#set D2 0xFFFFFFF9/2    // 2147483644
#set D3 -7%2            // -1
#set D4 0xFFFFFFF9%2    // 1
#set D5 7/-2            // -3
#set D6 ~0/2            // 2147483647
#set D7 65536*65536     // 0
#set D8 0x10000*0x10001 // 65536
#set D9 -3*3            // -9
 divide D1 D2 D3 D4 D5 D6 D7 D8 D9
// Shifts
#set H1 1<<31           // 2147483648
#set H2 1<<32           // 0
#set H3 1<<33           // 0
#set H4 -1>>1           // -1
#set H5 0xFFFFFFFF>>1   // 2147483647
#set H6 -8>>1           // -4
#set H7 -1>>32          // 0
#set H8 -1>>40          // 0
#set H9 -1<<1           // -2
 shift H1 H2 H3 H4 H5 H6 H7 H8 H9
// Logical operators
#set L1 2&&3            // 1
#set L2 2&&0            // 0
#set L3 0||0            // 0
#set L4 0||7            // 1
#set L5 !7              // 0
#set L6 6&3|8           // 10
#set L7 6^3             // 5
 logic L1 L2 L3 L4 L5 L6 L7
// Numbers in their radices
#set N1 0FFH            // 255
#set N2 0777            // 511
#set N3 101B            // 5
#set N4 H'10            // 16
#set N5 0x10            // 16
#set N6 12Q             // 10
#set N7 10UL            // 10
#set N8 0B1H            // 177
#set N9 0b101           // 5
#set N10 0b             // 0
#set N11 1010b          // 10
#set N12 h'ff           // 255
#set N13 B'101          // 5
#set N14 Q'17           // 15
#set N15 D'99           // 99
#set N16 99D            // 99
#set N17 0X1f           // 31
#set N18 10L            // 10
#set N19 10u            // 10
#set N20 10lu           // 10
#set N21 007            // 7
#set N23 4294967295     // 4294967295
#set N24 037777777777   // 4294967295
#set N25 0FFFFFFFFH     // 4294967295
#set N26 0x000000001    // 1
#set N27 11111111111111111111111111111111B  // 4294967295
 number N1 N2 N3 N4 N5 N6 N7 N8 N9 N10 N11 N12 N13 N14 N15 N16 N17 N18 N19 N20 N21 N23 N24 N25 N26 N27
// Character constants
#set Q1 'A'             // 65
#set Q2 'AB'            // 16706
#set Q3 'ABCD'          // 1094861636
#set Q4 '\n'            // 10
#set Q5 '\x41'          // 65
#set Q6 '\101'          // 65
#set Q7 '\\'            // 92
#set Q8 '\''            // 39
#set Q9 'a\tb'          // 6359394
#set Q10 '"'            // 34
#set Q11 '\q'           // 113
#set Q12 '\0'           // 0
 chars Q1 Q2 Q3 Q4 Q5 Q6 Q7 Q8 Q9 Q10 Q11 Q12
// Names left after replacement are 0
#set Z1 NOSUCH*5+3      // 3
#set Z2 NOSUCH          // 0
#set Z1 Z1+Z2+1         // 4: a name set again takes the new value
 names Z1 Z2
