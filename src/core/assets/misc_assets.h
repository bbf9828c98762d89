#pragma once

#include <string_view>
#include <vector>

#include "core/assets/anim.h"
#include "engine/base/strings.h"
#include "engine/data/code_names.h"

namespace skarvel {

/// A sprite animation that code names, declared once as a constant at namespace scope and checked as the game starts.
class AnimName : public CodeName {
public:
    explicit AnimName(const char* text);
};

/// A size that the desktop edition offers, in pixels.
struct ResolutionOption {
    int m_Width = 0;
    int m_Height = 0;
};

/// The sprite animations of `data/anims/` and the resolutions of `data/settings/resolutions.yaml`.
class MiscAssets {
public:
    /// The one of this run.
    static MiscAssets& Get();
    MiscAssets();

    /// Null, with an error in the log, for an unknown name. Of two records with one name the later counts.
    const Anim* GetAnim(std::string_view name);
    bool HasAnim(std::string_view name) const;

    std::vector<ResolutionOption> m_ResolutionOptions;
    std::vector<Anim> m_Anims;

private:
    void ReadAnims(const DataNode& file);

    bool initialised = false;
    NameMap<const Anim*> ANIM_LOOKUP;
};

}  // namespace skarvel
