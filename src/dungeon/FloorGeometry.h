#pragma once

#include <algorithm>
#include <vector>

#include "dungeon/CPoint.h"
#include "dungeon/CRoomList.h"

// The rooms of a floor as the corridor passes need them: rectangles (also column by column,
// for loops over every room) and all wall points in one sequence.
struct FloorGeometry {
    struct Rect {
        int top, left, bottom, right;
    };
    std::vector<Rect> rects;     // by room position
    std::vector<int> roomIDs;    // by room position
    std::vector<CPoint> points;  // the wall points of every room, room after room
    std::vector<int> first;      // room i's points are points[first[i] .. first[i + 1])
    std::vector<int> tops, lefts, bottoms, rights;

    void build(const CRoomList& rooms);

    // Least possible distance between a cell of room a and a cell of room b.
    int gap(int a, int b) const {
        const Rect& p = rects[static_cast<std::size_t>(a)];
        const Rect& q = rects[static_cast<std::size_t>(b)];
        return std::max({0, q.top - p.bottom, p.top - q.bottom}) +
               std::max({0, q.left - p.right, p.left - q.right});
    }
    // gaps[o] = gap(room, o) for every room o.
    void gapsFrom(int room, int* gaps) const {
        const Rect& p = rects[static_cast<std::size_t>(room)];
        const std::size_t count = rects.size();
        const int* t = tops.data();
        const int* l = lefts.data();
        const int* b = bottoms.data();
        const int* r = rights.data();
        for (std::size_t o = 0; o < count; ++o) {
            const int rows = std::max(0, std::max(t[o] - p.bottom, p.top - b[o]));
            const int cols = std::max(0, std::max(l[o] - p.right, p.left - r[o]));
            gaps[o] = rows + cols;
        }
    }
};
