#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

// A list that owns its elements one by one, as a vector of unique_ptr does, and passes const
// on: a list read as const hands out its elements as pointers to const, so that whoever holds
// a record as const reaches nothing through its lists that it could write. A list that is not
// const hands out the owning pointers themselves, for the code that adds, moves, replaces and
// reorders elements (and its vector whole, through Items()).
template <typename T>
class OwnedList
{
public:
    using Vector = std::vector<std::unique_ptr<T>>;
    using size_type = std::size_t;
    using iterator = typename Vector::iterator;

    // Walks a const list: each element as a pointer to const.
    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = const T*;
        using difference_type = std::ptrdiff_t;
        using reference = const T*;
        using pointer = void;

        const_iterator() = default;
        explicit const_iterator(typename Vector::const_iterator at) : m_at(at) { }

        const T* operator*() const { return m_at->get(); }
        const T* operator[](difference_type n) const { return m_at[n].get(); }
        const_iterator& operator++() { ++m_at; return *this; }
        const_iterator operator++(int) { return const_iterator(m_at++); }
        const_iterator& operator--() { --m_at; return *this; }
        const_iterator operator--(int) { return const_iterator(m_at--); }
        const_iterator& operator+=(difference_type n) { m_at += n; return *this; }
        const_iterator& operator-=(difference_type n) { m_at -= n; return *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.m_at - b.m_at; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_at == b.m_at; }
        friend bool operator<(const const_iterator& a, const const_iterator& b) { return a.m_at < b.m_at; }
        friend bool operator>(const const_iterator& a, const const_iterator& b) { return a.m_at > b.m_at; }
        friend bool operator<=(const const_iterator& a, const const_iterator& b) { return a.m_at <= b.m_at; }
        friend bool operator>=(const const_iterator& a, const const_iterator& b) { return a.m_at >= b.m_at; }

    private:
        typename Vector::const_iterator m_at;
    };

    OwnedList() = default;
    explicit OwnedList(Vector items) : m_items(std::move(items)) { }
    OwnedList& operator=(Vector items)
    {
        m_items = std::move(items);
        return *this;
    }

    // ---- reading: elements as const
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const T* operator[](std::size_t i) const { return m_items[i].get(); }
    const T* at(std::size_t i) const { return m_items.at(i).get(); }
    const T* front() const { return m_items.front().get(); }
    const T* back() const { return m_items.back().get(); }
    // The element at i; null past the end (a negative index turned into a size is past it).
    const T* Get(std::size_t i) const { return i < m_items.size() ? m_items[i].get() : nullptr; }
    const_iterator begin() const { return const_iterator(m_items.begin()); }
    const_iterator end() const { return const_iterator(m_items.end()); }

    // ---- editing: the owning pointers
    std::unique_ptr<T>& operator[](std::size_t i) { return m_items[i]; }
    std::unique_ptr<T>& at(std::size_t i) { return m_items.at(i); }
    std::unique_ptr<T>& front() { return m_items.front(); }
    std::unique_ptr<T>& back() { return m_items.back(); }
    T* Get(std::size_t i) { return i < m_items.size() ? m_items[i].get() : nullptr; }
    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    Vector& Items() { return m_items; }
    void push_back(std::unique_ptr<T> item) { m_items.push_back(std::move(item)); }
    iterator insert(iterator at, std::unique_ptr<T> item) { return m_items.insert(at, std::move(item)); }
    iterator erase(iterator at) { return m_items.erase(at); }
    iterator erase(iterator first, iterator last) { return m_items.erase(first, last); }
    void pop_back() { m_items.pop_back(); }
    void resize(std::size_t count) { m_items.resize(count); }
    void reserve(std::size_t count) { m_items.reserve(count); }
    void clear() { m_items.clear(); }

private:
    Vector m_items;
};
