/*
 * Starts the publisher's SDK, hands it the request to quit and rations its adverts. The proxy and
 * the request counts live in per-run state, so the static functions need no instance and the SDK's
 * success callback can find the proxy.
 */
#include "frontend/services/qzsdk_proxy.h"

#include <array>

#include "engine/base/log.h"

namespace skarvel {
namespace {

// Indexed by RequestOrigin, so the names must keep the enum's order; their number also sizes the
// counters.
constexpr std::array ORIGIN_NAMES{"NONE", "DEATH", "SETTINGS", "TO_TITLE"};

struct ProxyState {
    Ref<QZSDKProxy> inst;
    std::array<int, ORIGIN_NAMES.size()> adRequestCount{};  ///< Since the origin's last advert.
};

struct VorblentSDK {
    static PublisherSdk& GetInstance() { return *Phone::Current().publisher; }
};

}  // namespace

void QZSDKProxy::OnFirstFrame() {
    Log::Info("Initialize QZSDK");
    PerRun<ProxyState>().inst = this;
    Owner().KeepAcrossScenes();

    const auto onSuccess = [](const PublisherSdk::UserInfo& user) {
        QZSDKProxy& proxy = *PerRun<ProxyState>().inst;
        proxy.initialized = true;
        proxy.userInfo = user;
    };
    VorblentSDK::GetInstance().Init({onSuccess, [](const std::string& message) { Log::Info("{}", message); }});
}

bool QZSDKProxy::SDKQuit() {
    PublisherSdk& sdk = VorblentSDK::GetInstance();
    if (!sdk.ShouldUseSDKExit()) {
        Log::Info("Game exit");
        return false;
    }
    sdk.Exit();
    return true;
}

void QZSDKProxy::AdRequest(RequestOrigin origin) {
    int& count = PerRun<ProxyState>().adRequestCount[static_cast<int>(origin)];
    // The count goes up inside this log call, so the line cannot simply be dropped. Requests 1 and
    // 2 of an origin return early; the third shows the advert and the count starts again from 0.
    Log::Info("Ad Request:{} {}", ORIGIN_NAMES[static_cast<int>(origin)], ++count);
    if (count < AD_REQUEST_THRESHOLD) return;
    Log::Info("Request Ad Now");
    VorblentSDK::GetInstance().InterstitialAd();
    count = 0;
}

}  // namespace skarvel
