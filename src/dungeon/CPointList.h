#pragma once

#include "dungeon/CPoint.h"
#include "model/CRecordList.h"

// An ordered, growable sequence of points.
class CPointList : public CRecordList<CPoint> {
public:
    void insertPoint(const CPoint& point) { append(point); }
    void reserve(std::size_t count) { records_.reserve(count); }
};
