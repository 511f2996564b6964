# Combat: the fights-per-second benchmark of the headless fight driver.
murkvale_benchmark(combat mv_combat)
