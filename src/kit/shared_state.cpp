/*
 * Points `state()` at the data of the living `StateScope`; without one the pointer is null, so
 * call it only within a scope's lifetime.
 */
#include "kit/shared_state.h"

#include <algorithm>

namespace wedding {
namespace {

SharedState* currentState = nullptr;

}  // namespace

void SharedState::resetOutfit() {
    // Clears entries 10 to 14 here, and 1 to 7 below.
    std::fill_n(Counter_R.begin() + 10, 5, 0);
    std::fill_n(Counter_R_WD.begin() + 1, 7, 0);
}

SharedState& state() {
    return *currentState;
}

StateScope::StateScope() {
    currentState = &state_;
}

StateScope::~StateScope() {
    currentState = nullptr;
}

}  // namespace wedding
