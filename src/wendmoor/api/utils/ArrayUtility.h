#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "runtime/loop/RandomSource.h"

namespace wendmoor::api::utils {

// List operations. Lists are std::vector; an absent list is a null pointer.
class ArrayUtility {
public:
    ArrayUtility() = delete;

    // Every element equally likely; none for an empty list.
    template <typename T>
    static std::optional<T> getRandom(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        auto index = static_cast<std::size_t>(std::floor(runtime::loop::RandomSource::uniform() * list.size()));
        if (index >= list.size()) index = list.size() - 1;
        return list[index];
    }

    // A copy in which nested lists are copied to any depth; other elements
    // (pointers included) are the same objects. An absent list gives an empty one.
    template <typename T>
    static std::vector<T> copyMultiArray(const std::vector<T>* list) {
        return list ? *list : std::vector<T>{};
    }

    // The element at index modulo the length; none for an absent or empty list
    // or a negative index.
    template <typename T>
    static std::optional<T> getElementFromArray(const std::vector<T>* list, long long index) {
        if (!list || list->empty() || index < 0) return std::nullopt;
        return (*list)[static_cast<std::size_t>(index) % list->size()];
    }
};

}  // namespace wendmoor::api::utils
