/*
 * Builds small physics scenes for tests and records what colliders report back. Place creates a
 * named object at a position; Block and Ball start from it and add a collider, and Crate adds a
 * body to a Block. Tests then drive the simulation with RunSteps and compare what a Witness has
 * gathered.
 */
#pragma once

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace Engine {

/// Writes down what physics tells its object.
class Witness : public Component {
public:
    std::vector<Contact> begun;
    int stays = 0, ends = 0;
    // Names are kept as strings, so the record can still be read after the other object is
    // destroyed.
    std::vector<std::string> entered, left;
    int triggerStays = 0;

private:
    void OnContactBegin(const Contact& contact) override { begun.push_back(contact); }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactEnd(const Contact&) override { ++ends; }
    void OnTriggerEnter(Collider& other) override { entered.push_back(other.Object().Name()); }
    void OnTriggerStay(Collider&) override { ++triggerStays; }
    void OnTriggerExit(Collider& other) override { left.push_back(other.Object().Name()); }
};

class PhysicsTest : public EngineTest {
protected:
    static SceneObject& Place(std::string name, Vec3 position) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetPosition(position);
        return object;
    }

    static BoxCollider& Block(std::string name, Vec3 position, Vec3 size) {
        return Place(std::move(name), position).Add<BoxCollider>(size);
    }

    /// Its top is at height 0.
    static BoxCollider& Ground() { return Block("Ground", {0, -1, 0}, {2000, 2, 2000}); }

    static Body& Crate(Vec3 position, float massKg = 10) {
        return Block("Crate", position, kOne).Object().Add<Body>(massKg);
    }

    static Body& Ball(Vec3 position, float radius) {
        SceneObject& ball = Place("Ball", position);
        ball.Add<SphereCollider>(radius);
        return ball.Add<Body>();
    }

    // Each frame lasts one Clock::kStep; a test that must stop between two steps runs a shorter
    // frame itself.
    static void RunSteps(int count) {
        for (int i = 0; i < count; ++i) Loop::RunFrame(Clock::kStep);
    }
};

}  // namespace Engine
