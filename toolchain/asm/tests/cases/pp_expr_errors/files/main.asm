// 63 nested parentheses fit, 65 do not; a failing expression counts as 0
#set E1 (((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))
#set E2 (((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))
#set E3
#set E4 ()
#set E5 "abc"+1
#set E6 1=1
#set E7 (1+2
#set E8 ((1)
#set E9 1 2
#set E10 *3
#set E11 1+
#set E12 -
#set E13 (1 2
#set E14 1+()
#set E15 (1)(2)
#set E16 1 (2)
#if "x"
 not_taken
#else
 taken
#endif
 errors E1 E2 E3 E4 E5 E6 E7 E8 E9 E10 E11 E12 E13 E14 E15 E16
