// included
 .BIT 0,1
