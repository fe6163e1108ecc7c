struct s { }; /* ERROR 4062: syntax error near `}' */
int after;
