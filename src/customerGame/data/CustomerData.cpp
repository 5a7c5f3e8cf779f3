/*
 * Builds a roster entry, turning a numeric count of extra styles into separate flags that can then
 * be asked for by number.
 */
#include "customerGame/data/CustomerData.h"

#include <utility>

#include "runtime/loop/DebugConsole.h"
#include "wendmoor/api/utils/ValueText.h"

namespace customerGame::data {

using runtime::loop::DebugConsole;
using wendmoor::api::utils::ValueText;

CustomerData::CustomerData(std::string clipName, std::string customerPack, bool hasStyleB, bool hasStyleH,
                           bool hasStyleW, bool hasStyleX, bool hasStyleY, bool hasStyleZ, double extraStyles,
                           std::optional<std::string> displayName)
    : clipName(std::move(clipName)),
      customerPack(std::move(customerPack)),
      hasStyleB(hasStyleB),
      hasStyleH(hasStyleH),
      hasStyleW(hasStyleW),
      hasStyleX(hasStyleX),
      hasStyleY(hasStyleY),
      hasStyleZ(hasStyleZ) {
    // The parameter has already been moved from, so the fallback name must be read from the
    // member.
    customerName = displayName ? *displayName : this->clipName;
    if (extraStyles > 0) {
        if (extraStyles >= MAX_EXTRA_STYLES + 1) {
            DebugConsole::write("0:-------- ERROR - CUSTOMER " + this->clipName + " HAS " + ValueText::of(extraStyles) +
                                " EXTRA STYLES, THE APP CURRENTLY ONLY SUPPORTS UP TO 16!");
        }
        // The count may be fractional: 2.5 sets flags 1 and 2. A count of 17 or more is reported
        // and still sets sixteen.
        for (int k = 1; k <= MAX_EXTRA_STYLES && k <= extraStyles; ++k) *extraFlag(k) = true;
    }
}

bool CustomerData::hasStyleExtra(int k) const {
    if (k < 1 || k > MAX_EXTRA_STYLES) return false;
    return *const_cast<CustomerData*>(this)->extraFlag(k);
}

// Maps k to its field without a range check, so callers must keep k within 1 to 16; hasStyleExtra
// tests it first and the constructor's loop bounds it.
bool* CustomerData::extraFlag(int k) {
    bool* flags[MAX_EXTRA_STYLES] = {
        &hasStyleExtra1,  &hasStyleExtra2,  &hasStyleExtra3,  &hasStyleExtra4,  &hasStyleExtra5,  &hasStyleExtra6,
        &hasStyleExtra7,  &hasStyleExtra8,  &hasStyleExtra9,  &hasStyleExtra10, &hasStyleExtra11, &hasStyleExtra12,
        &hasStyleExtra13, &hasStyleExtra14, &hasStyleExtra15, &hasStyleExtra16,
    };
    return flags[k - 1];
}

}  // namespace customerGame::data
