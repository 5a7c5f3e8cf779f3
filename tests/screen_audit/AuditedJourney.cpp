/*
 * Plays the game without a window and audits the screens it passes through. The constructor builds
 * a headless stage, a pointer router and a game with its own data folder; a test then acts through
 * press, tap, drag, type and enter, and calls step to let time pass, audit the stage and save a
 * picture. Pointer actions go through the router, typing goes to the focused text entry. Problems
 * pile up under numbered step labels without failing the test, which reads them at the end through
 * problemText.
 */
#include "AuditedJourney.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "customerGame/core/GameModule.h"
#include "customerGame/screens/SceneEditorScreen.h"
#include "customerGame/screens/TrovecardEditorScreen.h"
#include "customerGame/utils/DesktopPhotoLibraryService.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/PointerRouter.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"
#include "runtime/platform/PhotoLibrary.h"
#include "runtime/platform/TextEntry.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "runtime/io/PixelBufferCodec.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace mw::testing {

namespace {

using runtime::display::DisplayObject;

constexpr int KEY_ENTER = 13;
constexpr int KEY_BACKSPACE = 8;

std::string symbolOf(const DisplayObject& node) {
    // Nodes that are not clips, and clips without a timeline, give an empty string.
    const auto* clip = dynamic_cast<const runtime::display::Clip*>(&node);
    return clip && clip->timeline() ? clip->timeline()->symbolName : std::string();
}

// Whether the node's own names, read upward, end with the path's parts.
bool pathMatches(const DisplayObject& node, const std::vector<std::string>& parts) {
    const DisplayObject* at = &node;
    // Matching starts at the node and climbs one parent per part, so "strip/holder" needs a holder
    // directly inside a strip, while ancestors above the strip are not looked at. With no parts at
    // all, any node matches.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!at) return false;
        // A part in angle brackets is compared with the clip's symbol name instead of its instance
        // name; the length check leaves a bare "<>" to be read as an ordinary name.
        const bool symbol = it->size() > 2 && it->front() == '<' && it->back() == '>';
        if (symbol ? "<" + symbolOf(*at) + ">" != *it : at->name() != *it) return false;
        at = at->parent();
    }
    return true;
}

// The last match in drawing order (the front-most), visible ones only.
void search(const std::shared_ptr<DisplayObject>& node, const std::vector<std::string>& parts,
            std::shared_ptr<DisplayObject>& found) {
    // A hidden node ends the search for its whole subtree, since its children are not shown even
    // when their own flag says visible.
    if (!node->visible()) return;
    if (pathMatches(*node, parts)) found = node;
    if (auto* container = node->asContainer()) {
        for (const auto& child : container->children()) search(child, parts, found);
    }
}

void forEachNode(const DisplayObject& node, const std::function<void(const DisplayObject&)>& visit) {
    // Parents are visited before their children and, unlike in search, hidden nodes are visited
    // too.
    visit(node);
    if (const auto* container = node.asContainer()) {
        for (const auto& child : container->children()) forEachNode(*child, visit);
    }
}

}  // namespace

AuditedJourney::AuditedJourney(const std::string& name, int width, int height, bool tablet)
    : name_(name), backend_(std::make_unique<runtime::platform::HeadlessBackend>(width, height)) {
    runtime::platform::Fonts::registerAliases();
    folder_ = std::filesystem::path(MW_BINARY_DIR) / "tests" / "screen_audit" / name;
    // The folder is emptied first, so a save or pictures left by an earlier run cannot change
    // where this journey starts. Two journeys with the same name would share, and wipe, one
    // folder.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "data");
    router_ = std::make_unique<runtime::events::PointerRouter>(backend_->stagePtr());
    game_ = std::make_shared<customerGame::core::GameModule>();
    game_->saveDatabase = std::make_shared<runtime::io::SaveDatabase>(folder_ / "data" / "save.db");
    game_->storageDirectory = std::make_shared<runtime::io::StorageDirectory>(folder_ / "data" / "storage");
    game_->assetsDirectory = MW_SOURCE_ASSETS_DIR;
    game_->deviceIsTablet = tablet;
    // Photos go to the journey's folder, so Photo shows its notice.
    game_->photoLibrary = std::make_shared<customerGame::utils::DesktopPhotoLibraryService>(
        std::make_shared<runtime::platform::PhotoLibrary>(folder_ / "photos", [this](std::function<void()> task) { backend_->loop().post(std::move(task)); }));
    // The game joins the stage and the router after its database, storage and assets are set, and
    // initGame comes last so that it starts with all of them in place.
    backend_->stage().addChild(game_);
    router_->setCaptureNode(game_);
    game_->initGame();
}

