#pragma once

#include "game/game.h"

// A test bed for moving many objects from one loop instead of giving each a hook of its own.
namespace Veltrane {

class SimpleUnit;

/// The units that exist, each once.
class UpdateContainer : public Asset {
public:
    std::vector<Ref<SimpleUnit>> m_Details;

    void Add(const Ref<SimpleUnit>& unit);
    void Remove(const Ref<SimpleUnit>& unit) { RemoveFirst(m_Details, unit); }

    void OnLoad() override { m_Details.clear(); }
    void OnUnload() override;
};

/// Drifts at a random velocity while it is enabled.
class SimpleUnit : public Component {
public:
    Ref<SceneObject> m_Transfrom;  ///< Its own.
    Vec3 velocity;
    bool UpdateMe = true;
    Ref<UpdateContainer> m_Container;

    virtual void DoUpdate(float deltaTime, float val) { m_Transfrom->Move(velocity * val * deltaTime); }
    void NewParam() {}

private:
    static constexpr float kTopSpeed = 10;

    void OnCreate() override;
    void OnEnable() override { UpdateMe = true; }
    void OnDisable() override { UpdateMe = false; }
    void OnDestroy() override;
};

class UpdateManager : public Component {
public:
    Curve m_Curve;
    Ref<UpdateContainer> m_container;

private:
    void OnFrame() override;
};

struct SimpleStruct {
    SimpleStruct(Ref<SceneObject> pos, Vec3 vel) : tr(std::move(pos)), velocity(vel) {}

    Ref<SceneObject> tr;
    Vec3 velocity;
};

}  // namespace Veltrane
