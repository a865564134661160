#pragma once

#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace ZQUtils {

// A list that tells its listeners when an item is added with Add. The rest of the list's
// operations are the plain vector's and stay silent, so bulk loads do not raise a storm.
template <class T>
class EventList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    void Add(T item) {
        this->push_back(std::move(item));
        OnChangeEvent.Invoke();
    }

    engine::Event<> OnChangeEvent;
};

}  // namespace ZQUtils