// With MW_AUDIT_SHEETS set, the steps' pictures are also laid out on
// contact sheets of twelve ("sheet_1.png", ...), to look at many at once.
void AuditedJourney::writeSheets() const {
    constexpr int columns = 4, rows = 3, cellWidth = 256, labelHeight = 18;
    // A stage 1024 wide gives a scale of 0.25; with a height of 768 the cell is 192 + 18 = 210
    // high.
    const double scale = double(cellWidth) / backend_->stage().stageWidth();
    const int cellHeight = static_cast<int>(backend_->stage().stageHeight() * scale) + labelHeight;
    for (std::size_t first = 0, page = 1; first < shots_.size(); first += columns * rows, ++page) {
        runtime::platform::HeadlessBackend sheet(columns * cellWidth, rows * cellHeight);
        for (std::size_t i = first; i < std::min(shots_.size(), first + columns * rows); ++i) {
            // The pictures are read back from the files step wrote, so those must still be in the
            // folder when the sheets are made.
            std::ifstream in(folder_ / (shots_[i] + ".png"), std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            auto picture = std::make_shared<runtime::display::Bitmap>(runtime::io::PixelBufferCodec::decode(bytes), true);
            const int cell = static_cast<int>(i - first);
            picture->setScaleX(scale);
            picture->setScaleY(scale);
            // Cells fill row by row: the sixth picture of a page has cell 5, which is column 1,
            // row 1. Its label takes the top of the cell and the picture starts labelHeight below.
            picture->setX((cell % columns) * cellWidth);
            picture->setY((cell / columns) * cellHeight + labelHeight);
            sheet.stage().addChild(picture);
            auto label = std::make_shared<runtime::display::TextField>();
            runtime::display::TextField::Format format;
            format.font = "Mirthwick UI";
            format.size = 12;
            label->setDefaultTextFormat(format);
            label->setWidth(cellWidth);
            label->setHeight(labelHeight);
            label->setX(picture->x());
            label->setY((cell / columns) * cellHeight);
            label->setText(shots_[i]);
            sheet.stage().addChild(label);
        }
        sheet.writeScreenshot(folder_ / ("sheet_" + std::to_string(page) + ".png"));
    }
}

AuditedJourney::~AuditedJourney() {
    // The sheets need the stage size and the step pictures, so they are written before anything is
    // taken apart.
    if (std::getenv("MW_AUDIT_SHEETS")) writeSheets();
    // The focused entry is found through a static call and is not tied to one journey, so it is
    // detached while this journey's stage still exists.
    if (auto* entry = runtime::platform::TextEntry::focused()) entry->setStage(nullptr);
    backend_->stage().removeChild(game_.get());
}

void AuditedJourney::run(int ticks) { backend_->runTicks(ticks); }

ScreenAuditOptions AuditedJourney::auditOptions() const {
    // The options hold raw node pointers and bounds measured at this moment, so they are built
    // anew for each step and must not outlive the nodes.
    ScreenAuditOptions options;
    options.unit = game_->upscaleAmount;
    options.origin = {game_->appLeftOffset, game_->appTopOffset};
    options.names = {{game_.get(), "game"},
                     {game_->resizerClip.get(), "root"},
                     {game_->gameStage.get(), "screens"},
                     {game_->gameOverlay.get(), "overlay"}};
    // The strip the banner owns: from the top of the screen to the banner's
    // foot, while a banner (or its placeholder) is kept.
    double foot = 0;
    if (auto banner = game_->getChildByName("house_banner"); banner && banner->visible()) {
        // Bounds are taken in stage coordinates, and the lower foot wins if both banner and
        // placeholder are present. A foot of 0 means no strip is reserved.
        foot = std::max(foot, banner->getBounds(nullptr).bottom());
        options.bannerContent.push_back(banner.get());
    }
    if (game_->bannerPlaceholder && game_->bannerPlaceholder->parent()) {
        foot = std::max(foot, game_->bannerPlaceholder->getBounds(nullptr).bottom());
        options.bannerContent.push_back(game_->bannerPlaceholder.get());
    }
    // The rows of strips and grids, and the carousel's figures, scroll; a
    // strip's or grid's row is seen through the band it draws.
    forEachNode(*backend_->stagePtr(), [&](const DisplayObject& node) {
        auto* parent = node.parent();
        if (node.name() != "holder" || !parent) return;
        const bool banded = parent->name() == "strip" || parent->name() == "grid";
        // Only a holder inside a strip, a grid or the carousel counts as scrolled; other nodes
        // that happen to be called "holder" are audited as ordinary content.
        if (!banded && symbolOf(*parent) != "characterSelectMC") return;
        options.scrolledContent.push_back(&node);
        if (banded && parent->hasGraphics()) {
            // The band is the area the parent draws, carried into stage coordinates. The carousel
            // gets none, so its figures are listed as scrolled without a window.
            options.bands[&node] = parent->concatenatedMatrix().transformRect(parent->graphics().bounds());
        }
    });
    // What the user composes: a scene or card front shown through its box, and
    // the text being typed with its caret.
    for (customerGame::screens::SceneEditorScreen* editor :
         {static_cast<customerGame::screens::SceneEditorScreen*>(game_->sceneEditorScreen.get()),
          static_cast<customerGame::screens::SceneEditorScreen*>(game_->trovecardEditorScreen.get())}) {
        if (!editor || !editor->holder) continue;
        const auto from = toStage(editor->sceneBoundsLeft, editor->sceneBoundsTop);
        const auto to = toStage(editor->sceneBoundsRight, editor->sceneBoundsBottom);
        options.userContent.push_back(editor->holder.get());
        // Both corners pass through toStage, so the offset drops out of the size: with an offset
        // of 10 and a scale of 2, bounds 0 to 286 become x 10 and width 572.
        options.windows[editor->holder.get()] = {from.x, from.y, to.x - from.x, to.y - from.y};
    }
    if (auto entry = backend_->stage().getChildByName("textEntry")) options.userContent.push_back(entry.get());
    if (foot > 0) options.banner = {0, 0, static_cast<double>(backend_->stage().stageWidth()), foot};
    return options;
}

void AuditedJourney::step(const std::string& name, int ticks) {
    // The ticks run first, so the audit and the picture both show the screen after the preceding
    // action has had time to take effect.
    run(ticks);
    ++steps_;
    char number[16];
    // Step 3 named "menu" becomes "03_menu"; the padding keeps the files in step order when sorted
    // by name, up to 99 steps.
    std::snprintf(number, sizeof number, "%02d_", steps_);
    const std::string label = number + name;
    const ScreenAuditReport report = auditScreen(backend_->stage(), auditOptions());
    for (const auto& p : report.problems) problems_.push_back(label + ": " + p);
    backend_->writeScreenshot(folder_ / (label + ".png"));
    shots_.push_back(label);
}

std::shared_ptr<DisplayObject> AuditedJourney::find(const std::string& name) const {
    std::vector<std::string> parts;
    std::stringstream in(name);
    for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
    std::shared_ptr<DisplayObject> found;
    search(backend_->stagePtr(), parts, found);
    return found;
}

bool AuditedJourney::press(const std::string& name) {
    auto node = find(name);
    if (!node) {
        // The number reported is that of the last finished step, so the failed press belongs to
        // the actions after it.
        ADD_FAILURE() << name_ << " step " << steps_ << ": nothing named " << name << " on the stage";
        return false;
    }
    return press(*node);
}

bool AuditedJourney::press(const DisplayObject& node) {
    const auto bounds = node.getBounds(nullptr);
    // The press lands on the middle of the node's stage bounds and goes to whatever the router
    // finds there. The result true means that it was sent, not that the node reacted, and no tick
    // runs until step or run is called.
    const double x = bounds.x + bounds.width / 2;
    const double y = bounds.y + bounds.height / 2;
    router_->pointerDown(0, x, y);
    router_->pointerUp(0, x, y);
    return true;
}

runtime::geom::Point AuditedJourney::toStage(double x, double y) const {
    // Game units are scaled first and then shifted: with an offset of 10 and a scale of 2, x 30
    // lands at 70.
    return {game_->appLeftOffset + x * game_->upscaleAmount, game_->appTopOffset + y * game_->upscaleAmount};
}

void AuditedJourney::tap(double x, double y) {
    const auto at = toStage(x, y);
    router_->pointerDown(0, at.x, at.y);
    router_->pointerUp(0, at.x, at.y);
}

void AuditedJourney::drag(double x1, double y1, double x2, double y2, int ticks) {
    const auto from = toStage(x1, y1);
    router_->pointerDown(0, from.x, from.y);
    for (int i = 1; i <= ticks; ++i) {
        // With 4 ticks, a drag from 0 to 100 passes 25, 50, 75 and 100, with one tick after each
        // move so that the game sees motion over time. With 0 ticks the loop and its division are
        // skipped, leaving a press at the start and a release at the end.
        const auto at = toStage(x1 + (x2 - x1) * i / ticks, y1 + (y2 - y1) * i / ticks);
        router_->pointerMove(0, at.x, at.y);
        run(1);
    }
    const auto to = toStage(x2, y2);
    router_->pointerUp(0, to.x, to.y);
}

void AuditedJourney::type(const std::string& text, bool replace) {
    auto* entry = runtime::platform::TextEntry::focused();
    if (!entry) {
        ADD_FAILURE() << name_ << " step " << steps_ << ": no text entry has the keyboard";
        return;
    }
    if (replace) {
        // Old text is removed with Backspace key presses, as a player would do it, so the loop
        // relies on each press deleting something.
        while (!entry->text().empty()) {
            entry->keyDown(KEY_BACKSPACE);
            entry->keyUp(KEY_BACKSPACE);
        }
    }
    entry->typeText(text);
}

void AuditedJourney::enter() {
    if (auto* entry = runtime::platform::TextEntry::focused()) {
        entry->keyDown(KEY_ENTER);
        // Enter may close the entry or pass the focus on, so the key is released only if the same
        // entry still has it. The comparison does not touch the old entry, which may be gone by
        // then.
        if (runtime::platform::TextEntry::focused() == entry) entry->keyUp(KEY_ENTER);
    }
}

std::string AuditedJourney::problemText() const {
    // The text stays empty when no step found a problem, so a test can simply expect an empty
    // string.
    std::string all;
    for (const auto& p : problems_) all += "  " + p + "\n";
    return all;
}

}  // namespace mw::testing

