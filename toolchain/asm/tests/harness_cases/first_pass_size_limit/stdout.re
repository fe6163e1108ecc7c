^\*\*\* F9903A: File write error \(.*/\.tmp/st[A-Za-z0-9]{6}\)$
