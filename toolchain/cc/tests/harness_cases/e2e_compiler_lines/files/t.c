int a;
int b = ; /* ERROR 4062: syntax error near `;' */
int c; /* WARNING 1343 */
/* ERROR@+1 4063 */

