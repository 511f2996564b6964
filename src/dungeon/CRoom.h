#pragma once

#include <utility>
#include <vector>

#include "dungeon/CPathData.h"
#include "dungeon/CPointList.h"
#include "dungeon/CRoomEventList.h"

// A rectangular room: its outermost ring is wall, the rest floor.
class CRoom {
public:
    using edge_iterator = std::vector<CPathData>::const_iterator;

    CRoom() = default;
    CRoom(int id, int x, int y, int sizeX, int sizeY)
        : id_(id), x_(x), y_(y), sizeX_(sizeX), sizeY_(sizeY) {}

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    int getX() const { return x_; }
    void setX(int x) { x_ = x; }
    int getY() const { return y_; }
    void setY(int y) { y_ = y; }
    int getSizeX() const { return sizeX_; }
    void setSizeX(int sizeX) { sizeX_ = sizeX; }
    int getSizeY() const { return sizeY_; }
    void setSizeY(int sizeY) { sizeY_ = sizeY; }
    int getDropItemID() const { return dropItemID_; }
    void setDropItemID(int id) { dropItemID_ = id; }

    edge_iterator getEdgesBegin() const { return edges_.begin(); }
    edge_iterator getEdgesEnd() const { return edges_.end(); }
    const std::vector<CPathData>& getEdges() const { return edges_; }
    void insertEdge(const CPathData& path) {
        reserveEdges();
        edges_.push_back(path);
    }
    void insertEdge(CPathData&& path) {
        reserveEdges();
        edges_.push_back(std::move(path));
    }
    // True when some corridor of this room arrives at roomID.
    bool isExistEdge(int roomID) const;

    CRoomEventList& getEventList() { return eventList_; }
    const CRoomEventList& getEventList() const { return eventList_; }

    // The border cells without the four corners, in this order: top wall left to right,
    // right wall top to bottom, bottom wall left to right, left wall top to bottom.
    CPointList getPoints() const;
    // The same points appended to out.
    void appendPoints(std::vector<CPoint>& out) const;

    // The centre cell (x + sizeX / 2, y + sizeY / 2): entrance or exit, and where the party stands.
    int getCenterX() const { return x_ + sizeX_ / 2; }
    int getCenterY() const { return y_ + sizeY_ / 2; }
    bool containsCell(int x, int y) const {
        return x >= x_ && x < x_ + sizeX_ && y >= y_ && y < y_ + sizeY_;
    }

private:
    // Most rooms get two to four corridors: one allocation instead of three.
    void reserveEdges() {
        if (edges_.capacity() == 0) {
            edges_.reserve(4);
        }
    }

    int id_ = -1;
    int x_ = 0;      // top row
    int y_ = 0;      // left column
    int sizeX_ = 0;  // rows, walls included
    int sizeY_ = 0;  // columns, walls included
    std::vector<CPathData> edges_;  // one per corridor touching the room, in the order made
    CRoomEventList eventList_;
    int dropItemID_ = -1;  // item in the room's item box; -1 = none
};
