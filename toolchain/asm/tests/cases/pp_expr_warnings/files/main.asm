#set W1 1/0             // 0
#set W2 1/0+5           // 5: the expression goes on after the warning
#set W3 0&&7%0          // 0: both sides are evaluated
#set W4 09              // 0
#set W5 0x              // 0
#set W6 H'              // 0
#set W7 4294967296      // 0
#set W8 4294967295      // no warning
#set W9 0x123456789     // 591751049
#set W10 111111111111111111111111111111111B   // 4294967295
#set W11 040000000000   // 0
#set W12 'ABCDE'*0      // 0
#set W13 1, 2           // 1: the comma ends the expression
#set W14 (2))*3         // 2: an unmatched ")" ends it too
#set W15 'AB
#if 1/0
 not_taken
#endif
#ifdef W1 W2
 taken
#endif
 warnings W1 W2 W3 W4 W5 W6 W7 W8 W9 W10 W11 W12 W13 W14 W15
