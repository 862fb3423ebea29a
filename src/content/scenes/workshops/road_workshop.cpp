/*
 * Builds a scene above the city in which road nodes are placed and linked by hand and the points
 * of the lane map are labelled. Clicks on the ground reach NodePlacer, which either adds a node or
 * marks one as source or as link partner. It leaves the result in TrafficPointClick and
 * TrafficNodeClick, and the buttons then act on that state. The labelling half works on its own
 * copy of the city's lanes and shares only the workshop with the node tools.
 */
#include "content/art/kit/solids.h"
#include "content/city/city.h"
#include "content/city/city_plan.h"
#include "content/scenes/workshops/workshop.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "game/devtools/roadtools/road_tools.h"
#include "game/devtools/tools/developer_view.h"
#include "game/vehicles/traffic/road_graph.h"

namespace Content {
namespace {

constexpr const char* kLabelPath = "Workshops/RoadLabel";
// The test is strict: a click 2.9 from a node chooses it, one at exactly 3 places another.
constexpr float kPickMetres = 3;

/// A click on the ground places a node, or chooses the one that is there: first a source, then one to link it to.
class NodePlacer : public Component {
public:
    Ref<SceneObject> vehicleNodes, pedestrianNodes;

    // Takes the first node in range, not the nearest: with nodes at 0 and 4 on a line, a click at
    // 2.5 is in reach of both, and the one listed first is chosen.
    void Click(const PointerEvent& event) {
        const Ray sight = Camera::Main()->ScreenRay(event.position);
        const std::optional<float> distance = Plane{}.Intersect(sight);
        // A sight line that misses the plane, such as one above the horizon, neither places nor
        // chooses.
        if (!distance) return;
        for (const Ref<GameNode1>& node : Nodes()) {
            if (Distance(node->Object().Position(), sight.At(*distance)) < kPickMetres) return Choose(node);
        }
        Place(sight.At(*distance));
    }

    static std::vector<Ref<GameNode1>> Nodes() { return Scenes::FindAll<GameNode1>(); }

private:
    // Clicking A, B and then C leaves A as source and C as the partner, since each further node
    // replaces the last partner. Clicking A again changes nothing; a new source is taken only once
    // sourceNodeIsSet has been cleared.
    void Choose(const Ref<GameNode1>& node) {
        TrafficNodeClick& linker = *Get<TrafficNodeClick>();
        if (linker.sourceNodeIsSet && linker.sourceNode != node) {
            linker.linkedNode = node;
            linker.linkedNodeIsSet = true;
        } else {
            linker.sourceNode = node;
            linker.sourceNodeIsSet = true;
        }
    }

    void Place(Vec3 point) {
        TrafficPointClick& pass = *TrafficPointClick::Instance();
        const bool walkway = pass.PedestrianTrafficSelected;
        const Shape pin =
            Cone(0, 1, 3).Move(kUp * 1.5f).Paint(Glowing(walkway ? Palette::kLime : Palette::kOrange, 0.5f));
        // The number is the length of the list that both kinds share, so a walkway node placed
        // after two car nodes is Node2.
        SceneObject& placed =
            AddShape(walkway ? pedestrianNodes : vehicleNodes, Format("Node{}", pass.tmpArray.size()), pin, point);
        // A reference into the pass, so the assignment at the end moves the chain on. Cars and
        // walkers each have their own last node, and switching kinds and back resumes the earlier
        // chain.
        Ref<SceneObject>& previous = walkway ? pass.PedestrainNode : pass.CarsNode;
        auto& node = placed.Add<GameNode1>();
        // The link runs one way, from the new node back to the one before. It has to be made
        // before `previous` is overwritten, or the node would link to itself. The first node of a
        // kind has no predecessor and gets no link.
        if (previous && pass.ConnectNextNode) node.NodeLinks.push_back({previous->Get<GameNode1>()});
        previous = pass.tmpArray.emplace_back(placed);
    }

