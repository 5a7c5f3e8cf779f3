#include "customerGame/screens/CardBoxFit.h"

#include <algorithm>
#include <cmath>

#include "customerGame/data/TrovecardData.h"
#include "runtime/display/TextField.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/StringUtility.h"

using runtime::display::TextField;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::StringUtility;

namespace customerGame::screens {

namespace {

// Below this share of its starting size a one-line text is hard to read on
// a phone's card; two lines read better from there on.
constexpr double ONE_LINE_LEAST_SHARE = 0.75;
// Two lines in a box made for one sit closer than the font's own spacing
// (a share of the size taken off each line).
constexpr double TWO_LINE_TIGHTENING = 0.2;

void setLayout(TextField& field, bool twoLines) {
    field.setMultiline(twoLines);
    field.setWordWrap(twoLines);
}

void setSize(TextField& field, double size, double leading) {
    auto format = field.defaultTextFormat();
    format.size = size;
    format.leading = leading;
    field.setDefaultTextFormat(format);
}

}  // namespace

void showCardInfoText(TextField& field, const std::string& text) {
    constexpr double ART_SIZE = 30;
    constexpr double LEAST_SIZE = 14;
    StringUtility::fitTextToBox(field, text, ART_SIZE, LEAST_SIZE);
}

void showCardLineText(TextField& field, const std::string& text, double size, double top) {
    setLayout(field, false);
    setSize(field, size, 0);
    StringUtility::resetTextSize(field, size, top);
    StringUtility::resizeTextToFit(field, text);
    const double oneLineSize = field.getTextFormat().size;
    if (oneLineSize >= std::round(size * ONE_LINE_LEAST_SHARE)) return;

    // Two lines of about even width read best: split at the space that
    // makes the wider half narrowest.
    setSize(field, size, 0);
    std::size_t split = std::string::npos;
    double widest = 0;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] != ' ') continue;
        field.setText(text.substr(0, i));
        const double left = field.textWidth();
        field.setText(text.substr(i + 1));
        const double wider = std::max(left, field.textWidth());
        if (split == std::string::npos || wider < widest) {
            split = i;
            widest = wider;
        }
    }
    if (split != std::string::npos) {
        const std::string lines = text.substr(0, split) + "\n" + text.substr(split + 1);
        field.setMultiline(true);
        for (double s = size; s > oneLineSize; --s) {
            setSize(field, s, -s * TWO_LINE_TIGHTENING);
            field.setText(lines);
            if (field.textWidth() + 4 <= field.fieldWidth() && field.textHeight() + 4 <= field.fieldHeight()) {
                field.setY(top + (field.fieldHeight() - 4 - field.textHeight()) / 2);
                return;
            }
        }
    }
    setLayout(field, false);
    setSize(field, size, 0);
    StringUtility::resetTextSize(field, size, top);
    StringUtility::resizeTextToFit(field, text);
}

void showCardBackTexts(const std::shared_ptr<runtime::display::DisplayObject>& back, const data::TrovecardData& card,
                       const std::string& taviName) {
    if (!back) return;
    auto field = [&back](const char* name) { return ClipUtility::textAt(back, {"textclip", name}); };
    if (auto f = field("name_txt")) StringUtility::resizeTextToFit(*f, taviName);
    // Each line starts again from full size and its row, so a shorter text
    // grows back.
    const struct {
        const char* name;
        const std::string& text;
        double top;
    } lines[] = {{"firstappearance_txt", card.firstAppearanceText, 160},
                 {"hometown_txt", card.hometownText, 240},
                 {"occupation_txt", card.occupationText, 240},
                 {"loves_txt", card.lovesText, 318},
                 {"hates_txt", card.hatesText, 318}};
    for (const auto& line : lines) {
        if (auto f = field(line.name)) showCardLineText(*f, line.text, CARD_LINE_SIZE, line.top);
    }
    if (auto f = field("about_txt")) showCardInfoText(*f, card.infoText);
}

}  // namespace customerGame::screens
