#include "kit/shared_state.h"

namespace wedding {
namespace {

SharedState* currentState = nullptr;

}  // namespace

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
