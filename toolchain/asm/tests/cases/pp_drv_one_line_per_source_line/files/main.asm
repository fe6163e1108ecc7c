 A1 ; a comment \
  continued in the comment
 B3 /* a block \
 comment */ C4
 D5 defined /* closed
 on the next line */ E6
 E7 __LINE__
#define F(x) x
 F9 F(/* arg \
 comment */ 1) __LINE__
 G11 __LINE__ \
