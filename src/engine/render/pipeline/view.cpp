#include "engine/render/pipeline/view.h"

#include "engine/render/screen.h"

namespace skarvel {
namespace {

/// Lets 1136 x 640 and 1920 x 1080 both show 213 units with square pixels of one size.
constexpr float WHOLE_SCALE_TOLERANCE = 0.015f;

float PreferWhole(float scale) {
    const float whole = std::round(scale);
    return std::abs(scale - whole) <= whole * WHOLE_SCALE_TOLERANCE ? whole : scale;
}

}  // namespace

View::View(Vec2 center, Vec2 size, float rotation, PixelSize target)
    : m_Center(center), m_Half(ToVec2(target) / 2), m_Scale(PreferWhole(target.height / size.y)), m_Rotation(rotation) {
    m_Origin = Rounded(center * m_Scale - m_Half);
    const Vec2 shown = ToVec2(target) / m_Scale;
    m_Visible = Rect::Around(center, IsUpright() ? shown : Vec2::ONE * shown.Length()).Grown(1 / m_Scale);
}

}  // namespace skarvel
