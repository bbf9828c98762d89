/*
 * Makes names of the kinds that code can hold, starts the game, and reads the error that stops it.
 * The game's data stands against the names alive at that moment, so a name is made before the
 * start and let go after it. One test misspells the names, the other leaves a tag out of the data.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "app/boot.h"
#include "core/assets/misc_assets.h"
#include "core/edition.h"
#include "core/save/preference_key.h"
#include "core/sound/sound_tag.h"
#include "engine/anim/animator_names.h"
#include "engine/data/code_names.h"
#include "engine/data/data_error.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tag.h"
#include "frontend/localisation/text_key.h"
#include "support/engine_test.h"

namespace skarvel {
namespace {

using testing::HasSubstr;

class NamesInCode : public EngineTest {
protected:
    /// The message of the error that stops the game as it starts, or nothing when it starts.
    static std::string StartUpFault() {
        // Both steps stand in one try, so a fault counts whether it comes in the boot or in the
        // check after the first picture. An exception of another type passes through and fails the
        // test.
        try {
            Boot(DESKTOP_EDITION);
            CheckAfterFirstPicture();
        } catch (const DataError& error) {
            return error.what();
        }
        return {};
    }
};

/// A name of each kind, misspelt as it could be in code, and the file that the message should send one to.
struct Misspelt {
    std::function<std::shared_ptr<CodeName>()> make;  // Shared, so that each is deleted as what it was made.
    std::string name;
    std::string file;
};

TEST_F(NamesInCode, AMisspeltNameOfEachKindStopsTheStartNamingItAndItsFile) {
    const std::vector<Misspelt> cases = {
        {[] { return std::make_shared<TagName>("DontExplod"); }, "DontExplod", "data/settings/tags.yaml"},
        {[] { return std::make_shared<SoundName>("Boss_DeathRaor"); }, "Boss_DeathRaor", "assets/sounds"},
        {[] { return std::make_shared<MusicName>("JungleMian"); }, "JungleMian", "assets/music"},
        {[] { return std::make_shared<SoundClipName>("shelspin"); }, "shelspin", "assets/sounds"},
        {[] { return std::make_shared<SortingLayerName>("Efects"); }, "Efects", "data/settings/sorting_layers.yaml"},
        {[] { return std::make_shared<SceneName>("InGmae"); }, "InGmae", "data/scenes"},
        {[] { return std::make_shared<AnimatorState>("HeadTarns"); }, "HeadTarns", "data/animators"},
        {[] { return std::make_shared<AnimatorParameter>("Runing"); }, "Runing", "data/animators"},
        {[] { return std::make_shared<AnimName>("BombBlnk"); }, "BombBlnk", "data/anims"},
        {[] { return std::make_shared<TextKeyName>("title_optons"); }, "title_optons", "data/localisation"},
        {[] { return std::make_shared<TextFamilyName>("rewrd"); }, "rewrd", "data/localisation"},
        {[] { return std::make_shared<PreferenceName>("Progres"); }, "Progres", "data/settings/preferences.yaml"},
    };
    for (const Misspelt& misspelt : cases) {
        // Lives until the end of this turn of the loop, so each start meets one misspelling only,
        // and its message cannot be about another case.
        const std::shared_ptr<CodeName> name = misspelt.make();
        const std::string fault = StartUpFault();
        // For the first case this looks for "data/settings/tags.yaml: there is no" and then
        // "'DontExplod', which the code names". The word for the kind, which stands between them,
        // is left open.
        EXPECT_THAT(fault, HasSubstr(misspelt.file + ": there is no")) << misspelt.name;
        EXPECT_THAT(fault, HasSubstr("'" + misspelt.name + "', which the code names")) << misspelt.name;
    }
    EXPECT_EQ(StartUpFault(), "") << "a name that is gone is no longer checked";
}

TEST_F(NamesInCode, DataThatDropsANameOfTheCodeStopsTheStart) {
    // No name is made here: the one that goes missing, DontExplode, is held by the game's own
    // code.
    WriteData("settings/tags.yaml", "[Boss, Checkpoint, LevelCulling, MainCamera, SpawnPool]");
    EXPECT_THAT(StartUpFault(), HasSubstr("there is no tag 'DontExplode'"));
}

}  // namespace
}  // namespace skarvel
