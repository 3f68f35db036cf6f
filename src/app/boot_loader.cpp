#include "app/boot_loader.hpp"

#include "host/scene.hpp"
#include "game/ad_orchestrator.hpp"

void BootLoader::Start() {
    if (AdOrchestrator::instance()) return;
    host::LoadSceneAsync(kHomeSceneIndex);
}
