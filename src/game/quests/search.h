/*
 * Keeps a set of screen markers on whichever pooled objects of one type are nearest to the player.
 * `StartSearch` builds a `SearchProcess`, hands it to a `SearchProcessing` component on a host
 * object and calls `Init`, which creates the markers. From then on the physics step drives a
 * slowed-down pass that queries the pool, sorts what it found by distance and retargets the
 * markers. Destroying the host takes the markers away, so the host's lifetime is that of the
 * search.
 */
#pragma once

#include "game/core/pooling/object_pool.h"
#include "game/devtools/containers/distance_comparer.h"
#include "game/ui/hud/screen_markers.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

class ISeachProcess {
public:
    virtual ~ISeachProcess() = default;
    virtual void Initialize() = 0;
    virtual void Processing() = 0;
    virtual void Release() = 0;
};

/// Keeps screen markers on the nearest pooled objects in use that have a T and pass `Condition`.
template <class T>
class SearchProcess final : public ISeachProcess {
public:
    static constexpr int kCapacity = 200;

    int countMarks = 10;
    std::string markType = "Kill";
    std::function<bool(const T&)> Condition = [](const T&) { return true; };

    void Initialize() override {
        // Has to be sized before the first pass, which views the front of this buffer as the list
        // of found objects.
        m_Founded.resize(kCapacity);
        for (int i = 0; i < countMarks; ++i)
            containersMarks.push_back(GameUIMarkControl::Instance()->AddDinamicMark(nullptr, markType));
    }

    void Processing() override {
        const std::span found(m_Founded.data(), GamePoolControl::Instance()->GetItemInUse<T>(m_Founded));
        comparer.playerPosition = CharacterInteractionController::Instance()->GetPlayerPosition();
        std::stable_sort(found.begin(), found.end(), comparer);
        auto mark = containersMarks.begin();
        // The condition is tested after sorting, so a rejected object uses up no marker. With ten
        // markers and three matches, three are placed and the loop below clears the other seven.
        for (const Ref<T>& candidate : found)
            if (mark != containersMarks.end() && Condition(*candidate)) (*mark++)->SetTarget(candidate->Object());
        while (mark != containersMarks.end()) (*mark++)->SetTarget(nullptr);
    }

    void Release() override {
        if (!GameUIMarkControl::InstanceExist()) return;
        for (const GameMarkHandle& mark : containersMarks) GameUIMarkControl::Instance()->RemoveDinamicMarks(mark);
    }

private:
    GameDistanceComparer<T> comparer;
    std::vector<Ref<T>> m_Founded;
    std::vector<GameMarkHandle> containersMarks;
};

/// Runs a search for as long as it exists.
class SearchProcessing : public Component {
public:
    std::shared_ptr<ISeachProcess> process;

    void Init() {
        // `process` must be set by now. Until this flag is up, the physics step and the
        // destruction leave `process` alone, as it may still be null.
        isInit = true;
        process->Initialize();
    }

private:
    static constexpr float kPassSeconds = 0.3f;

    void OnPhysicsStep() override {
        if (isInit) updateProcess.ProceedOnFixedUpdate();
    }
    void OnDestroy() override {
        if (isInit) process->Release();
    }
    void Pass() { process->Processing(); }

    GameSlowUpdateCore updateProcess{{this, &SearchProcessing::Pass}, kPassSeconds};
    bool isInit = false;
};

// Count and type are set before `Init`, because the markers are created from them there. An empty
// `condition` keeps the default that accepts everything; calling an empty function would throw.
template <class T>
void StartSearch(SceneObject& host, int countMarks, std::string markType,
                 std::function<bool(const T&)> condition = {}) {
    auto search = std::make_shared<SearchProcess<T>>();
    search->countMarks = countMarks;
    search->markType = std::move(markType);
    if (condition) search->Condition = std::move(condition);
    auto& runner = host.Add<SearchProcessing>();
    runner.process = std::move(search);
    runner.Init();
}

}  // namespace Veltrane
