#include "customerGame/models/BubbleLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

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

std::size_t BubbleLayout::splitIndex(const std::u32string& line) {
    if (line.empty()) return 0;
    const std::size_t centre = line.size() / 2;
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

// The longest start of `piece` that fits the limit (at least one character).
std::size_t fittingLength(const std::u32string& piece, const BubbleLayout::Measure& measure, double limit) {
    std::size_t fit = 1;
    while (fit < piece.size() && measure(TextEntryModel::encode(piece.substr(0, fit + 1))) <= limit) ++fit;
    return fit;
}

// A piece with no space to split at: as many characters as fit, then the rest.
void breakWord(const std::u32string& piece, const BubbleLayout::Measure& measure, double limit,
               std::vector<std::u32string>& out) {
    std::u32string rest = piece;
    while (!rest.empty()) {
        if (measure(TextEntryModel::encode(rest)) <= limit) {
            out.push_back(rest);
            return;
        }
        const std::size_t fit = fittingLength(rest, measure, limit);
        out.push_back(rest.substr(0, fit));
        rest.erase(0, fit);
    }
}

// Wraps a piece that needs three lines or more into the fewest lines that
// fit the limit, made as even as they can be: of the ways to break it into
// that many lines, the one whose line widths have the least sum of squares.
// Lines break at spaces (the space is dropped there), and a word wider than
// the limit is broken between its characters first.
void wrapEvenly(const std::u32string& piece, const BubbleLayout::Measure& rawMeasure, double limit,
                std::vector<std::u32string>& out) {
    std::map<std::u32string, double> widths;
    const auto measure = [&](const std::u32string& text) {
        auto [at, added] = widths.try_emplace(text, 0.0);
        if (added) at->second = rawMeasure(TextEntryModel::encode(text));
        return at->second;
    };
    const BubbleLayout::Measure encodedMeasure = [&](const std::string& text) {
        return measure(TextEntryModel::decode(text));
    };
    std::vector<std::u32string> words;
    for (std::size_t start = 0;;) {
        const std::size_t space = piece.find(U' ', start);
        const std::u32string word = piece.substr(start, space == std::u32string::npos ? space : space - start);
        if (word.empty() || measure(word) <= limit) {
            words.push_back(word);
        } else {
            breakWord(word, encodedMeasure, limit, words);
        }
        if (space == std::u32string::npos) break;
        start = space + 1;
    }
    const std::size_t m = words.size();
    // The fewest lines: filled greedily, each as full as the limit allows.
    std::size_t count = 1;
    for (std::size_t i = 1, first = 0; i < m; ++i) {
        std::u32string line = words[first];
        for (std::size_t k = first + 1; k <= i; ++k) line += U' ' + words[k];
        if (measure(line) > limit) {
            ++count;
            first = i;
        }
    }
    // cost[k][j]: the best k lines for the first j words; from[k][j]: where
    // the last of them starts.
    constexpr double NONE = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> cost(count + 1, std::vector<double>(m + 1, NONE));
    std::vector<std::vector<std::size_t>> from(count + 1, std::vector<std::size_t>(m + 1, 0));
    cost[0][0] = 0;
    for (std::size_t j = 1; j <= m; ++j) {
        std::u32string line = words[j - 1];
        for (std::size_t i = j; i-- > 0;) {
            if (i < j - 1) line = words[i] + U' ' + line;
            const double width = measure(line);
            if (width > limit && i < j - 1) break;
            for (std::size_t k = 1; k <= count; ++k) {
                if (cost[k - 1][i] == NONE || cost[k - 1][i] + width * width >= cost[k][j]) continue;
                cost[k][j] = cost[k - 1][i] + width * width;
                from[k][j] = i;
            }
        }
    }
    std::vector<std::u32string> lines;
    for (std::size_t k = count, j = m; k > 0; j = from[k][j], --k) {
        std::u32string line = words[from[k][j]];
        for (std::size_t w = from[k][j] + 1; w < j; ++w) line += U' ' + words[w];
        lines.push_back(std::move(line));
    }
    out.insert(out.end(), lines.rbegin(), lines.rend());
}

// Breaks a piece wider than the limit, appending the lines to `out`.
void breakPiece(const std::u32string& piece, double width, const BubbleLayout::Measure& measure, double limit,
                std::vector<std::u32string>& out) {
    if (width <= limit) {
        out.push_back(piece);
        return;
    }
    const std::size_t split = BubbleLayout::splitIndex(piece);
    Tracer::log("   Length is " + ValueText::of(piece.size()) + ", Center is " + ValueText::of(piece.size() / 2) +
                ", Split at Index " + ValueText::of(split));
    if (split == 0) {
        breakWord(piece, measure, limit, out);
        return;
    }
    if (width > 2 * limit) {
        wrapEvenly(piece, measure, limit, out);
        return;
    }
    // Two lines split at the middle space, each judged again.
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
