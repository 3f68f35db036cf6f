/*
 * Drives a state machine over an enumeration whose handlers are found by name in the method table
 * of an owner component. The fixture puts the owner and the machine on one game object and
 * initializes the machine with the owner. The tests then request changes or update steps and
 * compare the owner's journal, the machine's state and its time in that state. Initialize has to
 * come after the owner is attached, because the handlers are looked up by the time it returns.
 */
#include "game/custom_fsm_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"

using Kelvra::Core::GeneralOptions;
using Kelvra::Core::GeneralOptionsPtr;

namespace {

// Values deliberately not starting at 0 and listed out of order: the machine must start in the
// lowest value.
enum class Phase { Idle = -1, Start = 1, Play = 2, End = 5 };

}  // namespace

// A specialization has to be declared in a namespace that encloses the primary template, so the
// anonymous namespace is closed before it and reopened after it. It also has to come before the
// first use of the machine with Phase.
template <>
struct Kelvra::Core::EnumTraits<Phase> {
    // Taking the first entry would start the machine in Play (2); the lowest value is Idle (-1),
    // in third place. The texts matter as well: they form the ends of handler names such as
    // StateMachineEnter_Start.
    static constexpr std::array<EnumEntry<Phase>, 4> entries{
        {{Phase::Play, "Play"}, {Phase::End, "End"}, {Phase::Idle, "Idle"}, {Phase::Start, "Start"}}};
};

namespace {

using Machine = CustomFSMManager<Phase>;

// Dereferences the looked-up name without a check, so it may only be given values listed in the
// entries above.
std::string Name(Phase p) { return std::string(*Kelvra::Core::EnumName(p)); }

// An owner that publishes only the handlers it is given and journals every call.
class Owner : public host::Component {
public:
    std::vector<std::string> journal;
    // Not owned. Make sets it before Initialize, so a handler can call back into the machine.
    Machine* fsm = nullptr;

    void StateMachineEnter_Start(Phase previous, GeneralOptionsPtr options) {
        // The suffix records whether an options object arrived; a null pointer leaves the line
        // without it.
        journal.push_back("enter Start from " + Name(previous) + (options ? " with options" : ""));
    }
    void StateMachineExit_Start(Phase next, GeneralOptionsPtr) { journal.push_back("exit Start to " + Name(next)); }
    void StateMachineEnter_Play(Phase previous, GeneralOptionsPtr) {
        journal.push_back("enter Play from " + Name(previous));
    }

protected:
    // The bound names are what the machine searches for. Idle and End have no handlers here and
    // Play has no exit handler, and the tests rely on these gaps to show that a missing handler is
    // skipped.
    void RegisterMethods(host::MethodTable& t) override {
        host::Component::RegisterMethods(t);
        t.Bind("StateMachineEnter_Start", this, &Owner::StateMachineEnter_Start);
        t.Bind("StateMachineExit_Start", this, &Owner::StateMachineExit_Start);
        t.Bind("StateMachineEnter_Play", this, &Owner::StateMachineEnter_Play);
    }
};

// Replaces the base's Start handler only.
class DerivedOwner : public Owner {
public:
    void StateMachineEnter_Start_Derived(Phase previous, GeneralOptionsPtr) {
        journal.push_back("derived enter Start from " + Name(previous));
    }

protected:
    void RegisterMethods(host::MethodTable& t) override {
        // The base has to register first: the Bind that follows reuses the name of the base's
        // Start handler, and the later binding is the one that stays.
        Owner::RegisterMethods(t);
        t.Bind("StateMachineEnter_Start", this, &DerivedOwner::StateMachineEnter_Start_Derived);
    }
};

class CustomFSMManagerTest : public ::testing::Test {
protected:
    // Declared before the object, so the engine already exists when the game object is created.
    host::Engine engine{std::make_unique<host::NullBackend>()};
    host::GameObject* object = host::GameObject::Create("Manager");

    template <class O>
    std::pair<O*, Machine*> Make(bool autoUpdate) {
        O* owner = object->AddComponent<O>();
        Machine* fsm = object->AddComponent<Machine>();
        owner->fsm = fsm;
        fsm->Initialize(owner, autoUpdate);
        return {owner, fsm};
    }
};

}  // namespace

