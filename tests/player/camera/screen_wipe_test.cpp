/*
 * Draws real frames to check that a closed wipe hides both an opaque and an additive box, and that
 * they can be drawn again once it opens.
 */
#include "player/camera/screen_wipe.h"

#include "app/components/game_components.h"
#include "core/bus/messenger.h"
#include "engine/scene/template.h"
#include "support/draw_test.h"

namespace skarvel {
namespace {

class ScreenWipeTest : public DrawTest {
protected:
    ScreenWipeTest() { AddGameComponents(); }
};

TEST_F(ScreenWipeTest, ACoveringWipeHidesWhatLiesBehindItUntilItOpens) {
    MakeBox("size: [20, 20], color: '#ff0000'");
    MakeBox("size: [4, 4], color: '#00ff00', material: additive", {20, 0});
    const Ref<ScreenWipe> wipe = Template::Named("Transition").Instantiate().Get<ScreenWipe>();
    Graphics::DrawFrame();  // Reads the wipe's page, which tells whether its cells are opaque.

    const Pixel covered = DrawnAt({});
    EXPECT_NE(covered, RED);
    EXPECT_EQ(DrawnAt({20, 0}), covered);
    // One call for the whole frame means that the boxes were skipped, not drawn and then painted
    // over.
    EXPECT_EQ(Graphics::DrawCalls(), 1);

    // Letting go of pages while the boxes are hidden must not keep the red one from showing later.
    Graphics::ReleaseUnshownPages();
    Messenger<>::Broadcast("TransitionOUT");
    RunSeconds(0.5f);
    EXPECT_EQ(wipe->Coverage(), 0);
    EXPECT_EQ(DrawnAt({}), RED);
}

}  // namespace
}  // namespace skarvel
