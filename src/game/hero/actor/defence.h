#pragma once

#include "game/hero/fwd.h"

namespace Veltrane {

enum class GaDamageTypeCo : int { Instant, MeleeHit, Bullet, Explosion, Water, Collision, Energy };

struct DefencePrimitive {
    GaDamageTypeCo DamageType = GaDamageTypeCo::Instant;
    float DefenceMultiplier = 0;  ///< 0.3 takes 30 % off each hit.
};

/// An actor's defence against each type of damage.
class MinDefenceCore {
public:
    std::vector<DefencePrimitive> defencePrimitives;
    float MinLimit = 0;
    float MaxLimit = 1;

    void Init(int capacity);

    /// Of the last entry of that type; 0 if there is none.
    float GetValue(GaDamageTypeCo type) const;
    /// Clamps to the limits and writes the first entry of that type, or a new one.
    void SetValue(GaDamageTypeCo type, float defValue);

    /// Takes the other's limits and values; types that it lacks keep theirs.
    void Set(const MinDefenceCore& other);
    /// Both add the limits, so a sum can pass 1 and then heals.
    void Add(const MinDefenceCore& other);
    void Sub(const MinDefenceCore& other);

private:
    void Combine(MinDefenceCore other, float sign);
};

MinDefenceCore operator+(const MinDefenceCore& a, const MinDefenceCore& b);
MinDefenceCore operator-(const MinDefenceCore& a, const MinDefenceCore& b);
MinDefenceCore operator*(const MinDefenceCore& a, float k);

}  // namespace Veltrane
