/*
 * Walks the steps once, opening a moment at the first step after a finished one; steps left at the
 * end stay in an unfinished moment.
 */
#include "CSaveMoments.h"

std::vector<CSaveMoments::Moment> CSaveMoments::split(const std::vector<std::string>& steps) {
    std::vector<Moment> moments;
    bool open = false;
    bool lastFileMoved = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!open) {
            moments.push_back(Moment{i, i, false});
            open = true;
            lastFileMoved = false;
        }
        moments.back().last = i;
        if (steps[i] == "rename userhasitem.dat.new userhasitem.dat") {
            // Steps between this move and the sync leave the flag set.
            lastFileMoved = true;
        } else if (lastFileMoved && steps[i] == "sync .") {
            moments.back().finished = true;
            open = false;
        }
    }
    return moments;
}
