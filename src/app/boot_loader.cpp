/*
 * Looks for an orchestrator once, in Start, before requesting the home scene.
 */
#include "app/boot_loader.hpp"

#include "game/ad_orchestrator.hpp"
#include "host/scene.hpp"

void BootLoader::Start() {
    if (AdOrchestrator::instance()) return;
    host::LoadSceneAsync(kHomeSceneIndex);
}