TEST_F(CustomFSMManagerTest, StartsInTheLowestValueWithoutEnteringIt) {
    auto [owner, fsm] = Make<Owner>(false);
    EXPECT_EQ(fsm->_state, Phase::Idle);
    // The same state as the enumeration's underlying integer, here Idle's -1.
    EXPECT_EQ(fsm->state, -1);
    EXPECT_EQ(fsm->currentStateTime, 0.0f);
    EXPECT_TRUE(owner->journal.empty());
}

TEST_F(CustomFSMManagerTest, ChangesRunExitThenEnterWithTheOtherState) {
    auto [owner, fsm] = Make<Owner>(false);
    fsm->StateMachineChange(Phase::Start, GeneralOptions::Create("k", 1));
    fsm->StateMachineChange(Phase::End);   // no End handlers: only Start's exit runs
    fsm->StateMachineChange(Phase::Idle);  // no handlers at all: nothing runs, nothing fails
    EXPECT_EQ(fsm->_state, Phase::Idle);
    fsm->StateMachineChange(Phase::Start);
    fsm->StateMachineChange(Phase::Start);  // the same state: exit and enter again
    // The five changes give one, one, no, one and two lines. Entering Start from Idle has no exit
    // to run, leaving Start for End has no enter to run, and only the change from Start to Start
    // runs both halves.
    EXPECT_EQ(owner->journal, (std::vector<std::string>{
                                  "enter Start from Idle with options",
                                  "exit Start to End",
                                  "enter Start from Idle",
                                  "exit Start to Start",
                                  "enter Start from Start",
                              }));
    EXPECT_EQ(fsm->state, 1);
}

TEST_F(CustomFSMManagerTest, TheHalvesOfAChangeCanRunSeparately) {
    auto [owner, fsm] = Make<Owner>(false);
    // Entering alone already makes Start the current state, and the handler is still told the
    // state before it, Idle.
    fsm->StateMachineEnter(Phase::Start);
    fsm->StateMachineExit(Phase::Play);
    EXPECT_EQ(fsm->_state, Phase::Start);  // exit alone does not change the state
    EXPECT_EQ(owner->journal, (std::vector<std::string>{"enter Start from Idle", "exit Start to Play"}));
}

TEST_F(CustomFSMManagerTest, AChangeFromInsideAHandlerRunsNestedAtOnce) {
    // Entering Start moves on to Play; the outer handler then sees the machine in Play.
    struct Chaining : Owner {
        void EnterStart(Phase, GeneralOptionsPtr) {
            journal.push_back("enter Start");
            // The nested change reports Start as the state it leaves, so the machine has to store
            // the new state before it calls the enter handler.
            fsm->StateMachineChange(Phase::Play);
            journal.push_back("back in enter Start, state " + Name(fsm->_state));
        }
        void RegisterMethods(host::MethodTable& t) override {
            Owner::RegisterMethods(t);
            t.Bind("StateMachineEnter_Start", this, &Chaining::EnterStart);
        }
    };
    auto [owner, fsm] = Make<Chaining>(false);
    fsm->StateMachineChange(Phase::Start);
    // The outer change must not write the state again after its handler returns, or Start would
    // overwrite Play.
    EXPECT_EQ(fsm->_state, Phase::Play);
    EXPECT_EQ(fsm->state, 2);
    EXPECT_EQ(owner->journal, (std::vector<std::string>{
                                  "enter Start",
                                  "exit Start to Play",
                                  "enter Play from Start",
                                  "back in enter Start, state Play",
                              }));
}

TEST_F(CustomFSMManagerTest, ASubclassHandlerReplacesOnlyItsOwnState) {
    auto [owner, fsm] = Make<DerivedOwner>(false);
    fsm->StateMachineChange(Phase::Start);
    fsm->StateMachineChange(Phase::Play);
    EXPECT_EQ(owner->journal, (std::vector<std::string>{
                                  "derived enter Start from Idle",
                                  "exit Start to Play",  // base handlers stay for the rest
                                  "enter Play from Start",
                              }));
}

