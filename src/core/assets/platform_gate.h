#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skarvel {

/// Says which platforms its object belongs to.
class PlatformGate : public Component {
public:
    bool m_PlatformSupported() const;

    bool m_Switch = true;
    bool m_Steam = true;  ///< The desktop.
    bool m_Mobile = true;
    bool m_PS4 = true;
    bool m_XBoxOne = true;
};

/// Switches its object off on any other platform.
class PlatformActiveOn : public PlatformGate {
public:
    static void Describe(Schema<PlatformActiveOn>& schema);

    /// Drops the entries of a menu that have been switched off for not belonging here.
    static void RemoveUnsupported(std::vector<Ref<Object>>& entries);

private:
    void OnCreate() override;
};

/// Destroys its object on any other platform.
class PlatformDestroyIfNotOn : public PlatformGate {
public:
    static void Describe(Schema<PlatformDestroyIfNotOn>& schema);

private:
    void OnCreate() override;
};

}  // namespace skarvel
