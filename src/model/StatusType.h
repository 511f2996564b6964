#pragma once

// Only the debuff value is tested by the rules; every other value is a beneficial or
// neutral status and is stored as read.
enum StatusType : int {
    STATUS_TYPE_DEBUFF = 2,  // cleared by removeDebuf; runs half as long on a boss
};