TEST_F(CustomFSMManagerTest, AHandlerOfTheWrongShapeIsLoggedAndIgnored) {
    struct WrongShapes : Owner {
        int calls = 0;
        void RegisterMethods(host::MethodTable& t) override {
            Owner::RegisterMethods(t);
            // Each of the three differs from the expected shape in one way: an int in place of
            // Phase, no options parameter, and void in place of the bool that an update handler
            // returns.
            t.Add<void(int, GeneralOptionsPtr)>("StateMachineEnter_End", [this](int, GeneralOptionsPtr) { ++calls; });
            t.Add<void(Phase)>("StateMachineExit_Play", [this](Phase) { ++calls; });
            t.Add<void(float)>("StateMachineUpdate_Idle", [this](float) { ++calls; });
        }
    };
    // Capturing starts before Make, since the messages are logged while the machine is being
    // initialized.
    host::LogCapture log;
    auto [owner, fsm] = Make<WrongShapes>(false);
    std::vector<std::string> messages;
    for (const auto& line : log.lines()) messages.push_back(line.message);
    // Sorted, so the test does not depend on the order in which handlers are looked up. The exact
    // comparison also shows that handlers which are simply missing log nothing.
    std::sort(messages.begin(), messages.end());
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "CustomFSMManager::CreateDelegate method not compatible StateMachineEnter_End",
                            "CustomFSMManager::CreateDelegate method not compatible StateMachineExit_Play",
                            "CustomFSMManager::CreateDelegate method not compatible StateMachineUpdate_Idle",
                        }));
    fsm->StateMachineUpdate(0.25f);  // Idle's update counts as missing: the time counts
    EXPECT_FLOAT_EQ(fsm->currentStateTime, 0.25f);
    // These two changes pass through entering Play, leaving Play and entering End, so both wrongly
    // shaped change handlers would be called if they had been kept.
    fsm->StateMachineChange(Phase::Play);
    fsm->StateMachineChange(Phase::End);
    EXPECT_EQ(owner->calls, 0);
}

TEST_F(CustomFSMManagerTest, UpdateStepsCountTimeUnlessTheHandlerKeepsIt) {
    struct Updating : Owner {
        bool keep = false;
        std::vector<float> seen;
        // Returning true tells the machine to leave its time alone for this step; false lets the
        // step's time be added.
        bool UpdateStart(float t) {
            seen.push_back(t);
            return keep;
        }
        void RegisterMethods(host::MethodTable& t) override {
            Owner::RegisterMethods(t);
            t.Bind("StateMachineUpdate_Start", this, &Updating::UpdateStart);
        }
    };
    auto [owner, fsm] = Make<Updating>(false);
    fsm->StateMachineChange(Phase::Start);
    fsm->StateMachineUpdate(0.5f);
    fsm->StateMachineUpdate(0.25f);
    // 0.5 + 0.25, both added because the handler returned false.
    EXPECT_FLOAT_EQ(fsm->currentStateTime, 0.75f);
    owner->keep = true;
    fsm->StateMachineUpdate(1.0f);
    EXPECT_FLOAT_EQ(fsm->currentStateTime, 0.75f);
    // The handler runs for the 1.0 step too; its result only decides whether the time counts.
    EXPECT_EQ(owner->seen, (std::vector<float>{0.5f, 0.25f, 1.0f}));

    engine.StepFrames(5);  // not auto-updated: the frames do nothing
    EXPECT_EQ(owner->seen.size(), 3u);
    fsm->StateMachineChange(Phase::Play);  // entering resets the time
    EXPECT_EQ(fsm->currentStateTime, 0.0f);
    fsm->AutoStateMachineUpdate(1.0f);  // the tick's step is the no-op one
    EXPECT_EQ(fsm->currentStateTime, 0.0f);
}

TEST_F(CustomFSMManagerTest, AutoUpdateIsDrivenByTheFrameTick) {
    auto [owner, fsm] = Make<Owner>(true);
    engine.StepFrames(3);
    // Three frames of 1/60 s are 0.05 s. Idle has no update handler, so each frame's time counts;
    // the tolerance covers rounding in the repeated float additions.
    EXPECT_NEAR(fsm->currentStateTime, 3.0f / 60.0f, 1e-5f);
    fsm->StateMachineUpdate(10.0f);  // the owner's step is the no-op one now
    EXPECT_NEAR(fsm->currentStateTime, 3.0f / 60.0f, 1e-5f);
}

TEST_F(CustomFSMManagerTest, TheChangeDelegateDrivesTheMachine) {
    auto [owner, fsm] = Make<Owner>(false);
    Kelvra::Core::StateMachineChangeDelegate<Phase> change = fsm->ChangeDelegate();
    // Delegates from separate calls compare equal, so a holder can recognize one it was given
    // earlier.
    EXPECT_EQ(change, fsm->ChangeDelegate());
    change(Phase::Start, nullptr);
    EXPECT_EQ(fsm->_state, Phase::Start);
    EXPECT_EQ(owner->journal, std::vector<std::string>{"enter Start from Idle"});
}
