#pragma once

// A cell (row x, column y), with the room whose wall it belongs to (-1 for none).
class CPoint {
public:
    // (-1, -1, -1): an unset point.
    CPoint() = default;
    CPoint(int x, int y) : x_(x), y_(y) {}
    CPoint(int x, int y, int roomID) : x_(x), y_(y), roomID_(roomID) {}

    int getX() const { return x_; }
    void setX(int x) { x_ = x; }
    int getY() const { return y_; }
    void setY(int y) { y_ = y; }
    int getRoomID() const { return roomID_; }
    void setRoomID(int id) { roomID_ = id; }

    // A point whose x is -1 counts as unset.
    bool isUnset() const { return x_ == -1; }
    bool isSameCell(const CPoint& other) const { return x_ == other.x_ && y_ == other.y_; }

    bool operator==(const CPoint&) const = default;

private:
    int x_ = -1;
    int y_ = -1;
    int roomID_ = -1;
};
