






 one 1



 last

 open
