#pragma once
// The reviews of the program run's games, kept for as long as the program runs (the
// game keeps no files): the coach writes the review of the game it follows as the game
// goes on, so a game left by Restart keeps the review it had, and a new game starts a
// review of its own. The program holds one, so the reviews outlive the coach going off.
#include <vector>

#include "ui/coach/coach_view.h"

namespace marvolt {

class GameReviews {
public:
    // A new game begins: the next Update() writes a review of its own.
    void NewGame() { fresh_ = true; }
    // The review so far of the game now followed.
    void Update(const CoachReview& review) {
        if (fresh_ || games_.empty()) games_.push_back(review);
        else games_.back() = review;
        fresh_ = false;
    }
    // In play order, the game followed now (if it has a review yet) last.
    const std::vector<CoachReview>& games() const { return games_; }

private:
    std::vector<CoachReview> games_;
    bool fresh_ = true;
};

} // namespace marvolt
