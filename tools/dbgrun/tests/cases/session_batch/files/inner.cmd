PRINTF "inner\n"
QUIT
PRINTF "not after QUIT\n"
