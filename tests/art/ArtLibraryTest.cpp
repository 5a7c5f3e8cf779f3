/*
 * Checks how the art library turns registered descriptions into display objects. Defining a symbol
 * only stores a function; the description is built through SymbolBuilder when the symbol is first
 * made or prepared, then reused, while each make gives a new instance with its own children. Most
 * tests build a small library of their own with fixture symbols, so errors and build counts can be
 * checked in isolation. The tests near the end use the shared application library instead, and
 * take out again what they add to it.
 */
#include "art/ArtLibrary.h"
#include "art/ScopedSymbol.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

using art::ArtLibrary;
using art::ArtLibraryError;
using art::SymbolBuilder;
using runtime::display::Clip;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A clip class with a value that frame scripts set, as the character rig has.
class ValueClip : public Clip {
public:
    int value = 0;
};

// A two-frame symbol whose knob moves and whose "on" art shows on frame 2.
void defineToggle(ArtLibrary& lib) {
    lib.define("fixture_toggle", [](SymbolBuilder& s) {
        s.frames(2).label("off", 1).label("on", 2).stopOnEveryFrame();
        // The track shape gives no frame of its own, so it shows on both frames, while lit shows
        // only on frame 2.
        s.shape("track").fill(0x888888).rect(-20, -10, 40, 20);
        s.shape("lit").fill(0x00FF00).rect(-20, -10, 40, 20).only(2);
        // Calls before on(2) set the placement for the whole symbol and those after it change
        // frame 2 alone: x is -10 at scale 1 on frame 1, and 10 at scale 1.5 on frame 2.
        s.shape("knob").fill(0xFFFFFF).circle(0, 0, 8).at(-10, 0).on(2).at(10, 0).scale(1.5);
        s.text("label_txt").box(-20, 12, 40, 16).text("Off");
    });
}

}  // namespace

TEST(ArtLibrary, UnknownAndNonClipNamesThrowNamingTheSymbol) {
    ArtLibrary lib;
    // A plain shape is a display object but no clip, which is the case that make has to refuse.
    lib.defineObject("fixture_shape", [] { return std::make_shared<runtime::display::Shape>(); });
    try {
        lib.make("worker_hat_404_fg");
        // Reached only if make returned. It fails the test and leaves it, since the handler below
        // would never run.
        FAIL() << "no error";
    } catch (const ArtLibraryError& e) {
        EXPECT_THAT(e.what(), HasSubstr("\"worker_hat_404_fg\""));
        EXPECT_EQ(e.symbolName(), "worker_hat_404_fg");
    }
    EXPECT_FALSE(lib.has("worker_hat_404_fg"));
    EXPECT_THROW(lib.makeDisplayObject("worker_hat_404_fg"), ArtLibraryError);
    // A symbol that is no clip can be made as a display object only.
    EXPECT_THROW(
        {
            try {
                lib.make("fixture_shape");
            } catch (const ArtLibraryError& e) {
                EXPECT_THAT(e.what(), HasSubstr("\"fixture_shape\" is not an art clip"));
                // Thrown again so that the outer check sees the exception's type, after its text
                // has been checked here.
                throw;
            }
        },
        ArtLibraryError);
    EXPECT_NE(lib.makeDisplayObject("fixture_shape"), nullptr);
    // Defining a name twice is a programming error.
    EXPECT_THROW(lib.defineObject("fixture_shape", [] { return std::make_shared<runtime::display::Shape>(); }),
                 std::logic_error);
}

TEST(ArtLibrary, EveryMakeIsAFreshInstanceOnFrameOne) {
    ArtLibrary lib;
    defineToggle(lib);
    auto first = lib.make("fixture_toggle");
    // The first instance is changed in frame and in a child's alpha before the second is made.
    // Anything the two shared would show up as a wrong frame, alpha or position.
    first->gotoAndStop("on");
    first->getChildByName("knob")->setAlpha(0.5);
    auto second = lib.make("fixture_toggle");
    ASSERT_NE(first, second);
    EXPECT_EQ(second->currentFrame(), 1);
    EXPECT_EQ(second->totalFrames(), 2);
    EXPECT_NE(first->getChildByName("knob"), second->getChildByName("knob"));
    EXPECT_EQ(second->getChildByName("knob")->alpha(), 1);
    EXPECT_EQ(second->getChildByName("knob")->x(), -10);
}

