/*
 * A test component whose life-cycle overrides all pass through Note, so a test can compare the
 * exact order of steps across several objects sharing one journal.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Api.h"

// Writes every life-cycle step it receives as "<object>.<Step>" into a shared journal.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        // The step is noted before the callback runs, so whatever the callback triggers is
        // journalled after this Update.
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::function<void()> onUpdate;
    bool recordPhysics = false;
    bool recordLate = false;

private:
    void Note(const char* step) {
        if (!recordPhysics && std::string(step) == "FixedUpdate") return;
        if (!recordLate && std::string(step) == "LateUpdate") return;
        journal_->push_back(Name() + "." + step);
    }
    // Borrowed, not owned: it must outlive the component, whose OnDestroy still writes to it.
    std::vector<std::string>* journal_;
};
