#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/phone/social_platform.h"

namespace skarvel {

/// A publisher's library for adverts and for its own exit dialog.
class PublisherSdk {
public:
    struct UserInfo {
        std::string id;
    };

    struct IInitListener {
        std::function<void(const UserInfo&)> onSuccess;
        std::function<void(const std::string& message)> onFailure;
    };

    virtual ~PublisherSdk() = default;
    virtual void Init(IInitListener listener) = 0;
    virtual bool ShouldUseSDKExit() const = 0;
    virtual void Exit() = 0;
    virtual void InterstitialAd() = 0;
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    /// The method's result as text; nothing when it has none or was not reached.
    virtual std::optional<std::string> CallStatic(const std::string& className, const std::string& method,
                                                  const std::vector<std::string>& arguments) = 0;
};

class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;
    };

    virtual ~Analytics() = default;
    virtual void Record(const std::string& event, const std::vector<Parameter>& parameters) = 0;
};

/// Offers a file to the other applications.
class ShareSheet {
public:
    struct Intent {
        std::string action;
        std::string type;
        std::vector<std::pair<std::string, std::string>> extras;
    };

    virtual ~ShareSheet() = default;
    /// Whether the sheet opened.
    virtual bool Start(const Intent& intent) = 0;
};

/// The services that only a phone has. Each starts as a local one, which does what a desktop can and reports no
/// success that did not happen; a port puts its own in their place.
struct Phone {
    static Phone& Current();
    Phone();

    std::unique_ptr<SocialPlatform> social;
    std::unique_ptr<PublisherSdk> publisher;
    std::unique_ptr<JavaBridge> java;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<ShareSheet> shareSheet;
};

}  // namespace skarvel
