#pragma once

#include <stdexcept>

#include "engine/core/Log.h"

namespace velmora {

/// A failure that the game cannot play on from. It passes through the frame loop and ends the program.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs one hook, routine step or callback. Its failure is logged and does not stop the others of the frame.
template <class Step>
void Isolated(Step&& step) {
    try {
        step();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace velmora
