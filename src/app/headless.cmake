# The headless runner: the script language, the runner that plays it frame by frame and the
# state its `dump` command writes.
target_sources(twinlink_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/headless/script.cpp
    ${CMAKE_CURRENT_LIST_DIR}/headless/script_runner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/headless/state_dump.cpp
)
