#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

/// On a trigger inside a building: puts the hero back on open ground if he gets in.
class GameDontGoTrowBuilding : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// At its start, merges the meshes on and below its object into its own. The result is in world coordinates, so the
/// object must sit at the origin; the objects below are switched off.
class CombineMesh : public Component {
private:
    void OnStart() override;
};

/// A builder's tool that tags a whole tree.
class ConvertBuildingTag : public Component {
public:
    std::string TagKey;

    void ConvertBuilding();
};

/// Asks for trigger-stay notices and does nothing with them.
class GameActivateOnTriggerStayCheat : public Component {
private:
    void OnTriggerStay(Collider&) override {}
};

}  // namespace Veltrane