TEST(ArtLibrary, NamedChildrenPersistAcrossFramesWithPerFramePlacement) {
    ArtLibrary lib;
    defineToggle(lib);
    auto clip = lib.make("fixture_toggle");
    auto knob = clip->getChildByName("knob");
    auto lit = clip->getChildByName("lit");
    auto label = std::dynamic_pointer_cast<runtime::display::TextField>(clip->getChildByName("label_txt"));
    ASSERT_TRUE(knob && lit && label);
    EXPECT_EQ(label->text(), "Off");
    EXPECT_EQ(label->x(), -20);
    EXPECT_EQ(label->y(), 12);
    // Art for another frame is hidden, not removed, so it can be found by name on every frame.
    EXPECT_FALSE(lit->visible());

    clip->gotoAndStop("on");
    EXPECT_EQ(clip->currentFrame(), 2);
    // The same object has to be there after a frame change, because code may hold on to a child it
    // looked up earlier.
    EXPECT_EQ(clip->getChildByName("knob"), knob);
    EXPECT_EQ(knob->x(), 10);
    EXPECT_DOUBLE_EQ(knob->scaleX(), 1.5);
    EXPECT_TRUE(lit->visible());

    // Going back must undo frame 2's placement, scale included, and not merely leave out new
    // changes.
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->getChildByName("knob"), knob);
    EXPECT_EQ(knob->x(), -10);
    EXPECT_DOUBLE_EQ(knob->scaleX(), 1);
    EXPECT_FALSE(lit->visible());
    // Frame scripts stop the clip on every frame.
    clip->gotoAndPlay(1);
    clip->advanceFrame();
    EXPECT_FALSE(clip->isPlaying());
}

TEST(ArtLibrary, AChildOnATrackTakesOneMatrixPerFrameWithChangesOverIt) {
    using runtime::geom::Matrix;
    ArtLibrary lib;
    lib.define("fixture_tracked", [](SymbolBuilder& s) {
        s.frames(4).stopOnEveryFrame();
        // The track covers three of the four frames. Frame 2 keeps its track position, x 2, but is
        // hidden; frame 3 replaces its matrix, so x is 30 and not 3.
        s.shape("dot").fill(0xFFFFFF).circle(0, 0, 2)
            .track({Matrix::translation(1, 0), Matrix::translation(2, 0), Matrix::translation(3, 0)})
            .on(2).hidden().on(3).matrix(Matrix::translation(30, 5));
    });
    auto clip = lib.make("fixture_tracked");
    auto dot = clip->getChildByName("dot");
    ASSERT_TRUE(dot);
    struct Want {
        int frame;
        double x, y;
        bool visible;
    };
    // Frame 4 lies past the track and keeps the first matrix.
    for (const Want& w : {Want{1, 1, 0, true}, Want{2, 2, 0, false}, Want{3, 30, 5, true}, Want{4, 1, 0, true},
                          Want{1, 1, 0, true}}) {
        // One clip walks through all the rows, ending on frame 1 again, so a change left over from
        // an earlier frame would be noticed.
        clip->gotoAndStop(w.frame);
        EXPECT_EQ(dot->x(), w.x) << "frame " << w.frame;
        EXPECT_EQ(dot->y(), w.y) << "frame " << w.frame;
        EXPECT_EQ(dot->visible(), w.visible) << "frame " << w.frame;
    }
}

