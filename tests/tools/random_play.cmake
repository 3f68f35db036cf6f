# A short seeded random-play run of the sanitizer build: any sanitizer report, crash, hang, error
# in the game's log or bad state dump fails it. `make soak` runs the same program for minutes.
if(TARGET twinlink-random-play AND TWINLINK_SANITIZE)
    add_test(NAME random_play_short
        COMMAND twinlink-random-play --seed 1 --seconds 40 --hang-seconds 120)
    set_tests_properties(random_play_short PROPERTIES TIMEOUT 240 LABELS soak)
endif()
