#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "wendmoor/api/utils/StringUtility.h"

namespace customerGame::screens {

// A one-line text field whose texts come and go (a preview's notice, the
// carousel's name): every text starts from the art's size and place and
// shrinks to the field's width, so a long one shows whole and a short one
// after it grows back.
class FittedText {
public:
    void show(runtime::display::TextField& field, const std::string& text) {
        if (!measured) {
            size = field.defaultTextFormat().size;
            top = field.y();
            measured = true;
        }
        wendmoor::api::utils::StringUtility::resetTextSize(field, size, top);
        wendmoor::api::utils::StringUtility::resizeTextToFit(field, text);
    }

private:
    bool measured = false;
    double size = 0;
    double top = 0;
};

}  // namespace customerGame::screens