// A long track that makes its matrices when asked (as a rig's skeleton does)
// is asked only for the frames an instance shows, whatever its length.
TEST(ArtLibrary, ALongTrackIsAskedOnlyForTheFramesShown) {
    using runtime::geom::Matrix;
    // Records each frame it is asked for. The members are mutable because on is const, yet has to
    // log the request and keep the matrix it makes.
    struct CountingTrack : art::MatrixTrack {
        mutable std::vector<int> asked;
        mutable std::vector<Matrix> made;
        // References to stored matrices are handed out, and a growing vector would move its
        // elements and leave them dangling. Reserving room ahead keeps them valid for up to 400
        // requests.
        CountingTrack() { made.reserve(400); }
        int frames() const override { return 400; }
        const Matrix& on(int frame) const override {
            asked.push_back(frame);
            return made.emplace_back(Matrix::translation(frame, 0));
        }
    };
    auto track = std::make_shared<CountingTrack>();
    ArtLibrary lib;
    // No frame count is given, so the symbol takes its 400 frames from the track.
    lib.define("fixture_long_track", [track](SymbolBuilder& s) { s.shape("dot").circle(0, 0, 2).track(track); });
    auto clip = lib.make("fixture_long_track");
    EXPECT_EQ(clip->totalFrames(), 400);
    clip->gotoAndStop(250);
    clip->gotoAndStop(7);
    EXPECT_EQ(clip->getChildByName("dot")->x(), 7);
    lib.make("fixture_long_track")->gotoAndStop(250);  // placed once for every instance
    // Frame 1 is asked for twice before the first jump, then 250 and 7 once each. The second
    // instance also shows frames 1 and 250 but adds no request, as their placement is already
    // known.
    EXPECT_THAT(track->asked, ElementsAre(1, 1, 250, 7));
}

// Two inner clips showing one description: built once, each placed on its
// own, each instance with children of its own.
TEST(ArtLibrary, AnInnerClipShowsADescriptionBuiltForAnother) {
    ArtLibrary lib;
    int built = 0;
    lib.define("fixture_pair", [&built](SymbolBuilder& s) {
        auto left = s.clip("left", [&built](SymbolBuilder& c) {
            ++built;
            c.shape("dot").circle(0, 0, 2);
        });
        left.at(-5, 0);
        // The second clip takes the finished description of the first, so the inner function is
        // not run again and built stays at 1.
        s.clip("right", left.description()).at(5, 0);
        // This check runs inside the definition, so it takes place when fixture_pair is first
        // made.
        EXPECT_THROW(s.clip("none", std::shared_ptr<art::SymbolDefinition>()), std::invalid_argument);
    });
    auto pair = lib.make("fixture_pair");
    EXPECT_EQ(built, 1);
    auto* left = dynamic_cast<Clip*>(pair->getChildByName("left").get());
    auto* right = dynamic_cast<Clip*>(pair->getChildByName("right").get());
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->x(), -5);
    EXPECT_EQ(right->x(), 5);
    ASSERT_TRUE(left->getChildByName("dot") && right->getChildByName("dot"));
    // Sharing a description must not mean sharing children, or changing one clip's dot would
    // change the other's.
    EXPECT_NE(left->getChildByName("dot"), right->getChildByName("dot"));
}

TEST(ArtLibrary, PreparingASymbolMakesItsArtAheadAndSaysWhatCannotBeMade) {
    ArtLibrary lib;
    int drawn = 0;
    lib.define("fixture_part", [&drawn](SymbolBuilder& s) {
        ++drawn;
        s.shape("dot").fill(0xFFFFFF).circle(0, 0, 2);
    });
    lib.define("fixture_whole", [](SymbolBuilder& s) { s.symbol("part", "fixture_part"); });
    // The path starts with a line and no move before it, so it has no starting point and cannot be
    // drawn.
    lib.define("fixture_broken", [](SymbolBuilder& s) { s.shape("bad").path("L 1 1"); });
    // Preparing the outer symbol also builds the part nested in it. The count is 1 before any make
    // and stays 1 after it.
    EXPECT_TRUE(lib.prepare("fixture_whole"));
    EXPECT_EQ(drawn, 1);
    lib.make("fixture_whole");
    EXPECT_EQ(drawn, 1);
    // Prepare reports failure by returning false, both for bad art and for an unknown name, while
    // make throws for the same broken symbol.
    EXPECT_FALSE(lib.prepare("fixture_broken"));
    EXPECT_FALSE(lib.prepare("fixture_missing"));
    EXPECT_THROW(lib.make("fixture_broken"), ArtLibraryError);
}

