/*
 * Checks a dispatcher that calls the handlers of a key in priority order, lower numbers first,
 * along with the app-wide bus that carries boxed values. Recorders append to one journal, so both
 * the order and the number of calls can be read from a single list. The listener map is shared
 * between dispatcher objects and replaced by each construction, which keeps the fixture's tests
 * apart, while the paused flag belongs to the single object. The last tests turn to the listener
 * record, the built-in diagnostic and the event type names.
 */
#include "framework/priority_event_dispatcher.hpp"

#include <gtest/gtest.h>

#include <any>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/event_dispatcher.hpp"
#include "framework/event_type.hpp"
#include "host/log.hpp"

using Drosk::EventType;
using Kelvra::Events::EventDispatcher;
using Kelvra::Events::PriorityEventDispatcher;

namespace {

// Keys that compare equal when they agree in the last decimal digit: shows that the dispatcher
// compares and hashes keys through its comparer, not through the key type.
struct LastDigitComparer {
    // Keys that compare equal must also hash equal, or a hashed lookup could miss them: 3, 13 and
    // 23 all hash to 3. Change both functions together.
    bool Equals(int a, int b) const { return a % 10 == b % 10; }
    int GetHashCode(int k) const { return k % 10; }
};
using Dispatcher = PriorityEventDispatcher<int, std::string, LastDigitComparer>;
using Handler = Dispatcher::Handler;

// Appends its name (and what it received) to a shared journal.
struct Recorder {
    std::string name;
    std::vector<std::string>* journal;
    // The key is ignored. Data "x" gives "A=x", while empty data leaves just the name.
    void On(int, const std::string& data) { journal->push_back(name + (data.empty() ? "" : "=" + data)); }
    // Has the same signature as On and serves to build a delegate that differs from it in the
    // method alone.
    void Other(int, const std::string&) { journal->push_back(name + "!other"); }
    // Makes a new delegate on each call; because delegates compare by object and method, it still
    // matches one registered earlier.
    Handler handler() { return Handler::Bind(this, &Recorder::On); }
};

class PriorityEventDispatcherTest : public ::testing::Test {
protected:
    Dispatcher dispatcher;  // starts the shared map afresh for every test
    std::vector<std::string> journal;
    // The recorders keep the journal's address, so the journal is declared before them and
    // outlives them.
    Recorder a{"A", &journal}, b{"B", &journal}, c{"C", &journal}, d{"D", &journal};
};

}  // namespace

// Each newcomer ties with the entry at the front and is placed ahead of it, so the list grows to
// C, B, A.
TEST_F(PriorityEventDispatcherTest, EqualPrioritiesAreCalledNewestFirst) {
    dispatcher.AddListener(1, a.handler(), 0);
    dispatcher.AddListener(1, b.handler(), 0);
    dispatcher.AddListener(1, c.handler(), 0);
    dispatcher.Dispatch(1, "x");
    EXPECT_EQ(journal, (std::vector<std::string>{"C=x", "B=x", "A=x"}));
}

// After three adds the list is B(1), A(5), C(9). D ties with the last entry while a lower priority
// leads the list, and goes behind C; equal priorities therefore do not always run newest first.
TEST_F(PriorityEventDispatcherTest, LowerPrioritiesAreCalledFirst) {
    dispatcher.AddListener(1, a.handler(), 5);
    dispatcher.AddListener(1, b.handler(), 1);
    dispatcher.AddListener(1, c.handler(), 9);
    dispatcher.AddListener(1, d.handler(), 9);  // ties with the last: behind it
    dispatcher.Dispatch(1, "");
    EXPECT_EQ(journal, (std::vector<std::string>{"B", "A", "C", "D"}));
}

TEST_F(PriorityEventDispatcherTest, DelegatesOfTheSameMethodAndObjectAreEqual) {
    EXPECT_EQ(a.handler(), a.handler());
    EXPECT_FALSE(a.handler() == b.handler());
    EXPECT_FALSE(a.handler() == Handler::Bind(&a, &Recorder::Other));
    // A wrapped callable has no object and method to compare. Copies of one delegate are equal,
    // but two made from identical lambdas are not, so whoever wants to remove such a handler must
    // keep a copy of the delegate.
    const Handler lambda = Handler::FromCallable([](int, const std::string&) {});
    const Handler copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == Handler::FromCallable([](int, const std::string&) {}));
}

