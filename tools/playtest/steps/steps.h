#pragma once

#include "script/words.h"
#include "session.h"

namespace skarvel {

/// Plays one line, or throws a `RouteFailure`.
void PlayStep(Session& session, const std::string& line);

/// Reads `CONDITION [within SECONDS]` and runs frames until it holds, calling `eachFrame` before each.
void RunUntilWritten(Session& session, Words& words, const std::function<void()>& eachFrame = {});
Control ReadControl(Words& words);

// Each step reads its own words. A new one is listed in steps.cpp and in docs/playtest.md.
namespace steps {

// flow_steps.cpp
void Save(Session& session, Words& words);
void Start(Session& session, Words& words);
void Restart(Session& session, Words& words);
void Wait(Session& session, Words& words);
void Until(Session& session, Words& words);
void Expect(Session& session, Words& words);
void Shot(Session& session, Words& words);
void Strip(Session& session, Words& words);

// device_steps.cpp
void UseDevice(Session& session, Words& words);
void Press(Session& session, Words& words);
void Hold(Session& session, Words& words);
void Release(Session& session, Words& words);
void TypeKey(Session& session, Words& words);
void Tap(Session& session, Words& words);
void Click(Session& session, Words& words);
void Drag(Session& session, Words& words);
void Finger(Session& session, Words& words);
void Stick(Session& session, Words& words);
void LoseFocus(Session& session, Words& words);
/// Whether there was such a button.
bool ClickIfInView(Session& session, std::string_view pathEnd);

// hero_steps.cpp
void Walk(Session& session, Words& words);
void Leave(Session& session, Words& words);
void Lay(Session& session, Words& words);
void Kick(Session& session, Words& words);

// boss_steps.cpp
void Fight(Session& session, Words& words);
void Dodge(Session& session, Words& words);

// monkey.cpp
void Monkey(Session& session, Words& words);

// upsets.cpp
void Upset(Session& session, Words& words);

// recovery.cpp
void Recover(Session& session, Words& words);
/// From wherever the game is, until the hero can be seen and played.
void RegainControl(Session& session);

}  // namespace steps
}  // namespace skarvel