TEST(ArtLibrary, ScriptsNestedSymbolsAndTintLayers) {
    ArtLibrary lib;
    std::vector<int> entered;
    lib.define("fixture_leaf", [](SymbolBuilder& s) { s.shape("dot").fill(0xFF0000).circle(0, 0, 4); });
    lib.define("fixture_part", [&entered](SymbolBuilder& s) {
        s.frames(3);
        // The script belongs to frame 2 and runs on each entry. Going to 2, 3 and 2 again
        // therefore records 2 twice and never 3.
        s.script(2, [&entered](Clip& c) { entered.push_back(c.currentFrame()); });
        // Layer number 1 becomes a child clip named "color1", the name used to look it up below.
        s.colorLayer(1, [](art::ShapeArt& a) { a.fill(0xFFFFFF).rect(0, 0, 10, 10); });
        s.symbol("leaf", "fixture_leaf").at(5, 5);
    });
    auto part = lib.make("fixture_part");
    auto layer = dynamic_cast<Clip*>(part->getChildByName("color1").get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->totalFrames(), 3);  // a tint layer has its part's frames
    // The comma runs the advance first and then asks whether the layer plays. It must stay
    // stopped, as its frame is chosen from outside.
    EXPECT_FALSE((layer->advanceFrame(), layer->isPlaying()));
    ASSERT_NE(part->getChildByName("leaf"), nullptr);
    EXPECT_NE(part->getChildByName("leaf")->asClip()->getChildByName("dot"), nullptr);
    part->gotoAndStop(2);
    part->gotoAndStop(3);
    part->gotoAndStop(2);
    EXPECT_THAT(entered, ElementsAre(2, 2));

    // A nested symbol the library lacks, or a symbol inside itself, fails
    // the outer make with both names in the text.
    lib.define("fixture_broken", [](SymbolBuilder& s) { s.symbol("x", "fixture_missing"); });
    // Defining this succeeds because nothing is built yet. The error comes from make, which has to
    // detect the cycle and not nest without end.
    lib.define("fixture_loop", [](SymbolBuilder& s) { s.symbol("me", "fixture_loop"); });
    try {
        lib.make("fixture_broken");
        FAIL();
    } catch (const ArtLibraryError& e) {
        // The error carries the name of the symbol that was asked for, and its text also names the
        // nested one that caused it.
        EXPECT_EQ(e.symbolName(), "fixture_broken");
        EXPECT_THAT(e.what(), HasSubstr("\"fixture_missing\""));
    }
    EXPECT_THROW(lib.make("fixture_loop"), ArtLibraryError);
    // The library is still usable afterwards.
    EXPECT_NE(lib.make("fixture_part"), nullptr);
}

TEST(ArtLibrary, SymbolsCanBeMadeAsAClipSubclassWhoseScriptsSetItsValues) {
    ArtLibrary lib;
    lib.define("fixture_rig", [](SymbolBuilder& s) {
        // Makes instances as ValueClip, which is what allows the scripts below to use a static
        // cast. Without it the cast would be undefined behaviour.
        s.clipType<ValueClip>();
        s.frames(3).label("wave", 2).stopAt(3);
        s.script(2, [](Clip& c) { static_cast<ValueClip&>(c).value = 7; });
        s.script(3, [](Clip& c) { static_cast<ValueClip&>(c).value += 1; });
    });
    auto rig = std::dynamic_pointer_cast<ValueClip>(lib.make("fixture_rig"));
    ASSERT_NE(rig, nullptr);
    // Jumping to a label runs that frame's script at once, so value is 7 before any advance. The
    // next frame adds 1 and then stops the clip.
    rig->gotoAndPlay("wave");
    EXPECT_EQ(rig->value, 7);
    rig->advanceFrame();
    EXPECT_EQ(rig->value, 8);
    EXPECT_FALSE(rig->isPlaying());
    // A new instance stands on frame 1, which has no script, so its value is still 0. The 8
    // belonged to the first instance alone.
    EXPECT_EQ(std::dynamic_pointer_cast<ValueClip>(lib.make("fixture_rig"))->value, 0);
}

