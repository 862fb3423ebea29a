#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

/// What the two kinds of singleton share. A derived class with a creation step of its own starts it with
///
///     if (!Register()) return;
template <class T>
class SingletonBase : public Component {
public:
    static constexpr int kOrder = CreationOrder::kSingletons;

    /// The registered instance, without making or searching for one.
    static Ref<T> Existing() { return *instance; }

protected:
    /// False for a duplicate, whose whole object is then destroyed.
    bool ClaimInstance() {
        if (*instance && *instance != this) {
            Object().Destroy();
            return false;
        }
        *instance = static_cast<T*>(this);
        return true;
    }

    static inline RunStatic<Ref<T>> instance;
};

/// A manager that lives for the whole run: born with the first scene that holds it, or on the first request.
template <class T>
class SingletonDontDestroy : public SingletonBase<T> {
public:
    /// Empty only while the run is ending.
    static Ref<T> Instance() {
        Ref<T>& registered = *SingletonBase<T>::instance;
        if (!registered && !Run::IsEnding()) {
            SceneObject& home = SceneObject::Create(ClassName(typeid(T)) + "_Singleton");
            Scenes::KeepAcrossLoads(home);
            registered = home.Add<T>();
        }
        return registered;
    }

protected:
    void OnCreate() override { Register(); }

    bool Register() {
        if (!this->ClaimInstance()) return false;
        Scenes::KeepAcrossLoads(this->Object());
        return true;
    }
};

/// A manager that lives in one scene.
template <class T>
class SingletonNormal : public SingletonBase<T> {
public:
    /// Searches the scenes while none is registered. Never makes one, so it may be empty.
    static Ref<T> Instance() {
        Ref<T>& registered = *SingletonBase<T>::instance;
        if (!registered) registered = Scenes::FindFirst<T>();
        return registered;
    }

protected:
    void OnCreate() override { Register(); }

    bool Register() { return this->ClaimInstance(); }
};

}  // namespace Veltrane
