/*
 * Builds a prop row from whichever filter form the caller has, and answers questions about filters
 * and grip types. The constructors differ in the filter argument alone; each leaves a plain list
 * of keys in typeFilters, possibly empty, which hasFilterType later searches. One static menu
 * table pairs the filter keys with their titles, and both getFilters and getFilterTitle read it,
 * so order and titles stay in step. The constructors do not check a key against that table.
 */
#include "customerGame/data/PropData.h"

#include <algorithm>
#include <array>
#include <utility>

#include "runtime/loop/DebugConsole.h"
#include "wendmoor/api/utils/ValueText.h"

namespace customerGame::data {

using runtime::loop::DebugConsole;
using wendmoor::api::utils::ValueText;

namespace {

// Points at the key constant in PropData instead of copying it, so the menu and the rows compare
// against the same text.
struct FilterTitle {
    const std::string* key;
    const char* title;
};

// Menu order of the prop-type chooser.
const std::array<FilterTitle, 17>& filterMenu() {
    // The size is part of the type: a new row needs the 17 raised here and in the return type. A
    // size larger than the number of rows would leave a null key, which getFilters dereferences.
    static const std::array<FilterTitle, 17> menu{{
        {&PropData::FILTER_ALL, "ALL ITEMS"},
        {&PropData::FILTER_PACKS, "PACKS ONLY"},
        {&PropData::FILTER_DRINKS, "DRINKS"},
        {&PropData::FILTER_FOOD, "FOOD"},
        {&PropData::FILTER_PHONES, "PHONES"},
        {&PropData::FILTER_PAPERS, "READING"},
        {&PropData::FILTER_SPORTS, "SPORTS"},
        {&PropData::FILTER_MUSIC, "MUSIC"},
        {&PropData::FILTER_GAMES, "GAMES"},
        {&PropData::FILTER_ART, "ART"},
        {&PropData::FILTER_TOOLS, "TOOLS"},
        {&PropData::FILTER_FEET, "FEET ITEMS"},
        {&PropData::FILTER_MOBILITY, "MOBILITY"},
        {&PropData::FILTER_BAGS, "BAGS"},
        {&PropData::FILTER_TOYS, "TOYS"},
        {&PropData::FILTER_BOXES, "BOXES"},
        {&PropData::FILTER_HOLIDAY, "HOLIDAY"},
    }};
    return menu;
}

}  // namespace

PropData::PropData(std::string sku, std::string category, std::nullopt_t, std::optional<std::string> customerPack)
    : sku(std::move(sku)), category(std::move(category)), customerPack(std::move(customerPack)) {}

PropData::PropData(std::string sku, std::string category, std::string filter, std::optional<std::string> customerPack)
    : sku(std::move(sku)),
      category(std::move(category)),
      customerPack(std::move(customerPack)),
      typeFilters{std::move(filter)} {}

// A separate overload keeps a null pointer away from std::string, whose constructor must not be
// given one.
PropData::PropData(std::string sku, std::string category, const char* filter, std::optional<std::string> customerPack)
    : sku(std::move(sku)), category(std::move(category)), customerPack(std::move(customerPack)) {
    // A null pointer is the "no filters" form.
    if (filter != nullptr) typeFilters.emplace_back(filter);
}

PropData::PropData(std::string sku, std::string category, const FilterList& filters,
                   std::optional<std::string> customerPack)
    : sku(std::move(sku)), category(std::move(category)), customerPack(std::move(customerPack)), typeFilters(filters) {}

PropData::PropData(std::string sku, std::string category, double filter, std::optional<std::string> customerPack)
    : sku(std::move(sku)), category(std::move(category)), customerPack(std::move(customerPack)) {
    DebugConsole::write("Unknown Filter Type: " + ValueText::of(filter));
}

bool PropData::hasFilterType(const std::optional<std::string>& filter) const {
    // "all" is answered here because no row lists it. "packs" has no such case, so it goes through
    // the search like a theme key; selecting pack props is left to the caller.
    if (!filter || filter->empty() || *filter == FILTER_ALL) return true;
    return std::find(typeFilters.begin(), typeFilters.end(), *filter) != typeFilters.end();
}

PropData::FilterList PropData::getFilters() {
    FilterList keys;
    keys.reserve(filterMenu().size());
    for (const auto& entry : filterMenu()) keys.push_back(*entry.key);
    return keys;
}

std::string PropData::getFilterTitle(const std::optional<std::string>& filter) {
    if (filter) {
        for (const auto& entry : filterMenu()) {
            if (*entry.key == *filter) return entry.title;
        }
    }
    return "???";
}

bool PropData::propResetsWithClothingChange(const std::optional<std::string>& type) {
    if (!type) return false;
    static const std::array<const std::string*, 9> resetting{
        &TYPE_GUITAR,  &TYPE_MANDOLIN, &TYPE_BODY,        &TYPE_DUAL_HAND_BODY, &TYPE_CRUTCH,
        &TYPE_BICYCLE, &TYPE_BASKET,   &TYPE_JUMBOBASKET, &TYPE_WHEELCHAIR,
    };
    // Compares the texts, not the addresses, so an equal string from elsewhere matches too.
    return std::any_of(resetting.begin(), resetting.end(), [&](const std::string* t) { return *t == *type; });
}

}  // namespace customerGame::data
