/*
 * Moves one page per touch and stays within 0..kLastPage; finishing leaves the page number
 * unchanged.
 */
#include "frontend/flow/CTutorialPages.h"

CTutorialPages::Turn CTutorialPages::touch(bool rightHalf) {
    if (rightHalf) {
        if (page_ >= kLastPage) {
            return Turn::Finished;
        }
        ++page_;
        return Turn::Moved;
    }
    if (page_ > 0) {
        --page_;
        return Turn::Moved;
    }
    return Turn::Stayed;
}
