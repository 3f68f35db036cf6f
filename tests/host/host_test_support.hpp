#pragma once
// Shared fixture of the host tests: an engine on the null backend and a component that
// records its hooks into a shared journal.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/engine.hpp"
#include "host/null_backend.hpp"

namespace host_test {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
    void Clear() { lines.clear(); }
};

// Writes "<tag>.<Hook>" for each hook the engine calls.
class Recorder : public host::Component {
public:
    Recorder(Journal& j, std::string tag) : journal(&j), tag(std::move(tag)) {}
    Journal* journal;
    std::string tag;
    void Awake() override { journal->Add(tag + ".Awake"); }
    void OnEnable() override { journal->Add(tag + ".OnEnable"); }
    void OnDisable() override { journal->Add(tag + ".OnDisable"); }
    void Start() override { journal->Add(tag + ".Start"); }
    void Update() override { journal->Add(tag + ".Update"); }
    void LateUpdate() override { journal->Add(tag + ".LateUpdate"); }
    void OnApplicationPause(bool p) override { journal->Add(tag + (p ? ".Pause(true)" : ".Pause(false)")); }
    void OnApplicationQuit() override { journal->Add(tag + ".Quit"); }
    void OnDestroy() override { journal->Add(tag + ".OnDestroy"); }
};

class EngineTest : public ::testing::Test {
protected:
    Journal journal;  // declared first: the engine's teardown still writes to it
    host::Engine engine{std::make_unique<host::NullBackend>()};

    host::GameObject* Make(const std::string& name, host::GameObject* parent = nullptr) {
        return host::GameObject::Create(name, parent);
    }
    Recorder* Record(host::GameObject* go, const std::string& tag) { return go->AddComponent<Recorder>(journal, tag); }
    int frame() const { return engine.clock().frameCount; }
};

}  // namespace host_test
