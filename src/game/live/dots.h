#pragma once

#include "game/live/fwd.h"

namespace Veltrane {

namespace DotKeys {
inline constexpr const char *all = "all", *quest = "quest", *achievement = "achievement", *spin = "spin",
                            *ranking = "ranking", *shop = "shop", *noel = "noel";
}

/// What a dot does after checking itself; `none` leaves it as it is.
enum class DotType : int { none, show, hide };

/// A small marker on a button. While enabled it checks itself whenever `OnShowDotNotifi` is raised.
class DotBase : public Component {
public:
    Ref<SceneObject> objDot;

    virtual void OnShowDotNotifi(const std::string& key);
    virtual DotType Check(const std::string& name) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A dot that answers to one key, and checks itself as soon as it is enabled.
class NamedDot : public DotBase {
public:
    std::string Name;

    DotType Check(const std::string& name) const override;

protected:
    explicit NamedDot(std::string name) : Name(std::move(name)) {}
    void OnEnable() override;
    virtual bool IsDue() const = 0;
};

/// Shows while the free spin is unused, and while a prize of the wheel waits to be claimed.
class DotSpin : public NamedDot {
public:
    DotSpin() : NamedDot(DotKeys::spin) {}

private:
    bool IsDue() const override;
};

/// Shows while one of today's event quests can be claimed.
class DotNoel : public NamedDot {
public:
    DotNoel() : NamedDot(DotKeys::noel) {}

private:
    bool IsDue() const override;
};

}  // namespace Veltrane
