// Dispatching, subscribing and the event pool.
#include "foundation/Events.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "data/HeroUpdateEvent.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/TypeOf.h"
#include "foundation/Static.h"

using namespace Base;

namespace {

// Checks how events travel from a sender through a dispatcher to subscribed handlers, and how
// event objects return to a pool in between. A dispatch takes an event from the pool, fills it
// with the arguments, hands it to the handlers of its class and recycles it. Services share the
// global dispatcher, while a battle brings one of its own. Handlers that keep an event see it
// refilled by a later dispatch, and several tests use this to tell reuse from creation. The last
// tests do the same through types named at run time, as scripts do.
class CountEvent : public EventBase<int, std::string> {
public:
    int Count() const { return Field1(); }
    const std::string& Name() const { return Field2(); }
};

// Adds nothing to its base; it shows that handlers of the base class don't hear a derived event.
class SpecialCountEvent : public CountEvent {};
class PingEvent : public EventBase<> {};
class CarryEvent : public EventBase<Ref<Object>> {};
// Each number makes a separate event type, which gives a test many types that no dispatcher has
// met.
template <int N>
class NumberedEvent : public EventBase<> {};

class Service : public Object, public GlobalEventSender {};

// Tests clear `Own` to get a sender whose dispatcher is null.
class Battle : public Object, public IEventSender {
public:
    Ref<EventDispatcher> Dispatcher() const override { return Own; }

    Ref<EventDispatcher> Own = New<EventDispatcher>();
};

class Listener : public Object {
public:
    void OnCount(const CountEvent& event) { Seen.Add(event.Count()); }
    // Takes no event, which shows that a handler may leave the parameter out; -1 marks its call.
    void OnAnything() { Seen.Add(-1); }

    List<int> Seen;
};

class EventsTest : public testing::Test {
protected:
    // The global dispatcher and the event pool are static, so subscriptions and pooled events
    // would otherwise reach the next test.
    void TearDown() override { Oxbow::ResetStatics(); }

