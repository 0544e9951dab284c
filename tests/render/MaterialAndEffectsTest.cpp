#include <algorithm>
#include <cmath>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"

TEST(Material, RendererInstanceIsCopiedOnceAndSharedOneIsNot) {
    engine::Engine e;
    auto shared = std::make_shared<engine::Material>();
    shared->SetColor(engine::colors::kRed);
    auto* a = engine::GameObject::Create("a")->AddComponent<engine::MeshRenderer>(
        engine::Mesh::CreateSphere(), shared);
    auto* b = engine::GameObject::Create("b")->AddComponent<engine::MeshRenderer>(
        engine::Mesh::CreateSphere(), shared);

    a->material()->SetColor(engine::colors::kGreen);  // only a changes
    EXPECT_EQ(a->material(), a->sharedMaterial());    // the same instance from now on
    EXPECT_NE(a->sharedMaterial(), shared);
    EXPECT_EQ(b->sharedMaterial()->color(), engine::colors::kRed);
    EXPECT_EQ(shared->color(), engine::colors::kRed);

    b->sharedMaterial()->SetFloat("_OutlineWidth", 7.0f);  // edits the shared material itself
    EXPECT_EQ(shared->OutlineWidth(), 7.0f);
    EXPECT_EQ(a->material()->OutlineWidth(), 0.0f);

    // A copied object shares the original's instance until it asks for its own.
    auto* c = engine::Instantiate(*a);
    EXPECT_EQ(c->sharedMaterial(), a->sharedMaterial());
    c->material()->SetColor(engine::colors::kBlue);
    EXPECT_EQ(a->material()->color(), engine::colors::kGreen);
}

TEST(Material, NamedPropertiesAndOutline) {
    engine::Material m(engine::ShaderKind::Lit, "_Color");
    EXPECT_EQ(m.color(), engine::colors::kWhite);
    m.SetColor({0.5f, 0.25f, 0, 1});
    EXPECT_EQ(m.GetColor("_Color"), engine::Color(0.5f, 0.25f, 0, 1));
    EXPECT_FALSE(m.HasProperty("_BaseColor"));
    struct Case {
        const char* property;
        float value;
    };
    for (const Case& c :
         {Case{"#OUTLINE# Outline Width", 3}, Case{"_Outline", 5}, Case{"_OutlineWidth", 7}}) {
        m.SetFloat(c.property, c.value);
        EXPECT_EQ(m.OutlineWidth(), c.value) << c.property;
    }
}

TEST(Texture2D, PixelsAndPngRowOrder) {
    engine::Texture2D t(3, 2);
    t.SetPixel(0, 0, engine::colors::kRed);    // bottom-left
    t.SetPixel(2, 1, engine::colors::kBlue);   // top-right
    t.SetPixel(5, 5, engine::colors::kGreen);  // outside: ignored
    EXPECT_EQ(t.GetPixel(0, 0), engine::colors::kRed);
    EXPECT_EQ(t.GetPixel(2, 1), engine::colors::kBlue);
    EXPECT_EQ(t.GetPixel(5, 5), engine::colors::kClear);
    const auto before = t.Version();
    t.Apply();
    EXPECT_GT(t.Version(), before);
    const std::vector<std::uint8_t> png = t.EncodeToPNG();
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png[0], 0x89);
    EXPECT_EQ(png[19], 3);  // width in the header
    EXPECT_EQ(png[23], 2);  // height
}

TEST(TrailRenderer, RecordsWhileEmittingAndForgetsOldPoints) {
    engine::Engine e;  // 1/60 s frames
    auto* go = engine::GameObject::Create("emitter");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->time = 0.1f;  // six frames
    trail->minVertexDistance = 0.5f;
    trail->emitting = false;
    e.Frame();
    EXPECT_EQ(trail->PositionCount(), 0);

    trail->emitting = true;
    const float xs[] = {0.0f, 0.2f, 1.0f, 2.0f};  // 0.2 is closer than the minimum distance
    for (float x : xs) {
        go->transform().SetPosition({x, 0, 0});
        e.Frame();
    }
    EXPECT_EQ(trail->GetPositions(), (std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));

    trail->emitting = false;
    e.RunFrames(4);  // the first point is now older than 0.1 s
    EXPECT_EQ(trail->PositionCount(), 2);
    e.RunFrames(3);
    EXPECT_EQ(trail->PositionCount(), 0);

    trail->emitting = true;
    e.Frame();
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->time = 0.0f;  // a recording time of 0 keeps nothing
    go->transform().SetPosition({5, 0, 0});
    e.Frame();
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST(LineRenderer, SettablePoints) {
    engine::Engine e;
    auto* line = engine::GameObject::Create("line")->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {1, 2, 3});
    line->SetPosition(7, {9, 9, 9});  // out of range: ignored
    EXPECT_EQ(line->GetPosition(1), glm::vec3(1, 2, 3));
    line->SetPositionCount(1);
    EXPECT_EQ(line->Positions(), (std::vector<glm::vec3>{{0, 0, 0}}));
}

