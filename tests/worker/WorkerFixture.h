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
#include "art/ScopedSymbol.h"
#include "art/SymbolBuilder.h"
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
        // Stand-ins for the pants and shirt every Tavi is given.
        for (const char* gender : {"male", "female"}) {
            provide("worker_" + game.clothingData->formatTag("tint_pants_1", gender));
            for (const char* suffix : {"_body", "_neck", "_upperarm", "_upperarm_back", "_forearm", "_forearm_back", "_cuff"}) {
                provide("worker_" + game.clothingData->formatTag("tint_tshirt_solid", gender) + suffix);
            }
        }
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

    // Gives a catalogue row other option bits (for combinations no item
    // carries yet); the catalogue is the test's own.
    void giveOptions(const std::string& tag, std::uint32_t options) {
        for (auto& row : game.clothingData->clothing) {
            if (row->tag != tag) continue;
            auto copy = std::make_shared<customerGame::data::ClothingItem>(*row);
            copy->options = options;
            row = copy;
            return;
        }
        ADD_FAILURE() << "no row " << tag;
    }

    // A stand-in for a piece of clothing art the library lacks: eight
    // frames, with every named child the head and body rules look for.
    void provide(const std::string& name, int frames = 8) {
        if (art::ArtLibrary::instance().has(name)) return;
        fixtures.push_back(std::make_unique<art::ScopedSymbol>(name, [frames](art::SymbolBuilder& s) {
            s.frames(frames).stopOnEveryFrame();
            auto layer = [frames](art::SymbolBuilder& c) { c.frames(frames).stopOnEveryFrame(); };
            for (const char* n : {"hair", "notint", "tintable", "skin", "haircolor", "lefteye", "righteye", "color1",
                                  "color2", "color3", "color4"}) {
                s.clip(n, layer);
            }
            s.clip("mouth", [frames](art::SymbolBuilder& c) {
                c.frames(frames).stopOnEveryFrame();
                c.clip("nose", [frames](art::SymbolBuilder& n) { n.frames(frames).stopOnEveryFrame(); });
            });
        }));
    }
    // Stand-ins for every head piece the record's slots could ask for.
    void provideHeadArt(const customerGame::data::WorkerData& w) {
        const auto& c = *game.clothingData;
        for (const std::string* key : {&w.hair, &w.bangs}) {
            if (key->empty()) continue;
            for (const char* suffix : {"_fg", "_alt_fg", "_bg"}) provide("worker_" + *key + suffix);
        }
        if (!w.facialhair.empty()) {
            provide("worker_" + w.facialhair + "_base");
            provide("worker_" + w.facialhair + "_mouth", 21);
        }
        for (const std::string* sku : {&w.accd, &w.hat}) {
            if (sku->empty()) continue;
            const std::string art = c.formatTag(*sku, w.gender);
            for (const char* suffix : {"", "_back", "_neck"}) provide("worker_" + art + suffix);
        }
    }

    int countLines(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    customerGame::core::GameModule game;
    customerGame::data::WorkerData record;
    std::vector<std::string> lines;
    std::vector<std::unique_ptr<art::ScopedSymbol>> fixtures;
    runtime::loop::DebugConsole::Sink previous;
};

}  // namespace worker_test
