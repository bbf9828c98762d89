#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/template.h"

namespace skarvel {

/// The rack of hearts, one for each elixir bottle owned. It only ever grows.
class ElixirIcon : public Component {
public:
    static void Describe(Schema<ElixirIcon>& schema);

private:
    void OnEnable() override;

    void UpdateItemCount() { Start(Refresh()); }
    Routine Refresh();
    void Show(int bottles, int full);
    /// Null when the bottle's template lacks its animator, which is then logged.
    Animator* AddIcon();

    Template m_ElixirIconPrefab;
    float m_Space = 0;  ///< From one heart to the next; negative, they go leftward.

    std::vector<Ref<Animator>> m_Icons;
};

}  // namespace skarvel
