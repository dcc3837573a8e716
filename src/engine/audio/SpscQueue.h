#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace engine {

// A fixed-size queue between exactly one producer thread and one consumer thread. Neither side ever
// waits on the other or allocates: a full queue refuses the item, an empty one returns nothing.
template <class T, std::size_t CAPACITY> class SpscQueue
{
    static_assert((CAPACITY & (CAPACITY - 1)) == 0, "the capacity is a power of two");

public:
    // Producer side. False when the queue is full; the item is not taken.
    bool Push(const T& item)
    {
        const std::size_t tail = writeIndex.load(std::memory_order_relaxed);
        if (tail - readIndex.load(std::memory_order_acquire) >= CAPACITY) {
            return false;
        }
        items[tail & (CAPACITY - 1)] = item;
        writeIndex.store(tail + 1, std::memory_order_release);
        return true;
    }

    // Consumer side. False when there is nothing to take.
    bool Pop(T& outItem)
    {
        const std::size_t head = readIndex.load(std::memory_order_relaxed);
        if (head == writeIndex.load(std::memory_order_acquire)) {
            return false;
        }
        outItem = items[head & (CAPACITY - 1)];
        readIndex.store(head + 1, std::memory_order_release);
        return true;
    }

private:
    std::array<T, CAPACITY> items{};
    alignas(64) std::atomic<std::size_t> writeIndex{0};
    alignas(64) std::atomic<std::size_t> readIndex{0};
};

} // namespace engine
