# 1 "t.c"







int unsigned_compare;


int signed_compare;


int big_negative;










int most_negative;






int undefined_is_zero;




int empty_if_else;

