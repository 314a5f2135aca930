#pragma once
#include <cstddef>
#include <new>
#include <utility>
#include <vector>
#if defined(__unix__)
#include <sys/mman.h>
#endif

namespace vetlon {

// Working lists of one or a few numbers per result record come to megabytes in a year view:
// such lists are taken from the system and given back to it when they go, instead of staying
// behind in the heap as freed memory the program keeps.
//
// A new list's values are zero. A list whose every value is written before one is read may be
// asked for unfilled (ungefuellt<T>(n)), which spares clearing megabytes that are written anyway.
struct Ungefuellt {};

template <typename T>
struct Seitenspeicher {
    using value_type = T;
    static constexpr size_t kGross = size_t(256) * 1024;

    Seitenspeicher() = default;
    explicit constexpr Seitenspeicher(Ungefuellt) noexcept : fuellen(false) {}
    template <typename U>
    Seitenspeicher(const Seitenspeicher<U>& a) noexcept : fuellen(a.fuellen)
    {
    }
    // A copy of a list is filled like any other list.
    Seitenspeicher select_on_container_copy_construction() const noexcept { return {}; }

    T* allocate(size_t n)
    {
#if defined(__unix__)
        if (n * sizeof(T) >= kGross) {
            // Every page is written soon: the system provides them all in one call instead of
            // one fault per page.
            void* p = mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
            if (p == MAP_FAILED)
                throw std::bad_alloc();
            return static_cast<T*>(p);
        }
#endif
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept
    {
#if defined(__unix__)
        if (n * sizeof(T) >= kGross) {
            munmap(p, n * sizeof(T));
            return;
        }
#endif
        ::operator delete(p);
    }
    template <typename U>
    void construct(U* p) noexcept
    {
        if (fuellen)
            ::new (static_cast<void*>(p)) U();
        else
            ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Werte>
    void construct(U* p, Werte&&... werte)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Werte>(werte)...);
    }
    template <typename U>
    bool operator==(const Seitenspeicher<U>&) const noexcept { return true; }

    bool fuellen = true;
};

template <typename T>
using Feld = std::vector<T, Seitenspeicher<T>>;

// n values left unset; the list stays so when it grows.
template <typename T>
Feld<T> ungefuellt(size_t n)
{
    return Feld<T>(n, Seitenspeicher<T>(Ungefuellt{}));
}

} // namespace vetlon
