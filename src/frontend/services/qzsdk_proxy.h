#pragma once

#include <optional>

#include "engine/platform/phone/phone.h"
#include "engine/scene/component.h"

namespace skarvel {

/// The game's only contact with the publisher's SDK: its exit dialog and its adverts.
class QZSDKProxy : public Component {
public:
    enum class RequestOrigin { NONE, DEATH, SETTINGS, TO_TITLE };

    static constexpr int AD_REQUEST_THRESHOLD = 3;

    /// True when the SDK's own exit flow has taken over; otherwise quitting is left to the caller.
    static bool SDKQuit();
    /// Shows an advert on every third request of one origin.
    static void AdRequest(RequestOrigin origin);

private:
    void OnFirstFrame() override;

    bool initialized = false;
    std::optional<PublisherSdk::UserInfo> userInfo;
};

}  // namespace skarvel
