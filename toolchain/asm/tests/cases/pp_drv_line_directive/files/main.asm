 L1
#line 100
#undef
#line 200 "new.asm"
#undef
#line 300 ""
#undef
#line
#line x
#line 5 6
#line 7 "a" junk
#undef
#line 50 \
 "cont.asm"
#undef
#pragma anything at all
#PRAGMA
 P
#line H'10
#undef
