/*
 * Passes each frame's time to the automatic update step and logs handlers of the wrong shape.
 */
#include "game/custom_fsm_manager.hpp"

#include "host/log.hpp"
#include "host/time.hpp"

void CustomFSMManagerBase::Update() {
    // Calling an empty std::function would throw.
    if (AutoStateMachineUpdate) AutoStateMachineUpdate(host::Time::deltaTime());
}

void CustomFSMManagerBase::ReportIncompatible(const std::string& methodName) {
    host::Log::Warning("CustomFSMManager::CreateDelegate method not compatible " + methodName);
}
