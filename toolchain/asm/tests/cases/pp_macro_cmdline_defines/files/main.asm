// Command-line defines: a later -D wins, -U cancels a -D in any order.
 A B C E F
#define A 1
#define B 6
 A B
