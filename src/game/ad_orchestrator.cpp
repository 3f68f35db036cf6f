/*
 * Keeps the one registered orchestrator; destroying a replaced one leaves its successor
 * registered.
 */
#include "game/ad_orchestrator.hpp"

namespace {
AdOrchestrator* g_instance = nullptr;
}

AdOrchestrator::~AdOrchestrator() {
    if (g_instance == this) g_instance = nullptr;
}

AdOrchestrator* AdOrchestrator::instance() { return g_instance; }

void AdOrchestrator::Register() { g_instance = this; }
