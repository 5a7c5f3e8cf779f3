#pragma once

// A bare game module with the clothing catalogue and the bus, a record, and
// the console lines written while a test runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "art/symbols/rig/workerModel.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/WorkerTavi.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/loop/DebugConsole.h"
#include "wendmoor/api/utils/Tracer.h"

namespace worker_test {

using customerGame::models::WorkerTavi;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;

class WorkerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        wendmoor::api::utils::Tracer::reset();
        previous = runtime::loop::DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
        game.clothingData = std::make_shared<customerGame::data::ClothingData>(&game);
        game.apiHelper = std::make_shared<customerGame::utils::APIHelper>(&game);
        undress(record);
    }

    // The clothing art lives in its own areas; most tests draw skins only.
    static void undress(customerGame::data::WorkerData& w) {
        for (auto* slot : {&w.shirt, &w.jacket, &w.pants, &w.hair, &w.hat, &w.shoes, &w.facialhair, &w.bangs, &w.acca,
                           &w.accb, &w.accc, &w.accd}) {
            slot->clear();
        }
    }
    void TearDown() override { runtime::loop::DebugConsole::setSink(previous); }

    std::unique_ptr<WorkerTavi> make(bool mannequin = false, bool inScene = false,
                                     std::shared_ptr<Container> holder = nullptr) {
        return std::make_unique<WorkerTavi>(&game, holder, &record, 0, 0, 1, false, false, false, mannequin, inScene);
    }

    static Clip* child(const DisplayObject* parent, const std::string& name) {
        const Container* c = parent ? const_cast<DisplayObject*>(parent)->asContainer() : nullptr;
        return WorkerTavi::childClip(c, name);
    }
    static Clip* holder(WorkerTavi& w, const std::string& name) { return child(w.clip.get(), name); }
    static Clip* inside(WorkerTavi& w, const std::string& name) { return child(holder(w, name), "inside"); }

    // The first catalogue row of the type with every bit of the flags.
    std::string findItem(const std::string& type, std::uint32_t flags, std::uint32_t without = 0) const {
        for (const auto& item : game.clothingData->clothing) {
            if (item->type == type && item->hasOption(flags) && (without == 0 || (item->options & without) == 0)) {
                return item->tag;
            }
        }
        ADD_FAILURE() << "no " << type << " with options " << flags;
        return "";
    }

    int countLines(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    customerGame::core::GameModule game;
    customerGame::data::WorkerData record;
    std::vector<std::string> lines;
    runtime::loop::DebugConsole::Sink previous;
};

}  // namespace worker_test
