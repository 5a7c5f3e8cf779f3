/*
 * Draws an editable text field from display nodes and keeps it in step with the keyboard focus, of
 * which there is one for the whole program. Input calls pass their text to the model, which
 * decides what is taken; if the text changed, changed() restarts the caret, redraws and then tells
 * listeners. Setters that alter the look end in redraw(), which rebuilds the border, text and
 * caret from the current state. Focus moves through assignFocus() and blur(), which also switch
 * the input method and the blink timer, and it can only be gained on a stage.
 */
#include "runtime/platform/TextEntry.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/platform/TextEntryKeyEvent.h"

namespace runtime::platform {

namespace {

// A plain pointer that owns nothing, so the destructor must clear it when the focused field goes
// away. Null means no field has the keyboard.
TextEntry* focusedEntry = nullptr;
// Shared by all fields. Either function may be unset, so each call tests it first.
TextEntry::InputMethod inputMethod;

constexpr double CARET_BLINK_MS = 530;
constexpr std::uint32_t BORDER = 0x9A9A9A;
constexpr std::uint32_t BORDER_FOCUSED = 0x2F80D1;

bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

}  // namespace

void TextEntry::setInputMethod(InputMethod method) { inputMethod = std::move(method); }

TextEntry* TextEntry::focused() { return focusedEntry; }

TextEntry::TextEntry(bool multiline)
    : model_(multiline),
      node_(std::make_shared<display::Container>()),
      backdrop_(std::make_shared<display::Shape>()),
      field_(std::make_shared<display::TextField>()),
      caret_(std::make_shared<display::Shape>()) {
    node_->setName("textEntry");
    // One target for the whole field: a press anywhere on it is a press on the field.
    node_->setMouseChildren(false);
    // Order matters: later children are drawn over earlier ones, so the text lies on the backdrop
    // and the caret on both.
    node_->addChild(backdrop_);
    node_->addChild(field_);
    node_->addChild(caret_);
    caret_->setVisible(false);
    // Stopping propagation keeps a press on the field from going on to listeners on the node's
    // ancestors, such as the stage.
    node_->addEventListener(events::PointerEvent::POINTER_DOWN, [this](events::Event& event) {
        event.stopPropagation();
        assignFocus();
    });
    redraw();
}

TextEntry::~TextEntry() {
    if (hasFocus()) {
        // No notices from a field that is going away; just give the keyboard back.
        focusedEntry = nullptr;
        if (inputMethod.stop) inputMethod.stop();
    }
    // The timer's callback holds a plain pointer to this field, so it must not fire after
    // destruction.
    stopCaretBlink();
    if (auto* parent = node_->parent()) parent->removeChild(node_.get());
}

void TextEntry::setFontFamily(const std::string& family) {
    fontFamily_ = family;
    redraw();
}

void TextEntry::setFontSize(double pixels) {
    fontSize_ = std::max(1.0, pixels);
    redraw();
}

void TextEntry::setColor(std::uint32_t rgb) {
    // Keeps only the colour bytes: 0xFF336699 becomes 0x336699.
    color_ = rgb & 0xFFFFFF;
    redraw();
}

void TextEntry::setTextAlign(Align align) {
    align_ = align;
    redraw();
}

// A negative count becomes 0, which means no limit. Text already in the field is not shortened.
void TextEntry::setMaxChars(int count) { model_.setMaxChars(static_cast<std::size_t>(std::max(0, count))); }

void TextEntry::setRestrict(const std::string& allowedCharacters) { model_.setRestrict(allowedCharacters); }

void TextEntry::clearRestrict() { model_.clearRestrict(); }

// Sends no CHANGE event, so an owner may call it from its own CHANGE listener without looping.
void TextEntry::setText(const std::string& text) {
    model_.setText(text);
    redraw();
}

void TextEntry::setViewPort(const geom::Rectangle& stagePixels) {
    viewPort_ = stagePixels;
    node_->setX(viewPort_.x);
    node_->setY(viewPort_.y);
    redraw();
    // The input method was given the old viewport when focus came, so it is started again with the
    // new one.
    if (hasFocus() && inputMethod.start) inputMethod.start(viewPort_);
}

void TextEntry::selectRange(int, int) { redraw(); }

// Setting the same stage again only raises the field to the top. Moving straight to another stage
// keeps the focus, while null gives it up before the node is detached, so focus listeners still
// find the field on its old stage.
void TextEntry::setStage(const std::shared_ptr<display::Stage>& stage) {
    auto current = stage_.lock();
    if (current == stage) {
        if (stage) stage->setChildIndex(node_.get(), stage->numChildren() - 1);
        return;
    }
    if (!stage) blur();
    if (auto* parent = node_->parent()) parent->removeChild(node_.get());
    stage_ = stage;
    if (stage) stage->addChild(node_);
}

display::Stage* TextEntry::stage() const { return stage_.lock().get(); }

std::shared_ptr<display::DisplayObject> TextEntry::node() const { return node_; }

// A void pointer carries no type, so `target` must be an address taken as an EventDispatcher
// pointer; the casts here bring both sides to that same base.
bool TextEntry::isFieldTarget(const void* target) const {
    if (!target) return false;
    if (target == static_cast<const events::EventDispatcher*>(node_.get())) return true;
    for (const auto& part : node_->children()) {
        if (target == static_cast<const events::EventDispatcher*>(part.get())) return true;
    }
    return false;
}

void TextEntry::assignFocus() {
    const auto keepAlive = weak_from_this().lock();  // a listener may drop the owner's reference
    if (!stage()) return;
    if (hasFocus()) return;
    // The old field lets go first, so the input method is stopped before it is started again, and
    // the old field's FOCUS_OUT comes before this one's FOCUS_IN.
    if (focusedEntry) focusedEntry->blur();
    focusedEntry = this;
    if (inputMethod.start) inputMethod.start(viewPort_);
    restartCaretBlink();
    redraw();
    events::Event focusIn(FOCUS_IN);
    dispatchEvent(focusIn);
    if (!keyboardShown_) {
        keyboardShown_ = true;
        events::Event keyboard(SOFT_KEYBOARD_ACTIVATE);
        dispatchEvent(keyboard);
    }
}

// Focus is cleared before redraw(), which picks the border colour by it, and before the events, so
// listeners already see the field without focus. An unfinished composition is dropped, not added
// to the text.
void TextEntry::blur() {
    if (!hasFocus()) return;
    focusedEntry = nullptr;
    if (inputMethod.stop) inputMethod.stop();
    model_.setComposition("");
    stopCaretBlink();
    redraw();
    events::Event focusOut(FOCUS_OUT);
    dispatchEvent(focusOut);
    if (keyboardShown_) {
        keyboardShown_ = false;
        events::Event keyboard(SOFT_KEYBOARD_DEACTIVATE);
        dispatchEvent(keyboard);
    }
}

void TextEntry::typeText(const std::string& text) {
    const auto keepAlive = weak_from_this().lock();  // a listener may drop the owner's reference
    // Must be read before insert(), which clears the composition.
    const bool hadComposition = !model_.composition().empty();
    const std::string taken = model_.insert(text);
    if (!taken.empty()) {
        changed();
    } else if (hadComposition) {
        redraw();  // the composition ended without adding anything
    }
}

// Sends no CHANGE, because text() stays the same until the composition is committed through
// typeText(). The limit and the allowed characters are applied only then.
void TextEntry::compose(const std::string& text) {
    model_.setComposition(text);
    restartCaretBlink();
    redraw();
}

void TextEntry::paste(const std::string& text) {
    const auto keepAlive = weak_from_this().lock();  // a listener may drop the owner's reference
    std::string pasted = text;
    // Each break character becomes its own space, so "a\r\nb" turns into "a", two spaces and "b".
    // The spaces must still pass the restrict set.
    if (!multiline()) {
        // Lines pasted into one line become words, not one run-on word.
        std::replace_if(pasted.begin(), pasted.end(), isLineBreak, ' ');
    }
    if (!model_.insert(pasted).empty()) changed();
}

// Listeners hear the key first and can stop its effect with preventDefault. ENTER goes through
// insert(), so a full field, or a restrict set without a line feed, takes no new line and sends no
// CHANGE.
void TextEntry::keyDown(int keyCode) {
    const auto keepAlive = weak_from_this().lock();  // a listener may drop the owner's reference
    TextEntryKeyEvent down(TextEntryKeyEvent::KEY_DOWN, keyCode);
    dispatchEvent(down);
    if (down.isDefaultPrevented() || !model_.composition().empty()) return;  // the input method owns its keys
    if (keyCode == TextEntryKeyEvent::BACKSPACE) {
        if (model_.backspace()) changed();
    } else if (keyCode == TextEntryKeyEvent::ENTER && multiline()) {
        if (!model_.insert("\n").empty()) changed();
    }
}

void TextEntry::keyUp(int keyCode) {
    TextEntryKeyEvent up(TextEntryKeyEvent::KEY_UP, keyCode);
    dispatchEvent(up);
}

void TextEntry::changed() {
    const auto keepAlive = weak_from_this().lock();  // a listener may drop the owner's reference
    restartCaretBlink();
    redraw();
    events::Event change(events::Event::CHANGE);
    dispatchEvent(change);
}

// Clearing the old timer first keeps a single one running. Each restart shows the caret for a full
// interval, so it stays solid during steady typing. Without a current loop it stays visible and
// does not blink.
void TextEntry::restartCaretBlink() {
    stopCaretBlink();
    if (!hasFocus()) return;
    caret_->setVisible(true);
    if (auto* loop = loop::EventLoop::current()) {
        blinkTimer_ = loop->setInterval(CARET_BLINK_MS, [this] { caret_->setVisible(!caret_->visible()); });
    }
}

void TextEntry::stopCaretBlink() {
    // 0 stands for no timer, which makes repeated calls harmless.
    if (blinkTimer_ != 0) {
        if (auto* loop = loop::EventLoop::current()) loop->clearTimer(blinkTimer_);
        blinkTimer_ = 0;
    }
    caret_->setVisible(false);
}

void TextEntry::redraw() {
    const double w = std::max(1.0, viewPort_.width);
    const double h = std::max(1.0, viewPort_.height);

    auto& g = backdrop_->graphics();
    g.clear();
    // The border grows with the font: size 18 gives round(1.5) = 2 pixels, and small sizes stay at
    // 1.
    g.lineStyle(std::max(1.0, std::round(fontSize_ / 12)), hasFocus() ? BORDER_FOCUSED : BORDER);
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(0, 0, w, h, std::min(h, fontSize_) * 0.6);
    g.endFill();

    display::TextField::Format format;
    format.font = fontFamily_;
    format.size = fontSize_;
    format.color = color_;
    format.align = align_ == Align::CENTER  ? display::TextField::Align::CENTER
                   : align_ == Align::RIGHT ? display::TextField::Align::RIGHT
                                            : display::TextField::Align::LEFT;
    // At size 18 this is round(4.5) = 5, leaving 190 of a 200 pixel wide viewport for the text.
    const double inset = std::round(fontSize_ / 4);
    field_->setDefaultTextFormat(format);
    field_->setMultiline(multiline());
    field_->setWordWrap(multiline());
    field_->setX(inset);
    field_->setWidth(std::max(1.0, w - 2 * inset));
    field_->setText(model_.displayText());
    if (multiline()) {
        field_->setY(inset / 2);
        field_->setHeight(std::max(1.0, h - inset));
        field_->setScrollV(field_->maxScrollV());  // keep the caret's line in view
    } else {
        const double lineHeight = field_->getLineMetrics(0).height + 2 * display::TextField::GUTTER;
        // Centres the single line: with h 40 and a line height of 24 the top is 8. A line taller
        // than the viewport starts at 0, so its upper part stays visible.
        const double top = std::max(0.0, (h - lineHeight) / 2);
        field_->setY(top);
        field_->setHeight(std::max(1.0, h - top));
        field_->setScrollH(field_->maxScrollH());  // keep the end of the text in view
    }

    // The caret after the last character shown.
    const int last = field_->numLines() - 1;
    const auto metrics = field_->getLineMetrics(last);
    double top = display::TextField::GUTTER;
    for (int i = field_->scrollV() - 1; i < last; ++i) top += field_->getLineMetrics(i).height;
    const double caretX = field_->x() + metrics.x + metrics.width - field_->scrollH();
    const double caretWidth = std::max(1.0, std::round(fontSize_ / 14));
    auto& c = caret_->graphics();
    c.clear();
    c.beginFill(BORDER_FOCUSED);
    // Holds the caret inside the right border: with w 200, inset 5 and a caret 1 wide, its x is at
    // most 196.5.
    c.drawRect(std::min(caretX, w - inset / 2 - caretWidth), field_->y() + top, caretWidth,
               metrics.ascent + metrics.descent);
    c.endFill();
}

}  // namespace runtime::platform
