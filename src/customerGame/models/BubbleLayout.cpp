#include "customerGame/models/BubbleLayout.h"

#include <algorithm>
#include <cmath>

#include "runtime/platform/TextEntryModel.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"

using runtime::platform::TextEntryModel;
using wendmoor::api::utils::Tracer;
using wendmoor::api::utils::ValueText;

namespace customerGame::models {

double BubbleLayout::round(double value) { return std::floor(value + 0.5); }

int BubbleLayout::boxFrame(double type) {
    if (type == 5) return 2;
    if (type == 6) return 3;
    if (type == 7) return 4;
    if (type == 8 || type == 9) return 5;
    return 1;
}

unsigned BubbleLayout::textColor(double type) { return type == 5 || type == 9 ? 0xFFFFFF : 0x000000; }

double BubbleLayout::boxWidth(double type, double fieldWidth) {
    if (type == 5) return BANNER_WIDTH;
    return std::max(MINIMUM_BUBBLE_WIDTH, round(fieldWidth + PADDING_X * 2));
}

double BubbleLayout::boxHeight(double fieldHeight) { return round(fieldHeight + PADDING_Y * 2); }

BubbleLayout::CaptionPlace BubbleLayout::captionPlace(double type, double position, double w, double h,
                                                      double sceneSize) {
    CaptionPlace place;
    if (type == 5) {
        place.scale = CAPTION_SCALE;
        place.x = sceneSize / 2;
        const double half = std::floor(h / 2 * CAPTION_SCALE);
        place.y = position == 2 ? sceneSize - half : half;
        return place;
    }
    // The corner caption overhangs the two scene edges at its corner by 3.
    place.scale = CORNER_CAPTION_SCALE;
    const double halfW = w / 2 * CORNER_CAPTION_SCALE, halfH = h / 2 * CORNER_CAPTION_SCALE;
    const bool right = position == 2 || position == 4;
    const bool bottom = position == 3 || position == 4;
    place.x = right ? sceneSize - halfW + 3 : halfW - 3;
    place.y = bottom ? sceneSize - halfH + 3 : halfH - 3;
    return place;
}

BubbleLayout::TailPlace BubbleLayout::tailPlace(double type, double position, double w, double h, int lineCount) {
    TailPlace tail;
    const bool place = position >= 1 && position <= 8 && position == std::floor(position);
    if ((type > 4 && type != 7) || !place) return tail;
    tail.shown = true;
    const int at = static_cast<int>(position);
    if (type == 7) {
        tail.frame = 1 + static_cast<int>(MAX_TAIL_STYLES);
    } else {
        tail.frame = static_cast<int>(type) + (at % 2 == 0 ? static_cast<int>(MAX_TAIL_STYLES) : 0);
    }
    const double fifth = std::floor(w / 5);
    // A one-line box has round ends, so a side tail sits a little further in.
    const double sideInset = lineCount == 1 ? 2 : 0;
    switch (at) {
    case 1: tail.x = fifth, tail.y = h / 2; break;
    case 2: tail.x = 0, tail.y = std::floor(h / 2); break;
    case 3: tail.x = -fifth, tail.y = h / 2, tail.scaleX = -1; break;
    case 4: tail.x = -w / 2 + sideInset, tail.y = 0, tail.rotation = 90; break;
    case 5: tail.x = -fifth, tail.y = -h / 2, tail.rotation = 180; break;
    case 6: tail.x = 0, tail.y = -h / 2, tail.rotation = 180; break;
    case 7: tail.x = fifth, tail.y = -h / 2, tail.rotation = 180, tail.scaleX = -1; break;
    default: tail.x = w / 2 - sideInset, tail.y = 0, tail.rotation = -90; break;
    }
    return tail;
}

std::size_t BubbleLayout::splitIndex(const std::u32string& line, std::size_t parts) {
    if (line.empty()) return 0;
    const std::size_t centre = line.size() / std::max<std::size_t>(parts, 2);
    std::size_t split = 0;
    for (std::size_t i = centre; i < line.size(); ++i) {
        if (line[i] == U' ') {
            split = i;
            break;
        }
    }
    const std::size_t forward = split >= centre ? split - centre : centre - split;
    for (std::size_t i = centre + 1; i-- > 0;) {
        if (line[i] == U' ') {
            if (centre - i < forward) split = i;
            break;
        }
    }
    return split;
}

double BubbleLayout::lineLimit(double centreX, double scale, double sceneSize) {
    // The text field's fitted width is the line's plus its 2-unit margins;
    // the box, with its outline, keeps a few units off the scene's edge.
    constexpr double FIELD_MARGINS = 4;
    constexpr double EDGE_ROOM = 4;
    const double size = std::abs(scale);
    if (!(size > 0) || !std::isfinite(centreX)) return MAX_LINE_LENGTH;
    const double halfRoom = std::min(centreX, sceneSize - centreX) - EDGE_ROOM;
    const double widest = 2 * halfRoom / size - 2 * PADDING_X - FIELD_MARGINS;
    const double least = MINIMUM_BUBBLE_WIDTH - 2 * PADDING_X - FIELD_MARGINS;
    return std::clamp(widest, least, MAX_LINE_LENGTH);
}

namespace {

// Breaks a piece wider than the limit, appending the lines to `out`.
void breakPiece(const std::u32string& piece, double width, const BubbleLayout::Measure& measure, double limit,
                std::vector<std::u32string>& out) {
    if (width <= limit) {
        out.push_back(piece);
        return;
    }
    // As many lines as the limit needs: the first of them is split off, the
    // rest is judged again.
    const auto parts = static_cast<std::size_t>(std::ceil(width / limit));
    const std::size_t split = BubbleLayout::splitIndex(piece, parts);
    Tracer::log("   Length is " + ValueText::of(piece.size()) + ", Center is " +
                ValueText::of(piece.size() / std::max<std::size_t>(parts, 2)) + ", Split at Index " +
                ValueText::of(split));
    if (split == 0) {
        // No space to split at: as many characters as fit, then the rest.
        std::size_t fit = 1;
        while (fit < piece.size() &&
               measure(TextEntryModel::encode(piece.substr(0, fit + 1))) <= limit) {
            ++fit;
        }
        out.push_back(piece.substr(0, fit));
        if (fit < piece.size()) {
            const std::u32string rest = piece.substr(fit);
            breakPiece(rest, measure(TextEntryModel::encode(rest)), measure, limit, out);
        }
        return;
    }
    for (const std::u32string& half : {piece.substr(0, split), piece.substr(split)}) {
        breakPiece(half, measure(TextEntryModel::encode(half)), measure, limit, out);
    }
}

}  // namespace

std::string BubbleLayout::breakLines(const std::vector<MeasuredLine>& lines, const Measure& measure, double limit) {
    Tracer::log("ADD LINE BREAKS");
    std::string joined;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const MeasuredLine& line = lines[index];
        Tracer::log("  Line " + ValueText::of(index) + ", Width = " + ValueText::of(line.width));
        if (index > 0) joined += '\r';
        std::vector<std::u32string> pieces;
        breakPiece(TextEntryModel::decode(line.text), line.width, measure, limit, pieces);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0) joined += '\r';
            joined += TextEntryModel::encode(pieces[i]);
        }
    }
    return joined;
}

}  // namespace customerGame::models
