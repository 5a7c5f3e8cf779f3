/*
 * Builds one figure at a time on a fresh game module and lets a test arrange the rig before a prop
 * is fitted. A test asks for a posed figure, moves or mirrors its holders and sets the hand value,
 * then registers a prop under a new sku and hands that sku to setProp. The checks read back the
 * prop's parent, child index, frame and matrix, or the collected console lines. The order matters,
 * because each posed figure replaces the one before it, along with all that was arranged on its
 * rig.
 */
#pragma once

// A game module with the catalogue, one Tavi figure on a controllable rig,
// and test props of any grip type drawn as small stand-ins with the frames
// and named children the fitting looks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "art/ScopedSymbol.h"
#include "art/SymbolBuilder.h"
#include "art/symbols/rig/workerModel.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/PropData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/Customer.h"
#include "customerGame/models/SceneTavi.h"
#include "customerGame/models/WorkerTavi.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/loop/DebugConsole.h"
#include "wendmoor/api/utils/Tracer.h"

namespace figure_test {

using customerGame::data::PropData;
using customerGame::models::SceneTavi;
using customerGame::models::WorkerTavi;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;

class FigureFixture : public ::testing::Test {
public:
    void SetUp() override {
        wendmoor::api::utils::Tracer::reset();
        // The sink captures this, so it must be swapped back before the fixture is destroyed;
        // setSink returns the one it replaces, which is kept for that.
        previous = runtime::loop::DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
        game.clothingData = std::make_shared<customerGame::data::ClothingData>(&game);
        game.gameData = std::make_shared<customerGame::data::GameData>(&game);
        game.apiHelper = std::make_shared<customerGame::utils::APIHelper>(&game);
        for (auto* slot : {&record.shirt, &record.jacket, &record.pants, &record.hair, &record.hat, &record.shoes,
                           &record.facialhair, &record.bangs, &record.acca, &record.accb, &record.accc,
                           &record.accd}) {
            slot->clear();
        }
        record.eyeDefaultExpression = 4;
        record.mouthDefaultExpression = 7;
    }
    void TearDown() override {
        // The figure goes first, while the prop symbols and the console sink still exist. Left to
        // the members' reverse order of destruction, symbols and lines would be gone before
        // figure.
        figure.reset();
        runtime::loop::DebugConsole::setSink(previous);
    }

    std::unique_ptr<SceneTavi> makeTavi(std::shared_ptr<Container> holder = nullptr) {
        return std::make_unique<SceneTavi>(&game, holder, 0, 0, 1, true, &record);
    }

    std::unique_ptr<SceneTavi> makeCustomer(const std::string& id, std::shared_ptr<Container> holder = nullptr) {
        return std::make_unique<SceneTavi>(&game, holder, 0, 0, 1, false, nullptr, id);
    }
    // A customer figure in a pose (robots have poses 539 to 554 only).
    SceneTavi& posedCustomer(const std::string& id, int pose = 539) {
        // The new figure is built before the old one is released, and a reference returned by an
        // earlier call dangles afterwards.
        figure = makeCustomer(id);
        figure->setPose(pose);
        return *figure;
    }

    // A figure in a pose, its rig's hand value overridden for the test.
    SceneTavi& posed(int pose = 539) {
        figure = makeTavi();
        figure->setPose(pose);
        return *figure;
    }

    Clip* holder(const std::string& name) const { return WorkerTavi::childClip(figure->rig(), name); }
    void placeHolder(const std::string& name, double x, double y, double rotation) {
        Clip* h = holder(name);
        // Starting from the identity drops any earlier scale, skew or mirroring, so a holder that
        // needs both is placed first and mirrored second.
        h->setMatrix(runtime::geom::Matrix());
        h->setRotation(rotation);
        h->setX(x);
        h->setY(y);
    }
    void mirrorHolder(const std::string& name) {
        Clip* h = holder(name);
        auto m = h->matrix();
        // Forces the sign instead of toggling it: 0.94 and -0.94 both end as -0.94, so a second
        // call changes nothing. An a of 0 has no sign to change, hence the 1.
        m.a = -std::abs(m.a == 0 ? 1 : m.a);
        h->setMatrix(m);
    }
    void setFrontHandValue(int frame) { figure->rig()->frontHandFrame = frame; }

    // A stand-in prop: `frames` frames, the named children given (each a
    // small two-frame clip with a 10 by 2 bar along its x axis).
    std::string prop(const std::string& type, int frames = 2, std::vector<std::string> children = {},
                     std::vector<std::string> companions = {}) {
        const std::string sku = "figtest_" + type + "_" + std::to_string(counter++);
        game.gameData->props.emplace_back(sku, type);
        // Copies frames and children, so the builder does not refer to prop's parameters once the
        // call has returned. Companions share it and get the same frames and named children as the
        // main clip.
        auto build = [frames, children](art::SymbolBuilder& s) {
            s.frames(frames).stopOnEveryFrame();
            s.shape("").fill(0xFF0000).rect(-4, -4, 8, 8);
            for (const auto& c : children) {
                s.clip(c, [](art::SymbolBuilder& k) {
                    k.frames(2).stopOnEveryFrame();
                    k.shape("").fill(0x0000FF).rect(0, -1, 10, 2);
                });
            }
        };
        symbols.push_back(std::make_unique<art::ScopedSymbol>("prop_" + sku, build));
        for (const auto& suffix : companions) {
            symbols.push_back(std::make_unique<art::ScopedSymbol>("prop_" + sku + suffix, build));
        }
        return sku;
    }
    // The bow's second clip carries the two string halves at its tips.
    std::string bow() {
        const std::string sku = prop(PropData::TYPE_BOWANDARROW, 2);
        symbols.push_back(std::make_unique<art::ScopedSymbol>("prop_" + sku + "2", [](art::SymbolBuilder& s) {
            s.frames(2).stopOnEveryFrame();
            s.clip("string1", [](art::SymbolBuilder& c) { c.shape("").fill(0).noOutline().rect(0, -0.6, 118.8, 1.2); })
                .at(-59.4, -20);
            // Both halves are 118.8 long. The first runs from its pivot at -59.4 to 59.4; this one
            // pivots at 59.4 and is turned by 180, so it runs back to -59.4 along the same line.
            s.clip("string2", [](art::SymbolBuilder& c) { c.shape("").fill(0).noOutline().rect(0, -0.6, 118.8, 1.2); })
                .at(59.4, -20)
                .rotate(180);
        }));
        return sku;
    }

    static int indexIn(const Clip* c) {
        return c && c->parent() ? c->parent()->getChildIndex(c) : -1;
    }
    // Later children are drawn over earlier ones, so last means in front. An only child passes
    // both this check and behindIn.
    static bool onTopOf(const Clip* c, const Clip* h) {
        return c && c->parent() == h && indexIn(c) == h->numChildren() - 1;
    }
    static bool behindIn(const Clip* c, const Clip* h) { return c && c->parent() == h && indexIn(c) == 0; }
    int handFrame(const std::string& name) const { return holder(name)->currentFrame(); }

    int countLines(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    // game and record come before figure because figures are built with their addresses and must
    // be gone first.
    customerGame::core::GameModule game;
    customerGame::data::WorkerData record;
    std::unique_ptr<SceneTavi> figure;
    std::vector<std::unique_ptr<art::ScopedSymbol>> symbols;
    std::vector<std::string> lines;
    runtime::loop::DebugConsole::Sink previous;
    int counter = 0;
};

}  // namespace figure_test
