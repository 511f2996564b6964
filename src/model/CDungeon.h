#pragma once

#include <string>

#include "model/CDropItemList.h"

class CDungeon {
public:
    // The default record: id, type and aheadDungeonID -1, depth 0, empty strings and drops.
    CDungeon() = default;
    CDungeon(int id, std::string name, int type, int depth, std::string msg, int aheadDungeonID);

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    int getDepth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    const std::string& getMsg() const { return msg_; }
    void setMsg(const std::string& msg) { msg_ = msg; }
    int getAheadDungeonID() const { return aheadDungeonID_; }
    void setAheadDungeonID(int id) { aheadDungeonID_ = id; }
    CDropItemList& getDropItemList() { return dropItemList_; }
    const CDropItemList& getDropItemList() const { return dropItemList_; }
    void setDropItemList(const CDropItemList& list) { dropItemList_ = list; }

private:
    int id_ = -1;
    std::string name_;          // display name; also names its background music
    int type_ = -1;             // look: floor tiles and combat background
    int depth_ = 0;             // number of floors
    std::string msg_;           // description on the dungeon selection screen
    int aheadDungeonID_ = -1;   // must be cleared before this one opens
    CDropItemList dropItemList_;
};
