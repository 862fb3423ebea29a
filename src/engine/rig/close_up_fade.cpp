#include "engine/rig/close_up_fade.h"

#include "engine/kernel.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawn_shape.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/rig/orbit_rig.h"

namespace Engine {
namespace {

/// How far the corners of the camera's near plane lie from its eye.
float NearPlaneReach(const Camera& camera) {
    const Vec3 eye = camera.Object().Position();
    return Distance(eye, camera.ViewportToWorld({0, 0, camera.nearClip}));
}

/// Of the half height of a rider's drawn body, how far over its middle his chest is.
constexpr float kChestHeight = 0.4f;
/// Metres by which a part of a vehicle may stand out of the bounds of another and still count as within it.
constexpr float kWithinMetres = 0.05f;

/// The bounds of those of a body's skinned meshes that are shown, if any is: where a rider's body is as he climbs in,
/// wherever his own object stands.
std::optional<Bounds> DrawnBounds(const std::vector<Ref<SkinnedView>>& skins) {
    Bounds drawn = Bounds::Empty();
    for (const Ref<SkinnedView>& view : skins)
        if (view->IsShown()) drawn.Include(view->WorldBounds());
    return drawn.IsEmpty() ? std::nullopt : std::optional(drawn);
}

RunStatic<std::vector<Ref<CloseUpFaded>>> marked;

}  // namespace

std::span<const Ref<CloseUpFaded>> CloseUpFaded::All() { return *marked; }

const std::vector<Ref<View>>& CloseUpFaded::Views() { return views.In(Object(), Search::All); }

void CloseUpFaded::OnEnable() { marked->emplace_back(this); }

void CloseUpFaded::OnDisable() { RemoveFirst(*marked, this); }

SceneObject& CloseUpFade::Owner(const Collider& collider) { return OwnerOf(collider.Object()); }

SceneObject& CloseUpFade::OwnerOf(SceneObject& object) {
    SceneObject* owner = &object;
    while (owner->Parent() && owner->Parent()->Layer() == object.Layer()) owner = &*owner->Parent();
    return *owner;
}

void CloseUpFade::OnLateFrame() {
    const Ref<Camera> camera = Get<Camera>();
    if (!camera || layers == 0) return;
    const Vec3 eye = Object().Position();
    const float reach = NearPlaneReach(*camera), hiddenWithin = reach + marginMetres;
    const Ref<OrbitRig> rig = OrbitRig::Live();
    SceneObject* followed = rig && rig->follow ? &OwnerOf(*rig->follow) : nullptr;
    const Physics::Filter solids = Physics::Solids(layers);

    previous = std::exchange(faded, {});
    // The simulation may hold a collider as it was before code last moved or resized it, where its nearest point
    // already follows: whatever either puts within reach is hidden.
    for (const Ref<Collider>& collider : Physics::InSphere(eye, hiddenWithin, solids))
        if (SceneObject& owner = Owner(*collider); &owner != followed) Fade(owner, 0);
    for (const Ref<Collider>& collider : Physics::InSphere(eye, reach + followedMarginMetres, solids))
        if (&Owner(*collider) == followed) Fade(*followed, 0);
    for (const Ref<Collider>& collider : Physics::InSphere(eye, hiddenWithin + fadeMetres, solids)) {
        SceneObject& owner = Owner(*collider);
        const float distance = Distance(eye, collider->NearestPoint(eye));
        Fade(owner, &owner == followed ? OpacityAt(distance, reach + followedMarginMetres, followedFadeMetres)
                                       : OpacityAt(distance, hiddenWithin, fadeMetres));
    }
    FadeCarrier(eye, rig.Ptr());
    if (followed) FadeScreens(eye, *rig, *followed);
    for (const Ref<CloseUpFaded>& floater : CloseUpFaded::All())
        for (const Ref<View>& view : floater->Views())
            if (const float opacity =
                    OpacityAt(Distance(eye, view->WorldBounds().Nearest(eye)), hiddenWithin, fadeMetres);
                opacity < 1)
                Fade(view->Object(), opacity);
    for (Faded& gone : previous)
        if (gone.view && std::ranges::none_of(faded, [&](const Faded& kept) { return kept.view == gone.view; }))
            gone.view->opacity = 1;
    previous.clear();
    for (const Faded& now : faded) now.view->opacity = now.opacity;
}

void CloseUpFade::FadeCarrier(Vec3 eye, const OrbitRig* rig) {
    const Ref<Body> now = rig ? rig->Carrier() : nullptr;
    if (now && now != carrier) thinned.clear();
    if (now) std::tie(carrier, carried) = std::pair(now, rig->follow);
    if (!carrier || carrierOpacity >= 1) return;
    // His middle and his chest, or else the rig's aim point: the lines to them from the eye are those that a part of
    // the carrier crosses to hide him. Once he is out, what was thinned out comes back.
    const std::optional<Bounds> his = carried ? DrawnBounds(carriedSkins.In(*carried)) : std::nullopt;
    const Vec3 middle = his ? his->Center() : rig ? rig->AimPoint() : eye;
    const Vec3 chest = his ? middle + kUp * (his->HalfSize().y * kChestHeight) : middle;
    const float step = carrierFadeSeconds > 0 ? Clock::Delta() / carrierFadeSeconds : 1;
    for (const Ref<MeshView>& part : carrierParts.In(OwnerOf(carrier->Object()))) {
        if (Spared(*part, carried.Ptr()) || dynamic_cast<const SkinnedView*>(part.Ptr())) continue;
        const bool hides = now && (DrawnAcross(*part, eye, middle) || DrawnAcross(*part, eye, chest));
        auto known = std::ranges::find_if(thinned, [&](const Thinned& one) { return one.view == part; });
        if (known == thinned.end()) {
            if (!hides) continue;
            known = thinned.insert(thinned.end(), {part, 0});
        }
        known->share = Approach(known->share, hides ? 1.f : 0.f, step);
    }
    std::erase_if(thinned, [](const Thinned& one) { return !one.view || one.share <= 0; });
    for (const Thinned& one : thinned) ThinOut(*one.view, Mix(1.f, carrierOpacity, one.share));
    if (!now && thinned.empty()) carrier = nullptr;
}

void CloseUpFade::FadeScreens(Vec3 eye, const OrbitRig& rig, SceneObject& followed) {
    if (screenMetres <= 0) return;
    const float step = screenFadeSeconds > 0 ? Clock::Delta() / screenFadeSeconds : 1;
    std::vector<Ref<SceneObject>> between;
    const std::optional<Bounds> drawn = DrawnBounds(followedSkins.In(followed));
    for (const Vec3 his : {rig.AimPoint(), drawn ? drawn->Center() : rig.AimPoint()})
        for (const CastHit& hit : Physics::CastSphereAll(
                 eye, screenRadius, his - eye, std::min(Distance(eye, his), screenMetres), Physics::Solids(layers)))
            if (SceneObject& owner = Owner(*hit.collider);
                &owner != &followed && !Has(between, Ref<SceneObject>(owner)))
                between.emplace_back(owner);
    for (const Ref<SceneObject>& owner : between)
        if (std::ranges::none_of(screens, [&](const Screen& known) { return known.owner == owner; }))
            screens.push_back({owner, 0});
    for (Screen& screen : screens) screen.share = Approach(screen.share, Has(between, screen.owner) ? 1.f : 0.f, step);
    std::erase_if(screens, [](const Screen& screen) { return !screen.owner || screen.share <= 0; });
    for (const Screen& screen : screens) Fade(*screen.owner, 1 - screen.share);
}

void CloseUpFade::ThinOut(View& part, float opacity) {
    FadeView(part, opacity);
    // What lies within it would show whole through it, as a door within the hull does.
    const Bounds around = part.WorldBounds().Grown(kWithinMetres);
    for (const Ref<MeshView>& other : carrierParts.In(OwnerOf(carrier->Object())))
        if (const Bounds bounds = other->WorldBounds();
            !Spared(*other, carried.Ptr()) && around.Contains(bounds.min) && around.Contains(bounds.max))
            FadeView(*other, opacity);
}

float CloseUpFade::OpacityAt(float distance, float hiddenWithin, float fadeWithin) {
    return fadeWithin > 0 ? Saturate((distance - hiddenWithin) / fadeWithin) : distance < hiddenWithin ? 0 : 1;
}

bool CloseUpFade::Spared(const View& view, const SceneObject* spared) {
    for (const SceneObject* object = &view.Object(); spared && object; object = object->Parent().Ptr())
        if (object == spared) return true;
    return false;
}

void CloseUpFade::Fade(SceneObject& owner, float opacity) {
    if (opacity >= 1) return;
    for (const Ref<View>& view : owner.GetAllBelow<View>(Search::All)) FadeView(*view, opacity);
}

void CloseUpFade::FadeView(View& view, float opacity) {
    if (opacity >= 1) return;
    const auto same = std::ranges::find_if(faded, [&](const Faded& known) { return known.view == &view; });
    if (same == faded.end())
        faded.push_back({view, opacity});
    else
        same->opacity = std::min(same->opacity, opacity);
}

void CloseUpFade::OnDisable() { RestoreAll(); }

void CloseUpFade::RestoreAll() {
    for (const Faded& gone : faded)
        if (gone.view) gone.view->opacity = 1;
    faded.clear();
}

}  // namespace Engine
