# 1 "t.c"







int unsigned_compare;


int signed_compare;




int big_unsigned;


int shifts;





int most_negative;


int constants;



int undefined_is_zero;




int empty_if_else;