TEST(ParticleSystem, BurstsRateGravityFadeAndControls) {
    engine::Engine e;
    auto* go = engine::GameObject::Create("fx");
    go->transform().SetPosition({0, 10, 0});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->duration = 1.0f;
    ps->looping = false;
    ps->rateOverTime = 60.0f;  // one a frame
    ps->bursts = {{0.0f, 20}, {0.5f, 5}};
    ps->startLifetime = {10.0f, 10.0f};
    ps->startSpeed = {0.0f, 0.0f};
    ps->gravityModifier = 1.0f;
    e.Frame();  // start: plays on awake, the burst at 0 goes off, one more from the rate
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 21);
    e.RunFrames(30);  // past 0.5 s: the second burst
    EXPECT_EQ(ps->ParticleCount(), 21 + 30 + 5);
    EXPECT_LT(ps->Particles()[0].position.y, 10.0f);  // falling

    ps->Pause();
    const int frozen = ps->ParticleCount();
    const float y = ps->Particles()[0].position.y;
    e.RunFrames(5);
    EXPECT_EQ(ps->ParticleCount(), frozen);
    EXPECT_EQ(ps->Particles()[0].position.y, y);
    ps->Play();
    ps->Stop();
    e.RunFrames(5);
    EXPECT_EQ(ps->ParticleCount(), frozen);  // stopped: no new ones, old ones live on
    EXPECT_FALSE(ps->IsPlaying());
    ps->Stop(true);
    EXPECT_EQ(ps->ParticleCount(), 0);

    ps->startLifetime = {0.05f, 0.05f};
    ps->Emit(3);
    EXPECT_EQ(ps->ParticleCount(), 3);
    e.RunFrames(3);  // 0.05 s of life is over
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

// Weather and starry skies: a box of particles moving along the emitter's forward, each fading
// in and out over its life.
TEST(ParticleSystem, BoxShapeEmitsInsideTheBoxAlongForwardAndFadesInAndOut) {
    engine::Engine e;
    auto* go = engine::GameObject::Create("snow");
    go->transform().SetPosition({5, 20, 0});
    go->transform().SetEulerAngles({90, 0, 0});  // forward points down
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->shape = engine::ParticleSystem::Shape::Box;
    ps->boxSize = {40, 2, 10};
    ps->startSpeed = {1.0f, 1.0f};
    ps->startLifetime = {4.0f, 4.0f};
    ps->fadeIn = 0.5f;
    ps->Emit(200);
    float lowestX = 1e9f, highestX = -1e9f;
    for (const auto& p : ps->Particles()) {
        EXPECT_LE(std::abs(p.position.x - 5.0f), 20.0f);
        EXPECT_LE(std::abs(p.position.y - 20.0f), 1.0f);
        EXPECT_LE(std::abs(p.position.z), 5.0f);
        EXPECT_NEAR(p.velocity.y, -1.0f, 1e-5f);
        lowestX = std::min(lowestX, p.position.x);
        highestX = std::max(highestX, p.position.x);
    }
    EXPECT_GT(highestX - lowestX, 30.0f) << "spread over the box, not at its centre";

    engine::ParticleSystem::Particle p = ps->Particles()[0];
    const std::pair<float, float> ageAndOpacity[] = {
        {0.0f, 0.0f}, {0.5f, 0.25f}, {4.0f / 3.0f, 2.0f / 3.0f}, {3.0f, 0.25f}, {4.0f, 0.0f}};
    for (const auto& [age, opacity] : ageAndOpacity) {
        p.age = age;
        EXPECT_NEAR(ps->Opacity(p), opacity, 1e-5f) << "at " << age << " s";
    }
    ps->fadeIn = 0.0f;
    ps->fadeOut = false;
    p.age = 0.0f;
    EXPECT_EQ(ps->Opacity(p), 1.0f) << "pops in and stays";
}

// Regression: a looping cycle too short for a frame's time to notice looped forever, and a
// huge rate overflowed the cast of the particles owed to int.
TEST(ParticleSystem, ATinyLoopingCycleOrAHugeRateStaysBounded) {
    engine::Engine e;
    auto* ps = engine::GameObject::Create("fx")->AddComponent<engine::ParticleSystem>();
    ps->duration = 1e-30f;
    ps->looping = true;
    ps->rateOverTime = 1e12f;
    ps->maxParticles = 50;
    e.RunFrames(3);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 50);
}

// A copied mesh must not share the original's GPU copy: edits to one would show on the other.
TEST(Mesh, CopiesAreNewMeshesAndEditsBumpTheVersion) {
    auto box = engine::Mesh::CreateBox();
    engine::Mesh copy = *box;
    EXPECT_NE(copy.Id(), box->Id());
    EXPECT_EQ(copy.Vertices(), box->Vertices());
    const auto version = copy.Version();
    EXPECT_FALSE(copy.SetTriangles({0, 1}));       // not whole triangles
    EXPECT_FALSE(copy.SetTriangles({0, 1, 999}));  // past the last vertex
    EXPECT_FALSE(copy.SetNormals({{0, 0, 1}}));    // not one per vertex
    EXPECT_EQ(copy.Version(), version);
    EXPECT_TRUE(copy.SetTriangles({0, 1, 2}));
    EXPECT_GT(copy.Version(), version);
    EXPECT_EQ(box->Triangles().size(), 36u);
    const engine::Bounds b = box->GetBounds();
    EXPECT_EQ(b.extents, glm::vec3(0.5f));
}
