/*
 * Gives physics tests an engine to step, helpers that build balls and bodies, and a shared log of
 * contact events. A test places objects with the helpers, steps the engine member and then queries
 * the world or counts log lines. Events reach the log only from objects that were given an
 * EventLog pointing at the fixture's vector.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// Writes every contact event it receives as "<Event> <other object's name>".
class EventLog : public engine::Component {
public:
    EventLog() = default;
    // The vector is borrowed, not owned: it must be set before the first event arrives, since Add
    // writes through the pointer directly.
    explicit EventLog(std::vector<std::string>* out) : out_(out) {}
    EventLog(const EventLog&) = default;

    void OnCollisionEnter(const engine::Collision& c) override {
        lastEnter = c;
        Add("CollisionEnter", c);
    }
    void OnCollisionStay(const engine::Collision& c) override { Add("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Add("CollisionExit", c); }
    void OnTriggerEnter(engine::Collider& c) override { Add("TriggerEnter", c); }
    void OnTriggerStay(engine::Collider& c) override { Add("TriggerStay", c); }
    void OnTriggerExit(engine::Collider& c) override { Add("TriggerExit", c); }

    engine::Collision lastEnter;

private:
    void Add(const char* what, const engine::Collision& c) {
        out_->push_back(std::string(what) + " " + c.gameObject->Name());
    }
    void Add(const char* what, engine::Collider& c) {
        out_->push_back(std::string(what) + " " + c.gameObject()->Name());
    }
    std::vector<std::string>* out_ = nullptr;
};

// One engine whose frames are one physics step (0.02 s) each, so step counts are exact.
class PhysicsTest : public ::testing::Test {
protected:
    static engine::EngineConfig OneStepFrames() {
        engine::EngineConfig c;
        c.frameDelta = 0.02;
        return c;
    }

    // The default radius of 0.5 means two balls placed less than 1 apart overlap from the start.
    engine::GameObject* Ball(const std::string& name, glm::vec3 pos, float radius = 0.5f) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition(pos);
        go->AddComponent<engine::SphereCollider>(radius);
        return go;
    }
    // By default the body ignores gravity and is not kinematic, so a test sees only the motion it
    // causes itself.
    engine::Rigidbody* Body(engine::GameObject* go, bool gravity = false, bool kinematic = false) {
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetUseGravity(gravity);
        rb->SetIsKinematic(kinematic);
        return rb;
    }
    int Count(const std::string& line) const {
        int n = 0;
        // Each comparison adds 0 or 1, and the whole line must match, as in "TriggerEnter ball".
        for (const auto& l : log) n += l == line;
        return n;
    }
    engine::PhysicsWorld& World() { return engine.Module<engine::PhysicsWorld>(); }

    engine::Engine engine{OneStepFrames()};
    std::vector<std::string> log;
};
