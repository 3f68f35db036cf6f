/*
 * Checks a component that shows dispatched values in a text label. Make wires a label and a view
 * on an inactive object and activates it, Send pushes a value through the app-wide dispatcher, and
 * the tests read the label back. BoxedText, the conversion from a boxed value to text, is also
 * tested on its own, without an engine.
 */
#include "framework/event_view.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/event_dispatcher.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "host/ui/text.hpp"

using Drosk::EventType;
using Kelvra::Events::EventDispatcher;
using Kelvra::Events::EventView;

namespace {

class EventViewTest : public ::testing::Test {
protected:
    EventView* Make(EventType type, std::string zeroConvert = "0") {
        host::GameObject* go = host::GameObject::Create("Label");
        // The object stays inactive until event type, label handle and zero text are set, because
        // activation is what starts the listening.
        go->SetActive(false);
        label = go->AddComponent<host::Text>();
        auto* view = go->AddComponent<EventView>();
        view->eventType = type;
        view->text = host::MakeHandle(label);
        view->zeroConvert = std::move(zeroConvert);
        go->SetActive(true);
        return view;
    }
    void Send(EventType type, std::any value) { EventDispatcher::Instance().Dispatch(type, value); }

    host::Engine engine{std::make_unique<host::NullBackend>()};
    host::Text* label = nullptr;
};

}  // namespace

TEST_F(EventViewTest, ShowsValuesAndStaysBoldAfterAZero) {
    Make(EventType::SEARCH_CHANGE, "+");
    Send(EventType::SEARCH_CHANGE, 5);
    EXPECT_EQ(label->text(), "5");
    EXPECT_FALSE(label->bold());
    // Zero is shown as the configured text, here "+", and turns the label bold.
    Send(EventType::SEARCH_CHANGE, 0);
    EXPECT_EQ(label->text(), "+");
    EXPECT_TRUE(label->bold());
    Send(EventType::SEARCH_CHANGE, 3);
    EXPECT_EQ(label->text(), "3");
    EXPECT_TRUE(label->bold());  // never set back
    Send(EventType::TIME_CHANGE, 9);
    EXPECT_EQ(label->text(), "3");
}

TEST_F(EventViewTest, ListensOnlyWhileActiveAndAlsoForNone) {
    EventView* view = Make(EventType::NONE);
    // NONE is an ordinary key for this component, unlike for the listener chosen by name, which
    // registers nothing under it.
    Send(EventType::NONE, 4);
    EXPECT_EQ(label->text(), "4");
    view->gameObject()->SetActive(false);
    Send(EventType::NONE, 6);
    EXPECT_EQ(label->text(), "4");
    EXPECT_EQ(EventDispatcher::Instance().ListenerCount(EventType::NONE), 0u);
}

TEST_F(EventViewTest, ValuesWithoutATextFormLeaveTheLabelAndWarn) {
    Make(EventType::TIME_CHANGE);
    // Showing 7 first makes the later check meaningful: an unchanged label can be told from one
    // that was cleared or never written.
    Send(EventType::TIME_CHANGE, 7);
    host::LogCapture log;
    enum class Unprintable { A };
    Send(EventType::TIME_CHANGE, Unprintable::A);
    EXPECT_EQ(label->text(), "7");
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "TIME_CHANGE"));
}

TEST(EventViewText, BoxedValues) {
    // The shifted value is 2 to the power of 40, which does not fit in 32 bits, so narrowing would
    // show up. An empty std::any yields an empty text, which still counts as a result.
    const std::pair<std::any, std::string> cases[] = {
        {std::any(42), "42"},
        {std::any(-7), "-7"},
        {std::any(std::int64_t{1} << 40), "1099511627776"},
        {std::any(2.5f), "2.5"},
        {std::any(0.1), "0.1"},
        {std::any(true), "true"},
        {std::any(std::string("abc")), "abc"},
        {std::any(static_cast<const char*>("lit")), "lit"},
        {std::any(), ""},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(EventView::BoxedText(value), text) << text;
    }
    // An unsupported type gives no value at all, distinct from the empty text of an empty
    // std::any. A caller can therefore leave its output alone in this case.
    EXPECT_FALSE(EventView::BoxedText(std::any(std::vector<int>{1})).has_value());
}
