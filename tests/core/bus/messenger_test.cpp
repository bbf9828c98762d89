/*
 * Exercises the event bus through one listening component whose handlers append to a string, so a
 * test can read back which handlers ran, in what order and with which arguments. Events are sent
 * by direct calls, by a SuperEvent and by a SendMessage component made from data. The last test
 * takes another path: it writes templates and checks which event names are refused when the
 * sender's template is built.
 */
#include "core/bus/messenger.h"

#include "core/bus/senders.h"
#include "engine/base/strings.h"
#include "engine/data/data_error.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

using BroadcastException = MessengerInternal::BroadcastException;
using ListenerException = MessengerInternal::ListenerException;

class Ear : public Component {
public:
    void A() { heard += "A"; }
    void B() { heard += "B"; }
    // Called as a listener, this removes B while the broadcast that called it is still under way.
    void DropB() { Messenger<>::RemoveListener("event", this, &Ear::B); }
    void One(const std::string& text) { heard += "(" + text + ")"; }
    void Two(const std::string& first, const std::string& second) { heard += "(" + first + "|" + second + ")"; }
    int Twice(int number) { return 2 * number; }
    // Empties the record as it returns it, so the next check sees only what was heard since this
    // one.
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;

private:
    // These three listeners exist only while the ear is enabled, and their argument types fix what
    // "none", "one" and "two" accept.
    void OnEnable() override {
        Listen<"none">(this, &Ear::A);
        Listen<"one">(this, &Ear::One);
        Listen<"two">(this, &Ear::Two);
    }
};

/// No class of the game holds a `Callback`, though data may write one.
class CallbackHolder : public Component {
public:
    static void Describe(Schema<CallbackHolder>& schema) { schema.Field("m_Callback", &CallbackHolder::m_Callback); }

    Callback m_Callback;
};

class Bus : public GameTest {
protected:
    // The type has to be registered before a template can name it.
    Bus() { ComponentTypes::Add<CallbackHolder>(); }

    Ear& m_Ear = Object::Create("ear").Add<Ear>();
};

TEST_F(Bus, CallsInOrderAndRemovesTheLastCopy) {
    for (const auto handler : {&Ear::A, &Ear::B, &Ear::A}) Messenger<>::AddListener("event", &m_Ear, handler);
    Messenger<>::Broadcast("event");
    EXPECT_EQ(m_Ear.Take(), "ABA");

    Messenger<>::RemoveListener("event", &m_Ear, &Ear::A);
    // DropB was never added, but the event still has listeners, so this removal neither throws nor
    // changes anything. Of A, B, A only the last A is gone.
    Messenger<>::RemoveListener("event", &m_Ear, &Ear::DropB);
    Messenger<>::Broadcast("event");
    EXPECT_EQ(m_Ear.Take(), "AB");
}

TEST_F(Bus, ARemovalDuringABroadcastCountsFromTheNextOne) {
    // The first round calls DropB and then still B, because the removal doesn't touch the round in
    // progress. The second calls DropB alone, so B is heard once in all.
    for (const auto handler : {&Ear::DropB, &Ear::B}) Messenger<>::AddListener("event", &m_Ear, handler);
    Messenger<>::Broadcast("event");
    Messenger<>::Broadcast("event");
    EXPECT_EQ(m_Ear.Take(), "B");
}

TEST_F(Bus, MisuseThrowsAndChangesNothing) {
    EXPECT_THROW(Messenger<>::Broadcast("unheard"), BroadcastException);
    EXPECT_NO_THROW(Messenger<>::Announce("unheard"));
    // Announce puts up with an event nobody hears, but not with arguments of the wrong type:
    // "none" is listened to without any, so an int throws.
    EXPECT_THROW(Messenger<int>::Announce("none", 1), BroadcastException);
    EXPECT_THROW(Messenger<std::string>::AddListener("none", &m_Ear, &Ear::One), ListenerException);
    EXPECT_THROW(Messenger<std::string>::RemoveListener("none", &m_Ear, &Ear::One), ListenerException);
    // The refused calls must have left the one handler in place, hence a single "A".
    Messenger<>::Broadcast("none");
    EXPECT_EQ(m_Ear.Take(), "A");

    // Disabling takes away what OnEnable registered. With no listener left, the broadcast and the
    // removal both throw.
    m_Ear.SetEnabled(false);
    EXPECT_THROW(Messenger<>::Broadcast("none"), BroadcastException);
    EXPECT_THROW(Messenger<>::RemoveListener("none", &m_Ear, &Ear::A), ListenerException);
}

TEST_F(Bus, HandsOnWhatListenersReturn) {
    Messenger<int>::AddListener("ask", &m_Ear, &Ear::Twice);
    int answer = 0;
    // The callback receives the handler's result, here 2 * 21.
    Messenger<int>::Broadcast<int>("ask", 21, [&](int result) { answer = result; });
    EXPECT_EQ(answer, 42);
}

