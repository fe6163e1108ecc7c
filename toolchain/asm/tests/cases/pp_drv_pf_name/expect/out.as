 A1


 A4 2
