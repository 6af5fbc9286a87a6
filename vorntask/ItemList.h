// The lists of a task: raws, parts and jobs (ordered) and the cuts and spaces
// of a job. Each list owns its items; an item belongs to at most one list and
// knows its position there, so a part can tell its Mark without searching.
#pragma once

#include "contract/ListIndex.h"
#include "contract/TaskStore.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kw::store {

// Position of an item in the list that holds it; -1 once it left the list.
class ListSlot {
public:
    int32_t slotIndex() const { return slotIndex_; }
    void setSlotIndex(int32_t i) { slotIndex_ = i; }

private:
    int32_t slotIndex_ = -1;
};

[[noreturn]] void throwIndexError(const char* kind, int32_t index, int32_t count);
[[noreturn]] void throwReferencedError(const char* kind, int32_t index, int32_t job);

// Reaches every reference into a list from elsewhere in the task (a job's
// raw, a cut's part): calls visit(index, job) with the index, which visit
// may change, and the job that holds the reference.
using ReferenceVisitor = std::function<void(int32_t& index, int32_t job)>;
using References = std::function<void(const ReferenceVisitor&)>;

// Count, Item, Add and Delete over a vector of Impl (which implements Iface).
// Base is IItemList<Iface> or IOrderedList<Iface>.
template <class Iface, class Impl, class Base>
class ListCore : public Base {
public:
    explicit ListCore(const char* kind) : kind_(kind) {}
    ~ListCore() override { detach(0, count()); }
    ListCore(const ListCore&) = delete;
    ListCore& operator=(const ListCore&) = delete;

    int32_t Count() const override { return count(); }
    std::shared_ptr<Iface> Item(int32_t index) const override { return at(index); }
    std::shared_ptr<Iface> Add() override { return insertAt(count(), std::make_shared<Impl>()); }
    void Delete(int32_t index) override
    {
        check(index, count());
        items_[index]->setSlotIndex(-1);
        items_.erase(items_.begin() + index);
        renumber(index, count());
    }

    // The implementation object, for the store's own code.
    const std::shared_ptr<Impl>& at(int32_t index) const
    {
        check(index, count());
        return items_[index];
    }
    const std::vector<std::shared_ptr<Impl>>& items() const { return items_; }

    // Replaces the contents with copies of source's items.
    void copyFrom(const IItemList<Iface>& source)
    {
        if (&source == this)
            return;
        std::vector<std::shared_ptr<Impl>> copies;
        copies.reserve(source.Count());
        for (int32_t i = 0; i < source.Count(); ++i) {
            auto copy = std::make_shared<Impl>();
            copy->Assign(*source.Item(i));
            copies.push_back(std::move(copy));
        }
        detach(0, count());
        items_ = std::move(copies);
        renumber(0, count());
    }

protected:
    int32_t count() const { return static_cast<int32_t>(items_.size()); }

    // Throws unless 0 <= index < limit.
    void check(int32_t index, int32_t limit) const
    {
        if (index < 0 || index >= limit)
            throwIndexError(kind_, index, limit);
    }

    std::shared_ptr<Impl> insertAt(int32_t index, std::shared_ptr<Impl> item)
    {
        check(index, count() + 1);
        items_.insert(items_.begin() + index, item);
        renumber(index, count());
        return item;
    }

    void renumber(int32_t from, int32_t to)
    {
        for (int32_t i = from; i < to; ++i)
            items_[i]->setSlotIndex(i);
    }

    void detach(int32_t from, int32_t to)
    {
        for (int32_t i = from; i < to; ++i)
            items_[i]->setSlotIndex(-1);
    }

    const char* kind() const { return kind_; }

    std::vector<std::shared_ptr<Impl>> items_;

private:
    const char* kind_;
};

// Cuts and spaces.
template <class Iface, class Impl>
using ItemList = ListCore<Iface, Impl, IItemList<Iface>>;

// Raws, parts and jobs. When other items refer to this list's items by
// index, Insert, Delete and Move keep those references on the same items, and
// an item that is referred to cannot be deleted.
template <class Iface, class Impl>
class OrderedList : public ListCore<Iface, Impl, IOrderedList<Iface>> {
    using Core = ListCore<Iface, Impl, IOrderedList<Iface>>;

public:
    using Core::Core;

    void setReferences(References references) { references_ = std::move(references); }

    std::shared_ptr<Iface> Add() override { return Insert(this->count()); }
    std::shared_ptr<Iface> Insert(int32_t index) override
    {
        auto item = this->insertAt(index, std::make_shared<Impl>());
        remap([index](int32_t r) { return r >= index ? r + 1 : r; });
        return item;
    }
    void Delete(int32_t index) override
    {
        this->check(index, this->count());
        refuseReferenced([index](int32_t r) { return r == index; });
        Core::Delete(index);
        remap([index](int32_t r) { return r > index ? r - 1 : r; });
    }
    void Move(int32_t from, int32_t to) override
    {
        this->check(from, this->count());
        this->check(to, this->count());
        auto first = this->items_.begin();
        if (from < to)
            std::rotate(first + from, first + from + 1, first + to + 1);
        else
            std::rotate(first + to, first + from, first + from + 1);
        this->renumber(std::min(from, to), std::max(from, to) + 1);
        remap([from, to](int32_t r) { return IndexAfterMove(r, from, to); });
    }
    void Assign(const IOrderedList<Iface>& source) override { this->copyFrom(source); }
    void Clear() override
    {
        const int32_t n = this->count();
        refuseReferenced([n](int32_t r) { return r < n; });
        this->detach(0, n);
        this->items_.clear();
    }

private:
    // Throws when a reference to an item index matching hit exists.
    void refuseReferenced(const std::function<bool(int32_t)>& hit) const
    {
        if (!references_)
            return;
        references_([&](int32_t& r, int32_t job) {
            if (r >= 0 && hit(r))
                throwReferencedError(this->kind(), r, job);
        });
    }
    void remap(const std::function<int32_t(int32_t)>& map)
    {
        if (!references_)
            return;
        references_([&](int32_t& r, int32_t) {
            if (r >= 0)
                r = map(r);
        });
    }

    References references_;
};

}  // namespace kw::store