    Ref<Service> service = New<Service>();
    Ref<Listener> listener = New<Listener>();
    EventSubscriber subscriber;
};

TEST_F(EventsTest, DeliversTheExactClassInSubscriptionOrder) {
    // Both handlers belong to one listener, so its list also records the order in which they were
    // called.
    subscriber.Subscribe<CountEvent>(Bind(listener, &Listener::OnCount))
        .Subscribe<CountEvent>(Bind(listener, &Listener::OnAnything))
        .Subscribe<SpecialCountEvent>([] {});
    service->DispatchEvent<CountEvent>(7, "a");
    service->DispatchEvent<SpecialCountEvent>(8, "b");
    service->DispatchEvent<PingEvent>();
    // Only the first dispatch is heard here: the second has a derived class, the third has no
    // subscriber.
    EXPECT_EQ(listener->Seen, (List{7, -1}));
}

TEST_F(EventsTest, NestedDispatchLeavesTheOuterValuesIntact) {
    List<std::string> names;
    subscriber.Subscribe<CountEvent>([&](const CountEvent& event) {
        // Dispatches the same type while the outer event is still being delivered. The second
        // handler thus hears "inner" first and must then still read "outer" from the first event.
        if (event.Count() == 1) service->DispatchEvent<CountEvent>(2, "inner");
    });
    subscriber.Subscribe<CountEvent>([&](const CountEvent& event) { names.Add(event.Name()); });
    service->DispatchEvent<CountEvent>(1, "outer");
    EXPECT_EQ(names, (List<std::string>{"inner", "outer"}));
}

TEST_F(EventsTest, DispatchersNeverMix) {
    const auto battle = New<Battle>();
    const auto soldier = New<Listener>();
    subscriber.Subscribe<CountEvent>(Bind(listener, &Listener::OnCount));
    subscriber.Subscribe<CountEvent>(Bind(soldier, &Listener::OnCount), battle);
    service->DispatchEvent<CountEvent>(1, "");
    EventSender::DispatchEvent<CountEvent>(battle, 2, "");
    EXPECT_EQ(listener->Seen, List{1});
    EXPECT_EQ(soldier->Seen, List{2});

    // Without a dispatcher the battle doesn't fall back to the global one; it throws, as does a
    // null sender.
    battle->Own = nullptr;
    EXPECT_THROW(battle->DispatchEvent<PingEvent>(), NullReferenceError);
    EXPECT_THROW(EventSender::DispatchEvent<PingEvent>(nullptr), NullReferenceError);
    subscriber.Dispose();
    service->DispatchEvent<CountEvent>(3, "");
    EXPECT_EQ(listener->Seen, List{1});
}

TEST_F(EventsTest, ChangingTheDeliveredListFailsButTakesEffect) {
    int calls = 0;
    // The handler removes itself while it runs. It reads `step` afterwards, so the delivery has to
    // keep the handler's captures alive until it returns.
    subscriber.Subscribe<PingEvent>([&, step = std::make_shared<int>(1)] {
        subscriber.Dispose();
        calls += *step;
    });
    // The list changed while it was walked, which is an error, yet the removal holds: the next
    // dispatch calls nobody and the count stays 1.
    EXPECT_THROW(service->DispatchEvent<PingEvent>(), InvalidOperationError);
    service->DispatchEvent<PingEvent>();
    EXPECT_EQ(calls, 1);

    // Subscribing to another type is allowed during a delivery, since the list being walked stays
    // the same.
    subscriber.Subscribe<PingEvent>([&] { subscriber.Subscribe<CountEvent>([] {}); });
    EXPECT_NO_THROW(service->DispatchEvent<PingEvent>());
}

TEST_F(EventsTest, TypesFirstHeardDuringADeliveryLeaveItWhole) {
    int later = 0;
    subscriber.Subscribe<PingEvent>([&] {
        // Expands to 40 subscriptions, one for each number from 0 to 39. That many new entries may
        // make the dispatcher's table grow while one of its lists is in use.
        [&]<int... N>(std::integer_sequence<int, N...>) {
            (subscriber.Subscribe<NumberedEvent<N>>([] {}), ...);
        }(std::make_integer_sequence<int, 40>());
    });
    subscriber.Subscribe<PingEvent>([&] { ++later; });
    EXPECT_NO_THROW(service->DispatchEvent<PingEvent>());
    EXPECT_EQ(later, 1);
}

TEST_F(EventsTest, UnsubscribingRemovesOneEqualHandlerOrAll) {
    for (int i = 0; i < 3; ++i) subscriber.Subscribe<CountEvent>(Bind(listener, &Listener::OnCount));
    // The same method on a different listener isn't an equal handler, so this removes nothing.
    subscriber.Unsubscribe<CountEvent>(Bind(New<Listener>(), &Listener::OnCount));
    // Removes one of the three equal registrations, so the next event is heard twice.
    subscriber.Unsubscribe<CountEvent>(Bind(listener, &Listener::OnCount));
    service->DispatchEvent<CountEvent>(1, "");
    // Without a handler, all that this subscriber still has for the type goes.
    subscriber.Unsubscribe<CountEvent>();
    service->DispatchEvent<CountEvent>(2, "");
    EXPECT_EQ(listener->Seen, (List{1, 1}));
}

TEST_F(EventsTest, APooledEventKeepsItsValuesUntilItIsFilledAgain) {
    List<Ref<Object>> delivered;
    List<int> stamps;
    const Action<const CarryEvent&> keep = [&](const CarryEvent& event) {
        // Keeps a strong reference to each delivered event, so a later object can't be given the
        // address of an earlier one and pass for it.
        delivered.Add(Detail::RootOf(&event));
        stamps.Add(event.Timestamp());
    };
    subscriber.Subscribe<CarryEvent>(keep);
    auto cargo = New<Object>();
    const Weak<Object> watched = cargo;
    // The cargo is moved in, so the pooled event is now the only thing that keeps it alive.
    service->DispatchEvent<CarryEvent>(std::move(cargo));
    EXPECT_TRUE(watched);
    using Reading = Oxbow::EventSystem::IReadableEvent<Ref<Object>>;
    EXPECT_TRUE(static_cast<const Reading&>(*Cast<CarryEvent>(delivered[0])).Field1() == watched.Lock());
    // Stamped with the tick count of the moment, not of the frame.
    Clock::Advance(0.25);
    // Takes the same event again and overwrites its field with null, which releases the cargo.
    service->DispatchEvent<CarryEvent>(nullptr);
    EXPECT_FALSE(watched);
    // A quarter of a second is 250 ticks, so a tick is one millisecond.
    EXPECT_EQ(stamps[1] - stamps[0], 250);
    // Empties the pool, so the next dispatch has to make a new event.
    EventDispatcher::Pool().Clear();
    service->DispatchEvent<CarryEvent>(nullptr);
    subscriber.Unsubscribe<CarryEvent>(keep);
    // Its list is empty now, but it exists: the event goes back to the pool.
    service->DispatchEvent<CarryEvent>(nullptr);
    EXPECT_TRUE(Ref<Object>(EventDispatcher::Pool().GetOrCreate<CarryEvent>()) == delivered.Last());

    ASSERT_EQ(delivered.Count(), 3);
    EXPECT_TRUE(delivered[0] == delivered[1]);
    EXPECT_FALSE(delivered[1] == delivered[2]);
}

TEST_F(EventsTest, OnTheMachinesClockTwoEventsOfOneFrameAFewMillisecondsApartHaveTwoStamps) {
    List<int> stamps;
    subscriber.Subscribe<CarryEvent>([&](const CarryEvent& event) { stamps.Add(event.Timestamp()); });
    Clock::UseMachine();
    service->DispatchEvent<CarryEvent>(nullptr);
    // No frame passes here, so a stamp taken once per frame would give two equal values.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    service->DispatchEvent<CarryEvent>(nullptr);
    ASSERT_EQ(stamps.Count(), 2);
    // The lower bound leaves room for a coarse clock, the upper one for a busy machine.
    EXPECT_GE(stamps[1] - stamps[0], 10);
    EXPECT_LT(stamps[1] - stamps[0], 2000);
}

TEST_F(EventsTest, TheStampWrapsToNegativeAfterTheLargestMillisecondCount) {
    List<int> stamps;
    subscriber.Subscribe<CarryEvent>([&](const CarryEvent& event) { stamps.Add(event.Timestamp()); });
    // This is 2147483647.5 milliseconds, cut to the largest `int`. The half keeps rounding from
    // landing one below it.
    Clock::Advance(2147483.6475);
    service->DispatchEvent<CarryEvent>(nullptr);
    Clock::Advance(0.001);
    service->DispatchEvent<CarryEvent>(nullptr);
    // One millisecond more wraps to the smallest `int`, written as a subtraction because
    // 2147483648 doesn't fit the type.
    EXPECT_EQ(stamps, (List{2147483647, -2147483647 - 1}));
}

TEST_F(EventsTest, ADispatchThatFindsNoHandlerListTakesAnEventAndDropsIt) {
    Oxbow::EventSystem::EventPool& pool = EventDispatcher::Pool();
    subscriber.Subscribe<PingEvent>([] {});
    service->DispatchEvent<PingEvent>();
    using Oxbow::EventSystem::Event;
    // Takes the event that the dispatch gave back and returns it at once, keeping a reference to
    // recognize it by.
    const Ref<Event> pooled = pool.GetOrCreate<PingEvent>();
    pool.Recycle(Ref<Event>(pooled));

    // The battle's dispatcher never heard of the type: the pooled event is taken and not given back.
    const auto battle = New<Battle>();
    battle->DispatchEvent<PingEvent>();
    EXPECT_FALSE(pool.GetOrCreate<PingEvent>() == pooled);

    pool.Recycle(Ref<Event>(pooled));
    battle->Own = nullptr;
    EXPECT_THROW(battle->DispatchEvent<PingEvent>(), NullReferenceError);
    // The event had left the pool before the missing dispatcher was noticed, so the throw loses it
    // as well.
    EXPECT_FALSE(pool.GetOrCreate<PingEvent>() == pooled);
}

TEST_F(EventsTest, AWitnessNamesTheClassWhileTheValuesComeFromTheArguments) {
    Oxbow::EventSystem::EventPool& pool = EventDispatcher::Pool();
    // The witness serves to name the class; the values come from the arguments after it.
    const Ref<Oxbow::EventSystem::Event> taken = pool.Get(Witness<CountEvent>::_, 3, "taken");
    ASSERT_TRUE(Cast<CountEvent>(taken));
    EXPECT_EQ(Cast<CountEvent>(taken)->Name(), "taken");

    List<std::string> names;
    List<Ref<Object>> seen;
    subscriber.Subscribe<CountEvent>([&](const CountEvent& event) {
        names.Add(event.Name());
        // A strong reference is needed to compare identities later, and the handler gets its event
        // as const.
        seen.Add(Ref<Object>(const_cast<CountEvent*>(&event)));
    });
    EventSender::DispatchEvent(service, Witness<CountEvent>::_, 5, "sent");
    EventSender::DispatchEvent(service, Witness<CountEvent>::_, 6, "again");
    EXPECT_EQ(names, (List<std::string>{"sent", "again"}));
    // Taken from the pool and given back, like every dispatch; nothing wrote the witness.
    EXPECT_TRUE(seen[0] == seen[1]);
    EXPECT_FALSE(Witness<CountEvent>::_);
}

TEST_F(EventsTest, EventsAreFilledAndReadOnlyThroughTheirInterfacesAndOnlyConcreteOnesAreMade) {
    using namespace Oxbow::EventSystem;
    static_assert(std::is_abstract_v<Event> && std::is_abstract_v<EventBase<>> &&
                  std::is_abstract_v<EventBase<int, std::string>>);
    static_assert(std::is_base_of_v<IEventBase<int, std::string>, CountEvent> &&
                  std::is_base_of_v<IReadableEvent<int, std::string>, CountEvent> &&
                  std::is_base_of_v<IEventBase<>, PingEvent> && std::is_base_of_v<IReadableEvent<>, PingEvent>);

    // Scripts see the same: the values are filled and read through the interfaces, and no base can be constructed.
    using UserData::HeroUpdateEvent;
    const Engine::Type& type = Engine::TypeOf<HeroUpdateEvent>();
    EXPECT_TRUE(type.IsA(*Engine::FindType("Oxbow::EventSystem::IEventBase<int, int, int>")));
    EXPECT_TRUE(type.IsA(*Engine::FindType("Oxbow::EventSystem::IReadableEvent<int, int, int>")));
    // Exactly one method of this name means that the event class doesn't repeat what its interface
    // declares.
    ASSERT_EQ(type.FindMethods("Initialize").size(), 1U);
    EXPECT_EQ(type.FindMethods("Initialize")[0]->Owner().Name(), "IEventBase<int, int, int>");
    ASSERT_EQ(type.FindMethods("Field3").size(), 1U);
    EXPECT_EQ(type.FindMethods("Field3")[0]->Owner().Name(), "IReadableEvent<int, int, int>");
    EXPECT_EQ(type.FindMethods("Release")[0]->Owner().Name(), "IEvent");
    for (const char* base : {"Oxbow::EventSystem::Event", "Oxbow::EventSystem::EventBase<int, int, int>"}) {
        EXPECT_TRUE(Engine::FindType(base)->Constructors().empty()) << base;
    }

    int level = 0;
    subscriber.Subscribe<HeroUpdateEvent>([&](const HeroUpdateEvent& event) {
        level = static_cast<const IReadableEvent<int, int, int>&>(event).Field2();
    });
    service->DispatchEvent<HeroUpdateEvent>(1, 2, 3);
    EXPECT_EQ(level, 2);
}

TEST_F(EventsTest, TheScriptsFormsNameTheTypeAtRunTime) {
    using namespace Oxbow::EventSystem;
    using UserData::HeroUpdateEvent;
    const Engine::Type& type = Engine::TypeOf<HeroUpdateEvent>();
    List<int> levels;
    const EventSubscriber::AnyHandler note = [&](Ref<Object> event) {
        // The handler gets a plain object and casts it, since the type is known only at run time.
        levels.Add(Cast<HeroUpdateEvent>(event)->Level());
    };
    // Whatever implements "IEvent" is heard, also a base that no dispatch names; anything else is ignored.
    struct Case {
        const char* Type;
        bool IsHeard;
    };
    for (const Case& test : {Case{"Oxbow::EventSystem::Event", true},
                             {"Oxbow::EventSystem::IEventBase<int, int, int>", true},
                             {"Oxbow::EventSystem::IEvent", false},
                             {"Oxbow::EventSystem::EventDispatcher", false}}) {
        const Engine::Type& subscribed = *Engine::FindType(test.Type);
        EventSubscriber other;
        other.Subscribe(subscribed, note);
        EXPECT_EQ(EventDispatcher::Global()->Knows(EventTypeId(*subscribed.TypeInfo())), test.IsHeard) << test.Type;
        // Ends the trial subscriptions, so they can't add to the levels counted below.
        other.Dispose();
    }

    subscriber.Subscribe(type, note);
    service->DispatchEvent<HeroUpdateEvent>(1, 2, 3);
    // The scripts' dispatch takes its event from the pool, like any other: two dispatches use one object, and a
    // nested one a second object, so that the outer handlers still see the outer values.
    const auto values = [](int level) {
        // The level is the second of three values, the one that the handlers read.
        return List<Engine::Value>{Engine::Value::From(1), Engine::Value::From(level), Engine::Value::From(0)};
    };
    List<Ref<Object>> seen;
    subscriber.Subscribe(type, [&](Ref<Object> event) {
        seen.Add(event);
        // Level 4 sends a nested event with level 5 before the outer one is noted, which checks
        // that the outer values last.
        if (Cast<HeroUpdateEvent>(event)->Level() == 4) {
            EventSender::DispatchEvent(service, type, values(5));
        }
        levels.Add(Cast<HeroUpdateEvent>(event)->Level() * 10);
    });
    EventSender::DispatchEvent(service, type, values(7));
    EventSender::DispatchEvent(service, type, values(4));
    // The first 2 precedes the second handler. After that each event gives its level and ten times
    // that, with 5 and 50 nested between 4 and 40.
    EXPECT_EQ(levels, (List{2, 7, 70, 4, 5, 50, 40}));
    ASSERT_EQ(seen.Count(), 3);
    EXPECT_TRUE(seen[0] == seen[1]);
    EXPECT_FALSE(seen[1] == seen[2]);
    // The nested event went back first and the outer one after it. The pool hands out the latest
    // return first, so the outer one comes before the nested one.
    EXPECT_TRUE(Ref<Object>(EventDispatcher::Pool().GetOrCreate<HeroUpdateEvent>()) == seen[1]);
    EXPECT_TRUE(Ref<Object>(EventDispatcher::Pool().GetOrCreate<HeroUpdateEvent>()) == seen[2]);

    // Four values for three fields are refused. So are a type that is no event, a null sender and
    // a sender without a dispatcher.
    List<Engine::Value> tooMany = values(1);
    tooMany.Add(Engine::Value::From(1));
    EXPECT_THROW(EventSender::DispatchEvent(service, type, tooMany), ArgumentError);
    EXPECT_THROW(EventSender::DispatchEvent(service, Engine::TypeOf<EventDispatcher>(), {}), CastError);
    EXPECT_THROW(EventSender::DispatchEvent(nullptr, type, values(1)), NullReferenceError);
    const auto battle = New<Battle>();
    battle->Own = nullptr;
    EXPECT_THROW(EventSender::DispatchEvent(battle, type, values(1)), NullReferenceError);
    // The scripts' Unsubscribe tests no type: even under a number it asks the sender for its dispatcher.
    EXPECT_NO_THROW(subscriber.Unsubscribe(Engine::TypeOf<int>(), note));
    EXPECT_THROW(subscriber.Unsubscribe(Engine::TypeOf<int>(), note, battle), NullReferenceError);

    subscriber.Unsubscribe(type, note);
    levels.Clear();
    service->DispatchEvent<HeroUpdateEvent>(1, 2, 3);
    // The second handler is still subscribed and notes 2 * 10; the removed one would have added a
    // 2 before it.
    EXPECT_EQ(levels, List{20});
}

TEST_F(EventsTest, TheScriptsUnsubscribeForgetsOnlyTheVerySameHandler) {
    struct Ears : Object {
        int Heard = 0;
        void Hear(Ref<Object>) { ++Heard; }
    };
    const Engine::Type& type = Engine::TypeOf<UserData::HeroUpdateEvent>();
    const auto ears = New<Ears>();
    // Each call builds a new handler that equals the earlier ones but isn't the same object, and
    // the test turns on that difference.
    const auto handler = [&] { return EventSubscriber::AnyHandler(Bind(ears, &Ears::Hear)); };

    // An equal handler takes the registration off the dispatcher, but the subscription stays with its subscriber,
    // whose `Dispose` then removes the next equal registration: here the other subscriber's.
    for (const bool same : {true, false}) {
        EventSubscriber first;
        EventSubscriber second;
        const EventSubscriber::AnyHandler kept = handler();
        first.Subscribe(type, kept);
        second.Subscribe(type, handler());
        first.Unsubscribe(type, same ? kept : handler());
        first.Dispose();
        // The count starts at 0 in each round, as both rounds share one listener.
        ears->Heard = 0;
        service->DispatchEvent<UserData::HeroUpdateEvent>(1, 2, 3);
        // With the same handler, `first` has nothing left to dispose, so the registration of
        // `second` is heard once. With an equal one, that registration is gone too.
        EXPECT_EQ(ears->Heard, same ? 1 : 0) << same;
        // Leaves no registration for the next round, and must also cope when its own was already
        // removed.
        second.Dispose();
    }
}

}  // namespace
