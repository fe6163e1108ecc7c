; An include file that is one endless line: error 133 is reported, the
; reading goes on in bounded memory, and Ctrl-C ends it.
#include "/dev/zero"
