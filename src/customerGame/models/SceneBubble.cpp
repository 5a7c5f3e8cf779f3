/*
 * Keeps a bubble's text, box and tail fitted to one another. setStyle, setPosition and setFont
 * store their values and end in updateText, which runs the layout in a fixed order: text into the
 * field, line breaks, room for overhanging ink, box sized from the field, captions placed, tail
 * last. Each step reads what earlier ones left in the clip's children, so the order matters. The
 * clip is an input as well as the result, since its position and scale decide how long a line may
 * be.
 */
#include "customerGame/models/SceneBubble.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/NumberUtility.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"

using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::TextField;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::NumberUtility;
using wendmoor::api::utils::Tracer;
using wendmoor::api::utils::ValueText;

namespace customerGame::models {

namespace {

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The scene side captions are placed against when a bubble has no catalogue.
constexpr double FALLBACK_SCENE_SIZE = 286;

}  // namespace

// The text parameter has been moved from by the time the body runs, so the member is passed on.
// The clip has to exist first, or updateText would return at once.
SceneBubble::SceneBubble(core::GameModule* gameObj, const std::shared_ptr<Container>& container, double x, double y,
                         double scale, double rotation, double position, double type, std::string text,
                         std::string font, double bubbleID)
    : gameObj(gameObj),
      container(container),
      bubbleID(bubbleID),
      text(std::move(text)),
      type(type),
      position(position),
      font(std::move(font)),
      x(x),
      y(y) {
    setupClip(x, y, scale, rotation);
    updateText(this->text);
}

SceneBubble::~SceneBubble() { destroy(); }

void SceneBubble::setupClip(double atX, double atY, double scale, double rotation) {
    clip = ClipUtility::getNewMovieClip("bubble_clip");
    clip->setX(atX);
    clip->setY(atY);
    clip->setScaleX(scale);
    clip->setScaleY(scale);
    clip->setRotation(rotation);
    if (auto holder = container.lock()) holder->addChild(clip);
}

std::shared_ptr<Clip> SceneBubble::part(const char* name) const {
    return clip ? std::dynamic_pointer_cast<Clip>(clip->getChildByName(name)) : nullptr;
}

std::shared_ptr<TextField> SceneBubble::textField() const {
    return clip ? std::dynamic_pointer_cast<TextField>(clip->getChildByName("bubble_txt")) : nullptr;
}

double SceneBubble::sceneSize() const {
    return gameObj && gameObj->gameData ? gameObj->gameData->defaultSceneSize : FALLBACK_SCENE_SIZE;
}

void SceneBubble::updateText(const std::string& newText) {
    if (!clip) return;
    text = newText;
    auto field = textField();
    auto box = part("bg");
    if (!field || !box) return;

    // A previous layout may have left the field widened and with automatic sizing off (holdInk
    // does both), so sizing mode, format, position and size are all reset before the text goes in
    // and is measured.
    field->setText("");
    if (font.empty()) font = DEFAULT_FONT;
    field->setAutoSize(TextField::AutoSize::CENTER);
    TextField::Format format = field->defaultTextFormat();
    format.font = font;
    format.size = startsWith(font, "Hey") ? 20 : 30;
    format.align = TextField::Align::CENTER;
    field->setDefaultTextFormat(format);
    field->setTextFormat(format);
    field->setX(-70);
    field->setWidth(143);
    field->setY(-20);
    field->setHeight(40);
    field->setText(text);
    if (field->fieldWidth() > lineLimit()) addLineBreaks(*field);
    holdInk(*field);
    // Centres the field on the clip's origin: a height of 40 gives -20, or -22 for a font whose
    // name starts with "Source".
    field->setY(-field->fieldHeight() / 2 - (startsWith(font, "Source") ? 2 : 0));

    box->gotoAndStop(BubbleLayout::boxFrame(type));
    field->setTextColor(BubbleLayout::textColor(type));
    box->setWidth(BubbleLayout::boxWidth(type, field->fieldWidth()));
    box->setHeight(BubbleLayout::boxHeight(field->fieldHeight()));

    if (BubbleLayout::isCaption(type)) {
        const auto place = BubbleLayout::captionPlace(type, position, box->width(), box->height(), sceneSize());
        clip->setRotation(0);
        clip->setScaleX(place.scale);
        clip->setScaleY(place.scale);
        clip->setX(place.x);
        clip->setY(place.y);
    }
    alignTail();
}

// Captions place themselves; a bubble's lines keep its box inside the scene
// where it stands.
double SceneBubble::lineLimit() const {
    if (BubbleLayout::isCaption(type) || !clip) return maxLineLength;
    // The clip's current place and scale count here, not the stored x and y, so both must be set
    // before updateText runs.
    return BubbleLayout::lineLimit(clip->x(), clip->scaleX(), sceneSize());
}

// The field clips its drawing to its box, which fits the lines' advances; a
// script face's swash can reach past a line's end, so the box grows on both
// sides to hold it (the text stays centred).
void SceneBubble::holdInk(TextField& field) {
    // Finds the furthest reach past either end over all lines and gives both sides that much, so
    // the centre stays put. With a field 100 wide and ink from -3.2 to 101, the overhang is 3.2,
    // the margin 4, and the field moves 4 left and becomes 108 wide.
    double overhang = 0;
    for (int i = 0; i < field.numLines(); ++i) {
        const auto ink = field.getLineInkBounds(i);
        if (ink.isEmpty()) continue;
        overhang = std::max({overhang, -ink.left(), ink.right() - field.fieldWidth()});
    }
    if (!(overhang > 0)) return;
    const double margin = std::ceil(overhang);
    const double width = field.fieldWidth() + 2 * margin;
    field.setAutoSize(TextField::AutoSize::NONE);
    field.setX(field.x() - margin);
    field.setWidth(width);
}

// Collects every line with its width before changing the field, since setting the text lays the
// lines out anew. Break characters are stripped so that breakLines gets the words alone.
void SceneBubble::addLineBreaks(TextField& field) {
    std::vector<BubbleLayout::MeasuredLine> lines;
    for (int i = 0; i < field.numLines(); ++i) {
        std::string line = field.getLineText(i);
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        lines.push_back({std::move(line), field.getLineMetrics(i).width});
    }
    // Pieces are measured as the field would lay them out.
    TextField scratch;
    scratch.setDefaultTextFormat(field.defaultTextFormat());
    scratch.setAutoSize(TextField::AutoSize::LEFT);
    const auto measure = [&scratch](const std::string& piece) {
        scratch.setText(piece);
        return scratch.textWidth();
    };
    field.setText(BubbleLayout::breakLines(lines, measure, lineLimit()));
}

void SceneBubble::alignTail() {
    Tracer::log("Tail Position: " + ValueText::of(position));
    auto tail = part("tail");
    auto box = part("bg");
    auto field = textField();
    if (!tail || !box || !field) return;
    const auto place = BubbleLayout::tailPlace(type, position, box->width(), box->height(), field->numLines());
    tail->setVisible(place.shown);
    if (!place.shown) return;
    tail->gotoAndStop(place.frame);
    tail->setScaleX(place.scaleX);
    tail->setRotation(place.rotation);
    tail->setX(place.x);
    tail->setY(place.y);
}

// The clip is placed before updateText because the line limit depends on its position and scale.
// Unlike setPosition and setFont, which store their value even when no clip exists, this stores
// nothing then.
void SceneBubble::setStyle(double newType, double newX, double newY, double scale, double rotation) {
    if (!clip) return;
    type = newType;
    x = newX;
    y = newY;
    clip->setX(newX);
    clip->setY(newY);
    clip->setRotation(rotation);
    clip->setScaleX(scale);
    clip->setScaleY(scale);
    updateText(text);
}

void SceneBubble::setPosition(double newPosition) {
    position = newPosition;
    updateText(text);
}

void SceneBubble::setFont(const std::string& newFont) {
    font = newFont;
    updateText(text);
}

// Instead of turning the box, turns the point back by the clip's rotation about its origin and
// compares it with an upright box. A box 100 wide at scale 0.5 reaches 25 to each side. fabs keeps
// the half sizes positive for a negative scale.
bool SceneBubble::doesIntersect(double pointX, double pointY) const {
    auto box = part("bg");
    if (!box) return false;
    const double a = box->width() / 2 * std::fabs(clip->scaleX());
    const double b = box->height() / 2 * std::fabs(clip->scaleY());
    const double cx = clip->x(), cy = clip->y();
    const auto turned = NumberUtility::rotatePoint(pointX, pointY, cx, cy, -clip->rotation());
    return cx - a < turned.x && turned.x < cx + a && cy - b < turned.y && turned.y < cy + b;
}

void SceneBubble::setFlipped(bool) {}

// Runs from the destructor as well. The clip is detached before the reference to it is dropped, as
// the parent is reached through it.
void SceneBubble::destroy() {
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
    clip.reset();
    container.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::models
