#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

// Storage for one object whose bytes are overwritten with garbage as soon as the object is destroyed,
// so that code still reading it afterwards (a coroutine resumed after its owner died) fails at once
// instead of reading stale values by luck.
//
//     PoisonedBox<LoginVerificationCubit> box;
//     box.make()->verifyCode(...);
//     box.destroy();                  // a later read of the holder's members now crashes
template <typename T> class PoisonedBox
{
public:
    PoisonedBox() = default;
    PoisonedBox(const PoisonedBox &) = delete;
    PoisonedBox &operator=(const PoisonedBox &) = delete;
    ~PoisonedBox() { destroy(); }

    template <typename... Args> T *make(Args &&...args)
    {
        m_object = new (m_bytes) T(std::forward<Args>(args)...);
        return m_object;
    }

    void destroy()
    {
        if (!m_object)
            return;
        m_object->~T();
        m_object = nullptr;
        std::memset(m_bytes, 0xA5, sizeof m_bytes);
    }

private:
    alignas(T) std::byte m_bytes[sizeof(T)];
    T *m_object = nullptr;
};
