 A1

 X1
