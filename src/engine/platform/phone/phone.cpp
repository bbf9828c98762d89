/*
 * Sets up the services for a machine that is no phone: achievements go to a local file, while the
 * other services do nothing or report that they are not there, so callers need no check for a
 * missing service.
 */
#include "engine/platform/phone/phone.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/platform/phone/local_social_platform.h"

namespace skarvel {
namespace {

class NoPublisher final : public PublisherSdk {
    // The failure is told during the call, so onFailure must be set: calling an empty
    // std::function throws.
    void Init(IInitListener listener) override { listener.onFailure("There is no publisher SDK on this platform"); }
    bool ShouldUseSDKExit() const override { return false; }
    void Exit() override {}
    void InterstitialAd() override {}
};

class LoggedJava final : public JavaBridge {
    std::optional<std::string> CallStatic(const std::string& className, const std::string& method,
                                          const std::vector<std::string>& arguments) override {
        // Arguments "a" and "b" are logged as "a, b".
        Log::Info("There is no Java to call {}.{}({})", className, method, fmt::join(arguments, ", "));
        return std::nullopt;
    }
};

/// Nothing about the player leaves the machine.
class NoAnalytics final : public Analytics {
    void Record(const std::string&, const std::vector<Parameter>&) override {}
};

class LoggedShareSheet final : public ShareSheet {
    bool Start(const Intent& intent) override {
        Log::Info("There is no share sheet for {} of {}", intent.action, intent.type);
        for (const auto& [name, value] : intent.extras) Log::Info("    {}: {}", name, value);
        return false;
    }
};

}  // namespace

Phone& Phone::Current() {
    return PerRun<Phone>();
}

// The members are filled in the order of their declaration, and none starts out null.
Phone::Phone()
    : social(std::make_unique<LocalSocialPlatform>()),
      publisher(std::make_unique<NoPublisher>()),
      java(std::make_unique<LoggedJava>()),
      analytics(std::make_unique<NoAnalytics>()),
      shareSheet(std::make_unique<LoggedShareSheet>()) {}

}  // namespace skarvel
