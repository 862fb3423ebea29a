/*
 * Keeps a defence multiplier for each damage type and does arithmetic on whole sets of them.
 * Changes to the values go through `SetValue`, which clamps to the limits of the set being
 * written. The operators fill a new set and leave their operands alone.
 */
#include "game/hero/actor/defence.h"

namespace Veltrane {

void MinDefenceCore::Init(int capacity) { defencePrimitives.reserve(capacity); }

float MinDefenceCore::GetValue(GaDamageTypeCo type) const {
    float value = 0;
    for (const DefencePrimitive& entry : defencePrimitives)
        if (entry.DamageType == type) value = entry.DefenceMultiplier;
    // A type without an entry counts as 0, which lets `Combine` bring in types that this set
    // lacks.
    return value;
}

void MinDefenceCore::SetValue(GaDamageTypeCo type, float defValue) {
    const float value = Clamp(defValue, MinLimit, MaxLimit);
    const auto entry = std::ranges::find(defencePrimitives, type, &DefencePrimitive::DamageType);
    if (entry != defencePrimitives.end())
        entry->DefenceMultiplier = value;
    else
        defencePrimitives.push_back({type, value});
}

void MinDefenceCore::Set(const MinDefenceCore& other) {
    // The limits come first because `SetValue` clamps to them. Types that `other` lacks keep their
    // present values.
    MinLimit = other.MinLimit;
    MaxLimit = other.MaxLimit;
    for (const DefencePrimitive& entry : other.defencePrimitives) SetValue(entry.DamageType, entry.DefenceMultiplier);
}

void MinDefenceCore::Add(const MinDefenceCore& other) { Combine(other, 1); }

void MinDefenceCore::Sub(const MinDefenceCore& other) { Combine(other, -1); }

// Takes `other` as a copy, so its values hold still even when a set is combined with itself.
void MinDefenceCore::Combine(MinDefenceCore other, float sign) {
    MinLimit += other.MinLimit;
    // Limits are summed before the values: with 0 to 1 on both sides, 0.7 + 0.6 fits under the new
    // 2 and stays 1.3.
    MaxLimit += other.MaxLimit;
    for (const DefencePrimitive& entry : other.defencePrimitives)
        SetValue(entry.DamageType, GetValue(entry.DamageType) + sign * entry.DefenceMultiplier);
}

MinDefenceCore operator+(const MinDefenceCore& a, const MinDefenceCore& b) {
    MinDefenceCore sum;
    sum.Set(a);
    sum.Add(b);
    return sum;
}

MinDefenceCore operator-(const MinDefenceCore& a, const MinDefenceCore& b) {
    MinDefenceCore difference;
    difference.Set(a);
    difference.Sub(b);
    return difference;
}

MinDefenceCore operator*(const MinDefenceCore& a, float k) {
    MinDefenceCore scaled;
    scaled.Set(a);
    // Each type is already present, so the list being walked does not grow. The limits are not
    // scaled: 0.5 * 3 under a maximum of 1 gives 1.
    for (const DefencePrimitive& entry : scaled.defencePrimitives)
        scaled.SetValue(entry.DamageType, entry.DefenceMultiplier * k);
    return scaled;
}

}  // namespace Veltrane
