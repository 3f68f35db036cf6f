#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Kelvra::Events {

// An element that compares itself with another: negative, zero or positive.
template <class T>
concept SelfComparable = requires(const T& a, const T& b) {
    { a.CompareTo(b) } -> std::convertible_to<int>;
    { a == b } -> std::convertible_to<bool>;
};

// A list kept in non-decreasing order of the elements' CompareTo by Add. Elements that compare
// equal keep the position rule of Add (see there); the other operations never reorder.
template <SelfComparable T>
class PriorityList {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    PriorityList() = default;

    // Sorted insertion. An element that compares less than or equal to the first goes in front;
    // one that compares greater than or equal to the last goes at the end; anything else is
    // placed by binary search, in front of the elements it ties with. So among equal elements
    // the newest comes first, except at the tail, where an element tying with the last (and
    // greater than the first) goes behind it.
    void Add(T item) {
        if (data.empty() || item.CompareTo(data.front()) <= 0) {
            data.insert(data.begin(), std::move(item));
            return;
        }
        if (item.CompareTo(data.back()) >= 0) {
            data.push_back(std::move(item));
            return;
        }
        std::size_t low = 0;
        std::size_t high = data.size() - 1;
        while (low + 1 < high) {
            std::size_t mid = (low + high) / 2;
            if (item.CompareTo(data[mid]) > 0) {
                low = mid;
            } else {
                high = mid;
            }
        }
        data.insert(data.begin() + static_cast<std::ptrdiff_t>(low + 1), std::move(item));
    }

    const T& operator[](std::size_t index) const { return data.at(index); }

    void RemoveAt(std::size_t index) { data.erase(data.begin() + static_cast<std::ptrdiff_t>(CheckIndex(index))); }

    // Removes the first element equal to `item`; tells whether one was there.
    bool Remove(const T& item) {
        auto it = std::find(data.begin(), data.end(), item);
        if (it == data.end()) return false;
        data.erase(it);
        return true;
    }

    // Removes every element that satisfies the predicate; returns how many went.
    template <class Pred>
    std::size_t RemoveAll(Pred pred) {
        return static_cast<std::size_t>(std::erase_if(data, pred));
    }

    bool Contains(const T& item) const { return std::find(data.begin(), data.end(), item) != data.end(); }

    template <class Pred>
    bool Exists(Pred pred) const {
        return std::any_of(data.begin(), data.end(), pred);
    }

    std::size_t Count() const { return data.size(); }

    template <class Pred>
    std::optional<T> Find(Pred pred) const {
        auto it = std::find_if(data.begin(), data.end(), pred);
        if (it == data.end()) return std::nullopt;
        return *it;
    }

    template <class Pred>
    std::optional<T> FindLast(Pred pred) const {
        auto it = std::find_if(data.rbegin(), data.rend(), pred);
        if (it == data.rend()) return std::nullopt;
        return *it;
    }

    PriorityList Copy() const { return PriorityList(data); }

    void Clear() { data.clear(); }

    const_iterator begin() const { return data.begin(); }
    const_iterator end() const { return data.end(); }

    // Each element's text followed by one blank; "" for an empty list.
    std::string ToString() const {
        std::string out;
        for (const T& item : data) {
            out += TextOf(item);
            out += ' ';
        }
        return out;
    }

    // True when no element compares greater than its successor. Every adjacent pair is
    // examined, the last one included.
    bool CheckConsistent() const {
        for (std::size_t i = 0; i + 1 < data.size(); ++i) {
            if (data[i].CompareTo(data[i + 1]) > 0) return false;
        }
        return true;
    }

private:
    explicit PriorityList(std::vector<T> items) : data(std::move(items)) {}

    std::size_t CheckIndex(std::size_t index) const {
        if (index >= data.size()) throw std::out_of_range("PriorityList index out of range");
        return index;
    }

    static std::string TextOf(const T& item) {
        if constexpr (requires {
                          { item.ToString() } -> std::convertible_to<std::string>;
                      }) {
            return item.ToString();
        } else {
            std::ostringstream out;
            out << item;
            return out.str();
        }
    }

    std::vector<T> data;
};

}  // namespace Kelvra::Events