TEST_F(PriorityEventDispatcherTest, DuplicateRegistrationIsRefusedWithOneWarning) {
    host::LogCapture log;
    dispatcher.AddListener(1, a.handler(), 7);
    dispatcher.AddListener(1, b.handler(), 5);
    dispatcher.AddListener(1, a.handler(), 1);  // refused: A keeps priority 7, behind B
    dispatcher.AddListener(2, a.handler(), 0);  // another key: a second registration
    EXPECT_EQ(dispatcher.ListenerCount(1), 2u);
    EXPECT_EQ(dispatcher.ListenerCount(2), 1u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, host::LogLevel::Warning);
    // rfind with position 0 tests for a prefix. The text between prefix and suffix describes the
    // handler and is left open.
    EXPECT_EQ(log.lines()[0].message.rfind("PriorityEventDispatcher::AddListener : (1, ", 0), 0u);
    EXPECT_NE(log.lines()[0].message.find(") already added"), std::string::npos);

    dispatcher.Dispatch(1, "");
    // Had the refused call moved A to priority 1, A would come before B here.
    EXPECT_EQ(journal, (std::vector<std::string>{"B", "A"}));
}

TEST_F(PriorityEventDispatcherTest, RemovalUsesAFreshDelegateAndLeavesOthers) {
    dispatcher.AddListener(1, a.handler(), 0);
    dispatcher.AddListener(1, b.handler(), 0);
    dispatcher.RemoveListener(1, Handler::Bind(&a, &Recorder::On));
    dispatcher.RemoveListener(1, c.handler());  // not registered: nothing happens
    dispatcher.RemoveListener(3, a.handler());  // key without a list: nothing happens
    dispatcher.Dispatch(1, "");
    EXPECT_EQ(journal, std::vector<std::string>{"B"});

    dispatcher.RemoveListener(1, b.handler());
    EXPECT_EQ(dispatcher.ListenerCount(1), 0u);
    dispatcher.Dispatch(1, "");  // emptied list
    dispatcher.Dispatch(4, "");  // never registered
    // The journal still holds only the "B" from before, so neither of the last two dispatches
    // called anything.
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(PriorityEventDispatcherTest, DispatchWalksASnapshot) {
    // A (called first) removes C and adds D; C is still called in this dispatch, D is not.
    struct Mutator {
        Dispatcher* dispatcher;
        Recorder* removed;
        Recorder* added;
        std::vector<std::string>* journal;
        void On(int key, const std::string&) {
            journal->push_back("M");
            // Both changes go to the live list, not to the snapshot being walked.
            dispatcher->RemoveListener(key, removed->handler());
            dispatcher->AddListener(key, added->handler(), 0);
        }
    } mutator{&dispatcher, &c, &d, &journal};
    dispatcher.AddListener(1, c.handler(), 5);
    dispatcher.AddListener(1, Handler::Bind(&mutator, &Mutator::On), 1);
    // The snapshot is M(1), C(5). M takes C out and puts D(0) in front, which leaves D, M for the
    // next dispatch, but this one still goes on to C.
    dispatcher.Dispatch(1, "");
    EXPECT_EQ(journal, (std::vector<std::string>{"M", "C"}));

    journal.clear();
    // D runs first (priority 0), C is gone, and M's second add of D is refused as a duplicate.
    dispatcher.Dispatch(1, "");
    EXPECT_EQ(journal, (std::vector<std::string>{"D", "M"}));
}

TEST_F(PriorityEventDispatcherTest, NestedDispatchFinishesBeforeTheOuterGoesOn) {
    struct Forwarder {
        Dispatcher* dispatcher;
        std::vector<std::string>* journal;
        void On(int key, const std::string& data) {
            journal->push_back("F" + std::to_string(key));
            // Only key 1 forwards; without this condition the handler, which also listens on key
            // 2, would call itself without end.
            if (key == 1) dispatcher->Dispatch(2, data + "!");
        }
    } forwarder{&dispatcher, &journal};
    dispatcher.AddListener(1, Handler::Bind(&forwarder, &Forwarder::On), 0);
    dispatcher.AddListener(1, a.handler(), 1);
    dispatcher.AddListener(2, Handler::Bind(&forwarder, &Forwarder::On), 0);
    dispatcher.AddListener(2, b.handler(), 1);
    // F receives key 1 and dispatches "x!" on key 2, where F and B run to the end; only then does
    // A get the outer "x".
    dispatcher.Dispatch(1, "x");
    EXPECT_EQ(journal, (std::vector<std::string>{"F1", "F2", "B=x!", "A=x"}));
}

TEST_F(PriorityEventDispatcherTest, PausedDispatchesAreDroppedNotReplayed) {
    dispatcher.AddListener(1, a.handler(), 0);
    // While paused, Dispatch drops the event without queuing it, so resuming delivers nothing by
    // itself.
    dispatcher.SetPaused(true);
    dispatcher.Dispatch(1, "lost");
    dispatcher.SetPaused(false);
    EXPECT_TRUE(journal.empty());
    dispatcher.Dispatch(1, "seen");
    EXPECT_EQ(journal, std::vector<std::string>{"A=seen"});
}

TEST_F(PriorityEventDispatcherTest, AFailingHandlerEndsTheDispatchAndKeepsTheListeners) {
    struct Thrower {
        void On(int, const std::string&) { throw std::runtime_error("boom"); }
    } thrower;
    dispatcher.AddListener(1, a.handler(), 0);
    dispatcher.AddListener(1, Handler::Bind(&thrower, &Thrower::On), 0);  // newest: runs first
    // The exception passes through Dispatch to the caller and A is never reached. Neither handler
    // is unregistered by the failure, so the count stays 2.
    EXPECT_THROW(dispatcher.Dispatch(1, ""), std::runtime_error);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(dispatcher.ListenerCount(1), 2u);
}

TEST_F(PriorityEventDispatcherTest, KeysGoThroughTheComparer) {
    dispatcher.AddListener(3, a.handler(), 0);
    // Finds the list created under key 3, since both keys end in 3.
    dispatcher.Dispatch(13, "");                 // 13 equals 3 for this comparer
    dispatcher.AddListener(23, a.handler(), 0);  // the same key again: refused
    EXPECT_EQ(journal, std::vector<std::string>{"A"});
    EXPECT_EQ(dispatcher.ListenerCount(3), 1u);
}

TEST_F(PriorityEventDispatcherTest, TheMapIsSharedAndEachConstructionStartsItAfresh) {
    dispatcher.AddListener(1, a.handler(), 0);
    {
        Dispatcher second;  // a new dispatcher object replaces the shared map
        EXPECT_EQ(second.ListenerCount(1), 0u);
        second.AddListener(1, b.handler(), 0);
        // Pausing this object does not hold back the first dispatcher, which still delivers below.
        second.SetPaused(true);  // Paused belongs to the object
    }
    dispatcher.Dispatch(1, "");  // sees B, registered through the other object
    EXPECT_EQ(journal, std::vector<std::string>{"B"});

    dispatcher.AddListener(2, c.handler(), 0);
    // Clears the lists of both keys, so neither of the following dispatches adds to the journal.
    dispatcher.RemoveAllListeners();
    dispatcher.Dispatch(1, "");
    dispatcher.Dispatch(2, "");
    EXPECT_EQ(journal.size(), 1u);
}

TEST(PriorityEventDispatcherListener, OrdersByPriorityAndComparesByHandler) {
    using Listener = Dispatcher::Listener;
    std::vector<std::string> journal;
    Recorder a{"A", &journal};
    EXPECT_LT(Listener(a.handler(), 1).CompareTo(Listener(a.handler(), 5)), 0);
    // The result is the difference, 5 - 1 = 4, when it fits into an int.
    EXPECT_EQ(Listener(a.handler(), 5).CompareTo(Listener(a.handler(), 1)), 4);
    // INT_MAX minus INT_MIN does not fit into an int, so only the sign is checked here. Plain int
    // subtraction would be undefined behaviour.
    EXPECT_GT(Listener({}, INT_MAX).CompareTo(Listener({}, INT_MIN)), 0);  // no overflow
    EXPECT_LT(Listener({}, INT_MIN).CompareTo(Listener({}, 1)), 0);
    // Equality looks at the handler and leaves the priority out, in line with AddListener refusing
    // a known handler under a new priority.
    EXPECT_EQ(Listener(a.handler(), 1), Listener(a.handler(), 9));
    EXPECT_EQ(Listener(a.handler(), 3).ToString(), "[Listener: Priority=3]");
}

TEST(PriorityEventDispatcherDiagnostic, TestLogsEachCheckAndTheList) {
    host::LogCapture log;
    EXPECT_TRUE(Dispatcher::Test());
    // One hundred consistency lines, at index 0 to 99, followed by one line that lists the
    // remaining listeners.
    ASSERT_EQ(log.lines().size(), 101u);
    EXPECT_EQ(log.lines()[0].message, "Consistent ? True");
    EXPECT_EQ(log.lines()[99].message, "Consistent ? True");
    EXPECT_EQ(log.lines()[100].message.rfind("True - [Listener: Priority=", 0), 0u);
}

// The app-wide bus, keyed by event type, carrying boxed values.
TEST(EventDispatcher, DeliversBoxedValuesAndNamesTheKeyInWarnings) {
    struct Counter {
        std::vector<int> seen;
        // The cast needs an int in the box and throws std::bad_any_cast for another type.
        void On(EventType, const std::any& data) { seen.push_back(std::any_cast<int>(data)); }
    } counter;
    // Instance returns the same object each time, so registrations can outlast this test.
    auto& bus = EventDispatcher::Instance();
    EXPECT_EQ(&bus, &EventDispatcher::Instance());
    const auto handler = EventDispatcher::Handler::Bind(&counter, &Counter::On);
    host::LogCapture log;
    bus.AddListener(EventType::SEARCH_CHANGE, handler, 0);
    bus.AddListener(EventType::SEARCH_CHANGE, handler, 0);
    ASSERT_EQ(log.lines().size(), 1u);
    // The key appears by its name, not its number.
    EXPECT_EQ(log.lines()[0].message.rfind("PriorityEventDispatcher::AddListener : (SEARCH_CHANGE, ", 0), 0u);

    bus.Dispatch(EventType::SEARCH_CHANGE, std::any(3));
    bus.Dispatch(EventType::SHUFFE_CHANGE, std::any(4));
    // Besides being tested, the removal is needed because the handler points at the local counter,
    // which ends with this test while the bus lives on.
    bus.RemoveListener(EventType::SEARCH_CHANGE, handler);
    bus.Dispatch(EventType::SEARCH_CHANGE, std::any(5));
    EXPECT_EQ(counter.seen, std::vector<int>{3});
}

TEST(EventType, NamesAndComparer) {
    EXPECT_EQ(Drosk::ToString(EventType::SHUFFE_CHANGE), "SHUFFE_CHANGE");
    // A value without a name is printed as its decimal number.
    EXPECT_EQ(Drosk::ToString(static_cast<EventType>(11)), "11");
    EXPECT_EQ(Drosk::ParseEventType("TIME_CHANGE"), EventType::TIME_CHANGE);
    EXPECT_EQ(static_cast<int>(*Drosk::ParseEventType("TIME_CHANGE")), 15);
    // Parsing wants the exact name: other case, a trailing space or an empty string give an empty
    // optional.
    for (const char* bad : {"time_change", "", "TIME_CHANGE ", "Time_Change"}) {
        EXPECT_FALSE(Drosk::ParseEventType(bad).has_value()) << bad;
    }
    Drosk::EventTypeComparer comparer;
    EXPECT_TRUE(comparer.Equals(EventType::SEARCH_CHANGE, static_cast<EventType>(13)));
    EXPECT_FALSE(comparer.Equals(EventType::SEARCH_CHANGE, EventType::TIME_CHANGE));
    // The hash is the numeric value of the enumerator.
    EXPECT_EQ(comparer.GetHashCode(EventType::TIME_CHANGE), 15);
}
