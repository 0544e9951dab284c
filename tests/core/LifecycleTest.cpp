/*
 * Pins down the order in which the engine calls a component's steps from creation to destruction.
 * Recorders write each step into one shared journal; a test acts, runs frames and compares what
 * was written since it last looked. Some steps, such as waking and disabling, happen inside the
 * call that causes them, while starting, destruction and scene loads wait for their place in a
 * frame.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using engine::Engine;
using engine::GameObject;
using Journal = std::vector<std::string>;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    Journal journal;  // declared first: the engine's shutdown still writes destroy steps into it
    Engine engine;

    Recorder* Make(const std::string& name, bool active = true,
                   engine::Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // Set before the recorder is added: on an inactive object its Awake is held back until
        // activation, whereas on an active one AddComponent itself wakes it.
        go->SetActive(active);
        return go->AddComponent<Recorder>(&journal);
    }
    // Returns the entries and leaves the journal empty, so each expectation covers just the steps
    // since the previous call.
    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(Lifecycle, ObjectCreatedActiveWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    Make("A");
    EXPECT_EQ(Take(), (Journal{"A.Awake", "A.OnEnable"}));
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"A.Start", "A.Update"}));
    engine.Frame();
    // The second frame has no Start entry, since that step runs once.
    EXPECT_EQ(Take(), (Journal{"A.Update"}));
}

TEST_F(Lifecycle, ObjectCreatedInactiveWakesOnlyWhenActivated) {
    Recorder* a = Make("A", false);
    engine.RunFrames(2);
    EXPECT_TRUE(Take().empty());
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"A.Awake", "A.OnEnable"}));
    // Switching off and on before the first frame repeats neither Awake nor the pending Start,
    // which still runs once in the next frame.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"A.OnDisable", "A.OnEnable"}));
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"A.Start", "A.Update"}));
}

TEST_F(Lifecycle, ObjectActivatedDuringAnotherUpdateStartsInTheNextFrameNotInsideTheCall) {
    Recorder* a = Make("A");
    Recorder* b = Make("B", false);
    engine.Frame();
    Take();
    a->onUpdate = [&] {
        b->gameObject()->SetActive(true);
        journal.push_back("activated");
        a->onUpdate = nullptr;
    };
    engine.Frame();
    // B wakes inside SetActive, before "activated" is written, but gets no Update in this frame
    // because it has not started.
    EXPECT_EQ(Take(), (Journal{"A.Update", "B.Awake", "B.OnEnable", "activated"}));
    engine.Frame();
    // Pending starts run ahead of the whole update pass, so B.Start comes even before A.Update.
    EXPECT_EQ(Take(), (Journal{"B.Start", "A.Update", "B.Update"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
    Recorder* a = Make("A");
    Recorder* b = Make("B");
    engine.Frame();
    Take();
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<GameObject> bRef = b->gameObject();
    a->onUpdate = [&] {
        engine::Destroy(b->gameObject());
        journal.push_back(bRef ? "B still there" : "B gone");
        a->onUpdate = nullptr;
    };
    engine.Frame();
    // B still gets its Update after the request, and is disabled and destroyed only when the
    // updates are over.
    EXPECT_EQ(Take(),
              (Journal{"A.Update", "B still there", "B.Update", "B.OnDisable", "B.OnDestroy"}));
    EXPECT_FALSE(bRef);
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"A.Update"}));
}

TEST_F(Lifecycle, SceneReloadDestroysAllButSurvivorsAndRebuildsBeforeTheFirstFrame) {
    // The builder runs again on each load of scene 0, here twice. "built" comes before Scene.Awake
    // because waking waits for the builder to finish.
    engine.Scenes().Register(0, [&](engine::Scene&) {
        Make("Scene");
        journal.push_back("built");
    });
    engine.LoadSceneNow(0);
    Recorder* keeper = Make("Keeper");
    engine::DontDestroyOnLoad(keeper->gameObject());
    engine.Frame();
    EXPECT_EQ(Take(),
              (Journal{"built", "Scene.Awake", "Scene.OnEnable", "Keeper.Awake", "Keeper.OnEnable",
                       "Scene.Start", "Keeper.Start", "Scene.Update", "Keeper.Update"}));
    engine::SceneManager::LoadScene(0);
    EXPECT_TRUE(Take().empty()) << "a load waits for the end of the frame";
    engine.Frame();
    // The old scene gets a last Update, then goes, and the new one is built and woken in the same
    // frame; its Start is left for the next.
    EXPECT_EQ(Take(), (Journal{"Scene.Update", "Keeper.Update", "Scene.OnDisable",
                               "Scene.OnDestroy", "built", "Scene.Awake", "Scene.OnEnable"}));
    engine.Frame();
    // The order of updates has turned round: the keeper is now older than the rebuilt scene
    // object.
    EXPECT_EQ(Take(), (Journal{"Scene.Start", "Keeper.Update", "Scene.Update"}));
}

TEST_F(Lifecycle, CreationStepsOfABuiltSceneWaitUntilEveryObjectExists) {
    std::vector<std::string> seenAtAwake;
    struct Counter : engine::Component {
        std::vector<std::string>* seen = nullptr;
        void Awake() override {
            seen->push_back(std::to_string(engine::FindObjectsOfType<Recorder>().size()));
        }
    };
    engine.Scenes().Register(1, [&](engine::Scene&) {
        // The pointer is set after AddComponent returns, which works only because waking is
        // deferred during a scene build; otherwise Awake would run with it still null. Created
        // first, the counter would also find no recorders instead of two.
        GameObject::Create("Counter")->AddComponent<Counter>()->seen = &seenAtAwake;
        Make("A");
        Make("B");
    });
    engine.LoadSceneNow(1);
    EXPECT_EQ(seenAtAwake, (std::vector<std::string>{"2"}));
}

struct Late : Recorder {
    // Higher numbers run later, in the start pass as well as the update pass, even though this
    // object is created before the others.
    static constexpr int kExecutionOrder = 100;
    using Recorder::Recorder;
};

TEST_F(Lifecycle, ExecutionOrderPutsAClassAfterAllOthers) {
    GameObject::Create("Last")->AddComponent<Late>(&journal);
    Make("First");
    Make("Second");
    Take();
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"First.Start", "Second.Start", "Last.Start", "First.Update",
                               "Second.Update", "Last.Update"}));
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdatesAndStartWaitsForEnable) {
    Recorder* a = Make("A");
    a->SetEnabled(false);
    // Drops the entries from waking and disabling, so that the check below sees the frame alone.
    Take();
    engine.Frame();
    EXPECT_TRUE(Take().empty()) << "no start step while disabled";
    a->SetEnabled(true);
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"A.OnEnable", "A.Start", "A.Update"}));
}

TEST_F(Lifecycle, ParentSwitchedOffDisablesChildrenAndStopsTheirUpdates) {
    Recorder* parent = Make("P");
    Make("C", true, &parent->transform());
    engine.Frame();
    Take();
    parent->gameObject()->SetActive(false);
    // Read before any frame runs: the disabling reaches the child inside SetActive, parent first.
    EXPECT_EQ(Take(), (Journal{"P.OnDisable", "C.OnDisable"}));
    engine.Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, PhysicsStepsRunBeforeTheFrameUpdates) {
    Recorder* a = Make("A");
    // Physics and late steps are recorded on request, which keeps them out of the other tests'
    // journals.
    a->recordPhysics = true;
    a->recordLate = true;
    Take();
    engine.RunFrames(2);  // at 60 fps the first 0.02 s step falls due in the second frame
    EXPECT_EQ(Take(), (Journal{"A.Start", "A.Update", "A.LateUpdate", "A.FixedUpdate", "A.Update",
                               "A.LateUpdate"}));
}

}  // namespace
