#pragma once

// A bare game module with the clothing catalogue and the bus, a record, and
// the console lines written while a test runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/symbols/rig/workerModel.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/MissingContent.h"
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
public:
    void SetUp() override {
        wendmoor::api::utils::Tracer::reset();
        customerGame::data::MissingContent::forget();
        previous = runtime::loop::DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
        game.clothingData = std::make_shared<customerGame::data::ClothingData>(&game);
        game.apiHelper = std::make_shared<customerGame::utils::APIHelper>(&game);
        undress(record);
        // Stand-ins for the pants and shirt every Tavi is given.
        for (const char* gender : {"male", "female"}) {
            customerGame::data::WorkerData fallback;
            undress(fallback);
            fallback.gender = gender;
            fallback.pants = "tint_pants_1";
            fallback.shirt = "tint_tshirt_solid";
            provideBodyArt(fallback);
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

    // Changes one catalogue row (for combinations no item carries yet, or to
    // point it at test-only art); the catalogue is the test's own.
    void editRow(const std::string& tag, const std::function<void(customerGame::data::ClothingItem&)>& edit) {
        for (auto& row : game.clothingData->clothing) {
            if (row->tag != tag) continue;
            auto copy = std::make_shared<customerGame::data::ClothingItem>(*row);
            edit(*copy);
            row = copy;
            return;
        }
        ADD_FAILURE() << "no row " << tag;
    }
    void giveOptions(const std::string& tag, std::uint32_t options) {
        editRow(tag, [&](customerGame::data::ClothingItem& i) { i.options = options; });
    }
    // Its own decal art name, so a test can draw that decal whatever the
    // real decal art looks like.
    void giveDecal(const std::string& tag, const std::string& decal) {
        editRow(tag, [&](customerGame::data::ClothingItem& i) {
            i.tintDecal = decal;
            i.decalSwap = nullptr;
        });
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

    // Stand-ins for every body piece the record's slots could ask for.
    void provideBodyArt(const customerGame::data::WorkerData& w) {
        const auto& c = *game.clothingData;
        for (const std::string* sku : {&w.shirt, &w.jacket, &w.pants, &w.acca, &w.accb, &w.accc, &w.shoes}) {
            if (sku->empty()) continue;
            const std::string art = "worker_" + c.formatTag(*sku, w.gender);
            for (const char* suffix : {"", "_body", "_body_alternate", "_neck", "_neck_alternate", "_neck_behind",
                                       "_upperarm", "_upperarm_back", "_upperarm_alternate", "_forearm", "_forearm_back",
                                       "_forearm_flared", "_forearm_rolled", "_cuff", "_hand", "_hand2", "_alternate",
                                       "_back", "_front", "_front_alternate", "_top", "_high", "_mid"}) {
                provide(art + suffix);
                provided.push_back(art + suffix);
            }
        }
    }
    // The symbols shown by a holder's clothing parts, bottom first ("?" for
    // one that is none of the stand-ins); the rig's skins are left out.
    std::vector<std::string> shown(const Container* h) {
        std::vector<std::string> out;
        if (!h) return out;
        for (int i = 0; i < h->numChildren(); ++i) {
            auto part = h->getChildAt(i);
            if (part->name().find("skin") != std::string::npos) continue;
            std::string name = "?";
            if (Clip* clip = part->asClip()) {
                for (const auto& p : provided) {
                    if (clip->timeline() && clip->timeline() == art::ArtLibrary::instance().make(p)->timeline()) {
                        name = p;
                        break;
                    }
                }
            }
            out.push_back(name);
        }
        return out;
    }

    int countLines(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    customerGame::core::GameModule game;
    customerGame::data::WorkerData record;
    std::vector<std::string> lines;
    std::vector<std::unique_ptr<art::ScopedSymbol>> fixtures;
    std::vector<std::string> provided;
    runtime::loop::DebugConsole::Sink previous;
};

}  // namespace worker_test
