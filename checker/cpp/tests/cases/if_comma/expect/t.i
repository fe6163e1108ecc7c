# 1 "t.c"



int taken;





int at_sign;

