/*
 * Manages the record that a `Tracked` shares with its lifelines: the target marks it dead, and the
 * last holder deletes it, so it can outlive the target.
 */
#include "engine/core/Ref.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>

namespace velmora {

Lifeline::Lifeline(const Tracked* target) {
    if (target) *this = target->life;
}

void Lifeline::Release() {
    if (--state->holders == 0) delete state;
}

Tracked::Tracked() {
    // A new state starts with one holder, which is this `life` itself.
    life.state = new Lifeline::State;
}

Tracked::~Tracked() {
    Expire();
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("used a " + boost::core::demangle(pointerType.name()) + " that is empty or destroyed");
}

}  // namespace velmora
