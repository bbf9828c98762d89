/*
 * Drives two menu buttons, one for signing in and out and one that opens a web page. The first
 * picks its action and its picture from the live sign-in state rather than from a flag of its own.
 * The second reads its address on creation, which decides whether its object stays active and what
 * a click opens.
 */
#include "frontend/services/service_buttons.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/application.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "frontend/services/game_services.h"

namespace skarvel {
namespace {

/// Tells the maker's page which game the visitor comes from.
constexpr const char* GAME_PARAMETER = "game=ferndolwick";

}  // namespace

void GooglePlayButton::Describe(Schema<GooglePlayButton>& schema) {
    schema.Field("button", &GooglePlayButton::button)
        .Field("up", &GooglePlayButton::up)
        .Field("disabled", &GooglePlayButton::disabled)
        .Method("OnClick", &GooglePlayButton::OnClick);
}

void GooglePlayButton::OnFrame() {
    // Chosen again on each frame, since the answer to a sign-in may come well after the click.
    button->normalSprite = GameServices::IsPlayerSignedIn() ? up : disabled;
}

void GooglePlayButton::OnClick() {
    if (GameServices::IsPlayerSignedIn()) {
        SocialManager::SignOut();
        Log::Info("GOOGLE SIGN OUT");
        return;
    }
    Log::Info("GOOGLE SIGN IN");
    // The true marks a sign-in that the player asked for, which clears the stored signed-out
    // preference.
    SocialManager::SignIn([](bool success) { Log::Info("SIGN IN RESULT: {}", success ? "True" : "False"); }, true);
}

void GoToQuorvex::Describe(Schema<GoToQuorvex>& schema) {
    schema.Field("quorvex", &GoToQuorvex::quorvex)
        .Field("quorvexPressed", &GoToQuorvex::quorvexPressed)
        .Field("button", &GoToQuorvex::button)
        .Method("OnClick", &GoToQuorvex::OnClick);
}

void GoToQuorvex::OnCreate() {
    m_Address = DataNode::Load("settings/maker.yaml")["address"].Text();
    if (m_Address.empty()) Owner().SetActive(false);
}

void GoToQuorvex::OnFirstFrame() {
    button->normalSprite = quorvex;
    button->pressedSprite = quorvexPressed;
}

void GoToQuorvex::OnClick() {
    // An address that already has a query is extended with "&", so "page?lang=en" becomes
    // "page?lang=en&game=ferndolwick", while a plain "page" gets "?" instead.
    Application::OpenUrl(m_Address + (Contains(m_Address, "?") ? "&" : "?") + GAME_PARAMETER);
}

}  // namespace skarvel
