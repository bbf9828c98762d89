#include <algorithm>
#include <filesystem>
#include <regex>

#include "core/sound/sound_tag.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/strings.h"
#include "engine/data/data_files.h"
#include "engine/data/data_node.h"
#include "support/engine_test.h"

namespace skarvel {
namespace {

using SoundNamesTest = EngineTest;

/// The quoted texts that the first group of `use` holds anywhere in the game's code, each with one file that has it.
NameMap<std::string> NamesInCode(const std::regex& use) {
    const std::regex quoted("\"([^\"]+)\"");
    NameMap<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(DataFiles::ProjectFolder() + "/src")) {
        if (!file.is_regular_file()) continue;
        const std::string code = ReadFile(file.path()).value();
        for (std::sregex_iterator call(code.begin(), code.end(), use), end; call != end; ++call)
            for (std::sregex_iterator name((*call)[1].first, (*call)[1].second, quoted); name != end; ++name)
                names[name->str(1)] = file.path();
    }
    return names;
}

void ExpectAllBaked(const NameMap<std::string>& names, const std::vector<TaggedClips>& baked) {
    for (const auto& [name, file] : names)
        EXPECT_NE(std::ranges::find(baked, name, &TaggedClips::tag), baked.end()) << file << " asks for " << name;
}

TEST_F(SoundNamesTest, EveryEffectThatTheCodeNamesHasAClip) {
    const std::regex use(R"((?:"PlaySound(?:Pitched)?",|Sound\w*\(|_SOUND =)([^;,&{]*))");
    ExpectAllBaked(NamesInCode(use), AudioClips::Effects());
}

TEST_F(SoundNamesTest, EveryTuneThatTheCodeNamesHasAClip) {
    // A name that is put together, like a world's theme, is left to the tests of whatever does that.
    const std::regex use(R"((?:(?:Play|Fetch)Music\(|_MUSIC =) ?("\w+"))");
    ExpectAllBaked(NamesInCode(use), AudioClips::Music());
}

TEST_F(SoundNamesTest, DataThatNamesAnUnknownSoundFailsWithItsFileAndLine) {
    const DataNode data = DataNode::Parse("good: Crumble tile\nnone:\nbad: Kazoo", "door.yaml");
    EXPECT_EQ(data["good"].As<SoundTag>().name, "Crumble tile");
    EXPECT_TRUE(data["none"].As<SoundTag>().IsEmpty());
    try {
        data["bad"].As<SoundTag>();
        FAIL() << "accepted";
    } catch (const DataError& error) {
        EXPECT_TRUE(Contains(error.what(), "door.yaml:3") && Contains(error.what(), "Kazoo")) << error.what();
    }
}

}  // namespace
}  // namespace skarvel
