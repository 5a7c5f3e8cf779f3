#include "customerGame/screens/CardBoxFit.h"

#include "wendmoor/api/utils/StringUtility.h"

namespace customerGame::screens {

void showCardInfoText(runtime::display::TextField& field, const std::string& text) {
    constexpr double ART_SIZE = 30;
    constexpr double LEAST_SIZE = 14;
    wendmoor::api::utils::StringUtility::fitTextToBox(field, text, ART_SIZE, LEAST_SIZE);
}

}  // namespace customerGame::screens
