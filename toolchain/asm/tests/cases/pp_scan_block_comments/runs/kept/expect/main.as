 A1 /* open
 in2
 in3 \
 in4
 end5 */ B5
/* whole6
7 */
 C8 ; x ! y
 D9 /* last
 in10
*/