TEST_F(Bus, ASuperEventSplitsItsTextIntoArguments) {
    // The name ends at the first comma, and the arguments the listener takes decide how the rest
    // is split. "one," passes an empty text, "two,a, b" keeps the space before b, and "none,a,b,c"
    // drops the surplus.
    const std::pair<const char*, const char*> cases[] = {{"none", "A"},          {"one,3", "(3)"},    {"one,", "()"},
                                                         {"two,a, b", "(a| b)"}, {"none,a,b,c", "A"}, {"", ""}};
    for (const auto& [text, heard] : cases) {
        SuperEvent{SuperEvent::Type::GLOBAL, text}.Evaluate();
        EXPECT_EQ(m_Ear.Take(), heard) << text;
    }
}

TEST_F(Bus, AOneShotSenderFiresAgainOnlyAfterBeingDisabled) {
    SendMessage& sender =
        *Make("S: {components: {SendMessage: {m_OneShot: true, m_Messages: [none]}}}").Get<SendMessage>();
    sender.BroadcastEvent();
    sender.BroadcastEvent();
    EXPECT_EQ(m_Ear.Take(), "A");

    // Disabling arms the sender again, and a direct call still broadcasts although the component
    // is off.
    sender.SetEnabled(false);
    sender.BroadcastEvent();
    EXPECT_EQ(m_Ear.Take(), "A");
}

TEST_F(Bus, NoListenerOutlivesAnOwnerThatWasDisabledWhenItBeganToListen) {
    // The ear is off before it begins to listen, so no later disabling can clear this listener;
    // destroying the owner has to.
    m_Ear.SetEnabled(false);
    Listen<"late">(&m_Ear, &Ear::A);
    m_Ear.Owner().Destroy();
    EXPECT_THROW(Messenger<>::Broadcast("late"), BroadcastException);
}

TEST(EventsHeardInCode, AreKnownBeforeAnythingListens) {
    // No ear is made in this test: an event named as a template argument of Listen is known
    // without one.
    EXPECT_TRUE(HeardInCode::Has("none"));
    EXPECT_TRUE(HeardInCode::Has("PanPause"));
    EXPECT_FALSE(HeardInCode::Has("event"));  // Code that names its event at run time is for data's names.
}

TEST_F(Bus, DataSendsOnlyEventsThatCodeOrDataCouldHear) {
    const std::pair<const char*, const char*> cases[] = {
        {"SendMessage: {m_Messages: [none, Knock]}", ""},
        {"SendMessage: {m_Messages: [none, Knokc]}", "nothing in the game listens for the event 'Knokc'"},
        {"SendMessage: {m_Messages: ['Knock,twice']}", "'Knock,twice'"},
        {"SendMessage: {}\n    EventFunction: {m_EventA: [SendMessage.BroadcastEvent Nnoe]}", "'Nnoe'"},
        {"AnimationEvent: {m_GlobalEvent: {m_EventType: GLOBAL, m_GlobalEvent: 'Konck,twice'}}", "'Konck'"},
        {"TimedEvent: {m_Events: [{m_GlobalEvents: [PanPuase]}]}", "'PanPuase'"},
        {"ButtonMenuOption: {m_OnActionEvent: Knock, m_OnEnterEvent: Kncok}", "'Kncok'"},
        {"CallbackHolder: {m_Callback: {m_CallbackName: 'Knock,loud', m_CallbackType: GLOBAL}}", ""},
        {"CallbackHolder: {m_Callback: {m_CallbackName: Knock}}", "no component answers the message 'Knock'"},
        {"CallbackHolder: {m_Callback: {m_CallbackName: TriggerConnection}}", ""},
    };
    for (const auto& [line, message] : cases) {
        RestartEngine();
        // The BusListener makes Knock an event that data hears, so a sender may name it while a
        // misspelling is refused.
        WriteData("templates/ears.yaml", "Ears:\n  components: {BusListener: {m_Message: Knock}}\n");
        WriteData("templates/sender.yaml", std::string("Sender:\n  components:\n    ") + line + "\n");
        try {
            // Building the prototype is what checks the names. An empty message means that it must
            // succeed; for the other cases, getting past this line fails the test.
            Template::Named("Sender").Prototype();
            EXPECT_STREQ(message, "") << line;
        } catch (const DataError& error) {
            EXPECT_TRUE(Contains(error.what(), "data/templates/sender.yaml:")) << error.what();
            EXPECT_TRUE(*message && Contains(error.what(), message)) << error.what();
        }
    }
}

}  // namespace
}  // namespace skarvel
