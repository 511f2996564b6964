#pragma once

// One possible content of a dungeon's item boxes.
class CDropItem {
public:
    // The default record: -1, -1, 0 (itemID -1 means "no item").
    CDropItem() = default;
    CDropItem(int id, int itemID, int dropRate) : id_(id), itemID_(itemID), dropRate_(dropRate) {}

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    int getItemID() const { return itemID_; }
    void setItemID(int id) { itemID_ = id; }
    int getDropRate() const { return dropRate_; }
    void setDropRate(int rate) { dropRate_ = rate; }

private:
    int id_ = -1;       // row number in the drop file, from 1
    int itemID_ = -1;
    int dropRate_ = 0;  // percent chance of this entry's own roll
};
