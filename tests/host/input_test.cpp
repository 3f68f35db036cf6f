// Frame semantics of the pointer and the back key as game code sees them in Update.

#include <gtest/gtest.h>

#include "host/input.hpp"
#include "models_test_support.hpp"

namespace {

using models_test::ModelsTest;

// Samples the input facade in every Update.
class Sampler : public host::Component {
public:
    struct Sample {
        bool down, up, held, backDown, backUp, back;
        host::Vec2 pos;
    };
    std::vector<Sample> samples;
    void Update() override {
        samples.push_back({host::Input::GetMouseButtonDown(0), host::Input::GetMouseButtonUp(0),
                           host::Input::GetMouseButton(0), host::Input::GetKeyDown(host::Key::Back),
                           host::Input::GetKeyUp(host::Key::Back), host::Input::GetKey(host::Key::Back),
                           host::Input::mousePosition()});
    }
};

class InputTest : public ModelsTest {
protected:
    Sampler* sampler = host::GameObject::Create("sampler")->AddComponent<Sampler>();
    const Sampler::Sample& Last() { return sampler->samples.back(); }
};

TEST_F(InputTest, PressAndReleaseShowOnlyInTheFrameThatTakesThem) {
    auto& in = engine->input();
    in.PressPointer(10, 20);
    engine->Step();
    EXPECT_TRUE(Last().down);
    EXPECT_TRUE(Last().held);
    EXPECT_FALSE(Last().up);
    EXPECT_EQ(Last().pos, (host::Vec2{10, 20}));
    EXPECT_FALSE(host::Input::GetMouseButtonDown(1));  // only the primary pointer exists

    engine->Step();
    EXPECT_FALSE(Last().down);
    EXPECT_TRUE(Last().held);

    in.PressPointer(11, 21);  // already down: no second press
    in.MovePointer(30, 40);
    engine->Step();
    EXPECT_FALSE(Last().down);
    EXPECT_EQ(Last().pos, (host::Vec2{30, 40}));

    in.ReleasePointer(50, 60);
    engine->Step();
    EXPECT_TRUE(Last().up);
    EXPECT_FALSE(Last().held);
    engine->Step();
    EXPECT_FALSE(Last().up);

    // A tap within one frame shows both edges in that frame.
    in.TapPointer(5, 5);
    engine->Step();
    EXPECT_TRUE(Last().down);
    EXPECT_TRUE(Last().up);
    EXPECT_FALSE(Last().held);

    // Events a backend reports arrive in the same frame as injected ones.
    engine->inputEvents().PointerDown({7, 8});
    engine->Step();
    EXPECT_TRUE(Last().down);
    EXPECT_EQ(Last().pos, (host::Vec2{7, 8}));
}

TEST_F(InputTest, BackKeyDownAndUpAreOneFrameEach) {
    auto& in = engine->input();
    struct Step {
        void (*inject)(host::InputState&);
        bool down, up, held;
    };
    const Step steps[] = {
        {[](host::InputState& s) { s.PressKey(host::Key::Back); }, true, false, true},
        {[](host::InputState&) {}, false, false, true},
        {[](host::InputState& s) { s.PressKey(host::Key::Back); }, false, false, true},  // repeat ignored
        {[](host::InputState& s) { s.ReleaseKey(host::Key::Back); }, false, true, false},
        {[](host::InputState&) {}, false, false, false},
        {[](host::InputState& s) { s.ReleaseKey(host::Key::Back); }, false, false, false},  // not down
        {[](host::InputState& s) {
             s.PressKey(host::Key::Back);
             s.ReleaseKey(host::Key::Back);
         },
         true, true, false},
    };
    int i = 0;
    for (const Step& st : steps) {
        SCOPED_TRACE(i++);
        st.inject(in);
        engine->Step();
        EXPECT_EQ(Last().backDown, st.down);
        EXPECT_EQ(Last().backUp, st.up);
        EXPECT_EQ(Last().back, st.held);
        EXPECT_FALSE(Last().down);  // the key never moves the pointer
    }
}

}  // namespace
