# The enum-driven state machine.
target_sources(twinlink_game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/custom_fsm_manager.cpp
)
