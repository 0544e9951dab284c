#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/framework/GameData.h"
#include "game/framework/PlayerData.h"

// What the reward systems' tests share: a system given its records by hand, and a catalogue of
// one item.
namespace RewardTestKit {

/// A system given the records a scene's start-up would inject.
template <class System>
class Injected : public System {
public:
    void Give(std::shared_ptr<Velkor::PlayerData> p, std::shared_ptr<Velkor::GameData> g) {
        this->player = std::move(p);
        this->game = std::move(g);
    }
};

/// A catalogue of one item; pilot skins wear a model, ball skins a material.
inline std::string Db(const std::string& dbKey, const std::string& item) {
    const std::string look = dbKey == "PilotSkins"
                                 ? R"("model":{"helmet":"#FFFFFF","suit":"#000000"})"
                                 : R"("material":{"color":"#FFFFFF","gloss":0})";
    return R"({"DisplayName":"T","dbKey":")" + dbKey + R"(","elements":[{"key":")" + item +
           R"(","price":1,"defaultStatus":"NotBought",)" + look + "}]}";
}

}  // namespace RewardTestKit
