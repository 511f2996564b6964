/*
 * Allocates and frees square matrices through two shared templates, which keep the cell storage
 * and the row table as separate allocations.
 */
#include "dungeon/MapMemory.h"

#include <cstddef>
#include <memory>

namespace {
template <typename T>
T** allocateSquare(int n, const T& value) {
    if (n < 1) {
        return nullptr;
    }
    // One block holds every row (fewer allocations, rows side by side); rows[0] owns it.
    const std::size_t side = static_cast<std::size_t>(n);
    T** rows = new T*[side];
    // Raw storage is filled by copying value, so T needs no default constructor.
    T* block = std::allocator<T>().allocate(side * side);
    std::uninitialized_fill_n(block, side * side, value);
    for (std::size_t i = 0; i < side; ++i) {
        // With n = 3, the rows start at cells 0, 3 and 6.
        rows[i] = block + i * side;
    }
    return rows;
}

template <typename T>
void deleteSquare(T** rows, int n) {
    if (rows == nullptr) {
        return;
    }
    if (n > 0) {
        const std::size_t side = static_cast<std::size_t>(n);
        // The cells are destroyed before their storage goes, and the row table goes last because
        // rows[0] is the way to the block.
        std::destroy_n(rows[0], side * side);
        std::allocator<T>().deallocate(rows[0], side * side);
    }
    delete[] rows;
}
}  // namespace

int** MemoryAllocation(int n, int value) { return allocateSquare(n, value); }

CMapData** MemoryAllocation(int n, const CMapData& cell) { return allocateSquare(n, cell); }

void DeleteMemory(int* array) { delete[] array; }

void DeleteMemory(int** matrix, int n) { deleteSquare(matrix, n); }

void DeleteMemory(CMapData** grid, int n) { deleteSquare(grid, n); }