TEST(ArtLibrary, FamilyRegistersExactlyTheNamesItsTableCallsFor) {
    struct Row {
        std::string base;
        std::string piece;
    };
    // The last row repeats the first. Four rows therefore give three names, and the repeat is
    // accepted, unlike a second definition of the same name.
    const std::vector<Row> rows = {{"tshirt", "_body"}, {"tshirt", "_upperarm"}, {"cap", ""}, {"tshirt", "_body"}};
    ArtLibrary lib;
    std::vector<std::string> drawn;
    lib.defineFamily("fixture_parts", rows, [](const Row& r) { return "worker_" + r.base + r.piece; },
                     [&drawn](const Row& r, SymbolBuilder& s) {
                         drawn.push_back(r.base + r.piece);
                         s.shape("line").outline().rect(0, 0, 10, 10);
                     });
    EXPECT_THAT(lib.names(), ElementsAre("worker_cap", "worker_tshirt_body", "worker_tshirt_upperarm"));
    EXPECT_THAT(lib.familyMembers("fixture_parts"),
                ElementsAre("worker_cap", "worker_tshirt_body", "worker_tshirt_upperarm"));
    EXPECT_THAT(lib.families(), ElementsAre("fixture_parts"));
    // Only whole names built from a row exist. A row's base alone is no symbol, and neither is a
    // piece that no row lists.
    EXPECT_FALSE(lib.has("worker_tshirt"));
    EXPECT_THROW(lib.make("worker_tshirt_forearm"), ArtLibraryError);
    // Drawing happens on first make, once per symbol.
    EXPECT_TRUE(drawn.empty());
    lib.make("worker_cap");
    lib.make("worker_cap");
    EXPECT_THAT(drawn, ElementsAre("cap"));
    EXPECT_TRUE(lib.remove("worker_cap"));
    // Removing a symbol takes it out of its family's list as well, and leaves the other members in
    // place.
    EXPECT_THAT(lib.familyMembers("fixture_parts"), ElementsAre("worker_tshirt_body", "worker_tshirt_upperarm"));
}

// Every symbol of the application's library draws and makes: no bad path
// data, no nested symbol that is missing or contains itself.
TEST(ArtLibrary, EverySymbolOfTheApplicationCanBeMade) {
    auto& lib = ArtLibrary::instance();
    for (const auto& name : lib.names()) {
        SCOPED_TRACE(name);
        // The list may hold symbols that are not clips, for which make would throw, so each one is
        // made as a display object. The trace above adds the symbol's name to a failure.
        EXPECT_NO_THROW(lib.makeDisplayObject(name));
    }
}

TEST(ArtLibrary, ScopedFixtureSymbolsLeaveTheApplicationLibraryAsItWas) {
    auto& lib = ArtLibrary::instance();
    const auto before = lib.names();
    {
        // The symbol exists for as long as this object does. The inner braces end its life before
        // the library is compared with the names taken beforehand.
        art::ScopedSymbol fixture("fixture_scoped", [](SymbolBuilder& s) { s.shape("dot").circle(0, 0, 1); });
        EXPECT_TRUE(lib.has("fixture_scoped"));
        EXPECT_NE(lib.make("fixture_scoped"), nullptr);
    }
    EXPECT_FALSE(lib.has("fixture_scoped"));
    EXPECT_EQ(lib.names(), before);
}

TEST(ArtLibrary, ApplicationLibraryHoldsTheHouseSymbols) {
    auto& lib = ArtLibrary::instance();
    for (const char* name : {"tile_questionmark", "clothesthumb_none"}) {
        SCOPED_TRACE(name);
        auto clip = lib.make(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->currentFrame(), 1);
        // Measured in the clip's own coordinates. Empty bounds would mean a symbol that exists but
        // has nothing drawn in it.
        EXPECT_FALSE(clip->getBounds(clip.get()).isEmpty());
    }
}

namespace {
// Kept outside the test because a plain function cannot capture a local variable.
int definerRuns = 0;
void countingDefiner(ArtLibrary& lib) {
    ++definerRuns;
    // Defining an existing name throws, so the check lets a second run show up in the counter and
    // not as an exception.
    if (!lib.has("test_table_definer_symbol")) lib.define("test_table_definer_symbol", [](art::SymbolBuilder&) {});
}
}  // namespace

TEST(ArtLibrary, ADefinerAddedAfterTheLibraryExistsRunsOnceAtOnce) {
    auto& lib = ArtLibrary::instance();
    ArtLibrary::addDefiner(&countingDefiner);
    // The same function is added twice. The second call must be recognised and ignored, which the
    // count of 1 shows.
    ArtLibrary::addDefiner(&countingDefiner);
    EXPECT_EQ(definerRuns, 1);
    EXPECT_TRUE(lib.has("test_table_definer_symbol"));
    // The application library is shared by the whole test program, so the symbol is removed for
    // the tests that follow.
    lib.remove("test_table_definer_symbol");
}
