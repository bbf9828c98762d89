/*
 * Loads the resolution options and the sprite animations when the run's instance is made, and
 * finds animations by name. Records are checked as they are read, while the name table waits for
 * the first `GetAnim`. `AnimName` constants are checked through `HasAnim`, which searches the list
 * itself and does not need the table.
 */
#include "core/assets/misc_assets.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/data/data_files.h"
#include "engine/scene/schema.h"

namespace skarvel {

MiscAssets& MiscAssets::Get() {
    return PerRun<MiscAssets>();
}

MiscAssets::MiscAssets() {
    for (Vec2 size : DataNode::Load("settings/resolutions.yaml").As<std::vector<Vec2>>())
        m_ResolutionOptions.push_back({static_cast<int>(size.x), static_cast<int>(size.y)});
    for (const std::string& file : DataFiles::List("anims", ".yaml")) ReadAnims(DataNode::Load(file));
}

void MiscAssets::ReadAnims(const DataNode& file) {
    for (const DataNode& entry : file.Entries()) {
        Anim& anim = m_Anims.emplace_back(entry.As<Anim>());
        anim.name = entry.Key();
        if (anim.m_Frames.empty()) entry.Fail("an animation needs frames");
        // The animation that follows must be in the same file, but may stand before or after this
        // entry.
        if (!anim.segue.empty() && !file.Find(anim.segue))
            entry.Fail("this file has no animation '" + anim.segue + "'");
    }
}

const Anim* MiscAssets::GetAnim(std::string_view name) {
    // The table points into `m_Anims`, so nothing may be added to that vector after the first
    // request: growth could move its elements.
    if (!std::exchange(initialised, true))
        for (const Anim& anim : m_Anims) ANIM_LOOKUP[anim.name] = &anim;

    if (const auto found = ANIM_LOOKUP.find(name); found != ANIM_LOOKUP.end()) return found->second;
    Log::Error("<color=red>REQUESTED NON-EXISTING ANIM: {}</color=red>", name);
    return nullptr;
}

bool MiscAssets::HasAnim(std::string_view name) const {
    return std::ranges::find(m_Anims, name, &Anim::name) != m_Anims.end();
}

namespace {

const NameKind& Anims() {
    // Being local to the function, it is ready even for constants built at namespace scope in
    // other files.
    static const NameKind kind("sprite animation", "data/anims",
                               [](std::string_view name) { return MiscAssets::Get().HasAnim(name); });
    return kind;
}

}  // namespace

AnimName::AnimName(const char* text) : CodeName(Anims(), text) {}

}  // namespace skarvel
