#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace velmora {

class Guest;

/// One stay of a guest. Guests are pooled, so a `Ref` kept over a wait may by then stand for somebody else.
class GuestStay {
public:
    explicit GuestStay(Guest& guest);

    /// Null once the guest has gone back to the pool.
    Guest* Get() const;

private:
    Ref<Guest> guest;
    uint32_t activation;
};

}  // namespace velmora
