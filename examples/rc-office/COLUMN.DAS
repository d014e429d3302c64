STEEL AS DRAWN, EACH COLUMN FROM THE TOP DOWN
1 20.3 20.3 4          A1, 8 bars: ID ASx ASy NREP
2 20.3 20.3 2          A2, levels 5 to 3
2 30.4 20.3 1          and 10 bars at levels 2 and 1
3 20.3 20.3 2          B1
3 30.4 30.4 1
4 40.6 0    2          B2, a ring of 8 bars
4 50.7 0    1          and of 10
