/*
 * Checks, for the desktop and the mobile edition in turn, what the platform components let stay:
 * one filters a list of menu entries, the other decides whether a child remains under an object
 * made from data.
 */
#include "core/assets/platform_gate.h"

#include "core/edition.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

using PlatformGateTest = GameTest;

TEST_F(PlatformGateTest, EachEditionKeepsWhatBelongsToIt) {
    for (const Edition& edition : {DESKTOP_EDITION, MOBILE_EDITION}) {
        Edition::Select(edition);
        Object& desktop = Make("Desktop: {components: {PlatformActiveOn: {m_Mobile: false}}}");
        Object& phone = Make("Phone: {components: {PlatformActiveOn: {m_Steam: false}}}");
        Object& hidden = Make("Hidden: {active: false}");
        std::vector<Ref<Object>> menu{&desktop, &phone, &hidden};
        PlatformActiveOn::RemoveUnsupported(menu);
        // A wrong size ends the test here, before menu[0] is read.
        ASSERT_EQ(menu.size(), 2u);
        EXPECT_EQ(menu[0].Get(), edition.isMobile ? &phone : &desktop);

        const Object& holder =
            Make("Holder: {children: {only: {components: {PlatformDestroyIfNotOn: {m_Mobile: false}}}}}");
        EXPECT_EQ(holder.ChildCount(), edition.isMobile ? 0 : 1);
    }
}

}  // namespace
}  // namespace skarvel
