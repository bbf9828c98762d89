/*
 * Switches off or destroys an object, as its gate is created, when the gate's flags exclude the
 * running edition. Both gates share the fields and the test, and differ in what they do with the
 * object.
 */
#include "core/assets/platform_gate.h"

#include "core/edition.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

template <class Gate>
void DescribePlatforms(Schema<Gate>& schema) {
    schema.Field("m_Switch", &Gate::m_Switch)
        .Field("m_Steam", &Gate::m_Steam)
        .Field("m_Mobile", &Gate::m_Mobile)
        .Field("m_PS4", &Gate::m_PS4)
        .Field("m_XBoxOne", &Gate::m_XBoxOne);
}

}  // namespace

bool PlatformGate::m_PlatformSupported() const {
    // The edition picks the flag: `m_Mobile` on mobile, `m_Steam` on anything else.
    return Edition::Current().isMobile ? m_Mobile : m_Steam;
}

void PlatformActiveOn::Describe(Schema<PlatformActiveOn>& schema) {
    DescribePlatforms(schema);
}

void PlatformActiveOn::RemoveUnsupported(std::vector<Ref<Object>>& entries) {
    std::erase_if(entries, [](const Ref<Object>& entry) {
        const PlatformActiveOn* gate = entry->Get<PlatformActiveOn>();
        // An inactive entry with no gate, or with one that allows this platform, was switched off
        // for another reason and stays.
        return !entry->IsActive() && gate && !gate->m_PlatformSupported();
    });
}

void PlatformActiveOn::OnCreate() {
    if (!m_PlatformSupported()) Owner().SetActive(false);
}

void PlatformDestroyIfNotOn::Describe(Schema<PlatformDestroyIfNotOn>& schema) {
    DescribePlatforms(schema);
}

void PlatformDestroyIfNotOn::OnCreate() {
    if (!m_PlatformSupported()) Owner().Destroy();
}

}  // namespace skarvel
