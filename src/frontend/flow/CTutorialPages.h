#pragma once

// The tutorial's page turning: pages 0..kLastPage; a touch in the right half turns forward, in
// the left half back; a right touch on the last page finishes the tutorial.
class CTutorialPages {
public:
    static constexpr int kLastPage = 10;

    enum class Turn {
        Stayed,  // a left touch on page 0
        Moved,
        Finished,  // a right touch on the last page: leave for the village
    };

    int getPage() const { return page_; }
    Turn touch(bool rightHalf);

private:
    int page_ = 0;  // 0..kLastPage
};
