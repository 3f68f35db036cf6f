# Tests of the engine host core on the null backend.
twinlink_add_test(host_core_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/crash_report_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/cxx_compat_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/engine_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/install_paths_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/log_random_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/method_table_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/platform_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/regular_file_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/resources_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/result_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/routine_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scene_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tween_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/wall_clock_test.cpp
    LIBS twinlink_host
    LABELS host)
