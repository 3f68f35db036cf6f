# The engine host core: objects, components, frame loop, routines, tweens, scenes, resources,
# log, random and platform services.
target_sources(twinlink_host PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/audio_clip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/background_work.cpp
    ${CMAKE_CURRENT_LIST_DIR}/component.cpp
    ${CMAKE_CURRENT_LIST_DIR}/crash_report.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cxx_compat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/engine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/engine_hooks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame_loop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_object.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hinge_joint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/invoke_system.cpp
    ${CMAKE_CURRENT_LIST_DIR}/log.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quit_signals.cpp
    ${CMAKE_CURRENT_LIST_DIR}/random.cpp
    ${CMAKE_CURRENT_LIST_DIR}/regular_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/replay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/routine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/time.cpp
    ${CMAKE_CURRENT_LIST_DIR}/transform.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wall_clock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/web_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tween.cpp
)
