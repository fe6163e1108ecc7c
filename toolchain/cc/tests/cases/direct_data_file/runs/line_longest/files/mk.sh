# A line of the longest length the file takes: 65534 characters.
printf '001\n<F>\n' > d.txt
printf -- '-de=%065530d\n' 0 >> d.txt
printf '</F>\n' >> d.txt
