#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

/// An asset that is one list. For its life cycle override `Asset::OnLoad` and `OnUnload`.
template <class T>
class BaseListScriptable : public Asset {
public:
    std::vector<T> m_Details;

    /// An index outside the list fails.
    T& Item(int index) { return m_Details.at(static_cast<size_t>(index)); }
    const T& Item(int index) const { return m_Details.at(static_cast<size_t>(index)); }
    int Count() const { return Engine::Count(m_Details); }
    void Clear() { m_Details.clear(); }
    void Add(T entry) { m_Details.push_back(std::move(entry)); }
};

}  // namespace Veltrane
