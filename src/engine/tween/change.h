#pragma once

#include <optional>
#include <utility>

namespace skarvel {

/// What a tween does to the world. It reads its start value when it is first applied, not when it is made, so the
/// parts of a sequence go on from one another.
class Change {
public:
    virtual ~Change() = default;

    /// `progress` is 0 at the start and 1 at the end; some eases go a little beyond either.
    virtual void Apply(float progress) = 0;
    /// From now on, start at the value that is there and cover the same distance again.
    virtual void CarryOn() {}
    /// Undoes `CarryOn`.
    virtual void StartOver() {}
};

/// Takes a value that can be added and scaled to an end value.
template <class Value, class Getter, class Setter>
class ValueChange final : public Change {
public:
    ValueChange(Getter get, Setter set, Value end) : m_Get(std::move(get)), m_Set(std::move(set)), m_End(end) {}

    void Apply(float progress) override {
        if (!m_Start) m_Start = m_Get();
        if (std::exchange(m_CarryingOn, false)) m_Carried = m_Get() - *m_Start;
        const Value value = progress == 1 ? m_End : *m_Start + (m_End - *m_Start) * progress;
        m_Set(m_Carried ? value + *m_Carried : value);
    }

    void CarryOn() override { m_CarryingOn = true; }

    void StartOver() override {
        m_CarryingOn = false;
        m_Carried.reset();
    }

private:
    Getter m_Get;
    Setter m_Set;
    Value m_End;
    std::optional<Value> m_Start;
    std::optional<Value> m_Carried;
    bool m_CarryingOn = false;
};

}  // namespace skarvel