    void OnGizmos(bool /*selected*/) override {
        const TrafficNodeClick& linker = *Get<TrafficNodeClick>();
        for (const Ref<GameNode1>& node : Nodes()) {
            const Vec3 top = node->Object().Position() + kUp * 3;
            if (node == linker.sourceNode || node == linker.linkedNode) DebugDraw::Sphere(top, 2, Colors::kWhite);
            // Lines start 3 above the node that holds the link and end 1 above its target, so the
            // slope shows the direction. Links without a target are skipped.
            for (const GameNodeLink3& link : node->NodeLinks) {
                if (link.Link) DebugDraw::Line(top, link.Link->Object().Position() + kUp, Colors::kYellow);
            }
        }
    }
};

// Both signs sit at the same point and start empty; their opposite alignments keep the two texts
// apart.
void BuildLabel(SceneObject& root) {
    auto& label = root.Add<RoadMapPointDefind>();
    label.txtIndex = AddSign(root, "", kUp * 4, 6, Palette::kYellow);
    label.txtIndex->alignment = Side::kBottom;
    label.txtLinkID = AddSign(root, "", kUp * 4, 3.5f);
    label.txtLinkID->alignment = Side::kTop;
}

// Links are indices into the plan's node list and are copied as they are, so the points must be
// added in the plan's order. Each call makes a new asset.
GameRoadMap1& LaneMap() {
    auto& map = Library::MakeAsset<GameRoadMap1>();
    for (const City::Network::Node& node : City::ThePlan().lanes.nodes) {
        map.Add({.Point = node.position});
        for (int index : node.links) map.m_Details.back().links.push_back({index});
    }
    return map;
}

void AddNodeTools(const Workshop& shop) {
    SceneObject& ground = Ui::Blocker(shop.canvas, "Ground").Object();
    // The blocker catches clicks on the open view. As first child of the canvas it lies behind the
    // buttons, which therefore still get their own clicks.
    ground.SetIndexInParent(0);
    auto& placer = ground.Add<NodePlacer>();
    placer.vehicleNodes = SceneObject::Create(TrafficPointClick::kVehicleParent);
    placer.pedestrianNodes = SceneObject::Create(TrafficPointClick::kPedestrianParent);
    ground.Add<UiPointerRelay>().released.Add(&placer, &NodePlacer::Click);
    ground.Add<DeveloperView>();

    const Ref<TrafficPointClick> pass = ground.Add<TrafficPointClick>();
    // NodePlacer looks for this component on its own object, so it must be added to `ground` and
    // nowhere else.
    const Ref<TrafficNodeClick> linker = ground.Add<TrafficNodeClick>();
    shop.AddButton("Cars Or Walkers", [pass] { pass->PedestrianTrafficSelected = !pass->PedestrianTrafficSelected; });
    shop.AddButton("Undo", {pass, &TrafficPointClick::CtrlZ});
    shop.AddButton("Clear Links", {pass, &TrafficPointClick::ClearLastLinks});
    shop.AddButton("Link", {linker, &TrafficNodeClick::CreateLink});
    shop.AddButton("Unlink", {linker, &TrafficNodeClick::DeleteLink});
    shop.AddButton("Deselect", {linker, &TrafficNodeClick::ClearSources});
    shop.AddGauge("nodes", [] { return static_cast<float>(NodePlacer::Nodes().size()); });
    shop.AddGauge("links", [] {
        float links = 0;
        // Counts entries one way, so two nodes linked to each other add 2. Entries without a
        // target count too, though no line is drawn for them.
        for (const Ref<GameNode1>& node : NodePlacer::Nodes()) links += static_cast<float>(node->NodeLinks.size());
        return links;
    });
}

void BuildRoadWorkshop() {
    City::AddCity();
    const Vec3 street = City::ThePlan().At(City::Place::Hospital).position;
    const Workshop shop("Click to place or choose nodes", street + Vec3{0, 170, -80}, street);
    auto& labels = SceneObject::Create("RoadLabels").Add<RoadMapDefind>();
    labels.roadMap = LaneMap();
    labels.roadMapPointDefindPrefab = Library::Template(kLabelPath).Get<RoadMapPointDefind>();
    shop.AddButton("Label Points", {&labels, &RoadMapDefind::Defind});
    shop.AddButton("Remove Labels", {&labels, &RoadMapDefind::RemoveAll});
    shop.AddGauge("unlabelled", [labels = Self(&labels)] {
        // Takes each child of the labels object for one labelled point: 10 points and 4 children
        // read 6.
        return static_cast<float>(labels->roadMap->Count() - labels->Object().ChildCount());
    });
    AddNodeTools(shop);
}

}  // namespace

void DefineRoadWorkshop() {
    Library::DefineTemplate(kLabelPath, BuildLabel);
    Scenes::Define("RoadTools", {.build = BuildRoadWorkshop, .prepare = {City::PrepareCity}});
}

}  // namespace Content
