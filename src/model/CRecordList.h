#pragma once

#include <cstddef>
#include <vector>

// The growable, insertion-ordered sequence every catalogue and party list wraps.
// Iterator queries of the lists return an iterator into this sequence, or end() when
// nothing matches; callers compare with end().
template <typename T>
class CRecordList {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    iterator begin() { return records_.begin(); }
    iterator end() { return records_.end(); }
    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    void clear() { records_.clear(); }

    // Position from 0; the caller keeps it inside the list.
    T& operator[](std::size_t pos) { return records_[pos]; }
    const T& operator[](std::size_t pos) const { return records_[pos]; }

    // Removes the record at it; returns the iterator to the record after it.
    iterator erase(iterator it) { return records_.erase(it); }

    std::vector<T>& getList() { return records_; }
    const std::vector<T>& getList() const { return records_; }

protected:
    void append(const T& record) { records_.push_back(record); }

    template <typename Pred>
    iterator findFirst(Pred pred) {
        for (auto it = records_.begin(); it != records_.end(); ++it) {
            if (pred(*it)) {
                return it;
            }
        }
        return records_.end();
    }
    template <typename Pred>
    const_iterator findFirst(Pred pred) const {
        for (auto it = records_.begin(); it != records_.end(); ++it) {
            if (pred(*it)) {
                return it;
            }
        }
        return records_.end();
    }
    template <typename Pred>
    bool removeFirst(Pred pred) {
        auto it = findFirst(pred);
        if (it == records_.end()) {
            return false;
        }
        records_.erase(it);
        return true;
    }

    std::vector<T> records_;
};
