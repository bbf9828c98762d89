#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Keeps the list of what stands in its object's trigger.
class OnTriggerHelper : public Component {
public:
    static void Describe(Schema<OnTriggerHelper>& schema);

    /// Whether anything does. The first few calls after a reset say no, and what arrives meanwhile is not noticed.
    bool Contact();
    void Reset();

private:
    static constexpr int RESET_DELAY = 5;

    void OnOverlapBegin(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;
    void OnFrame() override;
    bool Ignores(const Collider& other) const;

    std::vector<Ref<Collider>> m_Contacts;
    int m_WaitReset = 0;
};

}  // namespace skarvel
